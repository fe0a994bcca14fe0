/*
 * Passes back 1111's answer to the shared lamp demonstration.
 */
#include "Classes/Stages/Shared/SignalLamps.h"

#include "Classes/Stages/Shared/Answers.h"

namespace obrin::rooms {

void blinkSignalLamps(Cue& cue)
{
    // The count of 2 matches lamp pictures numbered 0 and 1, so the code may hold no other digit.
    cue.then(demonstrateWithLamps(cue, {.answerBack = 1111,
                                        .pattern = "sup_%d_signal_%d.png",
                                        .count = 2,
                                        .in = 0.2,
                                        .hold = 0.3,
                                        .out = 0.7,
                                        .interval = 1.0,
                                        .wait = 0.5}));
}

} // namespace obrin::rooms
