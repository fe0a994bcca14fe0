/*
 * Keeps the settings in one map behind a mutex, filled from the bundled file when the singleton is
 * set up and changed later by single entries or by further files. Files are read and parsed
 * without the lock, which is taken only to touch the map.
 */
#include "Engine/Files/AppSettings.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"

namespace obrin {

namespace {

constexpr std::string_view bundledFile = "settings.json";

} // namespace

void AppSettings::onCreated()
{
    // The bundled file is optional; asking first avoids the warning that `overrideFrom` would log.
    if (FileSystem::getInstance()->fileExists(bundledFile)) {
        overrideFrom(bundledFile);
    }
}

// Returns a copy, since a reference into the map could be changed by another thread once the lock
// is released.
Value AppSettings::get(std::string_view key) const
{
    const std::scoped_lock lock(mutex_);
    return values_[key];
}

void AppSettings::set(std::string_view key, Value value)
{
    const std::scoped_lock lock(mutex_);
    values_.set(key, std::move(value));
}

bool AppSettings::overrideFrom(std::string_view path, LogLevel failure)
{
    FileSystem* files = FileSystem::getInstance();
    // A missing file would otherwise read as an empty text, and be called no JSON.
    if (!files->fileExists(path)) {
        logList(failure, "Cannot read the settings file %s: there is no file of that name", {FormatArgument(path)});
        return false;
    }
    const std::optional<std::string> text = files->readBytes(path);
    if (!text) {
        logList(failure, "Cannot read the settings file %s", {FormatArgument(path)});
        return false;
    }
    // The parser is handed `failure` as well, so no second message follows here.
    const std::optional<Value> entries = json::parse(*text, path, mostValuesOfAFile, failure);
    if (!entries) {
        return false;
    }
    if (!entries->isMap()) {
        logList(failure, "The settings file %s holds no JSON object", {FormatArgument(path)});
        return false;
    }
    // Reached only after every check, so a failed file changes nothing. `set` locks for each
    // entry, and holding the mutex around this loop would deadlock; other threads may thus see a
    // file half applied. A nested object replaces the old one whole.
    for (const auto& [key, entry] : entries->asMap()) {
        set(key, entry);
    }
    return true;
}

std::string appSetting(std::string_view key)
{
    return AppSettings::getInstance()->get(key).asString();
}

} // namespace obrin
