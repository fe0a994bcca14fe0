/*
 * Brings numbers, lists and texts from a title's data within limits, and logs each one that it had
 * to change. The map readers answer an absent key with the fallback, unlogged, and pass a present
 * value through the Range overloads to the two clamps that do the work. The list and text readers
 * copy nothing: they return views, so the caller's data must outlive the result.
 */
#include "Classes/Core/TitleRange.h"

#include "Engine/Base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrin::titleRange {

int clamp(int value, int low, int high, std::string_view where, std::string_view key)
{
    const int kept = std::clamp(value, low, high);
    if (kept != value)
        logWarning("%s: %s %d is out of range, %d is used", where, key, value, kept);
    return kept;
}

double clamp(double value, double low, double high, double fallback, std::string_view where, std::string_view key)
{
    // NaN compares false with both bounds, so std::clamp could not bring it into the range; it has
    // to be caught first.
    if (std::isnan(value)) {
        logWarning("%s: %s is not a number, %f is used", where, key, fallback);
        return fallback;
    }
    const double kept = std::clamp(value, low, high);
    if (kept != value)
        logWarning("%s: %s %f is out of range, %f is used", where, key, value, kept);
    return kept;
}

int clamp(int value, titleFields::Range range, std::string_view where, std::string_view key)
{
    // The cast drops the fractions of the bounds: a low of 0.5 would let 0 through.
    return clamp(value, static_cast<int>(range.low), static_cast<int>(range.high), where, key);
}

double clamp(double value, titleFields::Range range, double fallback, std::string_view where, std::string_view key)
{
    return clamp(value, range.low, range.high, fallback, where, key);
}

int intIn(const ValueMap& entry, std::string_view key, titleFields::Range range, int fallback, std::string_view where)
{
    // The fallback is returned as given, without being brought into the range.
    if (!entry.has(key))
        return fallback;
    return clamp(entry[key].asInt(), range, where, key);
}

double numberIn(const ValueMap& entry, std::string_view key, titleFields::Range range, double fallback,
                std::string_view where)
{
    if (!entry.has(key))
        return fallback;
    return clamp(entry[key].asDouble(), range, fallback, where, key);
}

double numberAsStored(const ValueMap& entry, std::string_view key, double fallback, std::string_view where)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (!entry.has(key))
        return fallback;
    // Infinite bounds let every number through, the infinities included, so NaN is all that the
    // clamp replaces.
    return clamp(entry[key].asDouble(), -infinity, infinity, fallback, where, key);
}

std::span<const Value> listIn(const ValueVector& list, std::string_view where, std::string_view key)
{
    const std::span<const Value> entries(list);
    if (entries.size() <= maxCount)
        return entries;
    logWarning("%s: %s has %d entries, the first %d are used", where, key, entries.size(), maxCount);
    return entries.first(maxCount);
}

std::string_view textIn(std::string_view text, std::string_view where, std::string_view key)
{
    if (text.size() <= maxCount)
        return text;
    logWarning("%s: %s has %d characters, the first %d are used", where, key, text.size(), maxCount);
    return text.substr(0, maxCount);
}

} // namespace obrin::titleRange
