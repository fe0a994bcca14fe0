#include "Tests/Replay/Script/Replay.h"

#include "Tests/Replay/Script/Step.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace obrin::replay {

namespace fs = std::filesystem;

namespace {

// Filling a real disk would hurt the machine: only a small file system of its own, as a test mounts, is filled.
constexpr unsigned long long largestFillableBytes = 256ULL << 20;

std::string lastError()
{
    return std::strerror(errno);
}

// Writes until the file system has not a byte left, in ever smaller pieces.
std::string fill(const std::string& ballast)
{
    struct statvfs disk {};
    if (::statvfs(fs::path(ballast).parent_path().c_str(), &disk) != 0)
        return lastError();
    if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize > largestFillableBytes)
        return "the scratch folder's file system is too large to fill; give TMPDIR a small one";
    const int file = ::open(ballast.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return lastError();
    static const std::string zeros(1 << 16, '\0');
    for (std::size_t piece = zeros.size(); piece > 0; piece /= 2) {
        while (::write(file, zeros.data(), piece) > 0) {
        }
    }
    const bool isFull = errno == ENOSPC;
    ::close(file);
    return isFull ? "" : lastError();
}

// The owner loses the right to write; a superuser, who keeps it, gets the folder mounted read-only over itself.
std::string protect(const std::string& folder)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    if (::geteuid() != 0)
        return "";
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return "a superuser's folder is made read-only by a mount, which needs a mount namespace: " + lastError();
    return "";
}

void release(const std::string& folder, const std::string& ballast)
{
    ::umount2(folder.c_str(), MNT_DETACH); // Fails harmlessly when nothing is mounted there.
    std::error_code ignored;
    fs::remove(ballast, ignored);
    if (!fs::exists(folder))
        return;
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
}

} // namespace

void Replay::changeDisk(Step& step)
{
    enum class Change { Fill, Protect, Release };
    static constexpr std::pair<std::string_view, Change> changes[]{
        {"full", Change::Fill}, {"read-only", Change::Protect}, {"normal", Change::Release}};
    const Change* change = step.choose(changes, "state of the disk");
    if (!step.isComplete())
        return;
    const std::string folder = player_.installation().dataFolder;
    const std::string ballast = player_.scratch().path(".ballast");
    std::string error;
    switch (*change) {
    case Change::Fill:
        error = fill(ballast);
        break;
    case Change::Protect:
        error = protect(folder);
        break;
    case Change::Release:
        release(folder, ballast);
        break;
    }
    if (!error.empty())
        step.fail(error);
}

} // namespace obrin::replay
