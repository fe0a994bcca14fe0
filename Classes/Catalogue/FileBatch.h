#pragma once

#include "Engine/Base/Value.h"

#include <cstdint>
#include <functional>

namespace obrin {

/// Property lists that belong together: either all are written, or all files and folders are as they were. They are
/// flushed together, so that many small files cost little more than their bytes.
class FileBatch {
public:
    /// A batch that is only measured keeps none of the files' bytes, and writes nothing.
    enum class Use { Writing, Measuring };

    explicit FileBatch(Use use = Use::Writing) : use_(use) {}

    /// Makes the file's bytes at once, so that the contents can go; a batch that is only measured measures them. False,
    /// and nothing added, when they would be too large to be read back.
    bool add(std::string path, const Value& contents);
    /// What the files take of the disk while they replace what is there: whole blocks for each, and for each folder
    /// that they need anew.
    std::uint64_t bytesOnDisk() const;
    /// Brings them into place in the order of adding. Once `keepGoing` answers false, it stops before any is in place.
    bool writeAll(const std::function<bool()>& keepGoing = {}) const;

private:
    /// The folders that the files need and that are not there yet, the outer before those inside them.
    std::vector<std::string> newFolders() const;

    Use use_;
    std::vector<std::pair<std::string, std::string>> files_;
};

} // namespace obrin
