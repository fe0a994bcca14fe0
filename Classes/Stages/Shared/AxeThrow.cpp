/*
 * Builds one timed sequence on the cue for the axe and the piece.
 */
#include "Classes/Stages/Shared/AxeThrow.h"

namespace obrin::rooms {

void throwOffWithAxe(Cue& cue, const Prop& axe, const Prop& piece, std::string_view chopSound)
{
    // The axe leans back by 15 degrees, pauses, then turns by -60, ending at -45. The piece starts
    // 0.1 s into the swing, just as that turn ends, so the blow seems to launch it.
    cue.put(axe)
        .together({moveBy(axe, 0.5, cue.at(0.1, 0.01)), rotateBy(axe, 0.5, 15, Ease::out(1.5))})
        .wait(0.3)
        .together({
            together({
                moveBy(axe, 0.3, cue.at(-0.75, -0.02), Ease::in(1.5)),
                sound("swing_1.mp3"),
                rotateBy(axe, 0.1, -60, Ease::in(1.5)),
            }),
            wait(0.1).together({
                rotateBy(piece, 1.0, -30),
                sound(std::string(chopSound)),
                on(piece, act::jumpBy(1.0, cue.at(-1, 0), 0.5 * cue.height(), 1)),
                fadeOut(piece, 0.5),
            }),
        })
        .fadeOut(axe, 0.7);
}

} // namespace obrin::rooms
