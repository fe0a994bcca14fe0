#include "Engine/Files/AtomicFile.h"

#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX, which <csignal> need not declare
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

namespace obrin {

namespace {

constexpr std::string_view asidePrefix = ".writing-";

/// The process that wrote an aside file, from its name ".writing-PID-SERIAL"; 0 for another name.
pid_t writerOf(std::string_view name)
{
    if (!name.starts_with(asidePrefix))
        return 0;
    name.remove_prefix(asidePrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    return error == std::errc() && end != name.data() + name.size() && *end == '-' ? pid : 0;
}

/// A write cut short by a kill leaves its aside file behind. The first write of a run into a folder
/// clears those whose writer is gone; a game still running beside this one keeps its own.
void clearLeftovers(const std::filesystem::path& folder)
{
    static std::mutex mutex;
    static std::set<std::filesystem::path> cleared;
    {
        const std::scoped_lock lock(mutex);
        if (!cleared.insert(folder).second)
            return;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const pid_t writer = writerOf(entry.path().filename().native());
        if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), error);
    }
}

} // namespace

AtomicFile::AtomicFile(std::string path, std::string nameInLog)
    : path_(std::move(path)), nameInLog_(std::move(nameInLog))
{
    // Unique among threads and processes, since two games may share a folder.
    static std::atomic<unsigned> serial = 0;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    temporaryPath_ = folder / formatText("%s%d-%d", asidePrefix, ::getpid(), ++serial);

    std::error_code ignored; // Opening reports it.
    std::filesystem::create_directories(folder, ignored);
    clearLeftovers(folder);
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
