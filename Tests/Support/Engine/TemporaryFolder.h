#pragma once

#include <string>
#include <string_view>

namespace obrin {

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The absolute path of something in it; without a name, its own, which ends with a slash.
    std::string path(std::string_view name = "") const { return path_ + std::string(name); }

    /// Writes a file, and the folders above it, without the engine's help. Gives its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
    bool contains(std::string_view name) const;

private:
    std::string path_;
};

} // namespace obrin
