#include "Classes/Catalogue/FileBatch.h"

#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"

#include <ranges>
#include <set>

namespace obrin {

namespace {

/// What the usual file systems give a file or a folder at the least, and round its size up to.
constexpr std::uint64_t blockBytes = 4096;

// Nothing for a file that did not exist.
using FormerBytes = std::map<std::string, std::optional<std::string>>;

void putBack(const FormerBytes& former)
{
    FileSystem* disk = FileSystem::getInstance();
    for (const auto& [path, bytes] : former) {
        if (bytes) {
            disk->writeBytes(path, *bytes);
        } else {
            disk->remove(path);
        }
    }
}

std::string folderOf(std::string_view path)
{
    return std::string(path.substr(0, path.find_last_of('/') + 1));
}

std::uint64_t blocksOf(std::uint64_t bytes)
{
    return (bytes + blockBytes - 1) / blockBytes;
}

} // namespace

bool FileBatch::add(std::string path, const Value& contents)
{
    if (use_ == Use::Measuring) {
        return propertyList::isReadable(propertyList::measure(contents));
    }
    std::optional<std::string> bytes = propertyList::serializeReadable(contents, path);
    if (bytes) {
        files_.emplace_back(std::move(path), std::move(*bytes));
    }
    return bytes.has_value();
}

std::uint64_t FileBatch::bytesOnDisk() const
{
    std::uint64_t blocks = newFolders().size();
    for (const auto& [path, bytes] : files_) {
        blocks += std::max<std::uint64_t>(blocksOf(bytes.size()), 1);
    }
    return blocks * blockBytes;
}

std::vector<std::string> FileBatch::newFolders() const
{
    FileSystem* disk = FileSystem::getInstance();
    std::set<std::string> present;
    std::set<std::string> missing;
    for (const auto& [path, bytes] : files_) {
        // Up from the file's own folder, until one is known or found to be there.
        for (std::string folder = folderOf(path); folder.size() > 1;
             folder = folderOf(folder.substr(0, folder.size() - 1))) {
            if (present.contains(folder) || missing.contains(folder)) {
                break;
            }
            if (disk->directoryExists(folder)) {
                present.insert(folder);
                break;
            }
            missing.insert(folder);
        }
    }
    // An outer folder's path is a prefix of those inside it, and so sorts before them.
    return {missing.begin(), missing.end()};
}

bool FileBatch::writeAll(const std::function<bool()>& keepGoing) const
{
    FileSystem* disk = FileSystem::getInstance();
    disk->finishQueuedWrites();
    const std::vector<std::string> folders = newFolders();
    FormerBytes former;
    for (const auto& [path, contents] : files_) {
        former.try_emplace(path, disk->fileExists(path) ? disk->readBytes(path) : std::nullopt);
    }
    const std::size_t written = disk->writeFiles(files_, keepGoing);
    if (written == files_.size()) {
        return true;
    }
    // Those in place go back to what they were; a file added twice went back with its first.
    FormerBytes replaced;
    for (std::size_t file = 0; file < written; ++file) {
        replaced.insert(*former.find(files_[file].first));
    }
    putBack(replaced);
    // The folders made for them go too, inner ones first.
    for (const std::string& folder : std::views::reverse(folders)) {
        disk->remove(folder);
    }
    return false;
}

} // namespace obrin
