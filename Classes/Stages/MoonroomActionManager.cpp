// The moon room: a shining star that travels a star shape, astronauts on the switches, four moons that light up in
// turn, two plates, a screwed board with a ball behind it and an old door.

#include "Classes/Core/DataManager.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Room.h"

#include <array>

namespace obrin::rooms {
namespace {

constexpr double firstPlateFlag = 5;
constexpr double secondPlateFlag = 6;
constexpr double astronautFlag = 19;
constexpr double firstMoonFlag = 31;
constexpr double secondMoonFlag = 32;
constexpr int moonAnswerBack = 100;
constexpr int starAnswerBack = 1030;
constexpr int astronautAnswerBack = 1111;
constexpr int doorBack = 13;
constexpr int boardBack = 22;
constexpr int pictureBack = 111;
constexpr int largeStarBack = 130;
constexpr int boxBack = 140;
constexpr int seatedAstronautBack = 211;
constexpr Vec2 middle{0.5, 0.5};

// The five points of the star shape, as fractions of the view: large on back 130, small anywhere else.
constexpr std::array<Vec2, 5> largeStarPoints{{{0.5, 0.66}, {0.26, 0.55}, {0.74, 0.55}, {0.34, 0.36}, {0.66, 0.36}}};
constexpr std::array<Vec2, 5> smallStarPoints{{{0.2, 0.575}, {0.16, 0.555}, {0.24, 0.555}, {0.17, 0.52}, {0.23, 0.52}}};

// The moons light up in the order of their code. In the hint each one carries its mark.
Action moonLightAction(const Prop& parent, bool withMarks, int back)
{
    ActionList moons;
    for (int i = 0; i < 4; ++i) {
        Prop moon = parent.hidden("sup_%d_moon_%d.png", back, i);
        if (withMarks)
            moon.shown("sup_%d_hint_%d.png", back, i);
        moons.push_back(flash(moon, 0.7, 0.5, 0.7));
    }
    return stock::backActionForAnswer(moonAnswerBack, "useInput", 1.5, 0.5, moons);
}

// The back hook

// With both plates in place, the star shines and travels from point to point of its code, turning as it goes. Its
// first digit is not used: the star starts from point 0, and from the second round on where it ended.
void traceStarPath(Cue& cue)
{
    if (!allFlags({firstPlateFlag, secondPlateFlag}))
        return;

    const bool isLarge = cue.back() == largeStarBack;
    const std::array<Vec2, 5>& points = isLarge ? largeStarPoints : smallStarPoints;
    Prop star = cue.prop(EscapeStageSprite::createWithSpriteFileName("star_shine.png")).setOpacity(0).moveInto(cue);
    if (star)
        star.setScale(cue.width() * (isLarge ? 0.15 : 0.04) / star.width());
    star.setPosition(cue.at(points[0]));

    cue.wait(0.7);
    if (isLarge)
        cue.sound("shine_2.mp3", {.view = cue.view(), .volume = 0.5});
    cue.on(star,
           act::group({act::fadeTo(1, 200), act::sequence({act::scaleBy(0.7, 1.3), act::scaleBy(0.7, 0.7692308)})}))
        .wait(0.5);

    const std::vector<int> digits = answerDigits(starAnswerBack);
    for (int i = 1; i < std::ssize(digits); ++i) {
        // A digit that names no point lets the star rest for as long as a move would take.
        if (digits[i] >= std::ssize(points)) {
            cue.wait(1);
            continue;
        }
        cue.on(star, Ease::inOut(1.3)(act::group({act::rotateBy(1, 180), act::moveTo(1, cue.at(points[digits[i]]))})));
    }
    cue.fadeOut(star, 0.7).wait(1).loop();
}

// An astronaut stands where each switch is, and their lights go off in the order of a code.
void flashAstronauts(Cue& cue)
{
    if (!flag(astronautFlag))
        return;

    const Value& places =
        DataManager::getInstance()->getCustomSupplementsMap("switchSprites", cue.back(), false)["sprites"];
    ValueHelper::dumpValue(places);

    ActionList offs;
    for (const Value& place : places.asVector()) {
        Prop figure =
            cue.back() == seatedAstronautBack ? cue.shown("sup_%d_0.png") : cue.shown("sup_%d_astronaut_0.png");
        figure.setPosition(cue.at(place["pos_x"].asDouble(), place["pos_y"].asDouble()));
        offs.push_back(flash(figure.hidden("sup_%d_off.png"), 0.7, 0.5, 0.7));
    }
    cue.then(stock::backActionForAnswer(astronautAnswerBack, "useInput", 1.5, 0.5, offs));
}

void shineMoonlight(Cue& cue)
{
    if (allFlags({firstMoonFlag, secondMoonFlag}))
        cue.then(moonLightAction(cue, false, cue.back()));
}

// Items used on the room

void openOldDoor(Cue& cue)
{
    turnKey()(cue);
    Prop door = cue.hidden("back_%d.png", doorBack);
    Prop opened = door.hidden("back_%d_1.png", doorBack);
    door.dress(doorBack);

    cue.wait(0.4).put(door, 0.5, 1.0).sound("olddoor_1.mp3").put(opened, 0.7, 0.5).sound(mysterySound);
}

// The plate that completes the pair shows both in place.
void setPlate(Cue& cue)
{
    const int plate = cue.number();
    const bool completesPair = (plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag));
    Prop placed =
        completesPair ? cue.anchored("back_%d_1.png", middle) : cue.anchored({"sup_%d_plate_%d.png", plate}, middle);

