#include "Host/Cloud/CloudFolder.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace obrin::host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view bundledFile = "appInfo.json";

std::string nameInLog(const std::string& file)
{
    return "the cloud's " + file.substr(0, file.find('/'));
}

CloudFolder::Reading readJson(const std::string& path, const std::string& name, std::uintmax_t largest)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > largest) {
        logWarning("Cannot read %s: it holds %d bytes, more than %d", name, size, largest);
        return {.isUnusable = true};
    }
    std::ifstream stream;
    if (!error) {
        stream.open(path, std::ios::binary);
    }
    // Read only as far as the size allows: another installation may have replaced the file meanwhile.
    std::string text(static_cast<std::size_t>(error ? 0 : size) + 1, '\0');
    stream.read(text.data(), std::ssize(text));
    if (!stream.is_open() || stream.bad() || std::cmp_greater(stream.gcount(), size)) {
        logWarning("Cannot read %s", name);
        return {};
    }
    text.resize(static_cast<std::size_t>(stream.gcount()));
    std::optional<Value> value = json::parse(text, name, mostCloudValues);
    const bool isUnusable = !value;
    return {std::move(value), isUnusable};
}

/// Keeps other threads and other installations waiting, where the file system can.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : descriptor_(::open(folder.c_str(), O_RDONLY | O_CLOEXEC))
    {
        ::flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(descriptor_); }

private:
    int descriptor_;
};

} // namespace

CloudFolder::CloudFolder()
{
    if (const auto text = FileSystem::getInstance()->readBytes(bundledFile)) {
        bundled_ = json::parse(*text, bundledFile).value_or(Value());
    }
}

std::string CloudFolder::root() const
{
    std::error_code ignored;
    std::string folder = appSetting("cloudFolder");
    // Only our own is created: a named one that is not there may be on a drive that is unplugged.
    if (folder.empty()) {
        folder = FileSystem::getInstance()->writablePath() + "Cloud";
        fs::create_directories(folder, ignored);
    }
    return fs::is_directory(folder, ignored) ? folder + '/' : "";
}

std::optional<Value> CloudFolder::read(const std::string& file, const Value& seed, std::uintmax_t largest) const
{
    const std::string folder = root();
    if (folder.empty()) {
        return std::nullopt;
    }
    if (std::error_code error; fs::exists(folder + file, error) || error) {
        return readJson(folder + file, nameInLog(file), largest).value;
    }
    if (!seed.isNull()) {
        write(file, seed);
    }
    return seed;
}

CloudFolder::Reading CloudFolder::readWithReason(const std::string& file) const
{
    const std::string folder = root();
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    return fs::exists(folder + file, error) || error ? readJson(folder + file, nameInLog(file), largestCloudFile)
                                                     : Reading{Value()};
}

bool CloudFolder::write(const std::string& file, const Value& value) const
{
    const std::string folder = root();
    if (folder.empty()) {
        return false;
    }
    AtomicFile output(folder + file, nameInLog(file));
    return output.append(json::serialize(value)) && output.commit();
}

std::optional<Value> CloudFolder::update(const std::string& file, const Value& seed,
                                         const std::function<void(Value&)>& change) const
{
    const FolderLock lock(root());
    const std::optional<Value> before = read(file, seed);
    if (!before) {
        return std::nullopt;
    }
    Value after = *before;
    change(after);
    return after == *before || write(file, after) ? std::optional(std::move(after)) : std::nullopt;
}

std::optional<std::vector<std::string>> CloudFolder::list(const std::string& folder) const
{
    const std::string top = root();
    if (top.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator entry(top + folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".json") {
            files.push_back(folder / entry->path().filename());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        logWarning("Cannot list %s: %s", nameInLog(folder), error.message());
        return std::nullopt;
    }
    std::ranges::sort(files);
    return files;
}

} // namespace obrin::host
