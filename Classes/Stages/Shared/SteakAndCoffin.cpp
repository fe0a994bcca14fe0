#include "Classes/Stages/Shared/SteakAndCoffin.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void serveSteak(Cue& cue)
{
    Prop cutlery = cue.anchored("sup_%d_cutlery.png", {0.5, 0.5});
    Prop eaten = cue.hidden("sup_%d_steak_1.png");
    Prop zombie = cue.anchored("anim_%d.png", {0.5, 0.5});
    Prop dark = zombie.curtain();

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

Handler openCoffin()
{
    return revealBack({.back = 10,
                       .fade = 0.5,
                       .hold = 0.5,
                       .sound = "olddoor_1.mp3",
                       .contents = "sup_%d_apple.png",
                       .changedFade = 0.5,
                       .changedHold = 0.5});
}

void noteApple(Cue&)
{
    constexpr double appleFlag = 8;
    if (flag(appleFlag))
        setOtherFlag("apple", 1);
}

} // namespace obrin::rooms
