#pragma once

#include "Classes/Core/TimeUnit.h"

#include <cstdint>

namespace obrin {

inline constexpr std::int64_t secondsPerDay = 86'400;

/// Seconds since 1970 by the cloud's clock, which the player cannot turn forward.
std::int64_t serverTime();
/// That time as a local date number: 20261221 for a unit of a day.
std::int64_t serverDate(TimeUnit unit);

} // namespace obrin
