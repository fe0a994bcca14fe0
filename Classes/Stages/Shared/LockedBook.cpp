/*
 * Fades the closed book in, then its open state, which is nested in it.
 */
#include "Classes/Stages/Shared/LockedBook.h"

namespace obrin::rooms {

void unlockBook(Cue& cue)
{
    Prop book = cue.hidden("book.png");
    book.shown("book_anim.png");
    Prop opened = book.hidden("book_anim_1.png");
    cue.put(book, 0.7, 1.0, "kacha_3.mp3").sound("put_book.mp3").put(opened, 0.7, 1.0);
}

} // namespace obrin::rooms
