/*
 * Fittings that are cut, unscrewed or opened, and the key table for the egg hints. Most functions
 * only add steps to the cue, but cutting a rope also reads flags and may queue a warp and the loss
 * of the knife. The hint handlers log their key first, then animate.
 */
#include "Classes/Stages/Shared/CageAndRopes.h"

#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Base/Log.h"

namespace obrin::rooms {
namespace {

constexpr double firstRopeCutFlag = 14;
constexpr double secondRopeCutFlag = 15;
constexpr int knifeItem = 6;
constexpr int ropesBack = 120;
constexpr int firstRopeBack = 1200;
constexpr int secondRopeBack = 1201;

void logHintKey(Cue& cue)
{
    logInfo("hint key %s", cue.word());
}

void changeEggsInTurn(Cue& cue)
{
    logHintKey(cue);
    cue.wait(1.0);
    for (int i = 0; i < 3; ++i) {
        // One name serves both the log and the lookup, so the log shows exactly which child was
        // sought.
        const Name eggName{"sup_%d_%d", i};
        logInfo("name :%s", cue.name(eggName));
        Prop egg = cue.childNamed(eggName);
        Prop changed = cue.reused("sup_%d_%d_2.png", i);
        // The egg changes back before the next one starts, so the loop begins again from the first
        // picture.
        cue.change(0.2, 0.2, egg, changed).wait(1.0).change(0.2, 0.2, changed, egg);
    }
    cue.loop();
}

void flashHint(Cue& cue)
{
    logHintKey(cue);
    // flashMark() returns a handler, which is called at once on this cue.
    flashMark()(cue);
}

} // namespace

bool cutOneOfTwoRopes(Cue& cue, double hold)
{
    cue.wait(0.2).sound("sword.mp3").fadeOut(cue.child("sup_%d_rope.png"), 0.5);
    // Each rope looks at the other's flag: at back 1200 the view falls only if flag 15 is set.
    // This rope's own flag is not set here, so that is left to the caller.
    const bool isOtherCut = (cue.back() == firstRopeBack && flag(secondRopeCutFlag)) ||
                            (cue.back() == secondRopeBack && flag(firstRopeCutFlag));
    if (!isOtherCut)
        return false;

    Prop view = cue.hidden("back_120.png");
    Prop fallen = cue.hidden("back_120_1.png");
    cue.put(view, 0.7, 0.5).put(fallen, 0.5, hold, "goto.mp3");
    // The warp leaves the player at back 120, the view that the scene has just ended on.
    queueWarp(ropesBack);
    queueItemRemoval(knifeItem);
    return true;
}

void unscrewFallingPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).wait(0.5).put(opened, 0.5, 0.5, "goto.mp3");
}

void undoSingleBolt(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 1, true)).wait(0.5);
}

void slideOutDriver(Cue& cue)
{
    Prop view = cue.overlay(100);
    Prop driver = view.child("sup_100_clip.png").child("sup_100_driver.png");
    cue.put(view, 0.7, 0.7)
        .sound("koto.mp3")
        .moveBy(driver, 0.7, cue.at(0.25, 0), Ease::inOut(1.5))
        .wait(0.5)
        .fadeOut(driver, 0.7)
        .wait(0.5);
}

void takeEggFromBird(Cue& cue)
{
    Prop laid = cue.hidden("sup_%d_bird_1.png");
    cue.change(0.1, 0.2, cue.child("sup_%d_bird.png"), laid, "pop_short.mp3").wait(0.7).fadeOut(laid, 0.3);
}

void openBirdCage(Cue& cue)
{
    Prop view = cue.overlay(123);
    Prop cage = cue.hidden("sup_123_0_1.png");
    // The bird belongs to the open cage, so it comes into sight with it.
    cage.shown("sup_123_bird.png");
    cue.put(view, 0.7, 0.7).sound("box_1.mp3").put(cage, 0.7, 0.5);
}

KeyTable eggHintKeys()
{
    return {
        exact("eggs", changeEggsInTurn),
        exact("hint", flashHint),
        anyKey(logHintKey),
    };
}

} // namespace obrin::rooms
