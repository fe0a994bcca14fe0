#include "Host/Cloud/CloudFolder.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"
#include "Engine/Files/RegularFile.h"
#include "Host/DesktopHost.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace obrin::host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view bundledFile = "appInfo.json";
/// Within the data folder, where the cloud was kept by default before it became the user's.
constexpr std::string_view olderFolder = "Cloud";

std::string dataFolderCloud()
{
    return FileSystem::getInstance()->writablePath() + std::string(olderFolder);
}

std::string nameInLog(const std::string& file)
{
    return "the cloud's " + file.substr(0, file.find('/'));
}

CloudFolder::Reading readJson(const std::string& path, const std::string& name, std::uintmax_t largest)
{
    // Another installation may have put anything there: only a regular file is opened, and never waited for.
    std::error_code error;
    const RegularFile file = RegularFile::open(path, error);
    if (file && file.size() > largest) {
        logWarning("Cannot read %s: it holds %d bytes, more than %d", name, file.size(), largest);
        return {.isUnusable = true};
    }
    // Read only as far as the size allows: another installation may have replaced the file meanwhile.
    std::string text(static_cast<std::size_t>(file.size()) + 1, '\0');
    text.resize(file ? file.read(text.data(), text.size(), error) : 0);
    if (!file || error || text.size() > file.size()) {
        logWarning("Cannot read %s", name);
        return {};
    }
    std::optional<Value> value = json::parse(text, name, mostCloudValues);
    const bool isUnusable = !value;
    return {std::move(value), isUnusable};
}

/// Adds the JSON files of a folder of the cloud to the list, as paths for `read`. False when it cannot be listed.
bool listInto(std::vector<std::string>& files, const std::string& top, const std::string& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(top + folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".json") {
            files.push_back(folder / entry->path().filename());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        logWarning("Cannot list %s: %s", nameInLog(folder), error.message());
        return false;
    }
    return true;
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

std::string defaultCloudFolder()
{
    // Beside the default data folder, which is the data home's "obrin".
    const std::string home = userDataHome();
    return home.empty() ? dataFolderCloud() : home + "/obrin-cloud";
}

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
        folder = defaultCloudFolder();
        fs::create_directories(folder, ignored);
    }
    return fs::is_directory(folder, ignored) ? folder + '/' : "";
}

std::string CloudFolder::olderRoot(const std::string& root) const
{
    std::error_code ignored;
    const std::string older = dataFolderCloud();
    const bool isDefault = appSetting("cloudFolder").empty();
    if (!isDefault || !fs::is_directory(older, ignored) || fs::equivalent(older, root, ignored)) {
        return {};
    }
    return older + '/';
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
    // The backups made while the cloud lay in the data folder.
    const std::string older = olderRoot(folder);
    if (std::error_code ignored; !older.empty() && fs::exists(older + file, ignored)) {
        return readJson(older + file, nameInLog(file), largest).value;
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
    if (std::error_code error; fs::exists(folder + file, error) || error) {
        return readJson(folder + file, nameInLog(file), largestCloudFile);
    }
    // The backups made while the cloud lay in the data folder.
    const std::string older = olderRoot(folder);
    if (std::error_code ignored; !older.empty() && fs::exists(older + file, ignored)) {
        return readJson(older + file, nameInLog(file), largestCloudFile);
    }
    return {Value()};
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
    if (!listInto(files, top, folder)) {
        return std::nullopt;
    }
    // What lies in both is read from the root.
    if (const std::string older = olderRoot(top); !older.empty() && !listInto(files, older, folder)) {
        return std::nullopt;
    }
    std::ranges::sort(files);
    const auto repeated = std::ranges::unique(files);
    files.erase(repeated.begin(), repeated.end());
    return files;
}

} // namespace obrin::host
