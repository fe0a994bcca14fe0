/*
 * Makes the handlers that show hints. Most lay one round of fades on the cue and loop it, so each
 * round has to end in the state it began with. The turning handlers only set an angle, and the
 * sliding books run their actions on the books themselves.
 */
#include "Classes/Stages/Shared/Hints.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

Handler flashMark(Name mark, double in, double hold, double out)
{
    return [=, mark = std::move(mark)](Cue& cue) { cue.flash(cue.picture(mark, Start::Hidden), in, hold, out).loop(); };
}

Handler flashItemMark()
{
    return flashMark("item_%d_hint.png");
}

Handler flashMarksInTurn(MarkRow row)
{
    return [=](Cue& cue) { flashMarksInTurn(cue, row); };
}

void flashMarksInTurn(Cue& cue, const MarkRow& row)
{
    cue.wait(row.before);
    for (int i = 0; i < row.count; ++i)
        cue.flash(cue.hidden(row.pattern, i), 0.5, row.hold, 0.5);
    cue.loop();
}

// The bare picture counts as state 0, so only states 1 and up have pictures. With a count of 3,
// state 1 fades in, state 2 fades in over it, state 1 is cut away unseen, and state 2 fades out to
// the bare picture.
void cycleStates(Cue& cue, int count, const char* pattern)
{
    cue.wait(0.7);
    for (int state = 1; state < count; ++state) {
        cue.put(cue.hidden(pattern, state), 0.5, 0.7);
        if (state > 1)
            cue.fadeOut(cue.child(pattern, state - 1), 0);
    }
    // With fewer than two states there is no last picture, and its fade only takes its time.
    cue.fadeOut(cue.child(pattern, count - 1), 0.5).wait(0.7).loop();
}

Handler cycleStates(int count)
{
    return [=](Cue& cue) { cycleStates(cue, count); };
}

Handler cycleSwitchStates()
{
    return [](Cue& cue) {
        // The children would hide the bare picture, which stands for state 0 in the cycle.
        cue.removeChildren();
        cycleStates(cue, backGadgetData("switchSprites", cue.id())["count"].asInt());
    };
}

Handler turnByKey()
{
    return [](Cue& cue) { cue.setRotation(cue.attachedNumber()); };
}

Handler turnPicture(double degrees)
{
    return [=](Cue& cue) { cue.setRotation(degrees); };
}

Handler turnAndFlashMark(double degrees)
{
    return [=](Cue& cue) {
        cue.setRotation(degrees);
        // The call with no arguments makes a handler, which is run on this cue at once.
        flashMark()(cue);
    };
}

Handler pullBooksInTurn()
{
    return [](Cue& cue) {
        cue.wait(0.5);
        Prop previous;
        // The first pass has no previous book and the fifth has no next one, so the round begins
        // and ends with none pulled out and can loop without a jump.
        for (int book = 1; book <= 5; ++book) {
            Prop next = book < 5 ? cue.reused("sup_%d_0_%d.png", book) : Prop();
            cue.change(0.2, 0.2, previous, next).wait(1.0);
            previous = next;
        }
        cue.loop();
    };
}

Handler slideBooksIntoLine()
{
    return [](Cue& cue) {
        for (int i = 0; i < 3; ++i) {
            Prop book = cue.hidden("sup_%d_hint_%d.png", i).placeY(i % 2 == 0 ? 0.66 : 0.34);
            // Each book runs its own action, so all three move at once. One flash takes 0.5 + 1.0
            // + 0.5 = 2 s, so the slide starts with the second flash. It happens once, and later
            // flashes show the book where it came to rest.
            book.run(together({flash(book, 0.5, 1.0, 0.5).loop(), wait(2.0).moveTo(book, 1.0, cue.center())}));
        }
    };
}

Handler alternateTwoStates()
{
    return [](Cue& cue) {
        cue.removeChildren();
        Prop second = cue.hidden("sup_%d_0_%d.png", 1);
        Prop first = cue.shown("sup_%d_0_%d.png", 0);
        cue.wait(0.5).change(0.5, 0.3, second, first).wait(1.0).change(0.5, 0.3, first, second).wait(0.5).loop();
    };
}

} // namespace obrin::rooms
