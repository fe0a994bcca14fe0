#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Value.h"

#include <optional>

/// Values as JSON.
namespace obrin::json {

/// Nothing when the text is no sound JSON, or holds more than `mostValues` values through all its lists and maps (the
/// reading stops there); that is logged under `sourceName` at `level`, without a word of the text.
std::optional<Value> parse(std::string_view text, std::string_view sourceName,
                           std::size_t mostValues = mostValuesOfAFile, LogLevel level = LogLevel::Warning);

std::string serialize(const Value& value);

} // namespace obrin::json
