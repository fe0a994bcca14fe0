/*
 * Makes two longer scenes, a healed dolphin and a broken stone, in which pictures fade in over one
 * another and end with the mystery sound. Both handlers keep their own copy of `quiet` and pass it
 * to the fades that have no sound of their own.
 */
#include "Classes/Stages/Shared/DolphinAndStone.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

Handler bandageDolphin(std::string quiet)
{
    return [quiet = std::move(quiet)](Cue& cue) {
        constexpr int poolBack = 130;
        constexpr Vec2 middle{0.5, 0.5};
        Prop bandaged = cue.anchored("back_%d_1.png", middle);
        Prop pool = cue.anchored({"back_%d.png", poolBack}, middle);
        // The hurt dolphin is shown on the pool from the start, so the pool fades in with it and
        // the later change has something to replace.
        Prop hurt = pool.anchored({"sup_%d_dolphin_1.png", poolBack}, middle, Start::Shown);
        Prop healed = pool.anchored({"sup_%d_dolphin_2.png", poolBack}, middle);

        cue.sound("pop.mp3")
            .put(bandaged, 0.7, 1.0, quiet)
            .put(pool, 0.7, 1.0, quiet)
            .change(1.0, 0.5, hurt, healed, "dolphin.mp3")
            .wait(0.7)
            .sound(mysterySound);
    };
}

Handler crackStoneWithHammer(std::string quiet)
{
    return [quiet = std::move(quiet)](Cue& cue) {
        // The same point anchors the hammer's picture and is handed to the blow, so the two must
        // change together.
        constexpr Vec2 grip{0.6, 0.2};
        Prop hammer = cue.anchored("sup_%d_hammer.png", grip);
        Prop cracked = cue.hidden("anim_%d_0.png");
        Prop crumbling = cue.hidden("anim_%d_1.png");
        Prop broken = cue.hidden("anim_%d_2.png");
        Prop opened = cue.hidden("back_%d_1.png");
        // The cracked picture goes in through `shown`, which is why the chain below has no step
        // for it.
        const HammerWork blow{
            .grip = grip,
            .smokeAt = {0.5, 0.5},
            .smokeSpread = {0.3, 0.3},
            .shown = {cracked},
            .angle = -30,
            .zOrder = 1,
            .sounds = "stone-break1.mp3",
        };

        // The hammer is put without a hold, so the blow follows as soon as it has faded in.
        cue.put(hammer, 0.7, 0, quiet)
            .then(stock::hammerAction(hammer, cue, blow))
            .wait(0.5)
            .sound("pop.mp3")
            .put(crumbling, 0.5, 0.5, quiet)
            .put(broken, 0.5, 0.5, quiet)
            .put(opened, 0.5, 0.7, quiet)
            .sound(mysterySound);
    };
}

} // namespace obrin::rooms
