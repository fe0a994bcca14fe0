/*
 * Turns names into paths and reads, writes, moves and removes what lies there. A name to read goes
 * through `find`, which tries the search paths in order, then through `RegularFile` and
 * `readWhole`, and for property lists on to the parser. A path to change goes through
 * `State::target`, which places it in the writable folder. That folder is not searched by itself:
 * a relative name finds a file written there when the folder is also a search path. Waiting writes
 * are finished before a lookup of the same path and before each direct write, move or removal.
 */
#include "Engine/Files/FileSystem.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/RegularFile.h"
#include "Engine/Files/WriteQueue.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace obrin {

namespace fs = std::filesystem;

namespace {

// 268,435,456 bytes (256 MiB), the ceiling for every read here, even when a caller allows more.
constexpr std::uintmax_t largestFile = 256 << 20;

/// An absolute path without "." and ".." steps, ending with a slash.
std::string folderPath(const fs::path& folder)
{
    std::error_code ignored;
    // Joining with an empty name adds the closing slash, and only when there is none: "/a/b/../c"
    // and "/a/c/" both give "/a/c/". The search paths are compared as text, so they rely on this
    // one spelling.
    return (fs::absolute(folder.empty() ? "." : folder, ignored) / "").lexically_normal();
}

bool succeeded(const std::error_code& error, const char* verb, const std::string& path)
{
    if (error) {
        logWarning("Cannot %s %s: %s", verb, path, error.message());
    }
    return !error;
}

/// A rename cannot replace a folder that holds something, so the old one steps aside until the new one is in place.
std::error_code replaceFolder(const fs::path& from, const fs::path& to)
{
    // A sibling of `to`, so that both renames stay within one parent folder: "/w/maps" steps aside
    // as "/w/.replaced-maps".
    const fs::path aside = to.parent_path() / (".replaced-" + to.filename().string());
    std::error_code error;
    std::error_code ignored;
    // A full folder left here by an interrupted move would make the next rename fail.
    fs::remove_all(aside, ignored);
    fs::rename(to, aside, error);
    if (error) {
        return error;
    }
    fs::rename(from, to, error);
    if (error) {
        // The old folder goes back to its place. The caller still gets the error of the rename
        // that failed, not that of this step.
        fs::rename(aside, to, ignored);
    } else {
        fs::remove_all(aside, ignored);
    }
    return error;
}

// Lets a short read travel as an ordinary error code, so that `succeeded` logs it like a failure
// of the system.
class CutShort final : public std::error_category {
public:
    const char* name() const noexcept override { return "cut short"; }
    std::string message(int) const override { return "it grew shorter while it was read"; }
};

/// The file's bytes, read straight into the string's storage. A string grows only by writing what it grows by, so it
/// grows a piece at a time just before each piece is read into it: that write stays in the cache, and the memory sees
/// each byte once, as if nothing were written before the read.
std::string readWhole(const RegularFile& file, std::error_code& error)
{
    constexpr std::size_t piece = 64 << 10;
    std::string bytes;
    bytes.reserve(file.size());
    while (bytes.size() < file.size()) {
        const std::size_t done = bytes.size();
        // The last piece is only what remains: 150,000 bytes are read as 65,536, 65,536 and
        // 18,928.
        const std::size_t wanted = std::min<std::uintmax_t>(piece, file.size() - done);
        bytes.resize(done + wanted);
        const std::size_t got = file.read(bytes.data() + done, wanted, error);
        bytes.resize(done + got);
        if (error) {
            return {};
        }
        if (got < wanted) {
            // Cut short by another writer meanwhile: what was read is neither the old file nor the new one.
            static const CutShort cutShort;
            // The number must not be 0, which would mean success. The error code keeps only a
            // pointer to its category, which is why that one is static.
            error = std::error_code(1, cutShort);
            return {};
        }
    }
    return bytes;
}

} // namespace

struct FileSystem::State {
    /// Where a change goes, without a closing slash. The empty path stays empty: it must not mean the whole folder.
    std::string target(std::string_view path) const
    {
        if (path.empty()) {
            return {};
        }
        const std::lock_guard lock(mutex);
        // An absolute path replaces the writable folder in this join. With "/w/" as that folder,
        // "saves/a/../b" gives "/w/saves/b".
        const fs::path whole = (fs::path(writablePath) / path).lexically_normal();
        // "saves/" has become "/w/saves/", which has no file name; its parent path is "/w/saves".
        return whole.has_filename() ? whole : whole.parent_path();
    }

