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
    files_.push_back({std::move(path), std::move(contents)});
}

bool FileBatch::writeAll() const
{
    FileSystem* disk = FileSystem::getInstance();
    disk->finishQueuedWrites();
    FormerBytes former;
    for (const File& file : files_) {
        auto bytes = disk->fileExists(file.path) ? disk->readBytes(file.path) : std::nullopt;
        if (!disk->writeValue(file.path, file.contents)) {
            putBack(former);
            return false;
        }
        former.try_emplace(file.path, std::move(bytes));
    }
    return true;
}

} // namespace obrin
