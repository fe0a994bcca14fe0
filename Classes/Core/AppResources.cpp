/*
 * Looks lists up by file name under a lock that also covers the reading, so simultaneous first
 * requests cause one read.
 */
#include "Classes/Core/AppResources.h"

#include "Engine/Files/FileSystem.h"

namespace obrin {

const Value& AppResources::propertyList(std::string_view file)
{
    FileSystem* files = FileSystem::getInstance();
    const std::scoped_lock lock(mutex_);
    auto list = lists_.find(file);
    if (list == lists_.end())
        list = lists_.emplace(file, files->readValue(file)).first;
    // The reference stays valid after the lock is released, because adding to a map doesn't move
    // its other entries.
    return list->second;
}

} // namespace obrin
