// The honey room: a swarm of bees to smoke out, a row of lights, a meal, and two fires.

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Wiping.h"
#include "Engine/Graphics/ParticleSystem.h"

#include <cmath>
#include <numbers>

namespace obrin::rooms {
namespace {

constexpr double beesGoneFlag = 20;
constexpr double lightsOnFlag = 23;
constexpr double firstFireFlag = 29;
constexpr double secondFireFlag = 33;

constexpr int firesBack = 3;
constexpr int lidBack = 11;
constexpr int hiveBack = 21;
constexpr int secondCourseBack = 102;
constexpr int smokeBack = 132;
constexpr int marksAnswerBack = 1000;

struct Bee {
    /// From the centre, in fractions of the close-up.
    Vec2 offset;
    double loopSeconds;
    double escapeDegrees;
};

constexpr Bee bees[]{
    {{0, 0}, 1.0, 20},         {{-0.1, -0.1}, 0.7, 40},    {{0.1, -0.05}, 0.8, 80},
    {{0.05, 0.025}, 0.5, 150}, {{-0.05, -0.05}, 0.4, 165},
};

// A figure of eight without end; the slower the bee, the wider it flies.
Action beeFlightAction(const Prop& view, double seconds)
{
    const Vec2 reach = view.center() * (seconds * (view.back() == hiveBack ? 1.0 : 0.3));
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
        cue.shown("sup_21_bee.png")
            .scaled(i % 2 == 0 ? size : -size, size)
            .named({"bee_%d", i})
            .placeAt(bees[i].offset * spread + Vec2{0.5, 0.5})
            .run(beeFlightAction(cue, bees[i].loopSeconds));
    }
}

void chaseLights(Cue& cue)
{
    constexpr int lightCount = 8;
    if (!flag(lightsOnFlag))
        return;

    ActionList lights;
    for (int i = 0; i < lightCount; ++i) {
        Prop light = cue.hidden("sup_%d_light_%d.png", i);
        lights.push_back(wait(i + 1).flash(light, 0.7, 0.5, 0.7).wait(i == lightCount - 1 ? 1 : 0));
    }
    cue.together(lights).loop();
}

void pryOpen(Cue& cue)
{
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
    playNow("bee.mp3");
    for (int i = 0; i < std::ssize(bees); ++i) {
        const double angle = bees[i].escapeDegrees * std::numbers::pi / 180;
        const Vec2 escape = Vec2{std::cos(angle), std::sin(angle)} * view.height();
        view.child("bee_%d", i).stopActions().run(act::moveBy(1.0, escape));
    }
}

void smokeOutBees(Cue& cue)
{
    Prop smoker = cue.hidden("sup_%d_spray.png");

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
    Prop eaten = cue.hidden("back_%d_%d.png", cue.back() == secondCourseBack ? 2 : 1);
    Prop dark = cue.curtain().z(1);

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

// The lid lifts off the towel.
void openLid(Cue& cue)
{
    Prop view = cue.overlay(lidBack);
    Prop closed = view.child("sup_%d_lid_0.png", lidBack);
    Prop opened = view.hidden("sup_%d_lid_1.png", lidBack);
    opened.shown("sup_%d_towel.png", lidBack);

    cue.wait(0.3).put(view, 1.0, 0.7).sound("goto.mp3").change(0.5, 1.0, closed, opened).sound(mysterySound);
}

void liftCloche(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back);
    Prop lifted = view.hidden("back_%d_1.png", back);
    view.dress(back);

    cue.wait(0.3).put(view, 1.0, 0.7).sound("kapa.mp3").put(lifted, 0.7, 0.7).sound(mysterySound);
}

void thinOutSmoke()
{
    for (ParticleSystem* smoke : liveParticles()) {
        const Color4F tint = smoke->settings().endColor;
        const Particles thin{
            .duration = 1,
            .life = 2,
            .startColor = {tint.r, tint.g, tint.b, 0.3},
            .endColor = {tint.r, tint.g, tint.b, 0},
        };
        adjustParticles(smoke, nullptr, thin);
    }
}

// The smoke dies down and uncovers a hint.
void stopSmoke(Cue& cue)
{
    Prop view = cue.reused("back_%d.png", smokeBack);
    Prop hint = view.hidden("sup_%d_hint.png", smokeBack);
    view.dressWithoutGadgets(smokeBack);
    const auto addSmoke = [=] {
        SupplementsManager::getInstance()->addParticle(view, smokeBack, false, ShowType::Live);
    };

    cue.wait(0.5)
        .together({put(view, 1.0, 1.0), wait(0.5).call(addSmoke)})
        .together({put(hint, 1.0, 1.0), call(thinOutSmoke)})
        .sound(mysterySound);
}

// The second fire is lit from a torch. When both burn, the room changes.
void lightFire(Cue& cue)
{
    constexpr int torchParticles = 2;
    const int fire = cue.number();
    Prop view = cue.reused("back_%d.png", firesBack).dress(firesBack);
    Prop glow = view.reused("sup_%d_fire_%d.png", firesBack, fire).z(1);

    ActionList arrival{put(view, 0.7, 1.0)};
    if (fire == 1) {
        view.shown("sup_%d_fire_torch.png", firesBack);
        arrival.push_back(emitEntry(view, firesBack, torchParticles));
    }
    cue.wait(0.3)
        .together(arrival)
        .sound("fire_short.mp3")
        .together({emitEntry(view, firesBack, fire), put(glow, 0.5, 0.7)});

    if ((fire == 0 && flag(secondFireFlag)) || (fire == 1 && flag(firstFireFlag))) {
        Prop moving = view.reused("anim_%d.png", firesBack);
        Prop changed = view.reused("back_%d_1.png", firesBack);
        cue.wait(1.0).sound("gogogo.mp3").put(moving, 1.0, 0.7).put(changed, 1.0, 0.7);
    }
    cue.sound(mysterySound);
    DataManager::getInstance()->setNowBack(firesBack, ReplaceType::InPlace, false);
}

void flashMarkForEachDigit(Cue& cue)
{
    flashMarksInTurn(cue, {.count = static_cast<int>(answerText(marksAnswerBack).size())});
}

const KeyTable backKeys{
    exact("bees", swarmBees),
    exact("lights", chaseLights),
};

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
    exact("openLid", openLid),
    exact("openCloche", liftCloche),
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
    exact("hints", flashMarkForEachDigit),
    exact("switches", cycleSwitchStates()),
    exact("books", slideBooksIntoLine()),
};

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
