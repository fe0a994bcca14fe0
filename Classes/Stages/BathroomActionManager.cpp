// The bathroom: two dripping taps, rubber ducks, a water gun and a bath bomb.

#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Answers the keys of the bathroom with animations. The key tables tie keys for backs, touches,
// items, hints and answers to functions, and the script's constructor installs the tables for the
// registered stage. A function is handed a Cue, prepares its props and then appends steps to it,
// so the order of the chain is the order the player sees. The functions here keep nothing between
// calls: what they show follows from the cue's back and, for the drips, from the code of back 221.
constexpr int dripsCloseUpBack = 100;
constexpr int dripsAnswerBack = 221;

/// Lengths are fractions of the view.
struct Drips {
    Vec2 left;
    // Added to left.x for the right-hand tap: close by it sits at 0.27 + 0.45 = 0.72 of the width,
    // from afar at 0.205 + 0.105 = 0.31.
    double apart;
    double scale;
    // Given as a positive length; dripInOrder negates it to send the drop down.
    double fall;
    const char* sound;
};

constexpr Drips nearDrips{.left = {0.27, 0.5}, .apart = 0.45, .scale = 1.0, .fall = 0.4, .sound = "pochan.mp3"};
constexpr Drips farDrips{.left = {0.205, 0.655}, .apart = 0.105, .scale = 0.25, .fall = 0.1, .sound = ""};

// Drops fall on the left and on the right in the order of a code.
void dripInOrder(Cue& cue)
{
    // Any back other than 100 gets the far measures, so a new close-up would need its own case
    // here.
    const Drips& drips = cue.back() == dripsCloseUpBack ? nearDrips : farDrips;
    Prop clip = cue.clip("sup_%d_clip.png").z(1);

    ActionList falls;
    // Side 0 is the left tap and side 1 the right, which fixes the order of the list handed to the
    // code player below.
    for (int side = 0; side < 2; ++side) {
        const Vec2 tap = cue.at(drips.left.x + side * drips.apart, drips.left.y);
        // Both views borrow the drop picture of back 100; from afar it is scaled to a quarter.
        Prop drop = clip.shown("sup_100_waterfall.png").setPosition(tap).scaled(drips.scale);
        // After its fall the drop is placed back at the tap, since the same prop has to fall again
        // whenever the code repeats a side.
        falls.push_back(moveBy(drop, 0.25, cue.at(0, -drips.fall), Ease::in(1.5))
                            .sound(drips.sound, {.view = cue.view()})
                            .on(drop, act::place(tap)));
    }
    // The code is that of back 221 whichever back is on view, so near and far drip alike.
    cue.then(stock::backActionForAnswer(dripsAnswerBack, 2.0, 1.0, falls));
}

void pourWater(Cue& cue)
{
    // The filled view is made inside the pouring picture, so pouring has to be put first and must
    // not be discarded while filled is on view.
    Prop bottle = cue.hidden("sup_%d_bottle.png");
    Prop pouring = cue.hidden("anim_%d.png");
    Prop filled = pouring.hidden("back_%d_1.png");

    cue.put(bottle, 0.7, 0.5, ".mp3")
        .sound("jobojobo.mp3")
        .put(pouring, 1.5, 0.5, ".mp3")
        .put(filled, 1.0, 0.5, ".mp3");
}

// The jet starts right of the middle and leans left, 110 degrees being 20 past straight up, while
// gravity bends it down.
const Particles waterJet{
    .base = ParticleBase::Water,
    .count = 100,
    .duration = 0.5,
    .position = {0.74_w, 0.43_h},
    .angle = {110, 1},
    .speed = 1.5_w,
    .gravity = {0, -1.0_h},
    .life = 0.3,
    .startSize = 0.02_w,
    .endSize = 0.02_w,
};

// The jet knocks something down.
void fireWaterGun(Cue& cue)
{
    Prop knockedDown = cue.hidden("back_%d_1.png");
    Prop gun = cue.anchored("sup_%d_gun.png", {0.5, 0.5});

    // The wait of 0.8 matches the jet: 0.5 seconds of spraying plus 0.3 of drop life. The crash
    // therefore comes as the last drops vanish, and a change to either time in waterJet should be
    // carried over here.
    cue.put(gun, 0.7, 0.7)
        .sound("water.mp3")
        .emit(cue, waterJet)
        .wait(0.8)
        .sound("gatan.mp3")
        .put(knockedDown, 0.5, 0.2)
        .fadeOut(gun, 0.7)
        .sound(mysterySound);
}

