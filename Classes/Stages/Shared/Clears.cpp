/*
 * Builds the handlers that open a door picture and then end the title. The handlers own their
 * sound name or exit settings, because they run after the call that built them has returned.
 * `joltDoorOpen` and `openDoorOfNamedBack` add the same steps without ending the title, so a room
 * can put more steps after them.
 */
#include "Classes/Stages/Shared/Clears.h"

namespace obrin::rooms {

Handler leaveByDoor(std::string sound, DoorTimes times)
{
    return [=, sound = std::move(sound)](Cue& cue) {
        playNow(sound);
        cue.wait(times.before).put(cue.hidden("sup_%d_open.png"), times.fade, times.hold);
        cue.endTitle();
    };
}

Handler leaveBySlowDoor(std::string sound)
{
    return leaveByDoor(std::move(sound), {.before = 0.5, .fade = 1, .hold = 1});
}

Handler leaveByJoltingDoor(std::string sound)
{
    return [sound = std::move(sound)](Cue& cue) {
        joltDoorOpen(cue, cue.hidden("sup_%d_open.png"), sound);
        cue.endTitle();
    };
}

Handler leaveThroughBack(ExitThroughBack exit)
{
    return [exit = std::move(exit)](Cue& cue) {
        openDoorOfNamedBack(cue, exit);
        cue.endTitle();
    };
}

void joltDoorOpen(Cue& cue, const Prop& door, std::string_view doorSound, double hold)
{
    cue.together({fadeIn(door, 0.5), vibrate(), sound(doorSound)}).wait(hold);
}

void openDoorOfNamedBack(Cue& cue, const ExitThroughBack& exit)
{
    // For "clear_12", `number()` gives back 12 and `digit()` gives back 1.
    const int back = exit.readsAllDigits ? cue.number() : cue.digit();
    Prop view = cue.overlay(back);

    cue.fadeIn(view, exit.fade).wait(exit.beforeDoor);
    // The door hangs on the overlay just faded in, so its name takes that back's number, not the
    // cue's.
    joltDoorOpen(cue, view.hidden("sup_%d_open.png", back), exit.sound, exit.afterDoor);
}

} // namespace obrin::rooms
