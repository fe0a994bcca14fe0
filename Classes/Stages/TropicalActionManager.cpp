// The tropical room: a cat whose ninjas tell a code in puffs of smoke, coconuts, two seeds, a brush for the dust and an
// alarm clock that calls a ship in from the sea.

#include "Classes/Stages/Shared/CutAvocado.h"
#include "Classes/Stages/Shared/LidsCoversAndLights.h"
#include "Classes/Stages/Shared/NinjasInSmoke.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double coconutFlag = 5;
constexpr double firstSeedFlag = 25;
constexpr double secondSeedFlag = 26;
constexpr int seaBack = 2;
constexpr int coconutBack = 13;
constexpr int clockBack = 311;
constexpr Vec2 middle{0.5, 0.5};

void openShell(Cue& cue)
{
    Prop shell = cue.hidden("sup_%d_3.png").z(1);
    shell.shown("sup_%d_seed.png");
    cue.wait(0.3).sound("kapo.mp3").put(shell, 0.7, 0.7).sound(mysterySound);
}

// The alarm rings until a ship comes in on the waves of the sea; then the view is back at the clock.
void ringAlarmClock(Cue& cue)
{
    Prop clock = cue.overlay(clockBack);
    Prop clockAgain = cue.overlay(clockBack).z(1);
    Prop bar = clock.child("sup_%d_bar.png", clockBack);

    Prop sea = cue.hidden("back_%d.png", seaBack);
    Prop waves = sea.clip({"sup_%d_clip.png", seaBack});
    Prop ship = waves.shown("sup_%d_ship.png", seaBack);
    ship.setPosition({1.5 * cue.width(), ship.position().y});
    sea.dressWithoutGadgets(seaBack);
    const double rise = 0.01 * sea.height();

    Steps ringing = rotateBy(bar, 0.05, 25).rotateBy(bar, 0.1, -50).rotateBy(bar, 0.05, 25);
    Steps shipComesIn = wait(1.5)
                            .put(sea, 1.0, 0.7)
                            .stopSound("alarm_clock.mp3")
                            .sound("waves.mp3")
                            .on(ship, act::jumpTo(6, sea.center(), rise, 3));

    cue.wait(0.3)
        .put(clock, 0.7, 0.7)
        .sound("alarm_clock.mp3", {.loop = true})
        .together({repeat(13, ringing), shipComesIn})
        .together({wait(0.5).put(clockAgain, 0.7, 0.7),
                   step(stock::swingAction(Vec2{0, rise}, 0.5, ship, 1.1, Swing::OneSided))})
        .sound(mysterySound);
}

// The first coconut only lies there; the second opens the view of them both.
void placeCoconut(Cue& cue)
{
    const bool isSecond = flag(coconutFlag);
    cue.put(cue.anchored({"back_%d_%d.png", isSecond ? 2 : 1}, middle), 0.7, 0.5, "goto.mp3");
    if (!isSecond)
        return;

    queueWarp(coconutBack);
    Prop view = cue.hidden("back_%d.png", coconutBack);
    view.shown("sup_%d_coconuts.png", coconutBack);
    Prop opened = cue.hidden("back_%d_1.png", coconutBack);
    cue.put(view, 0.7, 0.7).sound("door_slide.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The seed that completes the pair brings out the card, and the card's switch moves on.
void plantSeed(Cue& cue)
{
    const int seed = cue.number();
    cue.put(cue.hidden("sup_%d_seed_%d.png", seed), 0.5, 0.7, "koto.mp3");
    const bool completesPair = (seed == 0 && flag(secondSeedFlag)) || (seed == 1 && flag(firstSeedFlag));
    if (!completesPair)
        return;

    Prop card = cue.hidden("sup_%d_0_1.png");
    card.shown("sup_%d_card.png");
    cue.sound("box.mp3").put(card, 0.5, 0.7).sound(mysterySound);
    setTemporaryFlag(cue.name("switch_sup_%d_0"), 1);
}

void pressButton(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.5, 1.0, "kacha_4.mp3").sound(mysterySound);
}

Particles brushDust(double x)
{
    return {
        .file = "particle_shower.plist",
        .count = 100,
        .duration = 0.1,
        .position = {x * 1.0_w, 0.5_h},
        .positionVariance = {0.05_w, 0.1_h},
        .angle = {270, 10},
        .speed = {0.33_h},
        .gravity = {0, -0.5_h},
        .life = {1.0},
        .startSize = {0.006_w, 0.003_w},
        .endSize = {0.006_w, 0},
        .startColor = {0.9, 0.6, 0.6, 1.0},
        .endColor = {0.9, 0.6, 0.6, 1.0},
    };
}

// Every second stroke, going down, raises dust and is heard.
void brushStroke(const Prop& view, int stroke)
{
    if (stroke % 4 == 0)
        playNow("broom.mp3");
    else if (stroke % 4 == 2)
        playNow("brush_1.mp3");
    if (stroke % 2 == 0)
        addParticles(view, brushDust(0.1 * stroke + 0.2));
}

// The brush zigzags to the right, down and up, eight times over.
void sweepDust(Cue& cue)
{
    Prop swept = cue.hidden("back_%d_1.png");
    Prop brush = cue.anchored("sup_%d_brush.png", {0.3, 0.9});

    cue.put(brush);
    for (int stroke = 0; stroke < 8; ++stroke) {
        const double down = stroke % 2 == 0 ? -0.33 : 0.33;
        cue.together({
            moveBy(brush, 0.3, cue.at(0.1, down)),
            call([view = cue.node(), stroke] { brushStroke(view, stroke); }),
        });
    }
    cue.put(swept, 0.5, 0).fadeOut(brush, 0.5).sound(mysterySound);
}

const KeyTable backKeys{
    exact("cat", showNinjaCode),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("coconut", placeCoconut),
    usePrefix("seed", plantSeed),
    use("button", pressButton),
    use("brush", sweepDust),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openBox", openBoxOnKey),
    exact("openShell", openShell),
    exact("clock", ringAlarmClock),
    exact("openLid", openLidOnFind),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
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
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct TropicalActionManager final : RoomScript {
    TropicalActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<TropicalActionManager> registration{"tropical"};

} // namespace
} // namespace obrin::rooms
