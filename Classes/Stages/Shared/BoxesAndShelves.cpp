/*
 * Short scenes for boxes, shelves and hints, each adding its steps to the cue it is given. They
 * share no state; what varies is read from the cue's back or drawn at random. Where something lies
 * inside an opened view, it is attached to that view before the view is put, so both appear as
 * one.
 */
#include "Classes/Stages/Shared/BoxesAndShelves.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Hints.h"
#include "Engine/Base/Random.h"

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

    // The handle starts at position 0 and goes through 1 and 2 back to 0. Each change must start
    // from the picture now showing, which is why `handle` is moved on at the end of each pass.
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
    // The explicit 120 picks the pictures of that back, whichever back the cue belongs to.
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

void swayKites(Cue& cue)
{
    ActionList sways;
    for (int i = 0; i < 4; ++i) {
        Prop kite = cue.shown("sup_%d_kite_%d.png", i);
        // A draw of 15, for example, gives a swing time of 1.15 s.
        const double seconds = 1.0 + 0.01 * randomInt(0, 30);
        sways.push_back(stock::swingAction(cue.at(0, 0.01), seconds, kite, 1.2, Swing::TwoSided, endless));
    }
    cue.together(sways);
}

void rattleBox(Cue& cue)
{
    Prop view = cue.hidden("sup_%d_anim.png");
    Prop box = cue.hidden("sup_%d_box.png").placeAt(0.25, 0.3);
    // Kept as a value because the same rattle is played before and after the lift.
    const Steps rattle =
        sound("kacha_2.mp3").then(stock::swingAction(cue.at(0, 0.02), 0.1, box, 1.2, Swing::OneSided, 2));

    cue.put(view, 0.5, 0.7)
        .put(box, 0.5, 0.5)
        .then(rattle)
        .wait(0.3)
        .moveBy(box, 1.0, cue.at(0, 0.15), Ease::inOut(1.5))
        .wait(0.5)
        .then(rattle)
        .fadeOut(box, 0.5);
}

void slitOpen(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::knifeAction(cue, cue.back(), {0.5, 0}, {opened}, {})).wait(0.5);
}

void openCorkOrLid(Cue& cue)
{
    constexpr int eraserBack = 1310;
    const bool holdsEraser = cue.back() == eraserBack;
    // Any back other than 1310 gets the lid of 1210, and no eraser.
    Prop opened = cue.hidden(holdsEraser ? "back_1310_1.png" : "back_1210.png");
    if (holdsEraser)
        opened.shown("sup_1310_eraser.png");
    cue.wait(0.5).sound(holdsEraser ? "cork.mp3" : "goto.mp3").put(opened);
}

void refuseBriefly(Cue& cue)
{
    Prop locked = cue.reused("sup_%d_disable.png");
    // With no fade on either side, the picture is simply there for 0.1 s.
    cue.put(locked, 0, 0.1, "doc.mp3").fadeOut(locked, 0);
}

} // namespace obrin::rooms
