#include "Engine/Files/AtomicFile.h"

#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX, which <csignal> need not declare
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

/// Opens a new file beside `path` to write it aside; -1 when that fails.
int openAside(const std::string& path, std::string& temporaryPath)
{
    // Unique among threads and processes, since two games may share a folder.
    static std::atomic<unsigned> serial = 0;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    temporaryPath = folder / formatText("%s%d-%d", asidePrefix, ::getpid(), ++serial);

    std::error_code ignored; // Opening reports it.
    std::filesystem::create_directories(folder, ignored);
    clearLeftovers(folder);
    constexpr mode_t permissionsBeforeMask = 0666;
    return ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, permissionsBeforeMask);
}

bool writeWhole(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// Held while a set of files is renamed into place. Never destroyed: the program may end while a thread waits for it.
std::mutex& renaming()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

void warnAbout(std::string_view name)
{
    logWarning("Cannot write %s: %s", name, std::generic_category().message(errno));
}

} // namespace

AtomicFile::AtomicFile(std::string path, std::string nameInLog)
    : path_(std::move(path)), nameInLog_(std::move(nameInLog))
{
    descriptor_ = openAside(path_, temporaryPath_);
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
    if (descriptor_ >= 0 && !writeWhole(descriptor_, bytes)) {
        return fail();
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
    warnAbout(nameInLog_.empty() ? path_ : nameInLog_);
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

AtomicFiles::~AtomicFiles()
{
    for (const Aside& aside : asides_) {
        ::unlink(aside.temporaryPath.c_str());
    }
}

bool AtomicFiles::add(std::string path, std::string_view bytes)
{
    Aside aside{std::move(path), {}};
    const int descriptor = openAside(aside.path, aside.temporaryPath);
    const bool written = descriptor >= 0 && writeWhole(descriptor, bytes);
    if (!written) {
        warnAbout(aside.path);
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (written) {
        asides_.push_back(std::move(aside));
    } else if (descriptor >= 0) {
        ::unlink(aside.temporaryPath.c_str());
    }
    return written;
}

std::size_t AtomicFiles::commit()
{
    if (asides_.empty()) {
        return 0;
    }
    // Every file below one folder shares its file system; a file elsewhere has its own flushed too.
    std::vector<dev_t> flushed;
    for (const Aside& aside : asides_) {
        struct stat status {};
        if (::stat(aside.temporaryPath.c_str(), &status) != 0) {
            warnAbout(aside.path);
            return 0;
        }
        if (std::ranges::find(flushed, status.st_dev) != flushed.end()) {
            continue;
        }
        const int descriptor = ::open(aside.temporaryPath.c_str(), O_RDONLY | O_CLOEXEC);
        const bool isFlushed = descriptor >= 0 && ::syncfs(descriptor) == 0;
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        if (!isFlushed) {
            warnAbout(aside.path);
            return 0;
        }
        flushed.push_back(status.st_dev);
    }
    const std::scoped_lock lock(renaming());
    std::size_t renamed = 0;
    for (; renamed < asides_.size(); ++renamed) {
        const Aside& aside = asides_[renamed];
        if (::rename(aside.temporaryPath.c_str(), aside.path.c_str()) != 0) {
            warnAbout(aside.path);
            break;
        }
    }
    asides_.erase(asides_.begin(), asides_.begin() + static_cast<std::ptrdiff_t>(renamed));
    return renamed;
}

void AtomicFiles::holdCommits()
{
    // Never given back: what follows is the end of the program.
    renaming().lock(); // NOLINT(bugprone-unused-return-value)
}

} // namespace obrin
