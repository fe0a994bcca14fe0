/*
 * Builds the table that leads each hint key to its handler; "hint", "hints" and "hint_item" share
 * a beginning, so they are matched exactly, and only the rotation key by its prefix.
 */
#include "Classes/Stages/Shared/MarksAndBooks.h"

#include "Classes/Stages/Shared/Chores.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/Hints.h"

namespace obrin::rooms {

KeyTable marksAndBooksHintKeys()
{
    constexpr int marksAnswerBack = 1000;
    return {
        exact("hint", flashMark()),
        exact("hint_item", flashItemMark()),
        prefix("rotation", turnPicture(90)),
        exact("hints", flashMarkForEachDigit(marksAnswerBack)),
        exact("switches", cycleSwitchStates()),
        exact("books", slideTwoBooksIntoLine),
    };
}

} // namespace obrin::rooms
