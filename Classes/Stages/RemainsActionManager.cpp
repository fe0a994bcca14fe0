// The ancient ruins: a statue whose eyes start the water, three diamond sockets, a sword in a stone and a sliding door.

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingMan.h"
#include "Classes/Stages/Shared/Water.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {
namespace {

// These flags tie the two kinds of handlers together. The back handlers draw a view at once as the
// flags have left it, while the touch handlers read the same flags and queue the change as a chain
// of steps on the cue. A still picture must therefore match the end of the animation before it,
// which is why both often share a helper such as movePlate or addWater.
constexpr double firstEyeFlag = 5;
constexpr double secondEyeFlag = 6;
constexpr double swordDrawnFlag = 7;
constexpr double firstDiamondFlag = 8;
constexpr double secondDiamondFlag = 9;
constexpr double thirdDiamondFlag = 10;
// Counts the diamonds drawn in revealPoleMark. The flag lists in showPoleMark and placeDiamond
// name their three flags one by one, so a change here has to be made there too.
constexpr int diamondCount = 3;

// These numbers are also part of the picture names, such as sup_16 for the statue's back, so a
// number and its pictures have to change together.
constexpr int plateBack = 2;
constexpr int socketsBack = 15;
constexpr int statueBack = 16;
constexpr int leavesBack = 18;

// Fractions of the view. Both branches of movePlate end here, so the plate doesn't jump when the
// back is drawn anew after the slide.
constexpr Vec2 slidPlatePlace{0.5, 0.625};
constexpr double slidPlateScale = 0.9;

// One row describes the ripple of one back. The center is in fractions of the view, and addWater
// hands the values on as they are; what the pools have in common is written in addWater instead.
struct Pool {
    int back;
    const char* picture;
    Vec2 center;
    double radius;
    int waves;
    double amplitude;
};

// Looked up by back, and the first match wins: a second row for the same back would never be
// reached.
constexpr Pool pools[] = {
    {statueBack, "sup_16_water_1.png", {0.5, 0.285}, 0.5, 5, 0.15},
    {socketsBack, "sup_15_water.png", {0.525, 0.275}, 0.4, 3, 0.025},
    {leavesBack, "sup_18_water.png", {0.6, 0.6}, 0.6, 4, 0.075},
};

// Adds the back's rippling water; empty for a back without a pool.
Prop addWater(int back, const Prop& view)
{
    for (const Pool& pool : pools) {
        if (pool.back == back) {
            return {stock::createRipple3DSprite(view, pool.picture, 5.0, {0.05, 0.05}, pool.center, pool.radius,
                                                pool.waves, pool.amplitude, endless),
                    back};
        }
    }
    // showRunningWater can ignore this empty result, but placeEye sets the opacity of what it
    // gets, so the statue's back needs its row in the table.
    return {};
}

// Gives the plate's slide, or else sets the plate where the slide ends.
Action movePlate(const Prop& view, bool animated)
{
    // The plate is found by name, so it has to be on the view before this call, even for the
    // animated slide, whose steps are built now and played later.
    Prop plate = view.child("sup_2_plate_0.png");
    if (!animated) {
        plate.placeAt(slidPlatePlace).scaled(slidPlateScale);
        return {};
    }
    // One easing covers the whole group. The move and the scaling both last 1.0 second, so they
    // end together.
    return Ease::inOut(1.5)(together({
        sound("zuzuzu.mp3"),
        moveTo(plate, 1.0, view.at(slidPlatePlace)),
        scaleBy(plate, 1.0, slidPlateScale),
    }));
}

// The mark stays away until the third diamond is in, whatever the order of placing.
void showPoleMark(Cue& cue)
{
    if (allFlags({firstDiamondFlag, secondDiamondFlag, thirdDiamondFlag}))
        cue.shown("sup_%d_mark.png");
}

void bobLeaves(Cue& cue)
{
    // The leaves start 0, 0.3 and 0.6 seconds in, so they swing out of step. The swings don't end,
    // so nothing may be queued to follow them.
    ActionList bobs;
    for (int i = 0; i < 3; ++i) {
        Prop leaf = cue.shown("sup_18_leaf_%d.png", i);
        bobs.push_back(wait(0.3 * i).then(stock::swingActionForever(cue.at(0, 0.0025), 1.0, leaf, 1.2)));
    }
    cue.together(bobs);
}

// One eye is not enough for water. With both, back 15 gets its still water, the ripple and then
// the leaf, in that order, back 18 gets the ripple and the bobbing leaves, and back 16 just the
// ripple.
void showRunningWater(Cue& cue)
{
    if (!allFlags({firstEyeFlag, secondEyeFlag}))
        return;
    if (cue.back() == socketsBack)
        cue.shown("sup_15_water.png");
    addWater(cue.back(), cue);
    if (cue.back() == leavesBack)
        bobLeaves(cue);
    else if (cue.back() == socketsBack)
        cue.shown("sup_15_leaf.png");
}

// The sword hangs inside the clip, and pullSword finds it again by the same two names.
void showSwordInStone(Cue& cue)
{
    if (!flag(swordDrawnFlag))
        cue.clip("sup_31_clip.png").shown("sup_31_sword.png");
}

// The second diamond is what moves the plate. The unanimated call returns an empty action, so its
// result can be dropped.
void showSlidPlate(Cue& cue)
{
    if (flag(secondDiamondFlag))
        movePlate(cue, false);
}

// The ground shakes, and a mark appears between the three diamonds.
void revealPoleMark(Cue& cue)
{
    // The scene is built on a hidden view of back 15 laid over the current one, and fades away at
    // the end. Ten swings of 0.2 seconds shake the ground for 2 seconds, just as long as the mark
    // takes to appear.
    Prop view = cue.hidden("back_15.png");
    for (int i = 0; i < diamondCount; ++i)
        view.shown("sup_15_diamond_%d.png", i);
    Prop mark = view.hidden("sup_15_mark.png");

    cue.fadeIn(view, 1.0)
        .wait(0.5)
        .together({
            sound("gogogo.mp3"),
            stock::swingAction(cue.at(0, 0.01), 0.1, cue, 1.0, Swing::OneSided, 10),
            fadeIn(mark, 2.0),
        })
        .wait(0.5)
        .fadeOut(view, 0.7);
}

void placeDiamond(Cue& cue)
{
    playNow("pa.mp3");
    // The number comes from the end of the key: putDiamond2 fills socket 2. It fills the second %d
    // of the picture name, and the cue supplies the back for the first.
    const int socket = cue.number();
    cue.put(cue.hidden("sup_%d_diamond_%d.png", socket), 0.5, 0.2, "koto.mp3");
    // In this title the diamond is still put in its socket, but the mark isn't revealed and the
    // closing wait is skipped.
    if (EscapeDataManager::getInstance()->getPlayTitleName() == "remains_2")
        return;

    // The flags stand in socket order, 0 to 2, to go with the socket number.
    if (completesSet(socket, {firstDiamondFlag, secondDiamondFlag, thirdDiamondFlag}))
        revealPoleMark(cue);
    cue.wait(0.3);
}

// With both its eyes, the statue spouts.
void placeEye(Cue& cue)
{
    playNow("pa.mp3");
    const int eye = cue.number();
    cue.put(cue.hidden("sup_16_diamond_%d.png", eye), 0.5, 0.2, "kacha.mp3");
    // Tests the flag of the other eye, so the result doesn't depend on whether the eye being
    // placed is already flagged. Placing eye 0 starts the water if flag 6 is set, eye 1 if flag 5
    // is.
    if ((eye == 0 && flag(secondEyeFlag)) || (eye == 1 && flag(firstEyeFlag))) {
        Prop gush = cue.hidden("sup_16_water_0.png");
        // The pool starts unseen and takes over from the gush. It is the same ripple that
        // showRunningWater adds on later visits.
        Prop pool = addWater(statueBack, cue).setOpacity(0);
        cue.sound("jaa.mp3").fadeIn(gush, 1.0).wait(2.0).change(1.0, 0.5, gush, pool).wait(0.5);
    }
    cue.wait(0.3);
}

void placeBird(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_34_1_0.png"), 0.5, 0.5, "stone.mp3").wait(0.3);
}

void fillPot(Cue& cue)
{
    playNow("pa.mp3");
    Prop diamond = cue.hidden("sup_16_diamond.png");
    Prop water = cue.hidden("sup_16_water.png");
    // The water takes 0.5 + 0.7 + 0.5 = 1.7 seconds to come and go, and the pot fades after that.
    cue.put(diamond, 1.0, 0.5, "koto.mp3")
        .wait(0.3)
        .together({sound("jaa.mp3"), fadeIn(water, 0.5).wait(0.7).fadeOut(water, 0.5)})
        .wait(0.3)
        .fadeOut(cue.child("sup_16_pot.png"), 0.5);
}

const Particles shower = pouredWater(200, {0.6_w, 0.7_h}, 180);

void waterFlower(Cue& cue)
{
    playNow("pa.mp3");
    // The pot turns about the given anchor. It starts at 90 degrees, comes to 0 to pour, and
    // leaves at 45 as it fades. Its z of 1 keeps it in front of the flower, which is added after
    // it.
    Prop pot = cue.anchored("sup_5_pot.png", {0.75, 0.7}).setRotation(90).z(1);
    Prop flower = cue.hidden("sup_5_flower.png");
    cue.fadeIn(pot, 0.5)
        .wait(0.3)
        .rotateBy(pot, 1.0, -90)
        .sound("jaa.mp3")
        .emit(cue, shower)
        .wait(4.0)
        .together({fadeOut(pot, 0.5), rotateBy(pot, 0.5, 45), moveBy(pot, 0.5, cue.at(0, 0.1))})
        .wait(0.3)
        .together({fadeIn(flower, 0.5), sound("pop.mp3")})
        .wait(0.3);
}

void cutBoard(Cue& cue)
{
    playNow("pa.mp3");
    Prop sword = cue.anchored("sup_33_sword.png", {0.43, 0.3});
    Prop whole = cue.child("sup_33_board_0.png");
    Prop fallen = cue.hidden("sup_33_board_1.png");
    // raise and slash are just values here; nothing moves until they are chained below. Together
    // they carry the sword by -0.65 widths and -0.15 heights and turn it by 50 degrees.
    const Steps raise = together({moveBy(sword, 0.5, cue.at(0.2, 0.2)), rotateBy(sword, 0.5, -10)});
    const Steps slash = together({
        moveBy(sword, 0.25, cue.at(-0.85, -0.35)),
        rotateBy(sword, 0.175, 60),
        sound("sword_1.mp3"),
        on(sword, act::scaleBy(0.25, 0.5, 1.0)),
    });

    // The board slips by the same length on both axes, since both use the width: 12 units each way
    // for a width of 600. The fallen board starts to appear 0.3 seconds in, before the whole one
    // has faded.
    cue.fadeIn(sword, 1.0)
        .wait(0.5)
        .sound("sword.mp3")
        .then(Ease::inOut(1.5)(raise))
        .wait(0.5)
        .then(Ease::inOut(1.5)(slash))
        .wait(1.0)
        .together({
            fadeOut(sword, 0.5),
            moveBy(whole, 0.5, {-0.02 * cue.width(), -0.02 * cue.width()}),
            fadeOut(whole, 0.5),
            wait(0.3).sound("goto.mp3").fadeIn(fallen, 0.5),
        })
        .wait(0.3);
}

// The sword only jiggles, until the statue has its second eye.
void pullSword(Cue& cue)
{
    Prop sword = cue.child("sup_31_clip.png").child("sup_31_sword.png");
    const bool comesOut = flag(secondEyeFlag);
    // Up and down by the same amount, so the sword is back in its place when it either stays or is
    // drawn.
    const Steps jiggle = moveBy(sword, 0.1, cue.at(0, 0.01)).wait(0.1).moveBy(sword, 0.1, cue.at(0, -0.01));

    cue.sound("stone.mp3").then(Ease::inOut(1.2)(jiggle));
    if (comesOut) {
        cue.wait(0.5)
            .sound("sword.mp3")
            .moveBy(sword, 0.5, cue.at(0, 0.15), Ease::inOut(1.5))
            .wait(0.5)
            .fadeOut(sword, 0.5);
    }
    // The answer follows the jiggle, so a refused pull is still seen and heard.
    cue.answer(comesOut);
}

void slidePlate(Cue& cue)
{
    Prop view = cue.hidden("back_2.png");
    Prop diamond = view.hidden("sup_2_diamond.png");
    // Dressing comes before movePlate, which looks for the plate among the view's children while
    // the chain is being built.
    view.dress(plateBack);
    cue.wait(0.5).fadeIn(view, 0.5).fadeIn(diamond, 0.5).then(movePlate(view, true)).wait(0.3);
}

void rattleDoor(Cue& cue)
{
    playNow("doc.mp3");
    // The picture is shown at once, as the chain is built, and taken away 0.3 seconds later.
    cue.wait(0.3).discard(cue.shown("sup_30_disable.png"));
}

void leave(Cue& cue)
{
    joltDoorOpen(cue, cue.hidden("sup_%d_open.png"), "gacha.mp3", 0.5);
    cue.endTitle();
}

void leaveByRisingDoor(Cue& cue)
{
    // The number names the back to leave by, so clear4 uses the pictures of back 4. The open
    // doorway is added before the door, which covers it and then rises half a height inside its
    // clip.
    const int back = cue.number();
    Prop view = cue.overlay(back);
    Prop open = view.hidden("sup_%d_open.png", back);
    Prop door = view.clip({"sup_%d_clip.png", back}).shown("sup_%d_door.png", back);
    cue.fadeIn(view, 0.5).fadeIn(open, 0.5).together({sound("gogogo.mp3"), moveBy(door, 5.0, view.at(0, 0.5))});
    cue.endTitle();
}

const KeyTable backKeys{
    exact("pole", showPoleMark),
    exact("water", showRunningWater),
    exact("sword", showSwordInStone),
    exact("plate", showSlidPlate),
};

// A bare clear has no number and goes to leave; a clear with a number needs the prefix entry. The
// key sword is also in backKeys, but the tables are separate, so the two don't clash.
const KeyTable touchKeys{
    exact("cloud", letManSpeak),        exact("key", turnKey(0)),         prefix("putDiamond", placeDiamond),
    prefix("putEye", placeEye),         exact("putBird", placeBird),      exact("putWaterDiamond", fillPot),
    exact("use_pot", waterFlower),      exact("sword", cutBoard),         exact("pullSword", pullSword),
    exact("movePlate", slidePlate),     exact("disableDoor", rattleDoor), exact("clear", leave),
    prefix("clear", leaveByRisingDoor),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
};

struct RemainsActionManager final : RoomScript {
    RemainsActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

// Built at program start, which registers the script under this name. Objects in one source file
// are built from top to bottom, so the key tables must stay above it.
const StageRegistration<RemainsActionManager> registration{"remains"};

} // namespace
} // namespace obrin::rooms
