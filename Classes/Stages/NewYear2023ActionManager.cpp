// The New Year room of 2023: a pair of glasses, a candle, a balloon to pop, a calendar and a bottle of wine.

#include "Classes/Stages/Shared/MarksAndBooks.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SmokeAndFires.h"

namespace obrin::rooms {
namespace {

constexpr double glassesTriedFlag = 6;

// The glasses come up to the eyes, and the room looks different through them.
void putOnGlasses(Cue& cue)
{
    Prop seen = cue.anchored("back_2200.png", {0.5, 0.5});
    Prop glasses = cue.hidden("sup_%d_glasses.png");

    // Everything here starts together. The fade waits 0.33 and lasts 0.66, so the glasses are gone
    // at 0.99, just before their growth ends at 1.0, and the new view begins to come in as they
    // begin to fade.
    cue.put(glasses).together({
        scaleBy(glasses, 1.0, 5),
        moveBy(glasses, 1.0, cue.at(0, -0.05)),
        wait(0.33).fadeOut(glasses, 0.66),
        wait(0.33).put(seen, 1.0, 0.7),
    });
    // Only the first try is marked by the sound; with flag 6 set, the glasses can be put on again
    // without it.
    if (!flag(glassesTriedFlag))
        cue.sound(mysterySound);
}

void heatWithCandle(Cue& cue)
{
    // The first frame stands outside the loop so that the hiss comes once, between it and the
    // second frame.
    cue.put(cue.hidden("sup_%d_anime_%d.png", 0), 1.3, 0.7).sound("shuuu.mp3");
    for (int frame : {1, 2})
        cue.put(cue.hidden("sup_%d_anime_%d.png", frame), 1.3, 0.7);
}

// Without glue the stick does not hold, and falls out again.
void tryLooseStick(Cue& cue)
{
    // This is the same picture and sound that fixGluedStick uses, so the stick seems to fit at
    // first. The plain back at the end covers it again and leaves the view as it was.
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.7, "firewood.mp3").sound("fall.mp3");
    for (int frame : {0, 1})
        cue.put(cue.hidden("sup_%d_disable_%d.png", frame), 0.2, 0.2);
    cue.put(cue.hidden("back_%d.png"), 0.2, 0.2).wait(0.7);
}

void fixGluedStick(Cue& cue)
{
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.7, "firewood.mp3").wait(0.5).sound(mysterySound);
}

// The balloon bursts, and what was in it tumbles out of view.
void popBalloon(Cue& cue)
{
    Prop burst = cue.hidden("back_%d_1.png");
    // The contents hang in the burst picture, whose clip cuts them off at its edge. Without it
    // they would be seen falling across whatever lies below.
    Prop contents = burst.clip().shown("sup_%d_order.png");
    Prop needle = cue.hidden("sup_%d_needle.png").placeAt(0.6, 0.4);

    // The burst picture comes in with zero times, so the balloon is gone at the very moment of the
    // bang. The contents then drop by a full height, which takes them wholly out of the clip.
    cue.put(needle)
        .moveTo(needle, 0.2, cue.center(), Ease::in(1.3))
        .sound("pan.mp3")
        .put(burst, 0, 0)
        .together({rotateBy(contents, 0.7, 90), moveBy(contents, 0.7, cue.at(0, -1))})
        .sound("goto.mp3")
        .wait(0.5)
        .fadeOut(needle, 0.7)
        .sound(mysterySound);
}

void rubOut(Cue& cue)
{
    Prop erased = cue.hidden("back_%d_1.png");
    // The eraser is added after the erased picture and so stays in front of it as that comes into
    // view.
    Prop eraser = cue.anchored("sup_%d_eraser.png", {0.5, 0.5});
    const SwipeWork strokes{
        .path = zigzag({0.25, 0.6}, {0.1, 0}, {0, -0.1}, 6),
        .shown = {erased},
        .hidden = {eraser},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };
    cue.put(eraser, 0.7, 0).then(stock::swipeAction(eraser, cue, strokes)).sound(mysterySound);
}

void fitKeypad(Cue& cue)
{
    Prop fitted = cue.anchored("back_%d_1.png", {0.5, 0.5});
    // The lit display hangs in the fitted keypad, so it has to come second.
    Prop lit = fitted.hidden("sup_%d_1.png");
    cue.put(fitted, 0.7, 0.2, "kacha_4.mp3").put(lit, 0.5, 0.5, mysterySound);
}

