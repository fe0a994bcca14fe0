/*
 * Scenes for a door button, a window and a loose handle. The door and the window change inside an
 * overlay of another back, where the closed picture gives way to the opened one. The handle keeps
 * no counter: its rotation is the only record of earlier taps.
 */
#include "Classes/Stages/Shared/ButtonDoorAndHandle.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double doorOpenFlag = 2;
constexpr double handleOffFlag = 28;
constexpr int handleItem = 9;

void twistHandleOff(Cue& cue, const Prop& handle)
{
    cue.rotateBy(handle, 0.3, 120)
        .wait(0.2)
        .sound("koto.mp3")
        .scaleBy(handle, 0.2, 1.1)
        .together({moveBy(handle, 0.5, cue.at(0, 0.1)), fadeOut(handle, 0.5)});
    // The flag and the item are queued together, so the handle counts as off and in hand after the
    // same scene.
    queueFlag(handleOffFlag);
    queueItem(handleItem);
}

} // namespace

Handler pushDoorButton(std::string pressSound)
{
    // The handler outlives this call, so it owns its copy of the sound name.
    return [pressSound = std::move(pressSound)](Cue& cue) {
        Prop button = cue.child("sup_1010_button.png");
        cue.sound(pressSound).fadeOut(button, 0.3).wait(0.5).fadeIn(button, 0.3);
        if (flag(doorOpenFlag))
            return cue.answer(false);

        Prop view = cue.overlay(101);
        Prop opened = cue.hidden("sup_101_met_1.png");
        opened.shown("sup_101_moon.png");
        cue.put(view, 0.5, 0.5).change(0.5, 0.3, view.child("sup_101_met_0.png"), opened, "auto_door.mp3");
    };
}

void openWindow(Cue& cue)
{
    Prop view = cue.overlay(144);
    Prop opened = cue.hidden("sup_144_window_1.png");
    cue.put(view, 0.5, 0.5).change(0.5, 0.3, view.child("sup_144_window_0.png"), opened, "olddoor.mp3");
}

// The stages are told apart by the exact angles that the turns leave behind.
void loosenHandle(Cue& cue)
{
    Prop handle = cue.child("sup_1300_handle.png");
    // From 0 the taps lead to 10, 30 and 80 degrees, and 80 is over 40, so the next tap takes the
    // handle off. If a step changes, the comparisons below must change with it.
    const double degrees = handle.rotation();

    cue.sound("twist.mp3");
    if (degrees == 10)
        cue.rotateBy(handle, 0.1, 20);
    else if (degrees == 30)
        cue.rotateBy(handle, 0.2, 50);
    else if (degrees > 40)
        twistHandleOff(cue, handle);
    else
        cue.rotateBy(handle, 0.1, 10);
}

} // namespace obrin::rooms
