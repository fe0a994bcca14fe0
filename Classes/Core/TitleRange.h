#pragma once

#include "Classes/Core/TitleFields.h"
#include "Engine/Base/Value.h"

#include <span>
#include <string_view>

/// A title's numbers are outside input: a download may hold any of them. Where the stage reads a number that it
/// counts, indexes, divides or waits by, it brings it into the range that it can serve, and says so in the log with
/// where it was read. Every value that a real title holds passes unchanged.
namespace obrin::titleRange {

/// The most entries of a list, and characters of a text, that the stage reads.
inline constexpr int maxCount = static_cast<int>(titleFields::entries.high);

/// The value brought into [low, high]; a value outside is logged as "`where`: KEY VALUE is out of range".
int clamp(int value, int low, int high, std::string_view where, std::string_view key);
/// Likewise; NaN gives the fallback, also logged.
double clamp(double value, double low, double high, double fallback, std::string_view where, std::string_view key);
/// The value brought into the field's range.
int clamp(int value, titleFields::Range range, std::string_view where, std::string_view key);
double clamp(double value, titleFields::Range range, double fallback, std::string_view where, std::string_view key);

/// The entry's value under `key` as an int within the field's range; `fallback` when it is absent.
int intIn(const ValueMap& entry, std::string_view key, titleFields::Range range, int fallback, std::string_view where);
/// The entry's value under `key` as a number within the field's range; `fallback` when it is absent or not a number.
double numberIn(const ValueMap& entry, std::string_view key, titleFields::Range range, double fallback,
                std::string_view where);
/// The entry's value under `key` as the title holds it, of a field that has no range; `fallback` when it is absent or
/// not a number.
double numberAsStored(const ValueMap& entry, std::string_view key, double fallback, std::string_view where);

/// The first `maxCount` entries of a list; a longer list is logged.
std::span<const Value> listIn(const ValueVector& list, std::string_view where, std::string_view key);
/// The first `maxCount` characters of a text that is read one step a character; a longer text is logged.
std::string_view textIn(std::string_view text, std::string_view where, std::string_view key);

} // namespace obrin::titleRange
