#include "Host/Journal.h"

#include "Engine/Files/FileSystem.h"

namespace obrin::host {

Journal::Journal(std::string_view fileName)
    : path_(FileSystem::getInstance()->writablePath().append("Host/").append(fileName))
{
}

void Journal::edit(const std::function<void(ValueMap& contents)>& change)
{
    const std::lock_guard lock(mutex_);
    if (contents_.isNull()) {
        contents_ = FileSystem::getInstance()->readMap(path_);
    }
    change(contents_.editMap());
    FileSystem::getInstance()->queueWrite(path_, contents_);
}

} // namespace obrin::host
