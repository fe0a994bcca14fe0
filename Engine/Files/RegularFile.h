#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace obrin {

/// A file open for reading that is surely a regular file. A pipe, a device, a socket or a folder is refused without
/// ever waiting for it: the path is looked at before it is opened, it is opened so that no open waits for a writer,
/// and what was opened is looked at again, since the path may have been replaced meanwhile. A link is followed to what
/// it leads to, which must be a regular file too.
class RegularFile {
public:
    /// Not open when the path names no regular file; `error` says why.
    static RegularFile open(const std::string& path, std::error_code& error);

    RegularFile() = default;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    /// Its size when it was opened.
    std::uintmax_t size() const { return size_; }

    /// Reads from where the file is into `into`, until it is full or the file ends; gives how much was read.
    std::size_t read(char* into, std::size_t bytes, std::error_code& error) const;
    /// Hands the descriptor over to whoever closes it from now on.
    int release();
    /// Hands the file over as a stream, which closes it; null when it cannot.
    std::FILE* releaseAsStream();

private:
    void close();

    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

} // namespace obrin
