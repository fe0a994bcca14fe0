// The land above the clouds: clouds that bob over their sliders, a cloud that travels a path, a cube that rolls,
// three plates, a crown that raises a tree, a dolphin, a rainbow and a road.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Stages/Shared/DolphinAndStone.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Rudder.h"

#include <array>

namespace obrin::rooms {
namespace {

constexpr double stoneTakenFlag = 1;
constexpr double pathSolvedFlag = 13;
constexpr double cloudsSetFlag = 16;
constexpr double boxHoldsCrownFlag = 27;

constexpr int cloudsAnswerBack = 1200;
constexpr int pathAnswerBack = 1300;
constexpr int postAnswerBack = 32;
constexpr int pictureBack = 32;
constexpr int switchBack = 21;

constexpr int cloudCount = 5;
/// A slider at this digit leaves its cloud where the picture has it.
constexpr int cloudInPlace = 1;

// Five clouds bob out of step, each starting at a random moment. Once set, they stand where the sliders put them.
void bobClouds(Cue& cue)
{
    const std::vector<int> heights = answerDigits(cloudsAnswerBack, "sliderSprites");
    const bool isSet = flag(cloudsSetFlag);
    const double rise = cue.height() / 8;

    ActionList clouds;
    for (int i = 0; i < cloudCount; ++i) {
        Prop cloud = i == 2 ? cue.shown("sup_%d_%d_%d.png", i, isSet ? 1 : 0) : cue.shown("sup_%d_%d.png", i);
        const int height = i < std::ssize(heights) ? heights[i] : 0;
        if (isSet && height != cloudInPlace)
            cloud.setPosition(cloud.position() + Vec2{0, i == 0 ? -rise : rise});

        clouds.push_back(wait(randomInt(1, 200) * 0.005)
                             .then(stock::swingAction(cue.at(0, 0.01), 2.0, cloud, 1.25, Swing::OneSided, endless)));
    }
    cue.together(clouds).loop();
}

// The two clouds on the post flash in the order of the post's code.
void flashPostClouds(Cue& cue)
{
    ActionList flashes;
    for (int i = 0; i < 2; ++i)
        flashes.push_back(flash(cue.hidden("sup_%d_cloud_%d.png", i).z(1), 0.5, 0.7, 0.5));
    cue.then(stock::backActionForAnswer(postAnswerBack, "useInputRotate", 1.5, 0.5, flashes));
}

using PathPoints = std::array<Vec2, 8>;

const PathPoints& pathPointsOn(int back)
{
    static constexpr PathPoints far{
        {{0.47, 0.53}, {0.5, 0.53}, {0.53, 0.53}, {0.47, 0.5}, {0.53, 0.5}, {0.47, 0.47}, {0.5, 0.47}, {0.53, 0.47}}};
    static constexpr PathPoints onSwitch{{{0.47, 0.525},
                                          {0.5, 0.525},
                                          {0.53, 0.525},
                                          {0.47, 0.5},
                                          {0.53, 0.5},
                                          {0.47, 0.475},
                                          {0.5, 0.475},
                                          {0.53, 0.475}}};
    static constexpr PathPoints near{{{0.33, 0.625},
                                      {0.5, 0.625},
                                      {0.66, 0.625},
                                      {0.33, 0.5},
                                      {0.66, 0.5},
                                      {0.33, 0.375},
                                      {0.5, 0.375},
                                      {0.66, 0.375}}};
    if (back == 3)
        return far;
    if (back == switchBack)
        return onSwitch;
    return near;
}

// The small cloud in the picture: arrows ask for a tap until the path is solved, and then the cloud travels it.
void travelPath(Cue& cue)
{
    Prop frame = cue;
    if (cue.back() == pictureBack) {
        frame = cue.child("sup_%d_picture.png", pictureBack);
    } else if (cue.back() == switchBack) {
        if (temporaryFlag(formatText("switch_sup_%d_0", switchBack), cue.view()) == 0)
            return;
        frame = cue.child("sup_%d_0", switchBack);
    }
    Prop cloud = frame.child("sup_%d_cloud.png");

    const bool isAnswerView = cue.view() == ShowType::AnswerPreview || cue.view() == ShowType::AnswerDialog;
    if (cue.back() == pictureBack && !flag(pathSolvedFlag) && !isAnswerView) {
        Prop arrows = cue.hidden("sup_%d_arrows.png", pictureBack);
        arrows.run(flash(arrows, 0.7, 1.0, 0.7).loop());
    }
    if (!flag(pathSolvedFlag))
        return;

    const PathPoints& points = pathPointsOn(cue.back());
    cue.wait(0.5);
    for (int point : answerDigits(pathAnswerBack)) {
        if (point < std::ssize(points))
            cue.moveTo(cloud, 1.0, frame.at(points[point]), Ease::inOut(1.1));
        else
            cue.wait(1.0);
    }
    cue.wait(0.25).moveTo(cloud, 0.7, frame.center(), Ease::inOut(1.3)).wait(1.5).loop();
}

const KeyTable backKeys{
    exact("clouds", bobClouds),
    exact("post", flashPostClouds),
    exact("picture", travelPath),
    exact("rudder", showRudder),
};

// The stone that the key numbers is set in its place, and the switch there lights up as its data has it.
void setBlueStone(Cue& cue)
{
    const int index = cue.number();
    ValueMap entry = backGadgetData("switchSprites", cue.back(), index);
    entry.set("name", cue.name("sup_%d_0.png"));
    Prop glow = cue.prop(AnchorSprite::create(entry, cue, {}, ShowType::Live, AnchorSprite::Conditions::Skip));
    glow.setOpacity(0).moveInto(cue);
    Prop stone = cue.hidden("sup_%d_stone_%d.png", index);

    cue.put(stone, 0.7, 0.5, "koto.mp3")
        .fadeTo(glow, 0.5, static_cast<int>(entry["opacity"].asDouble() * 255))
        .sound(mysterySound);
}

// The ring shines, something takes wing, and the plate under it goes.
void fitRing(Cue& cue)
{
    Prop flying = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");
    Prop ring = cue.anchored("sup_%d_ring.png", {0.5, 0.5});
    Prop plate = opened.anchored("sup_%d_plate.png", {0.5, 0.5}, Start::Shown);

    cue.put(ring, 0.7, 0.5, "shine_2.mp3")
        .sound("pop.mp3")
        .put(flying, 1.0, 1.0)
        .sound("wing.mp3")
        .put(opened, 1.0, 1.0)
        .fadeOut(plate, 0.7)
        .wait(0.5);
}

constexpr std::initializer_list<double> plateFlags{20, 21, 22};

// The plate that the key numbers is laid down. The last of the three completes the set.
void layPlate(Cue& cue)
{
    const int index = cue.number();
    cue.put(cue.anchored({"sup_%d_plate_%d.png", index}, {0.5, 0.5}), 0.5, 1.0, "stone.mp3");
    if (!completesSet(index, plateFlags))
        return;

    Prop complete = cue.hidden("back_%d_1.png");
    cue.sound("magic_saint.mp3", {.volume = 0.5}).put(complete, 1.0, 1.0).sound(mysterySound);
}

// The crown is set on its seat; the land shakes, and far off a tree rises out of the clouds.
void placeCrown(Cue& cue)
{
    constexpr int seatBack = 22;
    Prop placed = cue.anchored("back_%d_1.png", {0.5, 0.5});
    Prop seat = cue.anchored({"back_%d.png", seatBack}, {0.5, 0.5});
    seat.anchored({"sup_%d_crown.png", seatBack}, {0.5, 0.5}, Start::Shown);
    Prop distance = cue.hidden("back_31.png");
    Prop tree = distance.hidden("sup_31_tree.png");
    tree.setPosition({tree.position().x, 0.275 * distance.height()});
    distance.shown("sup_31_cover.png");

    cue.put(placed, 0.7, 1.0, "goto.mp3")
        .put(seat, 1.0, 1.0, ".mp3")
        .sound("gogogo.mp3")
        .together({
            stock::swingAction(cue.at(0, 0.01), 0.1, cue, 1.5, Swing::OneSided, 40),
            wait(1.0)
                .put(distance, 1.0, 0.5)
                .put(tree, 0, 0.5)
                .moveTo(tree, 3.5, distance.center(), Ease::out(1.3))
                .wait(0.5)
                .fadeOut(distance, 1.5),
        })
        .sound(mysterySound);
}

// The cube rolls on from the face that it shows. While the stone is still in it, the stone rolls along.
Action getCubeAction(int back, Node* node, int index)
{
    Prop view{node, back};
    Prop rolling = view.hidden("anim_%d_%d.png", index);
    if ((index == 1 || index == 2) && !flag(stoneTakenFlag))
        rolling.shown("sup_%d_anim_%d_stone.png", index);
    return sound("stone.mp3").put(rolling, 0, 0.2).discard(rolling);
}

void rollCube(Cue& cue)
{
    cue.then(getCubeAction(cue.back(), cue, liveSwitchState()));
}

void stopArrows(Cue& cue)
{
    Prop arrows = cue.child("sup_%d_arrows.png").stopActions();
    cue.fadeOut(arrows, 0.5).sound(mysterySound);
}

void showRainbow(Cue& cue)
{
    constexpr int rainbowBack = 11;
    Prop view = cue.overlay(rainbowBack);
    Prop rainbow = cue.hidden("sup_%d_rainbow.png", rainbowBack);
    cue.wait(0.5).put(view, 0.7, 0.7).sound("magic_saint.mp3").put(rainbow, 0.7, 0.5).sound(mysterySound);
}

// Far off, the road rumbles up out of the clouds.
void raiseRoad(Cue& cue)
{
    constexpr int roadBack = 132;
    Prop view = cue.hidden("back_%d.png", roadBack);
    Prop rising = cue.hidden("anim_%d.png", roadBack);
    Prop risen = cue.hidden("back_%d_1.png", roadBack);

    cue.wait(0.3)
        .put(view, 0.7, 1.0)
        .sound("gogogo.mp3")
        .put(rising, 1.0, 0.7)
        .put(risen, 1.0, 0)
        .stopSound("gogogo.mp3")
        .sound("doon.mp3")
        .wait(1.0)
        .sound(mysterySound);
}

const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("blue", setBlueStone),
    use("ring", fitRing),
    usePrefix("plate", layPlate),
    use("crown", placeCrown),
    use("bandage", bandageDolphin(".mp3")),
    use("hammer", crackStoneWithHammer(".mp3")),
    use("handle", fitRudderHandle),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("cube", rollCube),
    exact("openLid",
          withMystery(revealBack(
              {.back = 100, .before = 0.3, .hold = 0.5, .sound = "stone_1.mp3", .contents = "sup_%d_plate.png"}))),
    exact("scope", withMystery(revealBack({.back = 112, .before = 0.5, .sound = "gatan.mp3", .changedHold = 1.0}))),
    exact("picture", stopArrows),
    exact("rainbow", showRainbow),
    exact("road", raiseRoad),
    exact("clear", &Cue::endTitle),
    prefix("clear", leaveThroughBack()),
};

// The cube rolls through its four faces.
void rollThroughFaces(Cue& cue)
{
    cue.wait(1.0);
    for (int i = 0; i < 4; ++i) {
        Prop rolling = cue.hidden("anim_%d_%d.png", i);
        Prop face = i < 3 ? cue.hidden("sup_%d_0_%d.png", i + 1) : cue.hidden("back_%d.png");
        cue.put(rolling, 0, 0.2).put(face, 0, 1.0).fadeOut(face, 0).fadeOut(rolling, 0);
    }
    cue.loop();
}

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("hints", flashMarksInTurn({.count = 4})),
    exact("cube", rollThroughFaces),
};

// The box gives the crown when it holds it, and otherwise what lies on top.
void openBox(Cue& cue)
{
    if (flag(boxHoldsCrownFlag)) {
        queueItemRemoval(8);
        queueItem(12);
    } else {
        queueItem(9);
    }
    openItemBox(0.7)(cue);
}

const KeyTable itemKeys{
    exact("openBox", openBox),
    exact("crown", putPicture("crown.png", 0.7, 1.0, "kapo.mp3")),
};

struct SkylandActionManager final : RoomScript {
    SkylandActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<SkylandActionManager> registration{"skyland"};

} // namespace
} // namespace obrin::rooms
