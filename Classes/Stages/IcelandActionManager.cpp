// The ice field: a penguin that walks out a code, diamonds that twinkle, ice to break and melt, and a balloon.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double iceMeltsFlag = 23;
constexpr double woodMeltsFlag = 26;
constexpr double thirdFindFlag = 28;
constexpr double secondDiamondFlag = 29;
constexpr double firstDiamondFlag = 30;

constexpr int walkAnswerBack = 1201;
constexpr int grassBack = 2;
constexpr int handleBack = 14;
constexpr int lostItem = 9;
constexpr int itemMadeFromIt = 10;
constexpr int diamondCount = 4;

// One digit of the walk: 0 straight on, 1 with a somersault, any other in three hops. `side` is +1 or -1.
Steps walkAction(const Prop& penguin, int digit, double side, double distance, double height, ShowType type)
{
    constexpr double T = 2;
    const double D = side * distance;
    if (digit == 0)
        return moveBy(penguin, T, {D, 0});
    if (digit == 1) {
        return moveBy(penguin, 0.72 * T, {2 * D / 3, 0}, Ease::out(1.5))
            .sound("jump.mp3", {.view = type, .volume = 0.33})
            .together({
                on(penguin, act::jumpBy(T / 3, {-D / 3, 0}, height, 1)),
                rotateBy(penguin, T / 3, -360 * side),
            })
            .moveBy(penguin, 2 * T / 3, {2 * D / 3, 0}, Ease::in(2));
    }

    Steps hops = moveBy(penguin, T / 5, {D / 5, 0});
    for (int hop = 0; hop < 3; ++hop) {
        const bool isMiddle = hop == 1;
        const double squash = isMiddle ? 1.1 : 0.9;
        hops.together({
            on(penguin, act::jumpBy(T / 5, {D / 5, 0}, (isMiddle ? -0.15 : 0.15) * height, 1)),
            scaleBy(penguin, T / 10, squash, Ease::inOut(0.5)).scaleBy(penguin, T / 10, 1 / squash, Ease::inOut(0.5)),
        });
    }
    return hops.moveBy(penguin, T / 5, {D / 5, 0});
}

// The penguin walks the code from side to side, turning round after each digit.
void walkPenguin(Cue& cue)
{
    const double distance = 1.15 * cue.width();
    const double height = 0.2 * cue.height();
    const std::vector<int> digits = answerDigits(walkAnswerBack);

    Prop penguin = cue.reusedPicture("sup_%d_penguin.png", Start::Shown);
    stock::transformToAnchorSprite(cue, penguin, {0.5, 0.25});
    penguin.placeX(-0.075);

    cue.wait(1.0);
    for (int i = 0; i < std::ssize(digits); ++i) {
        const double side = i % 2 == 0 ? 1 : -1;
        cue.then(walkAction(penguin, digits[i], side, distance, height, cue.view()))
            .on(penguin, act::scaleBy(1.2, -1, 1));
    }
    cue.wait(2.0).loop();
}

// Once both diamonds are in, they twinkle in a fixed order.
void twinkleDiamonds(Cue& cue)
{
    if (!allFlags({secondDiamondFlag, firstDiamondFlag}))
        return;

    cue.wait(1.0);
    for (int diamond : {1, 2, 0, 0, 3, 0}) {
        Prop shine = cue.reused("sup_%d_diamond_%d_3.png", diamond);
        cue.sound("shine_2.mp3", {.view = cue.view(), .volume = 0.5})
            .then(stock::flashAction(shine, 0.5, 0.5, 0.5, 1.0))
            .wait(1.0);
    }
    cue.loop();
}

// A game saved with one diamond placed and the three finds made, but neither item 9 nor what it becomes, gets item 9.
void giveBackLostItem()
{
    const bool got = allFlags({iceMeltsFlag, woodMeltsFlag, thirdFindFlag});
    const bool use = flag(secondDiamondFlag) != flag(firstDiamondFlag);
    const bool handsFree = !holdsItem(lostItem) && !holdsItem(itemMadeFromIt);
    logInfo("got:%d use:%d have:%d", got ? 1 : 0, use ? 1 : 0, handsFree ? 1 : 0);
    if (got && use && handsFree)
        DataManager::getInstance()->addNewItem(lostItem);
}

void showDiamonds(Cue& cue)
{
    twinkleDiamonds(cue);
    giveBackLostItem();
}

void feedPenguin(Cue& cue)
{
    Prop hungry = cue.child("sup_%d_penguin_0.png");
    Prop eating = cue.hidden("sup_%d_penguin_1.png");
    Prop fed = cue.hidden("sup_%d_penguin_2.png");
    cue.change(1.0, 0.3, hungry, eating, "paku.mp3")
        .wait(0.7)
        .change(0.7, 0.3, eating, fed, "pop.mp3")
        .wait(0.5)
        .fadeOut(fed, 0.7);
}

const Particles icePuff{
    .file = "wind.plist",
    .count = 15,
    .duration = 0.1,
    .angle = {0, 180},
    .speed = 0.2_w,
    .gravity = {0, -0.4_h},
    .life = 0.4,
    .startSize = 0.01_w,
    .endSize = 0.01_w,
};

// A piece of the ice that the axe strikes falls away, with a puff where it was.
Steps breakIce(Cue& cue, Vec2 at, double delay, int index)
{
    Prop piece = cue.child("sup_%d_clip.png").child("sup_%d_ice_%d.png", index);
    stock::transformToAnchorSprite(cue, piece, at);
    Particles puff = icePuff;
    puff.position = {at.x * 1.0_w, at.y * 1.0_h};

    return wait(delay)
        .sound("stone-break.mp3", {.volume = 0.7})
        .emit(cue, puff)
        .together({moveBy(piece, 0.3, cue.at(0, -0.2)), rotateBy(piece, 0.3, 15), fadeOut(piece, 0.3)});
}

