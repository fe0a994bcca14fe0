/*
 * Plays the zombie's meal, a rattling picture, a turning handle and several reveals of changed
 * views. Most functions create their props first and then queue the steps on the cue, so the order
 * of the chain is the order on screen. The two lids share one recipe and differ in back, contents
 * and sound. The last function touches flags and no pictures.
 */
#include "Classes/Stages/Shared/SteakAndCoffin.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

// Both lids take the same timing from here, so a change to it affects the card and the coffin
// alike.
Handler liftLid(int back, std::string contents, std::string sound)
{
    return revealBack({.back = back,
                       .fade = 0.5,
                       .hold = 0.5,
                       .sound = std::move(sound),
                       .contents = std::move(contents),
                       .changedFade = 0.5,
                       .changedHold = 0.5});
}

} // namespace

void serveSteak(Cue& cue)
{
    Prop cutlery = cue.anchored("sup_%d_cutlery.png", {0.5, 0.5});
    Prop eaten = cue.hidden("sup_%d_steak_1.png");
    Prop zombie = cue.anchored("anim_%d.png", {0.5, 0.5});
    // The curtain is made from the zombie, and no step fades it by itself; at the end just the
    // zombie is faded out.
    Prop dark = zombie.curtain();

    // The steak is exchanged for the eaten one after the curtain has come down, so the swap
    // happens in the dark.
    cue.put(cutlery, 0.5, 0.3, ".mp3")
        .scaleBy(cutlery, 0.7, 0.7)
        .change(0.3, 0.7, cutlery, zombie, "zombie.mp3")
        .wait(1.0)
        .put(dark, 1.0, 0.7, ".mp3")
        .sound("eat.mp3")
        .change(1.0, 1.5, cue.child("sup_%d_steak_0.png"), eaten)
        .fadeOut(zombie, 0.7)
        .wait(0.5)
        .sound(mysterySound);
}

void rattlePicture(Cue& cue)
{
    constexpr int closeUpBack = 120;
    Prop picture = cue.child("sup_%d_picture.png");
    // Runs on the picture itself, so the cue isn't held up by the loop. Between two rattles lie
    // 3.0 seconds: 2.5 at the end of a round and 0.5 at the start of the next.
    picture.run(wait(0.5)
                    .sound(cue.back() == closeUpBack ? "goto.mp3" : "", {.view = cue.view(), .volume = 0.5})
                    .then(stock::swingAction(5, 0.1, picture, 1.3, Swing::TwoSided))
                    .wait(2.5)
                    .loop());
}

void turnHandleTwice(Cue& cue, std::string_view viewSound)
{
    constexpr int handleBack = 140;
    Prop handle = cue.anchored("sup_%d_handle.png", {0.5, 0.5});
    Prop room = cue.anchored({"back_%d.png", handleBack}, {0.5, 0.5});
    // The opened view belongs to the room, so the room has to be put first.
    Prop opened = room.anchored({"back_%d_1.png", handleBack}, {0.5, 0.5});
    room.shown("sup_%d_handle.png", handleBack);

    // Each turn takes 1.5 seconds and rests for 0.5, so the two full turns last 4.0 seconds before
    // the view changes.
    cue.put(handle, 0.5, 0.5, "goto.mp3")
        .repeat(2, sound("goro.mp3").rotateBy(handle, 1.5, 360, Ease::inOut(1.5)).wait(0.5))
        .wait(0.3)
        .put(room, 0.7, 1.0, viewSound)
        .sound(mysterySound)
        .put(opened, 0.7, 0.5, viewSound);
}

void shiftPictures(Cue& cue)
{
    constexpr int picturesBack = 102;
    // Both pictures name back 102 explicitly, so they don't depend on the back where the cue
    // plays.
    Prop wall = cue.reused("back_%d.png", picturesBack);
    Prop shifted = cue.reused("back_%d_1.png", picturesBack);

    cue.put(wall, 0.7, 0.7).sound("goto.mp3").put(shifted, 0.5, 0.5);
}

void slideBoard(Cue& cue)
{
    cue.sound("zuzuzu.mp3", {.volume = 0.5}).put(cue.hidden("back_%d_1.png"), 0.7, 1.0).sound(mysterySound);
}

Handler openCardLid()
{
    return liftLid(130, "sup_%d_card.png", "kapa.mp3");
}

Handler openCoffin()
{
    return liftLid(10, "sup_%d_apple.png", "olddoor_1.mp3");
}

// The other flag is only ever raised here: while flag 8 is clear it keeps its value, and running
// this again changes nothing.
void noteApple(Cue&)
{
    constexpr double appleFlag = 8;
    if (flag(appleFlag))
        setOtherFlag("apple", 1);
}

} // namespace obrin::rooms
