#pragma once

#include <string_view>

namespace obrin::host {

/// Shows a line over the game for a moment, without taking touches. Main thread only.
void showToast(std::string_view text);

} // namespace obrin::host
