// The second Halloween room: a ghost behind the door, ghosts that flash a code, a mummy, a well and a balloon.

#include "Classes/Stages/Shared/GhostsAndCharm.h"
#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/LockedBox.h"
#include "Classes/Stages/Shared/MarketStalls.h"
#include "Classes/Stages/Shared/PictureAndSteak.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Turns the room's keys into steps on a Cue, through tables that the script at the end hands over.
// Some touches lead to another back: the well, the picture and the tap are shown as overlays on
// the current view, found by the fixed numbers here. The handle has one function for its turn,
// used for the player's touch and for the demonstration of the code, so the two cannot drift
// apart.
constexpr int turnsAnswerBack = 1323;
constexpr int tapBack = 101;
constexpr int wellBack = 132;
constexpr int pictureBack = 1400;

// The handle of the view's back turns a quarter: to the left for an even index, to the right for an odd one.
Steps handleAction(const Prop& view, int index, ShowType type)
{
    // Just the parity counts, so 0 and 2 both turn left. The turn is relative: two to the right
    // leave the handle upside down, where one left and one right bring it back.
    const double degrees = index % 2 == 0 ? -90 : 90;
    return sound("goro.mp3", {.view = type}).rotateBy(view.child("sup_%d_handle.png"), 0.3, degrees, Ease::inOut(1.5));
}

void cutMummy(Cue& cue)
{
    Prop mummy = cue.child("sup_%d_mummy.png");
    Prop sickle = cue.anchored("sup_%d_sickle.png", {0.9, 0.5});
    // The mummy is handed to the stroke as what it hides, so no fade of it is needed here.
    const KnifeWork stroke{
        .pull = {0, 0.05},
        .thrust = {0.2, -0.3},
        .pullTurn = 30,
        .thrustTurn = -90,
        .hidden = {mummy},
        .sound = "sword.mp3",
    };
    cue.put(sickle, 0.5, 0.5).then(stock::knifeAction(cue, sickle, stroke));
}

// At half a width per second against a pull of 0.75, a speck thrown straight up peaks after two
// thirds of a second, about a sixth of the width above its start. It lives for 1 second, so it has
// faded to nothing while still above that start.
const Particles wind{
    .file = "wind.plist",
    .texture = "particle_circle.png",
    .blend = ParticleBlend::Normal,
    .count = 50,
    .duration = 0.5,
    .position = {0.5_w, 0.5_h},
    .positionVariance = {0.03_w, 0},
    .angle = {90, 45},
    .speed = 0.5_w,
    .gravity = {0, -1.5 * 0.5_w},
    .life = 1.0,
    .startSize = 0.01_w,
    .endSize = 0.005_w,
    .startSpin = 0.0,
    .endSpin = 0.0,
    .startColor = {0.8, 0.3, 0.3, 1},
    .endColor = {0.8, 0.3, 0.3, 0},
};

// The bone shakes the room, and a wind leaves a hand where it lay.
void raiseWind(Cue& cue)
{
    Prop bone = cue.hidden("sup_%d_bone.png");
    Prop hand = cue.hidden("sup_%d_hand.png");
    // The jump is given the cue and not the bone, so the whole view shakes. Its height is 0.01 of
    // the view's height, which keeps the shaking small on any screen. The bone changes into the
    // hand once the wind has been started.
    cue.put(bone, 0.5, 1.0)
        .sound("gogogo.mp3")
        .then(stock::jumpAction(0.01 * cue.height(), 0.1, cue, 1.0, 5))
        .wait(1.5)
        .sound("zaa.mp3")
        .emit(cue, wind)
        .change(0.2, 0.5, bone, hand);
}

// The candle is lit, and the paper under it burns away.
void lightCandle(Cue& cue)
{
    Prop unlit = cue.child("sup_%d_candle_0.png");
    Prop lit = cue.hidden("sup_%d_candle_1.png");
    // The paper is a child of the lit candle's picture. It comes in with that picture and can then
    // burn away while the candle stays lit.
    Prop paper = lit.shown("sup_%d_paper.png");
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0)))
        .wait(2.0)
        .change(0.5, 0.3, unlit, lit)
        .wait(0.7)
        .fadeOut(paper, 0.7);
}

void turnHandle(Cue& cue)
{
    // The number at the end of the key gives the direction, even for left and odd for right.
    cue.then(handleAction(cue, cue.number(), ShowType::Live));
}

void lookIntoWell(Cue& cue)
{
    cue.wait(0.5);
    Prop view = cue.overlay(wellBack);
    // The overlay of back 132 is put before the buckets change, so the player sees the well first
    // and then the rope at work.
    cue.put(view, 0.5, 0.5);
    Prop bucketUp = view.hidden("sup_%d_well_0.png", wellBack);
    Prop bucketDown = cue.hidden("sup_%d_well_1.png", wellBack);
    cue.sound("box_1.mp3").change(0.5, 0.5, bucketUp, bucketDown, "rope.mp3");
}

void lookAtPicture(Cue& cue)
{
    cue.wait(0.3).put(cue.overlay(pictureBack), 0.5, 0.5);
}

// The signal button is pressed, and the view goes to the tap.
void pressSignal(Cue& cue)
{
    Prop pushed = cue.hidden("sup_%d_pushed.png");
    // The pushed button has faded out again before the tap's view is laid over it.
    cue.put(pushed, 0.3, 0.3, "keyboard.mp3").fadeOut(pushed, 0.3).wait(0.5);
    cue.put(cue.overlay(tapBack), 0.5, 0.3);
}

void demonstrateHandleTurns(Cue& cue)
{
    cue.wait(1.0);
    // Each digit gives a turn of 0.3 seconds and a pause of 1 second. A code of three digits
    // therefore takes 1 + 3 * 1.3 + 1 = 5.9 seconds a round; with no digits the loop merely waits.
    for (int digit : answerDigits(turnsAnswerBack))
        cue.then(handleAction(cue, digit, cue.view())).wait(1.0);
    cue.wait(1.0).loop();
}

const KeyTable backKeys{
    exact("ghostDoor", hauntDoor),
    exact("ghosts", flashGhostsInOrder),
    exact("picture", turnPictureInOrder),
    exact("handle", flashHandleArrows),
};

// The word handle stands under two helpers: one entry puts the handle in place, the other turns
// it. The turn looks for the picture that the first one puts there, so the names must match.
const KeyTable touchKeys{
    use("key", unlockBox),
    use("sickle", cutMummy),
    use("bone", raiseWind),
    use("huda", banishGhost),
    use("match", lightCandle),
    use("handle", putPicture("sup_%d_handle.png", 0.5, 0.7, "goto.mp3")),
    usePrefix("candy", placeCandy),
    prefix("handle", turnHandle),
    exact("well", lookIntoWell),
    exact("picture", lookAtPicture),
    exact("signal", pressSignal),
    prefix("button", blinkButton),
    exact("cup", putPicture("back_%d_1.png", 0.7, 0.5, "koto.mp3")),
    exact("get_cable", takeCable),
    exact("balloon", releaseBalloon()),
    exact("water", fillAndTakeBucket),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("toy", foldToy),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
};

const KeyTable answerKeys{
    exact("handle", demonstrateHandleTurns),
};

struct Halloween2ActionManager final : RoomScript {
    Halloween2ActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<Halloween2ActionManager> registration{"halloween2"};

} // namespace
} // namespace obrin::rooms
