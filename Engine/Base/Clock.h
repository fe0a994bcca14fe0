#pragma once

#include <cstdint>

/// The calendar time. The game asks nothing else for it, so a test can choose the day.
namespace obrin::wallClock {

/// Seconds since 1970.
std::int64_t now();
std::int64_t nowMilliseconds();

/// Stops following the system: from here on the time moves only by `advance`, which the director calls each frame.
void set(std::int64_t secondsSince1970);
void advance(double seconds);
void followSystem();

} // namespace obrin::wallClock
