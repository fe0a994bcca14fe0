#include "Host/Cloud/RemoteConfig.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Host/Cloud/CloudFolder.h"

namespace obrin::host {

RemoteConfig::RemoteConfig(const CloudFolder& folder)
    : folder_(folder), values_(folder.bundled()["RemoteConfig"].asMap())
{
    // Its flag only lifts a limit on how often a debug build may fetch, and a folder has none.
    bridge_.accept<bool>("initRemoteConfig");
    bridge_.offer("fetchAndActivate", [this] {
        Director::getInstance()->runInBackground([this] { bridge_.answer("completeFetchAndActivate", fetch()); });
    });
    bridge_.offer("fetchRemoteConfig", [this](const Text& key) {
        const std::lock_guard lock(mutex_);
        return values_[key].asInt();
    });
}

bool RemoteConfig::fetch()
{
    const std::optional<Value> fetched =
        folder_.read("RemoteConfig.json", folder_.bundled()["RemoteConfig"], CloudFolder::Kind::AppInformation);
    // What cannot be used leaves the values in use as they were.
    if (!fetched) {
        return false;
    }
    if (!fetched->isNull() && !fetched->isMap()) {
        logWarning("Cannot use the cloud's RemoteConfig.json: it holds no map");
        return false;
    }
    const std::lock_guard lock(mutex_);
    for (const auto& [key, value] : fetched->asMap()) {
        values_.set(key, value);
    }
    return true;
}

} // namespace obrin::host
