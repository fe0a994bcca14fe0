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
#include <mutex>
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

std::string nameInLog(const std::string& file, CloudFolder::Kind kind = CloudFolder::Kind::Document)
{
    // The app information and the remote configuration are named whole, so that the log says which file to mend: their
    // names hold no user id.
    if (kind == CloudFolder::Kind::AppInformation) {
        return "the cloud's " + fs::path(file).filename().string();
    }
    return "the cloud's " + file.substr(0, file.find('/'));
}

std::mutex boundsMutex;
CloudBounds boundsInUse;

std::uintmax_t largestOf(const CloudBounds& bounds, CloudFolder::Kind kind)
{
    switch (kind) {
    case CloudFolder::Kind::Database:
        return bounds.databaseBytes;
    case CloudFolder::Kind::AppInformation:
        return bounds.appInformationBytes;
    case CloudFolder::Kind::Document:
        break;
    }
    return bounds.documentBytes;
}

CloudFolder::Reading readJson(const std::string& path, const std::string& name, std::uintmax_t largest,
                              std::size_t mostValues)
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
    std::optional<Value> value = json::parse(text, name, mostValues);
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

void CloudFolder::useBounds(const CloudBounds& bounds)
{
    const std::lock_guard lock(boundsMutex);
    boundsInUse = bounds;
}

CloudBounds CloudFolder::bounds()
{
    const std::lock_guard lock(boundsMutex);
    return boundsInUse;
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

CloudFolder::Reading CloudFolder::readFile(const std::string& path, const std::string& file, Kind kind)
{
    const CloudBounds bounds = CloudFolder::bounds();
    return readJson(path, nameInLog(file, kind), largestOf(bounds, kind), bounds.values);
}

std::optional<Value> CloudFolder::read(const std::string& file, const Value& seed, Kind kind) const
{
    return readWithReason(file, seed, kind).value;
}

CloudFolder::Reading CloudFolder::readWithReason(const std::string& file, const Value& seed, Kind kind) const
{
    const std::string folder = root();
    if (folder.empty()) {
        return {};
    }
    if (std::error_code error; fs::exists(folder + file, error) || error) {
        return readFile(folder + file, file, kind);
    }
    // The backups made while the cloud lay in the data folder.
    const std::string older = olderRoot(folder);
    if (std::error_code ignored; !older.empty() && fs::exists(older + file, ignored)) {
        return readFile(older + file, file, kind);
    }
    if (!seed.isNull()) {
        write(file, seed, kind);
    }
    return {seed};
}

bool CloudFolder::write(const std::string& file, const Value& value, Kind kind) const
{
    const std::string folder = root();
    if (folder.empty()) {
        return false;
    }
    const std::string name = nameInLog(file, kind);
    const CloudBounds bounds = CloudFolder::bounds();
    std::size_t values = 0;
    countValues(value, values, bounds.values);
    if (values > bounds.values) {
        logWarning("Cannot write %s: it would hold more than %d values, more than it is read with", name,
                   bounds.values);
        return false;
    }
    // Measured as it is written, so that the text is never held whole: what is too large is thrown away.
    const std::uintmax_t largest = largestOf(bounds, kind);
    std::uintmax_t written = 0;
    AtomicFile output(folder + file, name);
    const bool isWritten = json::writeCompact(value, [&](std::string_view piece) {
        written += piece.size();
        return written <= largest && output.append(piece);
    });
    if (written > largest) {
        logWarning("Cannot write %s: it would hold more than %d bytes, more than it is read with", name, largest);
        return false;
    }
    return isWritten && output.commit();
}

std::optional<Value> CloudFolder::update(const std::string& file, const Value& seed,
                                         const std::function<void(Value&)>& change, Kind kind) const
{
    const FolderLock lock(root());
    const std::optional<Value> before = read(file, seed, kind);
    if (!before) {
        return std::nullopt;
    }
    Value after = *before;
    change(after);
    return after == *before || write(file, after, kind) ? std::optional(std::move(after)) : std::nullopt;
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
