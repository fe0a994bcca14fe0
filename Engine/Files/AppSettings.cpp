#include "Engine/Files/AppSettings.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <nlohmann/json.hpp>

namespace obrin {

namespace {

constexpr std::string_view bundledFile = "settings.json";

// A setting is a text, a number or a truth value.
Value toSetting(const nlohmann::json& entry)
{
    if (entry.is_string()) {
        return entry.get<std::string>();
    }
    if (entry.is_boolean()) {
        return entry.get<bool>();
    }
    if (entry.is_number_integer()) {
        return entry.get<std::int64_t>();
    }
    return entry.is_number() ? Value(entry.get<double>()) : Value();
}

} // namespace

void AppSettings::onCreated()
{
    if (FileSystem::getInstance()->fileExists(bundledFile)) {
        overrideFrom(bundledFile);
    }
}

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

bool AppSettings::overrideFrom(std::string_view path)
{
    const std::string text = FileSystem::getInstance()->readBytes(path).value_or("");
    const auto entries = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!entries.is_object()) {
        logWarning("The settings file %s holds no JSON object", path);
        return false;
    }
    for (const auto& [key, entry] : entries.items()) {
        set(key, toSetting(entry));
    }
    return true;
}

std::string appSetting(std::string_view key)
{
    return AppSettings::getInstance()->get(key).asString();
}

} // namespace obrin
