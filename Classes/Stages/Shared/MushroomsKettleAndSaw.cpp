/*
 * Plays the mushroom code, pours a kettle, saws a log, unscrews a board and lists the hint keys.
 * The room and the hint share one mushroom routine, which differs only in whether each order is
 * followed by its mark. The other steps stand alone: each prepares its pictures and queues its
 * movements on the cue.
 */
#include "Classes/Stages/Shared/MushroomsKettleAndSaw.h"

#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double mushroomsLitFlag = 11;
constexpr int mushroomsAnswerBack = 2100;

/// Each digit of the code stands for an order in which the three mushrooms light up.
constexpr int mushroomPatterns[3][3]{{1, 0, 2}, {0, 1, 2}, {0, 2, 1}};

// The mushrooms of one pattern light half a second apart; with the hint, the pattern's mark lights after them.
Steps mushLight(const Prop& view, int pattern, bool withHint)
{
    ActionList lights;
    // Pattern 0 lights mushroom 1 at once, mushroom 0 after 0.5 s and mushroom 2 after 1 s. A
    // flash lasts 1.3 s, so neighbouring ones overlap. The pictures are reused, since all three
    // patterns light the same mushrooms.
    for (int turn = 0; turn < std::ssize(mushroomPatterns[pattern]); ++turn) {
        Prop mushroom = view.reused("sup_%d_mushroom_%d.png", mushroomPatterns[pattern][turn]).z(1);
        lights.push_back(wait(0.5 * turn).flash(mushroom, 0.5, 0.3, 0.5));
    }
    if (withHint)
        lights.push_back(wait(1.5).flash(view.reused("sup_%d_hint_%d.png", pattern).z(1), 0.5, 0.5, 0.5));
    return together(lights);
}

Action lightMushroomsInOrder(const Prop& view, bool withHint)
{
    ActionList patterns;
    // The position in this list is the digit it stands for, so the patterns must stay in the order
    // of the table.
    for (int pattern = 0; pattern < std::ssize(mushroomPatterns); ++pattern)
        patterns.push_back(mushLight(view, pattern, withHint));
    return stock::backActionForAnswer(mushroomsAnswerBack, "switchSprites", 2.0, 1.0, patterns);
}

const Particles hotWater{
    .base = ParticleBase::Water,
    .count = 30,
    .duration = 2,
    .position = {0.59_w, 0.56_h},
    .angle = {180, 20},
    .speed = {0.07_w, 0.014_w},
    .gravity = {0, -0.5_h},
    .life = 0.4,
    .startSize = {0.05_w, 0.007_w},
    .endSize = 0.05_w,
};

} // namespace

void explainMushrooms(Cue& cue)
{
    // The glow may still be running on this view; without the stop, both would light the same
    // mushrooms at once.
    cue.stopActions();
    cue.then(lightMushroomsInOrder(cue, true));
}

void showBoots(Cue& cue)
{
    cue.wait(0.5).put(cue.hidden("back_13200.png"));
}

void glowMushrooms(Cue& cue)
{
    if (flag(mushroomsLitFlag))
        cue.then(lightMushroomsInOrder(cue, false));
}

void pourKettle(Cue& cue)
{
    Prop filled = cue.hidden("back_%d_1.png");
    Prop kettle = cue.hidden("sup_%d_kettle.png");

    // The pause after the water starts lets the pouring be seen before the filled view fades in,
    // and the kettle leaves only when it is full.
    cue.put(kettle)
        .sound("jobojobo.mp3")
        .emit(cue, hotWater)
        .wait(1.5)
        .fadeIn(filled, 1.0)
        .emitEntry(cue, cue.back(), 0)
        .fadeOut(kettle, 0.5)
        .sound(mysterySound);
}

void sawLog(Cue& cue)
{
    Prop saw = cue.clip("sup_%d_clip.png").anchored("sup_%d_saw.png", {0.5, 0.5});
    Prop sawn = cue.hidden("back_%d_1.png");
    // The sideways moves cancel out, but each adds 0.0075 of depth. Four rounds of 0.5 s sink the
    // saw by 0.06 of the height in 2 s.
    const Steps toAndFro = moveBy(saw, 0.25, cue.at(-0.1, -0.0075)).moveBy(saw, 0.25, cue.at(0.1, -0.0075));

    // The sawn log appears after 1.5 s, while the saw is still on its last round.
    cue.put(saw, 0.7, 0.7).sound("saw.mp3").together({repeat(4, toAndFro), wait(1.5).put(sawn)}).sound(mysterySound);
}

void unscrewBoardLeavingHoles(Cue& cue)
{
    // The screws come out one after the other, and the board opens only after the second.
    for (int screw = 0; screw < 2; ++screw)
        cue.sound("kacha_2.mp3").put(cue.hidden("sup_%d_hole_%d.png", screw), 0.7, 0.7, ".mp3");
    cue.sound("goto.mp3").put(cue.hidden("back_%d_1.png"), 0.7, 0.7, ".mp3").sound(mysterySound);
}

KeyTable mushroomAndBootsHintKeys()
{
    return {
        exact("hint", flashMark()),
        exact("hint_item", flashItemMark()),
        exact("hints_item", flashCardMarks),
        prefix("rotation", turnByKey()),
        exact("hints", flashSixMarks),
        exact("switches", cycleSwitchStates()),
        exact("switches_item", cycleCubeFaces),
        exact("mushroom", explainMushrooms),
        exact("boots", showBoots),
    };
}

} // namespace obrin::rooms