// The door shuts on the soap, the machine whirs, and it comes out changed.
void runSoapThroughMachine(Cue& cue)
{
    // The soap is placed in a close-up, but the machine's pictures belong to the back one level
    // out; just the placed picture uses the cue's own back.
    const int back = parentBack(cue.back());
    Prop placed = cue.hidden("anim_%d.png");
    Prop open = cue.hidden("sup_%d_0_1.png", back);
    Prop soap = open.shown("sup_%d_soap_0.png", back);
    // Both soaps sit inside the open view. They are swapped in no time while the shut door covers
    // them, so the change is first seen when the door fades.
    Prop changedSoap = open.hidden("sup_%d_soap_1.png", back);
    Prop shut = cue.hidden("back_%d.png", back);

    cue.put(placed, 0.5, 0.7, "koto.mp3")
        .put(open, 0.7, 0.7, ".mp3")
        .put(shut, 0.5, 0.7, "gacha_1.mp3")
        .sound("weeen_short.mp3")
        .wait(1.0)
        .sound("box_1.mp3")
        .discard(soap)
        .put(changedSoap, 0, 0)
        .fadeOut(shut, 0.5)
        .wait(1.0)
        .fadeOut(changedSoap, 0.7);
}

void throwBathBomb(Cue& cue)
{
    Prop bomb = cue.hidden("sup_%d_bomb.png");
    Prop foam = cue.hidden("back_%d_1.png");

    // The three parts of the throw end together: the jump takes 1.0 second, and the fade starts at
    // 0.7 and lasts 0.3, so the bomb is gone as it lands. Shrinking to 0.7 of its size makes it
    // seem to fly away from the player.
    cue.put(bomb)
        .moveBy(bomb, 0.5, cue.at(0, -0.05))
        .wait(0.3)
        .sound("throw.mp3")
        .together({
            on(bomb, act::jumpTo(1.0, cue.at(0.5, 0.54), 0.1 * cue.height(), 1)),
            scaleBy(bomb, 1.0, 0.7),
            wait(0.7).fadeOut(bomb, 0.3),
        })
        .sound("water.mp3")
        .wait(0.7)
        .sound("bubble_1.mp3")
        .put(foam, 2.5, 0.7, ".mp3")
        .sound(mysterySound);
}

// With the ducks in order, the view moves in on what they have opened.
void openBehindDucks(Cue& cue)
{
    // The close-up's number is the back's number with a 0 added, as 22 gives 220, so the key suits
    // a back whose opened view is numbered that way.
    cue.wait(0.5).sound("box_1.mp3").put(cue.overlay(10 * cue.back()), 0.5, 0.7).sound(mysterySound);
}

const KeyTable backKeys{
    exact("waterfall", dripInOrder),
};

// The key clear also fits the prefix clear, so its exact entry stands first: the plain key leaves
// by the door, longer ones through the back. The ship names back_221.png outright, so its picture
// does not follow the cue's back.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("water", pourWater),
    usePrefix("duck", placeDuck),
    use("driver", unscrewBothSides),
    use("handle", withMystery(putPicture("back_%d_1.png", 0.5, 0.7, "kacha_3.mp3"))),
    use("ship", withMystery(putPicture("back_221.png", 0.7, 0.7, "koto.mp3"))),
    use("cap", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "kacha_4.mp3"))),
    use("gun", fireWaterGun),
    use("soap", runSoapThroughMachine),
    use("bomb", throwBathBomb),
    use("knife", slashDownwards),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openBox", openUnlockedBox),
    exact("ducks", openBehindDucks),
    exact("device", switchOnDevice),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_slide.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hints_item", flashCardMarks),
    prefix("rotation", turnByKey()),
    exact("hints", flashSixMarks),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
    exact("bucket", restOnBucket),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct BathroomActionManager final : RoomScript {
    BathroomActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        // Items have no table of their own here; the keys come ready-made from shared code, so a
        // change to them is not local to this room.
        tables.item = iceBoxAndBottleKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Objects in one file are initialised in the order they are defined, so the tables must stay above
// this line to be ready when the stage is registered.
const StageRegistration<BathroomActionManager> registration{"bathroom"};

} // namespace
} // namespace obrin::rooms