void pullCork(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_anime_%d.png", 0), 0.7, 1.0).sound("cork.mp3");
    cue.put(cue.hidden("sup_%d_anime_%d.png", 1), 0.7, 1.0);
    cue.put(cue.hidden("back_%d.png"), 0.7, 1.0);
}

// Lengths are given in shares of the width and height, so the stream keeps its place and shape at
// any size. The angle of 245 points down and to the left, and gravity pulls the drops down and
// slightly back to the right. A drop lives 0.7, so the last ones, let go at 1.7, are gone at about
// 2.4.
const Particles wine{
    .base = ParticleBase::Water,
    .duration = 1.7,
    .position = {0.53_w, 0.575_h},
    .positionVariance = {0.02_w, 0},
    .angle = {245, 8},
    .speed = 0.1_w,
    .gravity = {0.05_w, -0.33_h},
    .life = 0.7,
    .startSize = 0.04_w,
    .endSize = 0.04_w,
    .startColor = {0.4, 0.05, 0.1, 0.33},
    .endColor = {0.7, 0.2, 0.5, 0},
};

void pourWine(Cue& cue)
{
    Prop tilted = cue.hidden("sup_%d_anime_%d.png", 0);
    // Depth orders the pouring: the stream, inside the clip at 1, is drawn over the tilted and
    // filling pictures, and the filled one at 2 covers it all.
    Prop glass = cue.clip("sup_%d_clip.png").z(1);
    Prop filling = cue.hidden("sup_%d_anime_%d.png", 1);
    Prop filled = cue.hidden("back_%d_1.png").z(2);

    cue.put(tilted, 0.7, 0.3)
        .sound("glass-wine1.mp3")
        .emit(glass, wine)
        .wait(1.2)
        .put(filling, 0.7, 0.3)
        .wait(1.2)
        .put(filled, 0.7, 0.3)
        .wait(1.2);
}

void turnCalendar(Cue& cue)
{
    Prop turning = cue.hidden("sup_%d_anime_0.png");
    Prop turned = cue.hidden("back_%d_1.png");
    cue.sound("page.mp3").put(turning, 0.5, 0.5).put(turned, 0.7, 0.7).sound(mysterySound);
}

// The item's pictures have fixed names, as no view number is involved. Its last state here is
// woodglue_2, while the touch table waits for woodglue_3 to fix the stick.
void spreadGlue(Cue& cue)
{
    Prop squeezed = cue.hidden("woodglue_1.png");
    Prop glued = cue.hidden("woodglue_2.png");
    cue.put(squeezed, 0.7, 0.7).sound("slime.mp3").put(glued, 0.7, 1.0);
}

const KeyTable backKeys{
    exact("fingers", flashGuidingArrows),
    exact("lights", chaseLights),
};

// Entries with brackets call a function now, which returns the handler to store; bare names are
// the handlers themselves. A bare stick and a glued one are different words, so no flag has to be
// tested to tell them apart.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("woodblock", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "koto.mp3"))),
    use("glasses", putOnGlasses),
    use("candle", heatWithCandle),
    use("woodstick", tryLooseStick),
    use("woodglue_3", fixGluedStick),
    use("needle", popBalloon),
    use("eraser", rubOut),
    use("input", fitKeypad),
    use("screw", pullCork),
    use("wine", pourWine),
    prefix("cloud", speechBubble({0.64, 0.68})),
    exact("disable", refuse()),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("calendar", turnCalendar),
    exact("stopSmoke", stopSmoke),
    prefix("fire", lightFire),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0)),
    exact("woodglue", spreadGlue),
};

// The hint table comes ready made from the shared marks and books code, so a change there reaches
// this room too. The touch log is left at the RoomScript setting.
struct NewYear2023ActionManager final : RoomScript {
    NewYear2023ActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = marksAndBooksHintKeys();
    }
};

// The stage is registered under this text, which has to stay the same as the name used to ask for
// it.
const StageRegistration<NewYear2023ActionManager> registration{"newyear2023"};

} // namespace
} // namespace obrin::rooms
