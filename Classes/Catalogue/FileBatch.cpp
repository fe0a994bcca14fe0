#include "Classes/Catalogue/FileBatch.h"

#include "Engine/Files/FileSystem.h"

namespace obrin {

namespace {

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

} // namespace

void FileBatch::add(std::string path, Value contents)
{
    files_.emplace_back(std::move(path), std::move(contents));
}

bool FileBatch::writeAll() const
{
    FileSystem* disk = FileSystem::getInstance();
    disk->finishQueuedWrites();
    FormerBytes former;
    for (const auto& [path, contents] : files_) {
        former.try_emplace(path, disk->fileExists(path) ? disk->readBytes(path) : std::nullopt);
    }
    const std::size_t written = disk->writeValues(files_);
    if (written == files_.size()) {
        return true;
    }
    // Those in place go back to what they were; a file added twice went back with its first.
    FormerBytes replaced;
    for (std::size_t file = 0; file < written; ++file) {
        replaced.insert(*former.find(files_[file].first));
    }
    putBack(replaced);
    return false;
}

} // namespace obrin
