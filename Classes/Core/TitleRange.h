#pragma once

#include "Classes/Core/TitleFields.h"
#include "Engine/Base/Value.h"

#include <span>
#include <string_view>

/// A title's numbers are outside input: a download may hold any of them. Where the stage reads a number that it
/// counts, indexes, divides or waits by, it brings it into the range that it can serve, and says so in the log with
/// where it was read. Every value that a real title holds passes unchanged.
namespace obrin::titleRange {

/// The most states, positions, pieces, buttons or copies that one entry may ask for.
inline constexpr int maxCount = static_cast<int>(titleFields::entries.high);
/// The longest that one step of a gadget or a supplement may take, in seconds.
inline constexpr double maxSeconds = titleFields::stepSeconds.high;
/// The farthest a position may lie from its picture, in fractions of the picture.
inline constexpr double maxReach = titleFields::reach.high;
/// The largest angle, in degrees, that one turn may have.
inline constexpr double maxAngle = titleFields::angles.high;

/// The value brought into [low, high]; a value outside is logged as "`where`: KEY VALUE is out of range".
int clamp(int value, int low, int high, std::string_view where, std::string_view key);
/// Likewise; NaN gives the fallback, also logged.
double clamp(double value, double low, double high, double fallback, std::string_view where, std::string_view key);

/// The entry's value under `key` as an int in [low, high]; `fallback` when it is absent.
int intIn(const ValueMap& entry, std::string_view key, int low, int high, int fallback, std::string_view where);
/// The entry's value under `key` as a number in [low, high]; `fallback` when it is absent or not a number.
double numberIn(const ValueMap& entry, std::string_view key, double low, double high, double fallback,
                std::string_view where);
/// The same, within the field's range.
inline double numberIn(const ValueMap& entry, std::string_view key, titleFields::Range range, double fallback,
                       std::string_view where)
{
    return numberIn(entry, key, range.low, range.high, fallback, where);
}
/// The entry's value under `key` as an int within the field's range; `fallback` when it is absent.
inline int intIn(const ValueMap& entry, std::string_view key, titleFields::Range range, int fallback,
                 std::string_view where)
{
    return intIn(entry, key, static_cast<int>(range.low), static_cast<int>(range.high), fallback, where);
}

/// The first `maxCount` entries of a list; a longer list is logged.
std::span<const Value> listIn(const ValueVector& list, std::string_view where, std::string_view key);
/// The first `maxCount` characters of a text that is read one step a character; a longer text is logged.
std::string_view textIn(std::string_view text, std::string_view where, std::string_view key);

} // namespace obrin::titleRange
