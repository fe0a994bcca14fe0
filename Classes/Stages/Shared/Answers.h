#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// Demonstrations of a passcode, in an answer picture or in the room itself.
namespace obrin::rooms {

/// Keeps the rhythm of the entry's "useInput" answer, without end unless the rounds are counted, and shows nothing.
Handler demonstrateWithoutPictures(double interval, double wait, long long rounds = endless);

struct LampRow {
    /// The back whose "useInput" answer is shown.
    int answerBack = 0;
    /// Its last placeholder is the lamp's number, from 0.
    const char* pattern = "";
    int count = 0;
    double in = 0, hold = 0, out = 0;
    /// The pause between rounds, and after each lamp.
    double interval = 0, wait = 0;
};

/// Lamps on the prop flash in the order of an answer, without end.
Action demonstrateWithLamps(const Prop& view, const LampRow& lamps);

/// The boxes of a shelf open in the order of the answer, and close together.
Handler openShelfBoxesInOrder();
/// A finger presses the left or the right of a shelf in the order of the answer.
Handler pressShelfInOrder();

} // namespace obrin::rooms