    // Guards the two members below. It is not recursive, and both `target` and `find` (through
    // `searchPaths`) lock it, so neither may be called while it is held.
    mutable std::mutex mutex;
    std::string writablePath = folderPath(".");
    std::vector<std::string> searchPaths;
    WriteQueue queue;
};

FileSystem::FileSystem() : state_(std::make_unique<State>()) {}

// Defined here, where `State` is complete, as the `unique_ptr` needs in order to delete it.
FileSystem::~FileSystem() = default;

std::string FileSystem::writablePath() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->writablePath;
}

void FileSystem::setWritablePath(std::string_view folder)
{
    const std::lock_guard lock(state_->mutex);
    state_->writablePath = folderPath(folder);
}

std::vector<std::string> FileSystem::searchPaths() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->searchPaths;
}

void FileSystem::setSearchPaths(std::vector<std::string> folders)
{
    // Nothing is looked up: a relative folder is taken from the current directory, unlike in
    // `addSearchPath`, and duplicates stay.
    std::ranges::transform(folders, folders.begin(), [](const std::string& folder) { return folderPath(folder); });
    const std::lock_guard lock(state_->mutex);
    state_->searchPaths = std::move(folders);
}

void FileSystem::addSearchPath(std::string_view folder, bool first)
{
    // Done before the lock, which `find` takes too. An absolute folder is accepted without a check
    // that it exists; a relative one that is not found changes nothing.
    const std::string found = folder.starts_with('/') ? std::string(folder) : find(folder);
    if (found.empty()) {
        return;
    }
    const std::string path = folderPath(found);
    const std::lock_guard lock(state_->mutex);
    auto& paths = state_->searchPaths;
    // With paths A and B, adding B as first gives B, A. Adding A without `first` leaves the order
    // as it is.
    if (first) {
        std::erase(paths, path);
        paths.insert(paths.begin(), path);
    } else if (std::ranges::find(paths, path) == paths.end()) {
        paths.push_back(path);
    }
}

void FileSystem::removeSearchPath(std::string_view folder)
{
    // A relative folder must still exist to be found here; one that is gone from the disk can be
    // removed by its absolute path.
    const std::string found = folder.starts_with('/') ? std::string(folder) : find(folder);
    if (!found.empty()) {
        const std::lock_guard lock(state_->mutex);
        std::erase(state_->searchPaths, folderPath(found));
    }
}

std::string FileSystem::find(std::string_view name)
{
    if (name.empty()) {
        return {};
    }
    // An absolute name needs one round, since joining it to "/" gives the name itself.
    // `searchPaths` gives a copy, so the mutex is not held while the disk is asked.
    for (const std::string& folder : name.starts_with('/') ? std::vector<std::string>{"/"} : searchPaths()) {
        std::string path = (fs::path(folder) / name).lexically_normal();
        // Without this, a file whose first write still waits would be missed, and an older one
        // further along the search paths taken instead.
        state_->queue.finishWritesTo(path);
        if (std::error_code ignored; fs::exists(path, ignored)) {
            return path;
        }
    }
    return {};
}

std::string FileSystem::findFromOutside(std::string_view name, std::string_view ownFolder)
{
    // The folder itself is found as any name is: a title that comes with the game lies among the resources.
    if (!ownFolder.empty() && !name.empty() && isPlainName(name)) {
        // "intro" with the folder "titles" is looked for as "titles/intro" first and as "intro"
        // after that.
        if (std::string own = find((fs::path(ownFolder) / name).string()); !own.empty()) {
            return own;
        }
    }
    return isContainedPath(name) ? find(name) : std::string();
}

bool FileSystem::fileExists(std::string_view name)
{
    std::error_code ignored;
    // `find` stops at the first match of either kind, so a folder in an earlier search path hides
    // a file of the same name in a later one.
    return fs::is_regular_file(find(name), ignored);
}

bool FileSystem::directoryExists(std::string_view name)
{
    std::error_code ignored;
    return fs::is_directory(find(name), ignored);
}

