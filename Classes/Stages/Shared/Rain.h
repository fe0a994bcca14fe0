#pragma once

#include "Classes/Stages/Shared/Clears.h"
#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The rain that is heard over the rooms where it falls, and the ways out of them, which leave it behind.
namespace obrin::rooms {

inline constexpr const char* rainSound = "rain.mp3";

/// The rain loops on at this volume. Once it plays it is only turned up or down, never started again.
void hearRain(double volume);
/// In the live view: the rain by the waterfall, loudest on back 111. It goes on where the waterfall is not seen.
void hearRainByWaterfall(Cue& cue);

/// Whether the rain stops on the step just before the one that ends the title, or on the step just after it. Both come
/// in the same instant; each room keeps its own order.
enum class RainStops { BeforeTheEnd, AfterTheEnd };

/// As `leaveByDoor`, and the rain stops.
Handler leaveByDoorOutOfRain(std::string sound, DoorTimes times = {}, RainStops stops = RainStops::BeforeTheEnd);
/// As `leaveBySlowDoor`, and the rain stops just before the title ends.
Handler leaveBySlowDoorOutOfRain(std::string sound);
/// As `leaveThroughBack`, and the rain stops.
Handler leaveThroughBackOutOfRain(RainStops stops = RainStops::AfterTheEnd);

} // namespace obrin::rooms
