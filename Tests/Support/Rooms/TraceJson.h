#pragma once

#include <nlohmann/json.hpp>

namespace obrin {

using Json = nlohmann::ordered_json;

/// Runs one case from a fresh play state. A bad case gives {"error": ...}. Docs/WritingARoom.md lists the fields.
Json traceCase(const Json& roomCase);

} // namespace obrin
