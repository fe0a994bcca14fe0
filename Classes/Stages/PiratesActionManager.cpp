// The pirates' ship: a rudder, two swords, a tap, five lights, and a cannon.

#include "Classes/Stages/Shared/CannonAndRope.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/LockedBook.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/StopperAndBombs.h"

namespace obrin::rooms {
namespace {

// Flags are only read in this file: flashLightsInOrder and placeBone ask for them when their
// handler runs, so a flag that changes later does not alter steps already queued.
constexpr double firstBoneFlag = 14;
constexpr double lightsOnFlag = 26;
// Compared with cue.id(), not cue.back(), when flashMarksInOrder picks between the code and the
// order of the lights.
constexpr int codeHintBack = 121;
constexpr int codeAnswerBack = 110;

// Shared by the lights themselves and by the hint that follows them, so one edit here keeps both
// in step. The numbers go straight into picture names: light 4 flashes first and light 2 last.
constexpr int lightOrder[]{4, 3, 0, 1, 2};

void flashLightsInOrder(Cue& cue)
{
    if (!flag(lightsOnFlag))
        return;

    // This pause and the one before the loop stand between two rounds, so the player can tell the
    // last light from the first.
    cue.wait(0.7);
    for (int light : lightOrder)
        cue.flash(cue.hidden("sup_%d_light_%d.png", light), 0.7, 0.3, 0.5);
    cue.wait(0.7).loop();
}

// While the rudder goes round, the view steps back to show what it moves.
void turnRudder(Cue& cue)
{
    // The wide view belongs to the parent back, so its number is passed to those names explicitly;
    // the rudder's name leaves its number to the cue.
    const int back = parentBack(cue.back());
    Prop rudder = cue.hidden("sup_%d_rudder.png");
    Prop moving = cue.hidden("anim_%d.png", back);
    Prop moved = moving.hidden("back_%d_1.png", back);
    moving.dress(back);

    // The wide view starts to come in two seconds into the three-second turn, while the rudder is
    // still moving. The moved picture is a child of that view and must therefore follow it.
    cue.put(rudder, 0.7, 0.7, "gacha_3.mp3")
        .sound("gii.mp3")
        .together({rotateBy(rudder, 3.0, 360, Ease::inOut(1.5)), wait(2.0).put(moving, 1.0, 0.7)})
        .sound("zuzuzu.mp3")
        .put(moved, 0.7, 0.7, "goto.mp3")
        .sound(mysterySound);
}

// The little sword goes in, and the toy springs up and falls back.
void stabWithMiniSword(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop sword = cue.hidden("sup_%d_sword.png");
    Prop view = cue.overlay(back);
    view.shown("sup_%d_sword.png", back);
    // The toy is found by position, as the first child of the clip picture. Putting another child
    // ahead of it would make that one jump instead.
    Prop toy = view.child("sup_%d_clip.png", back).firstChild();

    // The toy rises by 0.4 and drops by 0.35, so it ends 0.05 above its start before it fades.
    // Easing out on the way up and in on the way down makes it slow at the top.
    cue.put(sword, 0.7, 0.7, "kacha_3.mp3")
        .put(view, 0.7, 0.7, ".mp3")
        .sound("panch.mp3")
        .moveBy(toy, 0.7, cue.at(0, 0.4), Ease::out(1.5))
        .moveBy(toy, 0.5, cue.at(0, -0.35), Ease::in(1.5))
        .sound("gacha_3.mp3")
        .wait(0.5)
        .fadeOut(toy, 0.5)
        .wait(0.5);
}

// The second bone opens the box that holds the book.
void placeBone(Cue& cue)
{
    // With the flag clear, picture 1 is laid down and the handler stops there. With it set,
    // picture 2 is laid down and the box opens as well.
    const bool isSecond = flag(firstBoneFlag);
    cue.put(cue.hidden("back_%d_%d.png", isSecond ? 2 : 1), 0.5, 0.7, "koto.mp3");
    if (!isSecond)
        return;

    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back);
    view.shown("sup_%d_bone_1.png", back);
    Prop opened = view.hidden("sup_%d_0_1.png", back);
    opened.shown("sup_%d_book.png", back);
    cue.put(view, 0.7, 0.7).sound("box.mp3").put(opened, 0.5, 0.7).sound(mysterySound);
}

const Particles tapWater{
    .base = ParticleBase::Water,
    .position = {0.5_w, 0.28_h},
    .positionVariance = {0.015_w, 0},
    .angle = {270, 3},
    .speed = 0.3_w,
    .startSize = 0.03_w,
    .endSize = 0.03_w,
};

void openFaucet(Cue& cue)
{
    Prop straight = cue.hidden("sup_%d_screw_0.png");
    Prop turned = cue.hidden("sup_%d_screw_1.png");
    Prop view = cue.hidden("back_%d.png", parentBack(cue.back())).z(1);
    // One twist ends on the straight picture it began with, which is what lets it be repeated. The
    // straight screw has to be put in place before the first twist.
    const Steps twist =
        sound("twist.mp3").change(0.4, 0.2, straight, turned).wait(0.2).change(0.4, 0.2, turned, straight).wait(0.2);

    cue.put(straight, 0.5, 0.7, "kacha_3.mp3")
        .repeat(2, twist)
        .sound("jaa.mp3")
        .emit(cue, tapWater)
        .wait(3.0)
        .put(view, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

// One hint spells out a code; the others follow the lights.
void flashMarksInOrder(Cue& cue)
{
    cue.wait(0.7);
    if (cue.id() == codeHintBack) {
        // Each character of the answer becomes part of a picture name, so a text of "ab" flashes
        // the hint pictures ending in a and then b. Every character the answer may hold needs such
        // a picture.
        for (char mark : answerText(codeAnswerBack))
            cue.flash(cue.hidden("sup_%d_hint_%s.png", std::string(1, mark)), 0.5, 1.0, 0.5);
    } else {
        for (int mark : lightOrder)
            cue.flash(cue.hidden("sup_%d_hint_%d.png", mark), 0.5, 1.0, 0.5);
    }
    cue.loop();
}

const KeyTable backKeys{
    exact("light", flashLightsInOrder),
};

// Names with parentheses build a handler once, along with the table; bare names are the handlers
// themselves. Plain "clear" fits both of the last two entries: the exact one is for the door, the
// prefix for longer keys.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("rudder", turnRudder),
    use("mini", stabWithMiniSword),
    use("bone", placeBone),
    use("faucet", openFaucet),
    use("mouce", withMystery(putPicture("back_%d_1.png", 0.5, 1.0, "koto.mp3"))),
    use("driver", unscrewStopper),
    use("sword", cutRopeFreeingBall),
    use("ball", fireCannon),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("open_Lid", openLidOverHint),
    exact("bomb", openBehindBombs),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("book", unlockBook),
    exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),        exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashMarksInOrder), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
    exact("bucket", restOnBucket),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

// Holds no logic of its own. A key added to a table above needs no change here, but a new table
// has no effect until it is assigned in the constructor.
struct PiratesActionManager final : RoomScript {
    PiratesActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Objects at this scope are built from top to bottom, so the registration has to stay below the
// tables.
const StageRegistration<PiratesActionManager> registration{"pirates"};

} // namespace
} // namespace obrin::rooms