    cue.then(stock::putAction(placed, "koto.mp3", 0.5, 0.7, 0.3, ShowType::Live));
    if (completesPair)
        cue.wait(0.5).sound(mysterySound);
}

// The astronaut that the key numbers stands on its switch.
void placeAstronaut(Cue& cue)
{
    const ValueMap& place = backGadgetData("switchSprites", cue.back(), cue.number());
    Prop figure;
    if (!place.empty()) {
        figure = cue.anchored("sup_%d_0.png", middle);
        figure.setPosition(cue.at(place["pos_x"].asDouble(), place["pos_y"].asDouble()));
    }
    cue.then(stock::putAction(figure, "koto.mp3", 0.5, 0.7, 0.3, ShowType::Live));
}

void setGlass(Cue& cue)
{
    Prop glass = cue.anchored("sup_%d_glass.png", middle);
    glass.setPosition({cue.width() * (0.5 + 0.23 * cue.number()), glass.position().y});
    cue.put(glass, 0.5, 0.5, "pop.mp3");
}

// The board's screws come out here, and in the close-up the board gives way to the ball behind it.
void unscrewBoard(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false));
    Prop boardView = cue.overlay(boardBack);
    boardView.child("sup_%d_screws.png", boardBack).removeNow();
    Prop board = boardView.child("sup_%d_board.png", boardBack).z(1);
    Prop ball = boardView.hidden("sup_%d_ball.png", boardBack);

    cue.put(boardView, 0.5, 0.7).sound("goto.mp3").change(0.7, 0.3, board, ball).wait(0.5).sound(mysterySound);
}

void putBallIn(Cue& cue)
{
    Prop ball = cue.anchored("sup_%d_ball.png", middle);
    cue.put(ball, 0.7, 1.0, "goto.mp3");
    Prop placed = cue.anchored("back_%d_1.png", middle);
    cue.sound("pop.mp3").put(placed, 0.7, 1.0).sound(mysterySound);
}

void openWithItem(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("goto.mp3").put(opened, 1.0, 0.7);
}

// Taps

void openPlateBox(Cue& cue)
{
    Prop opening = cue.hidden("anim_%d.png", boxBack);
    Prop opened = cue.hidden("back_%d.png", boxBack);
    opened.shown("sup_%d_plate.png", boxBack);

    cue.wait(0.3).put(opening, 0.7, 0.7).sound("box.mp3").put(opened);
}

// Every switch of the view turns into an astronaut.
void standAstronautsOnSwitches(Cue& cue)
{
    ActionList changes{sound("pop.mp3")};
    for (const Handle<SwitchSprite>& gadget : SupplementsManager::getInstance()->getSwitchSprites(false)) {
        Prop figure = cue.hidden("sup_%d_0.png").setPosition(gadget->position());
        changes.push_back(change(1.0, 0.5, gadget.get(), figure));
    }
    cue.wait(0.7).together(changes).wait(0.5).sound(mysterySound);
}

// Previews

void lightMarkedMoons(Cue& cue)
{
    cue.stopActions();
    cue.then(moonLightAction(cue, true, cue.id()));
}

const KeyTable backKeys{
    exact("star", traceStarPath),
    exact("astronaut", flashAstronauts),
    exact("moonlight", shineMoonlight),
};

const KeyTable touchKeys{
    use("key", openOldDoor),
    usePrefix("plate", setPlate),
    usePrefix("astronaut", placeAstronaut),
    usePrefix("glass", setGlass),
    use("driver", unscrewBoard),
    use("ball", putBallIn),
    use("open", openWithItem),
    prefix("cloud", speechBubble({0.6, 0.63})),
    exact("disable", refuse()),
    exact("openBox", openPlateBox),
    exact("astronaut", standAstronautsOnSwitches),
    exact(
        "picture",
        withMystery(revealBack(
            {.back = pictureBack, .before = 0.5, .sound = "spotlight_0.mp3", .changedFade = 0.5, .changedHold = 0.5}))),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("moon", lightMarkedMoons),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct MoonroomActionManager final : RoomScript {
    MoonroomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<MoonroomActionManager> registration{"moonroom"};

} // namespace
} // namespace obrin::rooms
