/*
 * Makes handlers that animate the picture of an item in the pop-up. They look up or create hidden
 * pictures on the cue first, then chain fades, sounds and moves that use them. The parameters are
 * stored in the closures, so one factory can serve many rooms with different pictures.
 */
#include "Classes/Stages/Shared/CloseUps.h"

#include "Classes/Stages/Shared/Gestures.h"

#include <cmath>

namespace obrin::rooms {

Handler swingCompassNeedle(NeedleMissing missing)
{
    return [missing](Cue& cue) {
        constexpr int face = 1;
        constexpr double degreesPerSecond = 90;
        if (cue.angle() != face)
            return;

        Prop needle = cue.child("compass_needle.png");
        if (!needle && missing == NeedleMissing::AddsNothing)
            return;
        cue.wait(0.5);
        // The turns sum to zero (180 - 270 + 180 - 90), so the loop starts again from the angle
        // where it began. At 90 degrees a second they take 2, 3, 2 and 1 s; a turn added here must
        // keep the sum at zero or the needle drifts with every round.
        for (double turn : {180, -270, 180, -90})
            cue.rotateBy(needle, std::abs(turn) / degreesPerSecond, turn, Ease::inOut(1.5)).wait(0.5);
        cue.wait(1.0).loop();
    };
}

Handler openItemBox(double hold, std::string closed, std::string open)
{
    return [=, closed = std::move(closed), open = std::move(open)](Cue& cue) {
        Prop closedBox = cue.picture(closed, Start::Hidden);
        Prop openBox = cue.picture(open, Start::Hidden);
        cue.put(closedBox, 0.7, hold).sound("box_1.mp3").put(openBox, 0.7, hold);
    };
}

Handler turnItemInto(std::string picture, std::string sound)
{
    return [picture = std::move(picture), sound = std::move(sound)](Cue& cue) {
        // The cue's own picture is what fades out, so the new one hangs on the item frame instead
        // of on the cue.
        cue.change(0.7, 0.5, cue, cue.itemFrame().picture(picture, Start::Hidden)).sound(sound).wait(0.5);
    };
}

Handler inkBrush()
{
    return [](Cue& cue) { cue.then(dipBrushInInk(cue)); };
}

Handler brushPaper()
{
    return [](Cue& cue) {
        playNow("pa.mp3");
        Prop ink = cue.hidden("paper_ink.png");
        Prop pen = cue.hidden("paper_brush_1.png");

        // The ink starts 0.12 s after the pen and takes the same 0.6 s, so it trails the stroke
        // and is complete at 0.72 s.
        cue.change(0.5, 0.5, cue.child("paper_brush.png"), pen)
            .wait(0.5)
            .sound("brush_1.mp3")
            .together({moveBy(pen, 0.6, cue.at(-0.05, -0.5)), wait(0.12).fadeIn(ink, 0.6)})
            .wait(0.5)
            .fadeOut(pen, 0.5);
    };
}

Handler attachHandle()
{
    return [](Cue& cue) { cue.put(cue.hidden("handle.png"), 0.5, 0.5, "kapo.mp3").wait(0.5); };
}

Handler breakIceCube()
{
    return [](Cue& cue) {
        Prop broken = cue.hidden("ice_break.png");
        // Shown on a hidden parent, the wrench appears together with the broken ice and needs no
        // step of its own until it fades out.
        Prop wrench = broken.shown("ice_break_wrench.png");
        Prop pick = cue.clip().hidden("ice_cube_pick_1.png").placeAt(0.5, 0.65);

        cue.sound("pop_short.mp3").change(0.7, 0.7, cue.child("ice_cube_pick_0.png"), pick).wait(0.5);
        for (int blow = 0; blow < 3; ++blow) {
            cue.then(stock::swingAction(cue.at(0, 0.1), 0.15, pick, 1.3, Swing::OneSided, 1, 0.3))
                .sound("ice_attack.mp3", {.volume = 0.5});
        }
        // The wrench waits for the longer of the two branches: the broken ice takes 0.7 + 1.0 s,
        // though the pick is gone after 0.5 s.
        cue.sound("stone-break.mp3").together({put(broken, 0.7, 1.0), fadeOut(pick, 0.5)}).fadeOut(wrench, 0.7);
    };
}

Handler emptyMold()
{
    return [](Cue& cue) {
        Prop ice = cue.hidden("mold_ice.png");
        Prop mold = cue.hidden("mold.png");
        cue.sound("box_1.mp3").put(ice, 0.7, 0.7).put(mold, 0.7, 0.7);
    };
}

} // namespace obrin::rooms
