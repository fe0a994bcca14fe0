#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace obrin {

/// Reads a zip archive. A damaged or oversized archive or entry gives a logged reason and no result. Oversized is also
/// an archive that would unpack to far more than its own size could honestly hold.
class ZipReader {
public:
    static std::unique_ptr<ZipReader> open(const std::string& path);
    virtual ~ZipReader() = default;

    /// The entries' names as stored, unchecked; a folder's ends with a slash.
    virtual const std::vector<std::string>& names() const = 0;
    /// The bytes that the entry unpacks to, as the archive gives them.
    virtual std::size_t sizeOf(std::size_t index) const = 0;
    virtual std::optional<std::string> read(std::size_t index) = 0;
};

} // namespace obrin
