/*
 * Answers the calendar time from the system clock or, once `set` has raised the flag, from a start
 * second plus the seconds that `advance` has added since.
 */
#include "Engine/Base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace obrin::wallClock {

namespace {

std::atomic<bool> isSet = false;
std::atomic<std::int64_t> setSeconds = 0;
std::atomic<double> secondsSinceSet = 0;

} // namespace

std::int64_t now()
{
    return nowMilliseconds() / 1000;
}

std::int64_t nowMilliseconds()
{
    if (isSet) {
        return setSeconds * 1000 + std::llround(secondsSinceSet * 1000);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void set(std::int64_t secondsSince1970)
{
    setSeconds = secondsSince1970;
    secondsSinceSet = 0;
    // Raised last, so that a thread that sees the clock leave the system's time finds the start
    // already stored.
    isSet = true;
}

void advance(double seconds)
{
    secondsSinceSet += seconds;
}

void followSystem()
{
    isSet = false;
}

} // namespace obrin::wallClock
