// The honey room: a swarm of bees to smoke out, a row of lights, a meal, and two fires.

#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/PastryCounter.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SmokeAndFires.h"
#include "Classes/Stages/Shared/Wiping.h"

#include <cmath>
#include <numbers>

namespace obrin::rooms {
namespace {

// Once this is set, swarmBees adds no bees when the view is built.
constexpr double beesGoneFlag = 20;

// The close-up of the hive; on other backs the bees are smaller, closer together and fly in
// narrower loops.
constexpr int hiveBack = 21;
constexpr int secondCourseBack = 102;
constexpr int marksAnswerBack = 1000;

struct Bee {
    /// From the centre, in fractions of the close-up.
    Vec2 offset;
    // Time for one half of the figure of eight, so a bee with 1.0 needs 2 seconds for the whole.
    // It also sets how wide the bee flies.
    double loopSeconds;
    // Counted anticlockwise from the right. The values in the table lie between 0 and 180, so each
    // bee leaves upwards.
    double escapeDegrees;
};

// A bee's place in this table is also its name in the view, bee_0 to bee_4. swarmBees gives the
// names and scatterBees looks them up again.
constexpr Bee bees[]{
    {{0, 0}, 1.0, 20},         {{-0.1, -0.1}, 0.7, 40},    {{0.1, -0.05}, 0.8, 80},
    {{0.05, 0.025}, 0.5, 150}, {{-0.05, -0.05}, 0.4, 165},
};

// A figure of eight without end; the slower the bee, the wider it flies.
Action beeFlightAction(const Prop& view, double seconds)
{
    // In the close-up a bee of 0.5 seconds reaches half the distance from the centre to the edge;
    // elsewhere it reaches 0.5 * 0.3 = 0.15 of it.
    const Vec2 reach = view.center() * (seconds * (view.back() == hiveBack ? 1.0 : 0.3));
    // Both curves end at a zero offset, so the bee is back where it began after each half and
    // doesn't drift however long the loop runs.
    return act::forever(act::sequence({
        act::bezierBy(seconds, {{-reach.x, reach.y}, {-reach.x, -reach.y}, {}}),
        act::bezierBy(seconds, {{reach.x, reach.y}, {reach.x, -reach.y}, {}}),
    }));
}

void swarmBees(Cue& cue)
{
    if (flag(beesGoneFlag))
        return;

    const bool isCloseUp = cue.back() == hiveBack;
    const double size = isCloseUp ? 0.4 : 0.1;
    const double spread = isCloseUp ? 1.0 : 0.4;
    for (int i = 0; i < std::ssize(bees); ++i) {
        // Odd bees get a negative width and so face the other way. Outside the close-up bee 1 sits
        // at -0.1 * 0.4 + 0.5 = 0.46 on both axes.
        cue.shown("sup_21_bee.png")
            .scaled(i % 2 == 0 ? size : -size, size)
            .named({"bee_%d", i})
            .placeAt(bees[i].offset * spread + Vec2{0.5, 0.5})
            .run(beeFlightAction(cue, bees[i].loopSeconds));
    }
}

void pryOpen(Cue& cue)
{
    // Each picture is laid over the last and none is taken away, so the order 0, 1, 2 matters.
    cue.put(cue.hidden("anim_%d_%d.png", 0), 0.7, 0.7);
    cue.sound("cork.mp3").put(cue.hidden("anim_%d_%d.png", 1), 0.7, 0.7);
    cue.sound("goto.mp3").put(cue.hidden("anim_%d_%d.png", 2), 0.7, 0.7);
    cue.sound(mysterySound);
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");

    cue.put(towel, 0.5, 0.5);
    wipeClean(cue, towel, clean, {0.52 / 6, 0}, {0, -0.2});
    cue.sound(mysterySound);
}

// The jet blows left from 0.81 of the width. At one width a second for 0.7 seconds the smoke gets
// to about 0.11, growing to around three times its size as it fades.
const Particles smokeJet{
    .base = ParticleBase::Smoke,
    .duration = 2,
    .position = {0.81_w, 0.5_h},
    .positionVariance = {0, 0},
    .angle = {180, 20},
    .speed = 1.0_w,
    .life = 0.7,
    .startSize = 0.03_w,
    .endSize = {0.09_w, 0.009_w},
    .startColor = {1, 1, 1, 1},
    .endColor = {1, 1, 1, 0},
};

void scatterBees(const Prop& view)
{
    // This runs from a call step while the cue is already playing, so the sound is started at once
    // and not queued.
    playNow("bee.mp3");
    for (int i = 0; i < std::ssize(bees); ++i) {
        const double angle = bees[i].escapeDegrees * std::numbers::pi / 180;
        // The way out is as long as the view is high: at 150 degrees a bee moves by about -0.87
        // heights across and 0.5 up.
        const Vec2 escape = Vec2{std::cos(angle), std::sin(angle)} * view.height();
        // The endless flight has to be stopped first, or it would go on moving the bee during the
        // escape.
        view.child("bee_%d", i).stopActions().run(act::moveBy(1.0, escape));
    }
}

void smokeOutBees(Cue& cue)
{
    Prop smoker = cue.hidden("sup_%d_spray.png");

    // The wait matches the 2 seconds of the jet. scatterBees sits in a call so that it runs after
    // that wait; called directly, it would send the bees off while the steps were still being put
    // together.
    cue.put(smoker, 0.7, 0.7)
        .sound("spray.mp3")
        .emit(cue, smokeJet)
        .wait(2.0)
        .call([view = cue.node()] { scatterBees(view); })
        .fadeOut(smoker, 1.0)
        .wait(0.5)
        .sound(mysterySound);
}

// The part snaps in, and the lamp comes on.
void fitPart(Cue& cue)
{
    Prop fitted = cue.hidden("back_%d_1.png");
    Prop lit = cue.hidden("back_%d_2.png");
    cue.put(fitted, 0.7, 0.7, "kacha_2.mp3").sound("spotlight_0.mp3").put(lit, 0.7, 0.7).sound(mysterySound);
}

// Knife and fork come up, and the plate is emptied in the dark.
void eatMeal(Cue& cue)
{
    Prop cutlery = cue.clip().hidden("sup_100_cutlery.png").placeY(0.4);
    // The second course, back 102, ends on back_102_2.png; the others end on picture 1 of their
    // own back.
    Prop eaten = cue.hidden("back_%d_%d.png", cue.back() == secondCourseBack ? 2 : 1);
    // Raised above the other pictures, so that the plate can change unseen beneath it.
    Prop dark = cue.curtain().z(1);

    // The emptied plate comes in while the dark is fully up, and is first seen when the dark
    // fades.
    cue.together({put(cutlery, 0.7, 0.7), moveTo(cutlery, 1.0, cue.center())})
        .put(dark, 1.0, 0.7)
        .sound("eat.mp3")
        .put(eaten, 1.0, 0)
        .fadeOut(dark, 1.5)
        .wait(0.5)
        .sound(mysterySound);
}

void brushOver(Cue& cue)
{
    Prop brushed = cue.hidden("back_%d_1.png");
    Prop brush = cue.anchored("sup_%d_brush.png", {0.5, 0.5});
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0.1, 0}, {0, -0.2}, 7),
        .shown = {brushed},
        .hidden = {brush},
        .sounds = {"brush.mp3", "brush_1.mp3"},
        .every = 0,
        .step = 0.2,
    };
    cue.then(stock::swipeAction(brush, cue, strokes)).sound(mysterySound);
}

