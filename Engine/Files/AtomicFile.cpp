#include "Engine/Files/AtomicFile.h"

#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <utility>

namespace obrin {

AtomicFile::AtomicFile(std::string path, std::string nameInLog)
    : path_(std::move(path)), nameInLog_(std::move(nameInLog))
{
    // Unique among threads and processes, since two games may share a folder.
    static std::atomic<unsigned> serial = 0;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    temporaryPath_ = folder / formatText(".writing-%d-%d", ::getpid(), ++serial);

    std::error_code ignored; // Opening reports it.
    std::filesystem::create_directories(folder, ignored);
    constexpr mode_t permissionsBeforeMask = 0666;
    descriptor_ =
        ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, permissionsBeforeMask);
    if (descriptor_ < 0) {
        fail();
    }
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::append(std::string_view bytes)
{
    while (descriptor_ >= 0 && !bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return fail();
        }
    }
    return descriptor_ >= 0;
}

bool AtomicFile::commit()
{
    if (descriptor_ < 0) {
        return false;
    }
    if (::fsync(descriptor_) != 0 || ::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        return fail();
    }
    ::close(std::exchange(descriptor_, -1));
    return true;
}

bool AtomicFile::fail()
{
    const std::string reason = std::generic_category().message(errno);
    logWarning("Cannot write %s: %s", nameInLog_.empty() ? path_ : nameInLog_, reason);
    discard();
    return false;
}

void AtomicFile::discard()
{
    if (descriptor_ >= 0) {
        ::close(std::exchange(descriptor_, -1));
        ::unlink(temporaryPath_.c_str());
    }
}

} // namespace obrin
