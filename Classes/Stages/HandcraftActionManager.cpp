// The handcraft room: a paper pad in a clip, a windmill whose blade turns, a wall clock, two trees and two jigsaw
// boards that each open a box, a bird, a spoon, cubes, a crowbar with a rope and a cork, a door, a brush with ink, and
// a capsule broken with a hammer.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/CubeAndKey.h"
#include "Classes/Stages/Shared/PaintedLines.h"
#include "Classes/Stages/Shared/Room.h"

#include <cmath>

namespace obrin::rooms {
namespace {

constexpr double firstTreeFlag = 4;
constexpr double secondTreeFlag = 5;
constexpr double padUsedUpFlag = 10;
constexpr double firstBoardFlag = 19;
constexpr double secondBoardFlag = 20;
constexpr double windmillFlag = 24;

/// Given with the last paper of the full pad.
constexpr int padItem = 14;

constexpr int farWindmillBack = 10;
constexpr int windmillBack = 100;
constexpr int cubesBack = 210;

/// The blade's turns in one pass; with the closing eighth they come to a whole turn.
constexpr double bladeTurns[]{225, -180, 180, -90, 180};

// The switch of that back, under the key its gadget keeps its state by.
std::string switchKey(int back)
{
    return formatText("switch_sup_%d_0", back);
}

// The back hook

int paperCount()
{
    return flag(padUsedUpFlag) ? 4 : 5;
}

// The pad in its clip: each paper a little lower than the one under it, and the bottom one marked until the pad is
// used up.
void layPaperPad(Cue& cue)
{
    Prop clip = cue.clip("sup_%d_clip.png");
    for (int i = 0; i < paperCount(); ++i) {
        Prop paper = clip.shown("sup_%d_paper.png")
                         .setPosition(clip.at(0.49 + 0.01 * (i % 3), 0.507 - 0.01 * i))
                         .named({"paper_%d", i});
        if (i == 0 && !flag(padUsedUpFlag))
            paper.shown("sup_%d_hint.png");
    }
}

// Once it is free, the blade turns its pattern without end. Only the near windmill's clock is heard.
void turnWindmill(Cue& cue)
{
    if (!flag(windmillFlag))
        return;

    const int back = cue.back() == farWindmillBack ? windmillBack : cue.back();
    Prop blade = cue.child("sup_%d_brade_1.png", back);
    cue.wait(0.7);
    for (double degrees : bladeTurns) {
        cue.rotateBy(blade, std::abs(degrees) * 0.5 / 45, degrees, Ease::inOut(1.5));
        if (cue.back() == windmillBack)
            cue.sound("clock.mp3", {.view = cue.view()});
        cue.wait(0.5);
    }
    cue.rotateBy(blade, 1.0, 45, Ease::inOut(1.5)).wait(0.7).loop();
}

// Items used on the room

// A tree is planted; with the other one planted, the box between them opens.
void plantTree(Cue& cue)
{
    const int tree = cue.number();
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()), 0.7, 0.7, "kata.mp3");
    if (!((tree == 0 && flag(secondTreeFlag)) || (tree == 1 && flag(firstTreeFlag))))
        return;

    setTemporaryFlag(switchKey(cue.back()), 1);
    Prop opened = cue.hidden("sup_%d_0_1.png");
    cue.sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The gear goes in, the switch of the view one level out is set back, and its clock runs.
void fitGear(Cue& cue)
{
    const int back = parentBack(cue.back());
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.7, "firewood.mp3");
    setTemporaryFlag(switchKey(back), 0);
    cue.put(cue.hidden("anim_%d.png", back), 0.7, 0.7);
    Prop clock = cue.overlay(back);
    cue.sound("box_1.mp3").put(clock, 0.7, 0.7);

    Prop minutes = clock.child("sup_%d_needle_0.png", back);
    Prop hours = clock.child("sup_%d_needle_1.png", back);
    // The three ticks speed up and slow down as one: the second is heard late and the third early.
    const Steps tick = together({sound("clock.mp3"), rotateBy(minutes, 1.0, 60), rotateBy(hours, 1.0, 270)});
    cue.then(Ease::inOut(1.5)(repeat(3, tick))).sound("clock.mp3").wait(0.7).sound(mysterySound);
}

void releaseBird(Cue& cue)
{
    Prop bird = cue.hidden("sup_%d_bird.png");
    Prop flying = cue.hidden("anim_%d_0.png");
    Prop landed = flying.hidden("anim_%d_1.png");
    Prop opened = flying.hidden("back_%d_1.png");
    cue.put(bird, 0.5, 1.0, "koto.mp3")
        .sound("pop_accend.mp3")
        .put(flying, 0.5, 0.5)
        .put(landed, 0.5, 0.5)
        .put(opened, 0.7, 0.7, "gacha_3.mp3")
        .sound(mysterySound);
}

