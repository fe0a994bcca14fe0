#pragma once

#include <string>
#include <vector>

namespace obrin {

struct ZipEntry {
    /// Stored as it stands, however unsafe; a folder's ends with a slash.
    std::string name;
    std::string bytes;
};

enum class ZipPacking { Deflated, Stored, Bzip2 };

/// The bytes of a zip archive with these entries. Stored ones can be found in it, and damaged on purpose.
std::string zipArchive(const std::vector<ZipEntry>& entries, ZipPacking packing = ZipPacking::Deflated);

} // namespace obrin
