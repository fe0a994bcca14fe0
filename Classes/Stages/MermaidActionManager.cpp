// The mermaid's room under the sea: seahorses that bob a code, a harp of four strings, a rudder that must be turned
// in the right order, a dolphin's bubble rings and an octopus that squirts ink.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Stages/Shared/BandageLid.h"
#include "Classes/Stages/Shared/CutAvocado.h"
#include "Classes/Stages/Shared/DolphinAndStone.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Rudder.h"
#include "Classes/Stages/Shared/SeaCreatures.h"

#include <array>
#include <map>

namespace obrin::rooms {
namespace {

constexpr double middleSeahorseFlag = 13;
constexpr int seahorseAnswerBack = 13020;
constexpr int balloonfishBack = 1320;
constexpr int keyBoxBack = 1210;
constexpr int shellTuneBack = 13200;
constexpr int stringCount = 4;
constexpr Vec2 middle{0.5, 0.5};

// Where the five seahorses stand, as fractions of the view's width, on the backs that show their row.
const std::map<int, std::array<double, 5>> seahorseRows{
    {210, {0.18, 0.34, 0.5, 0.66, 0.82}},
    {21, {0.475, 0.525, 0.575, 0.625, 0.675}},
    {211, {0.6, 0.6575, 0.715, 0.7725, 0.83}},
    {2, {0.5, 0.5175, 0.535, 0.5525, 0.57}},
};

// White, red, black and blue.
constexpr std::array<Color3B, stringCount> noteColors{{{255, 255, 255}, {255, 0, 0}, {0, 0, 0}, {0, 0, 255}}};

// A seahorse bobs without end: the larger its digit, the wider and slower. Seen from afar the motion is smaller.
Action getSeadragonAction(const Prop& view, int back, int digit)
{
    double amplitude = 0.0075 * view.height();
    if (back == 21 || back == 211)
        amplitude *= 0.33;
    else if (back == 2)
        amplitude *= 0.15;
    const double distance = (5 * digit + 1) * amplitude;
    const double seconds = (digit + 1) * 0.5;
    const Ease ease = Ease::out(1.3);

    const Action bob = act::sequence(
        {ease(act::moveBy(2 * seconds, {0, -2 * distance})), ease(act::moveBy(2 * seconds, {0, 2 * distance}))});
    return act::sequence({
        act::wait(randomInt(1, 10) * 0.02),
        ease(act::moveBy(seconds, {0, distance})),
        act::repeat(bob, endless),
    });
}

// The note of a string flies up from the point in a curve, and fades.
void runHarpAction(const Prop& view, Vec2 point, int string, ShowType type)
{
    const Action sing = stock::createSoundAction(formatText("harp_%d.mp3", string), type);
    Prop note{AnchorSprite::create(middle, {view.width(), view.height()}, formatText("note_%d.png", string)),
              view.back()};
    if (!note) {
        view.run(sing);
        return;
    }

    const double width = view.width();
    note.setScale(0.1 * width / note.width()).setPosition(point).moveInto(view);
    if (string >= 0 && string < stringCount)
        static_cast<Node*>(note)->setColor(noteColors[string]);

    const act::Bezier flight{{-0.2 * width, 0.15 * width}, {0.2 * width, 0}, {-0.2 * width, 0.3 * width}};
    note.run(act::sequence({
        sing,
        act::group({act::bezierBy(2, flight), act::sequence({act::wait(1), act::fadeOut(1)})}),
        act::removeSelf(),
    }));
}

// A string of the harp on back 13200 lights up for a moment, and its note sounds.
Steps getHarpAction(const Prop& view, int string, ShowType type)
{
    Prop plucked = view.reused("sup_13200_%d.png", string);
    return call([view, point = view.at((string + 1) * 0.2, 0.4), string, type] {
               runHarpAction(view, point, string, type);
           })
        .flash(plucked, 0, 0.2, 0)
        .wait(0.25);
}

// A quarter turn of the dial: to the left for an even digit, to the right for an odd one.
Steps getRudderAction(const Prop& view, int back, int digit, ShowType type)
{
    const double degrees = digit % 2 == 0 ? -90 : 90;
    return on(view.childNamed({"sup_%d_dial.png", back}), act::group({stock::createSoundAction("rudder.mp3", type),
                                                                      Ease::inOut(1.5)(act::rotateBy(0.5, degrees))}));
}

// The back hook

void lineUpSeahorses(Cue& cue)
{
    const auto row = seahorseRows.find(cue.back());
    if (row == seahorseRows.end())
        return;

    // Until the middle one is brought, the row has a gap and nobody tells the code.
    const bool complete = flag(middleSeahorseFlag);
    const std::vector<int> digits = answerDigits(seahorseAnswerBack, "switchSprites");
    for (int i = 0; i < std::ssize(row->second); ++i) {
        if (i == 2 && !complete)
            continue;
        const int digit = complete && i < std::ssize(digits) ? digits[i] : 0;
        Prop seahorse = cue.shown("sup_%d_seadragon.png").named({"seadragon_%d", i}).z(1);
        seahorse.setPosition({row->second[i] * cue.width(), seahorse.position().y});
        seahorse.run(getSeadragonAction(cue, cue.back(), digit));
    }
}

// Items used on the room

void cutWithKnife(Cue& cue)
{
    Prop cut = cue.hidden("back_%d_1.png");
    Prop knife = cue.anchored("sup_%d_knife.png", middle);

    cue.put(knife, 0.7, 0.5)
        .together({moveBy(knife, 0.15, cue.at(0, -0.5)), wait(0.5).put(cut, 0.5, 0.5), sound("knife.mp3")})
        .fadeOut(knife, 0.5)
        .sound(mysterySound);
}

void pullCork(Cue& cue)
{
    Prop cork = cue.anchored("sup_%d_cork.png", middle);
    Prop opened = cue.hidden("back_%d_1.png");

    cue.put(cork, 0.7, 1.0, "cork.mp3").sound("pop_6.mp3").put(opened, 1.0, 1.0).sound(mysterySound);
}

void reachWithStick(Cue& cue)
{
    Prop reached = cue.anchored("back_%d_1.png", middle);
    reached.anchored("sup_%d_object.png", middle, Start::Shown);

    cue.sound("pop.mp3").put(reached, 0.5, 1.0).sound(mysterySound);
}

// The missing seahorse joins the row, and all five come to rest at half height.
void bringMiddleSeahorse(Cue& cue)
{
    Prop newcomer = cue.anchored("sup_%d_seadragon.png", middle);
    newcomer.run(getSeadragonAction(cue, cue.back(), 0));

    cue.put(newcomer, 0.7, 1.0);
    for (int i = 0; i < 5; ++i) {
        Prop seahorse = i == 2 ? newcomer : cue.child("seadragon_%d", i);
        cue.call([seahorse, height = cue.height()] {
            seahorse.stopActions().run(act::moveTo(0.5, {seahorse.position().x, height / 2}));
        });
    }
    cue.wait(0.5).sound(mysterySound);
}

void lookThroughTelescope(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 1.0, "goto.mp3").sound(mysterySound);
}

// Taps

// The ink is made when the octopus squirts it.
const Particles ink{
    .base = ParticleBase::Smoke,
    .blend = ParticleBlend::Normal,
    .count = 300,
    .duration = 0.5,
    .position = {0.5_w, 0.53_h},
    .positionVariance = {0.01_w, 0.01_h},
    .angle = {270, 20},
    .speed = {0.25_h, 0.3 * 0.25_h},
    .gravity = {0, 0.2_h},
    .life = {2.0, 0.5},
    .startSize = {0.03_h},
    .endSize = {5 * 0.03_h, 0.3 * 5 * 0.03_h},
    .startColor = {0, 0, 0, 0.5},
    .endColor = {0, 0, 0, 0},
};

void squirtInk(Cue& cue)
{
    cue.call([view = cue.node()] {
           playNow("water_1.mp3");
           addParticles(view, ink);
       })
        .wait(1.5);
}

void pluckStringByKey(Cue& cue)
{
    cue.then(getHarpAction(cue, cue.number(), ShowType::Live));
}

// Whether this turn keeps to the code. The first turn must start from the dial's rest; every later one must go on
// with the digits that have been typed. A wrong turn starts the code over, and the tap is not counted.
bool keepsToCode(const Prop& view)
{
    AnswerManager* answers = AnswerManager::getInstance();
    const std::string typed = answers->getPasscode();
    if (typed.empty())
        return static_cast<int>(view.child("sup_%d_dial.png").rotation()) % 360 == 0;
    if (answerText(view.back()).starts_with(typed))
        return true;

    logInfo("不正解 resetします");
    answers->resetPasscode();
    return false;
}

void turnRudderByKey(Cue& cue)
{
    const bool keeps = keepsToCode(cue);
    cue.then(getRudderAction(cue, cue.back(), cue.number(), ShowType::Live));
    cue.answer(keeps);
}

// Close-ups and previews

// The seashell plays the harp's tune.
void playShellTune(Cue& cue)
{
    ActionList notes;
    for (int string = 0; string < stringCount; ++string) {
        notes.push_back(act::call([view = cue.node(), point = cue.at(0.45, 0.4), string, type = cue.view()] {
            runHarpAction(view, point, string, type);
        }));
    }
    cue.then(stock::backActionForAnswer(shellTuneBack, "useInput", 2.0, 1.5, notes));
}

void playHarpTune(Cue& cue)
{
    ActionList strings;
    for (int string = 0; string < stringCount; ++string)
        strings.push_back(getHarpAction(cue, string, cue.view()));
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.5, 1.0, strings));
}

