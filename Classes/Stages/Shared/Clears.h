#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The ways out of a room. Each shows "sup_%d_open.png" and ends the title.
namespace obrin::rooms {

struct DoorTimes {
    double before = 0;
    double fade = 0.7;
    double hold = 0.7;
};

/// The door sounds at the tap, and fades open.
Handler leaveByDoor(std::string sound, DoorTimes times = {});
/// The same after 0.5 s, fading for 1 s and holding for 1 s.
Handler leaveBySlowDoor(std::string sound);
/// The door fades open in 0.5 s with its sound and a vibration, and holds for 1 s.
Handler leaveByJoltingDoor(std::string sound);

struct ExitThroughBack {
    double fade = 1;
    double beforeDoor = 1;
    double afterDoor = 1;
    std::string sound = "gacha.mp3";
    /// Whether "clear_12" means back 12 rather than back 1.
    bool readsAllDigits = false;
};

/// For `prefix("clear")`: the back that the key names fades in, and its door jolts open.
Handler leaveThroughBack(ExitThroughBack exit = {});

// The same steps without the end, for rooms that add to them.
void joltDoorOpen(Cue& cue, const Prop& door, std::string_view sound, double hold = 1);
void openDoorOfNamedBack(Cue& cue, const ExitThroughBack& exit = {});

} // namespace obrin::rooms
