#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Value.h"

#include <functional>
#include <optional>

/// Values as JSON.
namespace obrin::json {

/// Nothing when the text is no sound JSON, or holds more than `mostValues` values through all its lists and maps (the
/// reading stops there); that is logged under `sourceName` at `level`, without a word of the text.
std::optional<Value> parse(std::string_view text, std::string_view sourceName,
                           std::size_t mostValues = mostValuesOfAFile, LogLevel level = LogLevel::Warning);

/// Indented, for files that people read and edit.
std::string serialize(const Value& value);

/// Compact, as `parse` reads it, handed to `sink` a piece at a time, so that a large value is never held whole as
/// text. Stops as soon as `sink` answers false, and answers false then.
bool writeCompact(const Value& value, const std::function<bool(std::string_view piece)>& sink);

} // namespace obrin::json
