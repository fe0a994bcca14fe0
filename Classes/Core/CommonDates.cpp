#include "Classes/Core/Common.h"

#include "Engine/Base/Format.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace obrin {
namespace {

constexpr int firstYear = 1900;
/// Each field after the year takes two digits of a date number.
constexpr int fieldBase = 100;

std::tm localFields(std::int64_t time)
{
    const std::time_t seconds = time;
    std::tm fields{};
    // Beyond the calendar the system leaves the fields half filled: such a time has none.
    if (localtime_r(&seconds, &fields) == nullptr)
        return {};
    return fields;
}

/// A field of the calendar from a number that may lie anywhere: the system's calendar carries it over.
int calendarField(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t timeOfDateNumber(std::int64_t date)
{
    const std::string digits = std::to_string(date);
    const auto field = [&digits](std::size_t position, std::size_t length) {
        return position < digits.size() ? std::atoi(digits.substr(position, length).c_str()) : 0;
    };
    return Common::timeStampWithDate(field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2));
}

} // namespace

std::int64_t Common::dateWithTimeInterval(TimeUnit unit, std::int64_t time, std::int64_t seconds)
{
    // A time read from a record may be any number: the sum stops at the ends of the range.
    std::int64_t later = 0;
    if (__builtin_add_overflow(time, seconds, &later))
        later = seconds < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return dateWithTimeStamp(unit, later);
}

std::int64_t Common::dateWithTimeStamp(TimeUnit unit, std::int64_t time)
{
    const std::tm local = localFields(time);
    const std::pair<TimeUnit, int> fields[]{
        {TimeUnit::Year, local.tm_year + firstYear},
        {TimeUnit::Month, local.tm_mon + 1},
        {TimeUnit::Day, local.tm_mday},
        {TimeUnit::Hour, local.tm_hour},
        {TimeUnit::Minute, local.tm_min},
        {TimeUnit::Second, local.tm_sec},
    };

    std::int64_t date = 0;
    for (const auto& [fieldUnit, value] : fields) {
        date = date * fieldBase + value;
        if (fieldUnit == unit)
            break;
    }
    return date;
}

std::int64_t Common::dateWithDateDetail(TimeUnit unit, int year, int month, int day, int hour, int minute, int second)
{
    return dateWithTimeStamp(unit, timeStampWithDate(year, month, day, hour, minute, second));
}

std::int64_t Common::timeStampWithDate(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = calendarField(std::int64_t{year} - firstYear);
    fields.tm_mon = calendarField(std::int64_t{month} - 1);
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1; // The system knows whether daylight saving holds on that date.
    return std::mktime(&fields);
}

std::int64_t Common::getIntervalFromDate(std::int64_t time, int year, int month, int day, int hour, int minute)
{
    return timeStampWithDate(year, month, day, hour, minute) - time;
}

std::int64_t Common::differenceTime(std::int64_t from, std::int64_t to)
{
    return timeOfDateNumber(to) - timeOfDateNumber(from);
}

int Common::transformTimeToDate(std::int64_t time)
{
    const std::tm local = localFields(time);
    return (local.tm_year * fieldBase + local.tm_mon) * fieldBase + local.tm_mday;
}

int Common::getMonth(std::int64_t time)
{
    return localFields(time).tm_mon + 1;
}

int Common::getDayOfWeek(std::int64_t time)
{
    return localFields(time).tm_wday;
}

std::string Common::getMonthDateSt(std::int64_t date)
{
    return formatText("%02d/%02d", date / fieldBase % fieldBase, date % fieldBase);
}

int Common::getEndOfMonthDay(int year, int month)
{
    if (month == 2) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return leap ? 29 : 28;
    }
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

} // namespace obrin
