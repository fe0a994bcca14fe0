#pragma once

#include "Engine/Base/Value.h"

namespace obrin {

/// Property lists that belong together: either all are written, or all files are as they were.
class FileBatch {
public:
    void add(std::string path, Value contents);
    /// Writes in the order of adding.
    bool writeAll() const;

private:
    struct File {
        std::string path;
        Value contents;
    };

    std::vector<File> files_;
};

} // namespace obrin
