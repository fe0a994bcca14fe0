/*
 * Fades in the unrolled scroll and gives the hint keys their handlers, most of them built by
 * shared makers.
 */
#include "Classes/Stages/Shared/ScrollAndBooks.h"

#include "Classes/Stages/Shared/Hints.h"

namespace obrin::rooms {

void unrollScroll(Cue& cue)
{
    Prop scroll = cue.hidden("scroll2.png");
    cue.sound("paper_take1.mp3").put(scroll, 1.0, 0.5);
}

KeyTable scrollBookAndAppleHintKeys()
{
    return {
        exact("hint", flashMark()),
        exact("hint_item", flashMark("scroll_hint.png")),
        exact("books", pullBooksInTurn()),
        exact("apple", alternateTwoStates()),
    };
}

} // namespace obrin::rooms
