/*
 * Sizes a flashing hint to a code: when the handler runs, it reads the answer's text and flashes
 * one mark per character, so an answer of "4071" gives four flashes.
 */
#include "Classes/Stages/Shared/CodeMarks.h"

#include "Classes/Stages/Shared/Hints.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

Handler flashMarkForEachDigit(int answerBack, std::string entry)
{
    return [=, entry = std::move(entry)](Cue& cue) {
        flashMarksInTurn(cue, {.count = static_cast<int>(answerText(answerBack, entry).size())});
    };
}

Handler flashPatternMarks()
{
    constexpr int patternBack = 2000;
    return flashMarkForEachDigit(patternBack, "pattern");
}

} // namespace obrin::rooms