std::vector<std::string> FileSystem::listDirectory(std::string_view name)
{
    std::vector<std::string> names;
    std::error_code error;
    // Lists only the first folder that matches, without merging those of other search paths. An
    // error on the way ends the loop and keeps the names read so far.
    for (fs::directory_iterator entry(find(name), error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> FileSystem::readBytes(std::string_view name)
{
    return readBytes(name, largestFile);
}

std::optional<std::string> FileSystem::readBytes(std::string_view name, std::uintmax_t largest)
{
    const std::string path = find(name);
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const RegularFile file = RegularFile::open(path, error);
    // A file of exactly the limit passes. The size is asked for only when opening succeeded.
    if (!error && file.size() > std::min(largest, largestFile)) {
        error = std::make_error_code(std::errc::file_too_large);
    }
    std::string bytes;
    if (!error) {
        bytes = readWhole(file, error);
    }
    if (!succeeded(error, "read", path)) {
        return std::nullopt;
    }
    return bytes;
}

Value FileSystem::readValue(std::string_view name)
{
    // Measured before any of it is read: a larger one would only be refused once it was.
    const std::optional<std::string> bytes = readBytes(name, propertyList::largestText);
    return bytes ? propertyList::parse(*bytes, name) : Value();
}

ValueMap FileSystem::readMap(std::string_view name)
{
    Value value = readValue(name);
    // Null passes without a word: the file is absent, or its fault is logged already.
    if (!value.isNull() && !value.isMap()) {
        logWarning("Cannot read the property list %s: it holds no dictionary", name);
    }
    return std::move(value.editMap());
}

ValueVector FileSystem::readVector(std::string_view name)
{
    Value value = readValue(name);
    if (!value.isNull() && !value.isVector()) {
        logWarning("Cannot read the property list %s: it holds no array", name);
    }
    return std::move(value.editVector());
}

bool FileSystem::writeBytes(std::string_view path, std::string_view bytes)
{
    // An older write still waiting for the same path would otherwise land later and replace these
    // bytes.
    finishQueuedWrites();
    AtomicFile file(state_->target(path));
    return file.append(bytes) && file.commit();
}

bool FileSystem::writeValue(std::string_view path, const Value& value)
{
    const auto xml = propertyList::serializeReadable(value, state_->target(path));
    return xml && writeBytes(path, *xml);
}

std::size_t FileSystem::writeValues(const std::vector<std::pair<std::string, Value>>& files)
{
    std::vector<std::pair<std::string, std::string>> made;
    made.reserve(files.size());
    for (const auto& [path, value] : files) {
        std::optional<std::string> xml = propertyList::serializeReadable(value, state_->target(path));
        // Every value is turned into text before any file is written, so one refused value leaves
        // all files as they were.
        if (!xml) {
            return 0;
        }
        made.emplace_back(path, std::move(*xml));
    }
    return writeFiles(made);
}

std::size_t FileSystem::writeFiles(const std::vector<std::pair<std::string, std::string>>& files,
                                   const std::function<bool()>& keepGoing)
{
    finishQueuedWrites();
    AtomicFiles output;
    for (const auto& [path, bytes] : files) {
        // `keepGoing` is asked before each file and once more before the commit: four times for
        // three files. Until that commit, no file is in place.
        if ((keepGoing && !keepGoing()) || !output.add(state_->target(path), bytes)) {
            return 0;
        }
    }
    return !keepGoing || keepGoing() ? output.commit() : 0;
}

void FileSystem::queueWrite(std::string_view path, Value value, std::function<void(bool)> report)
{
    // The path is resolved now, so a later `setWritablePath` does not redirect a write that waits.
    state_->queue.add(state_->target(path), std::move(value), std::move(report));
}

void FileSystem::queueWrite(std::string_view path, Value value, WriteQueue::Report report)
{
    state_->queue.add(state_->target(path), std::move(value), std::move(report));
}

void FileSystem::finishQueuedWrites()
{
    state_->queue.finish();
}

void FileSystem::finishWritesBeforeExit()
{
    finishQueuedWrites();
    AtomicFiles::holdCommits();
}

bool FileSystem::createDirectory(std::string_view path)
{
    const std::string folder = state_->target(path);
    std::error_code error;
    fs::create_directories(folder, error);
    return succeeded(error, "create", folder);
}

bool FileSystem::move(std::string_view from, std::string_view to)
{
    finishQueuedWrites();
    const fs::path source = state_->target(from);
    const fs::path destination = state_->target(to);
    std::error_code error;
    fs::create_directories(destination.parent_path(), error);
    // Also overwrites the error of the step before: if the parent folder could not be made, this
    // rename fails and its reason is the one logged.
    fs::rename(source, destination, error);
    // A rename replaces a file or an empty folder by itself. For a folder that holds something,
    // systems may give either of these two errors.
    if (error == std::errc::directory_not_empty || error == std::errc::file_exists) {
        error = replaceFolder(source, destination);
    }
    return succeeded(error, "move", source);
}

bool FileSystem::remove(std::string_view path)
{
    // A write still waiting could otherwise bring the file back after its removal.
    finishQueuedWrites();
    const std::string doomed = state_->target(path);
    std::error_code error;
    fs::remove_all(doomed, error);
    return succeeded(error, "remove", doomed);
}

} // namespace obrin
