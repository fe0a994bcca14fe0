#pragma once

#include "Engine/Base/Value.h"

namespace obrin {

/// Property lists that belong together: either all are written, or all files are as they were. They are flushed
/// together, so that many small files cost little more than their bytes.
class FileBatch {
public:
    void add(std::string path, Value contents);
    /// Brings them into place in the order of adding.
    bool writeAll() const;

private:
    std::vector<std::pair<std::string, Value>> files_;
};

} // namespace obrin
