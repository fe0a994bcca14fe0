#pragma once

#include "Engine/Base/Value.h"

#include <optional>

/// Values as XML property lists.
namespace obrin::propertyList {

/// Null when the text is no sound property list, or holds more than `mostValues` values through all its lists and maps
/// (the reading stops there); the reason is logged under `sourceName`. Dates and data read as text.
Value parse(std::string_view xml, std::string_view sourceName, std::size_t mostValues = mostValuesOfAFile);

/// The longest text that `parse` reads.
inline constexpr std::size_t largestText = 64 << 20;

/// The format has no null: a map leaves it out, and a list holds an empty text in its place.
std::string serialize(const Value& value);

/// What `serialize` makes of a value, found without making it: its bytes, and the values that `parse` counts in them.
struct Measure {
    std::size_t bytes = 0;
    std::size_t values = 0;

    Measure& operator+=(const Measure& other);
};

Measure measure(const Value& value);
Measure measure(const ValueMap& map);
/// What one entry of a list adds to the document, where the list lies `depth` levels within the document's root
/// value (0 for a list that is the root).
Measure measureEntry(const Value& entry, int depth);
/// Whether `parse` takes a document of this measure.
bool isReadable(const Measure& measure);

/// `serialize`, or nothing for a value that would be too large to be parsed again, by its text or by its values, which
/// is logged under `nameInLog`. Such a file would read as empty, and the next save would lose what it held.
std::optional<std::string> serializeReadable(const Value& value, std::string_view nameInLog);
/// The same, and what the value measures, also when it is too large.
std::optional<std::string> serializeReadable(const Value& value, std::string_view nameInLog, Measure& measured);

} // namespace obrin::propertyList
