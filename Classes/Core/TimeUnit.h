#pragma once

namespace obrin {

/// How much of yyyyMMddHHmmss a date number keeps.
enum class TimeUnit { Year, Month, Day, Hour, Minute, Second };

} // namespace obrin
