#include "Engine/Files/FolderLock.h"

#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace obrin {
namespace {

constexpr const char* lockName = ".lock";
/// Where a folder or a link has taken the lock file's place: every game that finds it so uses this one instead.
constexpr const char* secondLockName = ".lock-file";

/// The descriptor is not handed down to the programs that the game starts, such as a browser, or they would own the
/// folder as long as they run.
int openLockFile(const std::string& path)
{
    constexpr mode_t permissionsBeforeMask = 0666;
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, permissionsBeforeMask);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        // A folder that can only be read may still be shared with a game that saves into it.
        descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    return descriptor;
}

} // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FolderLock::~FolderLock()
{
    release();
}

FolderLock::Outcome FolderLock::take(const std::string& folder)
{
    release();
    int descriptor = openLockFile((std::filesystem::path(folder) / lockName).string());
    if (descriptor < 0 && (errno == EISDIR || errno == ELOOP)) {
        descriptor = openLockFile((std::filesystem::path(folder) / secondLockName).string());
    }
    if (descriptor < 0) {
        logInfo("No lock can be kept in %s: %s", folder, std::generic_category().message(errno));
        return Outcome::Unavailable;
    }
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return Outcome::Busy;
        logInfo("No lock can be kept in %s: %s", folder, std::generic_category().message(error));
        return Outcome::Unavailable;
    }
    descriptor_ = descriptor;
    return Outcome::Taken;
}

void FolderLock::release()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

} // namespace obrin
