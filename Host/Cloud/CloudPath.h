#pragma once

#include <optional>
#include <string>
#include <vector>

namespace obrin::host {

/// The steps of a path in the cloud, without the empty ones.
using CloudPath = std::vector<std::string>;

/// Nothing when there is no step, or one that could lead out of a folder or name a hidden file.
std::optional<CloudPath> parseCloudPath(std::string_view path);

} // namespace obrin::host
