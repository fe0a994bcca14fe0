#pragma once

#include <string_view>

/// Checks for texts from outside (a catalogue, an archive, a backup, a title's data) that are about to enter a path.
namespace obrin {

/// Holds no separator and no "..", so it cannot lead out of its folder.
bool isPlainName(std::string_view name);
/// A relative path without a ".." step.
bool isContainedPath(std::string_view path);

} // namespace obrin
