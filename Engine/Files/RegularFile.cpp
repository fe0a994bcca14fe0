#include "Engine/Files/RegularFile.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace obrin {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

class Refusals final : public std::error_category {
public:
    const char* name() const noexcept override { return "regular file"; }
    std::string message(int) const override { return "it is a pipe, a device or a socket, not a file"; }
};

/// A folder has its own error.
std::error_code refusal(const struct stat& status)
{
    static const Refusals refusals;
    if (S_ISREG(status.st_mode))
        return {};
    return S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory) : std::error_code(1, refusals);
}

} // namespace

RegularFile RegularFile::open(const std::string& path, std::error_code& error)
{
    RegularFile file;
    struct stat status {};
    // Looked at first, so that a pipe or a device is not even opened: opening some has effects of its own.
    if (::stat(path.c_str(), &status) != 0) {
        error = lastError();
        return file;
    }
    if ((error = refusal(status)))
        return file;

    // Without O_NONBLOCK, a pipe put in the file's place meanwhile would hold the open until a writer came. For a
    // regular file the flag changes nothing.
    do {
        file.descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (file.descriptor_ < 0 && errno == EINTR);
    if (file.descriptor_ < 0) {
        error = lastError();
        return file;
    }
    if (::fstat(file.descriptor_, &status) != 0) {
        error = lastError();
    } else {
        error = refusal(status);
    }
    if (error) {
        file.close();
        return file;
    }
    file.size_ = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    close();
}

std::size_t RegularFile::read(char* into, std::size_t bytes, std::error_code& error) const
{
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t got = ::read(descriptor_, into + done, bytes - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = lastError();
            break;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

int RegularFile::release()
{
    return std::exchange(descriptor_, -1);
}

std::FILE* RegularFile::releaseAsStream()
{
    if (descriptor_ < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(descriptor_, "rb");
    if (stream)
        descriptor_ = -1;
    return stream;
}

void RegularFile::close()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

} // namespace obrin
