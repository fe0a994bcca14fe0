#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// Hints whose length follows a code.
namespace obrin::rooms {

/// As many marks flash in turn as that answer has digits.
Handler flashMarkForEachDigit(int answerBack, std::string entry = "useInput");
/// The same for the pattern that is drawn on back 2000.
Handler flashPatternMarks();

} // namespace obrin::rooms
