#include "Host/Journal.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"

namespace obrin::host {

Journal::Journal(std::string_view fileName)
    : path_(FileSystem::getInstance()->writablePath().append("Host/").append(fileName))
{
}

void Journal::edit(const std::function<void(ValueMap& contents)>& change)
{
    const std::lock_guard lock(mutex_);
    load();
    Value changed = contents_;
    change(changed.editMap());
    if (!propertyList::isReadable(propertyList::measure(changed))) {
        logWarning("%s is left as it was: it would be too large to read again", path_);
        return;
    }
    contents_ = std::move(changed);
    save();
}

void Journal::append(std::string_view key, Value entry, std::size_t mostEntries)
{
    const std::lock_guard lock(mutex_);
    load();
    ValueMap& contents = contents_.editMap();
    ValueVector list = std::move(contents.edit(key).editVector());
    list.push_back(std::move(entry));
    contents.set(key, ValueVector());

    // Beside the rest of the journal, the latest entries that fit within what it is read with. The list's own tags
    // change once it holds an entry, so the newest is measured with the whole, and each older one by what it adds.
    constexpr int listDepth = 1;
    propertyList::Measure kept;
    const std::size_t newest = list.size();
    std::size_t first = newest;
    while (first > 0 && newest - first < mostEntries) {
        propertyList::Measure withIt = kept;
        if (first == newest) {
            contents.set(key, ValueVector{list.back()});
            withIt = propertyList::measure(contents_);
        } else {
            withIt += propertyList::measureEntry(list[first - 1], listDepth);
        }
        if (!propertyList::isReadable(withIt)) {
            logWarning("%s holds only its latest %d entries under %s, as many as it may hold", path_, newest - first,
                       key);
            break;
        }
        kept = withIt;
        --first;
    }
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first));
    contents.set(key, std::move(list));
    save();
}

void Journal::load()
{
    if (contents_.isNull()) {
        contents_ = FileSystem::getInstance()->readMap(path_);
    }
}

void Journal::save()
{
    FileSystem::getInstance()->queueWrite(path_, contents_);
}

} // namespace obrin::host
