#pragma once

#include "Engine/Files/FileNames.h"

#include <string_view>

/// Checks for texts from outside (a catalogue, an archive, a backup, the keyboard) that are about to enter a path.
namespace obrin {

/// Digits only, and few enough for an int.
bool isVersionNumber(std::string_view text);
/// Digits and hyphens only.
bool isUserId(std::string_view text);

} // namespace obrin
