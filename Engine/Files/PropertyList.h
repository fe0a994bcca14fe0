#pragma once

#include "Engine/Base/Value.h"

/// Values as XML property lists.
namespace obrin::propertyList {

/// Null when the text is no sound property list; the reason is logged under `sourceName`. Dates and data read as text.
Value parse(std::string_view xml, std::string_view sourceName);

/// The format has no null: a map leaves it out, and a list holds an empty text in its place.
std::string serialize(const Value& value);

} // namespace obrin::propertyList
