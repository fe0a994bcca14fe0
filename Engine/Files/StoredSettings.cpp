#include "Engine/Files/StoredSettings.h"

#include "Engine/Files/FileSystem.h"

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

void StoredSettings::set(std::string_view key, Value value)
{
    const std::lock_guard lock(mutex_);
    if (values_[key] != value) {
        values_.set(key, std::move(value));
        FileSystem::getInstance()->queueWrite(settingsPath(), values_);
    }
}

void StoredSettings::erase(std::string_view key)
{
    set(key, Value());
}

} // namespace obrin