const KeyTable backKeys{
    exact("bees", swarmBees),
    exact("lights", chaseLights),
};

// Keys that begin with "parts" share fitPart, which doesn't read a number and picks its pictures
// by the back alone.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("handle", putPicture("back_%d_1.png", 0.7, 0.7, "koto.mp3")),
    use("crowbar", pryOpen),
    use("towel", wipeWithTowel),
    use("spray", smokeOutBees),
    usePrefix("parts", fitPart),
    use("cutlery", eatMeal),
    use("brush", brushOver),
    prefix("cloud", speechBubble({0.64, 0.68})),
    exact("disable", refuse()),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("openLid", liftLidOffTowel),
    exact("openCloche", changeInParentBack({.fade = 1.0, .sound = "kapa.mp3"})),
    exact("stopSmoke", stopSmoke),
    prefix("fire", lightFire),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0)),
    exact("ink", inkBrush()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    prefix("rotation", turnByKey()),
    exact("hints", flashMarkForEachDigit(marksAnswerBack)),
    exact("switches", cycleSwitchStates()),
    exact("books", slideBooksIntoLine()),
};

// No answer table is set here, so that one stays as RoomScript leaves it.
struct HoneyActionManager final : RoomScript {
    HoneyActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<HoneyActionManager> registration{"honey"};

} // namespace
} // namespace obrin::rooms