// The turns of the code come in groups of two, three and two.
void steerByCode(Cue& cue)
{
    const std::vector<int> digits = answerDigits(cue.id());
    cue.wait(1.0);
    for (int i = 0; i < std::ssize(digits); ++i)
        cue.then(getRudderAction(cue, cue.id(), digits[i], cue.view())).wait(i == 1 || i == 4 || i == 6 ? 1.5 : 0.5);
    cue.wait(1.0).loop();
}

const KeyTable backKeys{
    exact("seadragon", lineUpSeahorses),   exact("fishes", swimFishesAcross), exact("dolphin", blowBubbleRings),
    exact("balloonfish", puffBalloonFish), exact("rudder", showRudder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("knife", cutWithKnife),
    use("cork", pullCork),
    use("stick", reachWithStick),
    use("seadragon", bringMiddleSeahorse),
    use("telescope", lookThroughTelescope),
    use("bandage", bandageDolphin()),
    use("hammer", crackStoneWithHammer()),
    use("handle", fitRudderHandle),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("octpus", squirtInk),
    exact("openLid", liftLidOffBandage),
    exact("openKey", withMystery(revealBack(
                         {.back = keyBoxBack, .before = 0.5, .sound = "box_1.mp3", .contents = "sup_%d_key.png"}))),
    exact("balloonfish", withMystery(revealBack({.back = balloonfishBack, .before = 0.3, .sound = "pop.mp3"}))),
    prefix("harp", pluckStringByKey),
    prefix("rudder", turnRudderByKey),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("shell", playShellTune),
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
    exact("avocado", cutAvocado),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("hints", flashMarksInTurn({.count = 4, .hold = 0.7})),
    exact("cards", cycleStates(4)),
};

const KeyTable answerKeys{
    exact("harp", playHarpTune),
    exact("rudder", steerByCode),
};

struct MermaidActionManager final : RoomScript {
    MermaidActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<MermaidActionManager> registration{"mermaid"};

} // namespace
} // namespace obrin::rooms