void swingAxe(Cue& cue)
{
    Prop axe = cue.anchored("sup_%d_axe.png", {0.5, 0.4}).placeX(0.7);
    const Steps swing =
        step(Ease::inOut(1.5)(together({rotateBy(axe, 0.7, 5), moveBy(axe, 0.7, cue.at(0.1, 0))})))
            .wait(0.1)
            .sound("swing_1.mp3")
            .then(Ease::inOut(1.2)(together({rotateBy(axe, 0.2, -20), moveBy(axe, 0.2, cue.at(-0.7, 0))})));
    const Steps third = breakIce(cue, {0.62, 0.65}, 0.95, 3);
    const Steps second = breakIce(cue, {0.45, 0.55}, 1.0, 1);
    const Steps first = breakIce(cue, {0.37, 0.72}, 1.05, 0);

    cue.put(axe).together({swing, third, second, first}).fadeOut(axe, 0.7);
}

// The handle is turned to and fro, and the view of back 14 opens.
void twistHandle(Cue& cue)
{
    Prop turned = cue.hidden("sup_%d_handle_0.png");
    Prop returned = cue.hidden("sup_%d_handle_1.png");
    cue.put(turned, 0.5, 0.7, "koto.mp3")
        .repeat(2, change(0.7, 0.3, turned, returned, "twist.mp3")
                       .wait(0.7)
                       .change(0.7, 0.3, returned, turned, "twist.mp3")
                       .wait(0.7));

    Prop view = cue.hidden("back_%d.png", handleBack);
    view.shown("sup_%d_handle.png", handleBack);
    Prop opened = cue.hidden("back_%d_1.png", handleBack);
    cue.put(view, 0.7, 0.7).sound("gogogo.mp3").put(opened, 1.0, 0.7, "doon.mp3");
}

void lightLamp(Cue& cue)
{
    Prop lamp = cue.hidden("sup_%d_lamp.png");
    Prop lit = cue.hidden("back_%d_1.png");
    cue.put(lamp, 0.7, 0.7, "goto.mp3").put(lit, 1.0, 0.5);
}

// The ice melts in the steam of the back's second particle entry.
void melt(Cue& cue)
{
    Prop ice = cue.child("sup_%d_ice_0.png");
    Prop melting = cue.hidden("sup_%d_ice_1.png");
    Prop melted = cue.hidden("sup_%d_ice_2.png");
    cue.wait(0.5)
        .sound("shuuu.mp3", {.volume = 1})
        .call([view = cue.node()] { adjustParticles(addBackParticles(view, view.back(), 1), view, {.duration = 2}); })
        .change(1.0, 0.5, ice, melting)
        .wait(1.0)
        .change(0.7, 0.3, melting, melted)
        .wait(0.5);
}

void lightWood(Cue& cue)
{
    Prop wood = cue.child("sup_%d_wood_0.png");
    Prop burning = cue.hidden("sup_%d_wood_1.png");
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0)))
        .change(0.3, 0.3, wood, burning)
        .wait(0.5);
    if (flag(woodMeltsFlag))
        melt(cue);
}

void placeIce(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_ice_0.png"), 0.5, 0.5, "goto.mp3");
    if (flag(iceMeltsFlag))
        melt(cue);
}

// A diamond is set in. The second of the two lights all four.
void placeDiamond(Cue& cue)
{
    const int diamond = cue.attachedNumber();
    cue.put(cue.hidden("sup_%d_diamond_%d_1.png", diamond), 0.7, 0.5, "koto.mp3");
    if (!((diamond == 1 && flag(firstDiamondFlag)) || (diamond == 2 && flag(secondDiamondFlag))))
        return;

    ActionList lighting;
    for (int i = 0; i < diamondCount; ++i) {
        Prop set = cue.child("sup_%d_diamond_%d_1.png", i);
        lighting.push_back(change(0.7, 0.3, set, cue.hidden("sup_%d_diamond_%d_2.png", i)));
    }
    lighting.push_back(sound("shine_2.mp3"));
    cue.wait(0.5).together(lighting);
}

void lookAtGrass(Cue& cue)
{
    Prop view = cue.overlay(grassBack);
    Prop found = cue.hidden("sup_%d_1.png", grassBack);
    cue.put(view, 0.5, 0.7).put(found, 0.5, 0.5, mysterySound);
}

const KeyTable backKeys{
    exact("penguin", walkPenguin),
    exact("diamonds", showDiamonds),
    exact("repair", [](Cue&) { giveBackLostItem(); }),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("fish", feedPenguin),
    use("axe", swingAxe),
    use("handle", twistHandle),
    use("lamp", lightLamp),
    use("wood", putPicture("sup_%d_wood_0.png", 1.0, 0.5, "firewood.mp3")),
    use("match", lightWood),
    use("ice", placeIce),
    usePrefix("diamond", placeDiamond),
    use("wrench", unboltBoard),
    usePrefix("paper", putNumberedPicture("sup_%d_paper_%d.png")),
    use("boxhandle", windBox),
    exact("cloud", bouncingSpeaker("sup_%d_penguin_0.png", {0.5, 0.2}, "sup_%d_cloud.png", {0.56, 0.4})),
    exact("grass", lookAtGrass),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("key", putPicture("key.png", 0.5, 0.5, "kapo.mp3")),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct IcelandActionManager final : RoomScript {
    IcelandActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = bookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<IcelandActionManager> registration{"iceland"};

} // namespace
} // namespace obrin::rooms
