// The canyon: bats that flap a code, a board under the sand, a rock to break, and a rope on a winch.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/RosesAndBirds.h"

namespace obrin::rooms {
namespace {

// Plays the canyon's clues and item scenes: handlers build steps on a Cue, and three key tables,
// given to the base by the script at the end, say which key runs which handler. Several scenes
// name fixed view numbers in their pictures, so they fit just the views they were drawn for. Two
// clues are played from lists of prepared actions, where the position in the list carries the
// meaning.
constexpr double firstStoneFlag = 28;
constexpr double secondStoneFlag = 29;
constexpr int batsAnswerBack = 27;

void flapBats(Cue& cue)
{
    ActionList flaps;
    for (int bat = 0; bat < 3; ++bat) {
        // The two wings swing by opposite angles at the same time, which makes one flap. The bat's
        // place in the list is the digit it flaps for.
        flaps.push_back(together({
            stock::swingAction(-25, 0.3, cue.child("sup_%d_wing_%d_0.png", bat), 1.5),
            stock::swingAction(25, 0.3, cue.child("sup_%d_wing_%d_1.png", bat), 1.5),
        }));
    }
    cue.then(stock::backActionForAnswer(batsAnswerBack, 1.0, 0.3, flaps));
}

// Two of the three lights flash at a time: the one that stays dark is the clue.
void flashAllLightsButOne(Cue& cue)
{
    // Both stones must be in place; with one missing no light is made and no clue plays.
    if (!allFlags({firstStoneFlag, secondStoneFlag}))
        return;

    constexpr int lightCount = 3;
    ActionList flashes;
    for (int i = 0; i < lightCount; ++i)
        flashes.push_back(flash(cue.hidden("sup_%d_light_%d.png", i), 0.5, 0.2, 0.5));

    cue.wait(0.5);
    // The two indices skip the dark light and wrap round at three. For dark = 1 they are 2 and 0,
    // so lights 2 and 0 flash and light 1 stays out. The order of this list is the clue itself.
    for (int dark : {1, 2, 0, 1, 0, 2})
        cue.together({flashes[(dark + 1) % lightCount], flashes[(dark + 2) % lightCount]}).wait(0.3);
    cue.wait(0.5).loop();
}

void digUpBoard(Cue& cue)
{
    Prop board = cue.hidden("sup_26_board.png");
    const DigWork digging{.spot = {0.5, 0.38}, .shown = {board}, .hidden = {cue.child("sup_26_sand.png")}, .zOrder = 1};
    // The digging brings the board up and takes the sand away; the fade afterwards shows the board
    // being picked up.
    cue.then(stock::scopAction(cue.back(), {0.525, 0.45}, cue, digging)).fadeOut(board, 0.5);
}

void slashRope(Cue& cue)
{
    constexpr Ease smooth = Ease::inOut(1.5);
    Prop knife = cue.hidden("sup_%d_knife.png");
    // The knife first draws back a little, against the direction of the cut, then swings through.
    // The moves are relative, so the slash starts from the drawn-back position.
    Steps windUp = together({moveBy(knife, 0.5, cue.at(0.05, 0.05)), rotateBy(knife, 0.5, -10)});
    Steps slash = together({
        moveBy(knife, 0.2, cue.at(-0.5, -0.3)),
        rotateBy(knife, 0.14, 60),
        sound("sword.mp3"),
        on(knife, act::scaleBy(0.2, 0.5, 1.0)),
    });

    // The rope fades only after the slash has ended, so it does not part before the blade has
    // passed.
    cue.put(knife, 0.5, 0.5)
        .then(smooth(windUp))
        .wait(0.3)
        .then(smooth(slash))
        .fadeOut(cue.child("sup_%d_rope.png"), 0.3)
        .fadeOut(knife, 0.5);
}

// One slow turn of the handle moves the rope.
void turnWinch(Cue& cue)
{
    Prop handle = cue.hidden("sup_41_handle.png");
    // The wider view is made after the handle and so covers it when it fades in. It starts with
    // the old rope, which is then exchanged for the wound one.
    Prop view = cue.hidden("back_40.png").dressWithoutGadgets(40);
    view.shown("sup_40_handle.png");
    Prop wound = view.hidden("sup_40_rope_1.png");

    cue.put(handle, 0.5, 0.5, "goro.mp3")
        .wait(0.5)
        .sound("gogogo.mp3")
        .rotateBy(handle, 3.0, 360, Ease::inOut(1.5))
        .wait(1.0)
        .put(view, 0.7, 0.5)
        .change(0.7, 0.5, view.child("sup_40_rope_0.png"), wound, "weeen.mp3");
}

void breakRock(Cue& cue)
{
    // The whole rock and the broken one are both handed to the hammer action, which makes the
    // exchange as part of the blow.
    const HammerWork blow{
        .grip = {0.8, 0.5},
        .smokeAt = {0.5, 0.25},
        .smokeSpread = {0.8, 0.4},
        .shown = {cue.hidden("sup_17_rock_1.png")},
        .hidden = {cue.child("sup_17_rock_0.png")},
        .angle = -90,
        .zOrder = 1,
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow));
}

void showCrossMoving(Cue& cue)
{
    Prop before = cue.overlay(26);
    Prop after = cue.hidden("back_26_1.png").dress(26);
    // The old state stays on screen while the new one fades in above it, so the cross seems to
    // move and the view never blinks.
    cue.put(before, 0.5, 0.5).sound("gata.mp3").fadeIn(after, 0.5);
}

const KeyTable backKeys{
    exact("bats", flapBats),
    exact("lights", flashAllLightsButOne),
};

const KeyTable touchKeys{
    use("scop", digUpBoard),
    use("board", putPicture("sup_43_board.png", 0.5, 0.5, "kacha.mp3")),
    use("key", turnKey(0)),
    use("knife", slashRope),
    use("handle", turnWinch),
    use("towel", towelOffStain("sup_38_stain.png", "sup_38_hint.png", "sup_38_towel.png")),
    use("hammer", breakRock),
    usePrefix("stone", putNumberedPicture("sup_%d_stone_%d.png", 0.5, 0.5, "kacha.mp3")),
    usePrefix("bird", perchBirdByKeyBox),
    use("watering_1", waterRoses),
    exact("cross", showCrossMoving),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("board", flashMark("sup_36_mash.png")),
};

struct CanyonActionManager final : RoomScript {
    CanyonActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<CanyonActionManager> registration{"canyon"};

} // namespace
} // namespace obrin::rooms
