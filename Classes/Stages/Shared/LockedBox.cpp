/*
 * Opens a box with a key, once in the room and once in the pop-up.
 */
#include "Classes/Stages/Shared/LockedBox.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

void unlockItemBox(Cue& cue)
{
    Prop key = cue.child("box_key.png");
    Prop opened = cue.hidden("box_open.png");

    // The first key picture fades out while the key action plays; its successor then gives way to
    // the open box.
    cue.together({fadeOut(key, 0.5), stock::keyAction(cue, "box")}).wait(0.3);
    cue.change(0.5, 0.3, cue.child("box_key_1.png"), opened, "box.mp3").wait(0.5);
}

} // namespace

void unlockBox(Cue& cue)
{
    // The handler is called at once, so the box sound is queued after its steps.
    turnKey()(cue);
    cue.sound("box_1.mp3");
}

KeyTable lockedBoxItemKeys()
{
    return {
        exact("use_key", unlockItemBox),
        anyKey([](Cue& cue) { cue.wait(0.5); }),
    };
}

} // namespace obrin::rooms
