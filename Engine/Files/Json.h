#pragma once

#include "Engine/Base/Value.h"

#include <optional>

/// Values as JSON.
namespace obrin::json {

/// Nothing when the text is no sound JSON; that is logged under `sourceName`, without a word of the text.
std::optional<Value> parse(std::string_view text, std::string_view sourceName);

std::string serialize(const Value& value);

} // namespace obrin::json