// The spoon prises the close-up open, and the view one level out opens on a puzzle piece.
void prise(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop prised = cue.hidden("back_%d_1.png");
    cue.put(prised, 0.7, 0.7);
    Prop view = prised.hidden("back_%d.png", back);
    view.shown("sup_%d_spoon.png", back);
    cue.put(view, 0.7, 0.7);
    Prop opened = view.hidden("back_%d_1.png", back);
    opened.shown("sup_%d_puzzle.png", back);
    cue.sound("box.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// A piece goes into its jigsaw board; with the other board full, the box behind them opens.
void fitPiece(Cue& cue)
{
    const int piece = cue.number();
    const bool complete = (piece == 0 && flag(secondBoardFlag)) || (piece == 1 && flag(firstBoardFlag));
    Prop board = complete ? cue.hidden("sup_%d_full.png") : cue.hidden("back_%d_%d.png", piece + 1);
    cue.put(board, 0.7, 0.7, "kacha_3.mp3");
    if (complete)
        cue.sound("box.mp3").put(board.hidden("back_%d_3.png"), 0.7, 0.7).sound(mysterySound);
}

// The blade goes on the windmill where the back's second picture of its own says.
void fitBlade(Cue& cue)
{
    const ValueVector& entries = DataManager::getInstance()->getBackData(cue.back())["supplements_custom"].asVector();
    const ValueMap& place = valueAt(entries, 1).asMap();
    Prop old = cue.child("sup_%d_brade_0.png");
    Prop blade = cue.hidden("sup_%d_brade_1.png").placeAt(place["pos_x"].asDouble(), place["pos_y"].asDouble());
    cue.change(0.7, 0.35, old, blade).sound("kacha_3.mp3").wait(0.7).sound(mysterySound);
}

// The crowbar, with a rope and then a cork; it always ends on back 2200's picture.
void useCrowbar(Cue& cue)
{
    Prop roped = cue.hidden("anim_%d_%d.png", 0);
    Prop corked = cue.hidden("anim_%d_%d.png", 1);
    Prop done = cue.hidden("back_2200_1.png");
    cue.put(roped, 0.7, 1.5, "rope.mp3")
        .sound("cork.mp3")
        .put(corked, 0.7, 0.7)
        .put(done, 0.7, 0.7)
        .sound(mysterySound);
}

// Taps

void showCubes(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", cubesBack);
    Prop first = view.hidden("anim_%d_0.png", cubesBack);
    Prop second = view.hidden("anim_%d_1.png", cubesBack);
    Prop moved = view.hidden("back_%d_1.png", cubesBack);
    cue.wait(0.3)
        .put(view, 0.7, 0.7)
        .sound("gogogo.mp3")
        .put(first, 0.5, 0.5)
        .put(second, 0.5, 0.5)
        .put(moved, 0.5, 1.0, "firewood.mp3")
        .sound(mysterySound);
}

// The topmost paper is torn off the pad. The marked one at the bottom of the full pad comes off slowly, gives an item
// and leaves a used-up pad of four.
void tearPaper(Cue& cue)
{
    const int torn = temporaryFlag("paper");
    const bool usedUp = flag(padUsedUpFlag);
    const int top = usedUp ? 3 : 4;
    if (torn > top)
        return;

    Prop clip = cue.child("sup_%d_clip.png");
    Prop sheet = clip.child("paper_%d", top - torn);
    const bool lastOfFullPad = torn == top && !usedUp;
    Steps fade = lastOfFullPad ? wait(1.2).fadeOut(sheet, 0.5).wait(0.5) : fadeOut(sheet, 0.7);
    if (lastOfFullPad) {
        queueItem(padItem);
        queueFlag(padUsedUpFlag);
    }
    cue.sound("paper-take1.mp3").together({fade, moveBy(sheet, 0.7, clip.at(0, 0.2))});
    setTemporaryFlag("paper", lastOfFullPad ? 0 : torn + 1);
}

// The item pop-up

// The hammer breaks the capsule open.
void breakCapsule(Cue& cue)
{
    constexpr Vec2 grip{0.97, 0.6};
    Prop capsule = cue.hidden("capsule.png");
    Prop broken = cue.hidden("capsule_1.png");
    Prop clip = capsule.clip();
    Prop hammer = clip.hidden("hammer_anim.png").setAnchor(grip);
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.3, 0.3},
        .shown = {broken},
        .hidden = {hammer},
        .angle = -45,
        .zOrder = 0,
        .sounds = {"firewood_4.mp3", "stone-break.mp3"},
    };
    cue.put(capsule, 0.7, 0.3).then(stock::hammerAction(hammer, clip, blow)).wait(0.5);
}

// Previews

// The dolls are lifted one after another; with a longer key, a mark flashes beside each.
void liftDolls(Cue& cue)
{
    const bool marked = cue.word().size() > 5;
    const auto markDoll = [&cue](int doll) { cue.flash(cue.hidden("doll_hint_%d.png", doll).z(1), 0.5, 0.5, 0.5); };

    cue.wait(1.0);
    if (marked)
        markDoll(0);
    for (int doll = 1; doll <= 3; ++doll) {
        cue.put(cue.hidden("doll_up_%d.png", doll), 0.5, 1.0);
        if (doll >= 2)
            cue.fadeOut(cue.child("doll_up_%d.png", doll - 1), 0);
        if (marked)
            markDoll(doll);
    }
    cue.fadeOut(cue.child("doll_up_%d.png", 3), 0.5).wait(2.0).loop();
}

const KeyTable backKeys{
    exact("paper", layPaperPad),
    exact("windmill", turnWindmill),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("tree", plantTree),
    use("gear", fitGear),
    use("bird", releaseBird),
    use("spoon", prise),
    usePrefix("puzzle", fitPiece),
    use("brade", fitBlade),
    use("crowbar", useCrowbar),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    exact("openDoor", changeInParentBack({.sound = "gii.mp3", .changed = "sup_%d_0_1.png", .changedHold = 0.5})),
    exact("cubes", showCubes),
    exact("paper", tearPaper),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("key", assembleKey),
    exact("hammer", breakCapsule),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()), exact("switches", cycleSwitchStates()), prefix("dolls", liftDolls),
    exact("bucket", restOnBucket),
};

const KeyTable answerKeys{
    exact("brush", paintLinesInOrder),
};

struct HandcraftActionManager final : RoomScript {
    HandcraftActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<HandcraftActionManager> registration{"handcraft"};

} // namespace
} // namespace obrin::rooms
