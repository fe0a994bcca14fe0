/*
 * Keeps the settings as one map in memory, which the constructor fills from the file and the other
 * methods share under a mutex. Every change goes through `set`, which tries it on the map, undoes
 * it when the whole would be too large, and otherwise queues a write of the entire map.
 */
#include "Engine/Files/StoredSettings.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"

namespace obrin {

namespace {

std::string settingsPath()
{
    return FileSystem::getInstance()->writablePath() + "storedSettings.plist";
}

} // namespace

StoredSettings::StoredSettings() : values_(FileSystem::getInstance()->readMap(settingsPath())) {}

Value StoredSettings::get(std::string_view key, const Value& fallback) const
{
    const std::lock_guard lock(mutex_);
    return values_.has(key) ? values_[key] : fallback;
}

bool StoredSettings::set(std::string_view key, Value value)
{
    const std::lock_guard lock(mutex_);
    // An equal value counts as kept and costs no write.
    if (values_[key] == value) {
        return true;
    }
    Value former = values_[key];
    values_.set(key, std::move(value));
    if (!propertyList::isReadable(propertyList::measure(values_))) {
        logWarning("The stored setting %s is not kept: the settings would be too large to read again", key);
        values_.set(key, std::move(former));
        return false;
    }
    // Queued while the lock is held, so that writes are asked for in the order of the changes.
    FileSystem::getInstance()->queueWrite(settingsPath(), values_);
    return true;
}

void StoredSettings::erase(std::string_view key)
{
    set(key, Value());
}

} // namespace obrin
