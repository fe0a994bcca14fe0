#include "Classes/Stages/Shared/BoxesAndShelves.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"

namespace obrin::rooms {

void unboltBoard(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 2, true))
        .sound("goto.mp3")
        .fadeOut(cue.child("sup_%d_board.png"), 0.5)
        .wait(0.5)
        .fadeOut(cue.child("sup_%d_book.png"), 0.5);
}

void windBox(Cue& cue)
{
    Prop handle = cue.reused("sup_%d_handle_%d.png", 0).z(1);
    cue.put(handle, 0.5, 0.5, "goro.mp3").wait(0.5);

    for (int position : {1, 2, 0}) {
        Prop next = cue.reused("sup_%d_handle_%d.png", position).z(1);
        cue.change(0.5, 0.3, handle, next, "twist.mp3").wait(0.5);
        handle = next;
    }

    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_lid.png");
    cue.sound("box.mp3").put(opened, 0.5, 0.7);
}

void showArrow(Cue& cue)
{
    Prop view = cue.hidden("back_%d_1.png", 120);
    Prop arrow = cue.hidden("sup_%d_arrow.png", 120);
    cue.put(view, 0.7, 1.0).sound(mysterySound).put(arrow);
}

void openShelfOnKey(Cue& cue)
{
    Prop shelf = cue.reused("sup_%d_0_1.png");
    shelf.shown("sup_%d_key.png");
    cue.sound("su.mp3").put(shelf, 0.5, 0.7);
}

void openCardBox(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_knife.png");
    cue.sound("box.mp3").put(opened);
}

KeyTable bookAndAppleHintKeys()
{
    return {
        exact("hint", flashMark()),
        exact("hint_item", flashItemMark()),
        exact("books", pullBooksInTurn()),
        exact("apple", alternateTwoStates()),
    };
}

} // namespace obrin::rooms
