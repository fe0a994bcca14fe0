#include "Host/Cloud/RemoteConfig.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Json.h"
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
    // A folder without the file is given the bundled values, unless they are written out larger than the file is
    // read with: every later fetch would fail. The bundled values stand all the same.
    Value seed = folder_.bundled()["RemoteConfig"];
    if (!seed.isNull() && json::serialize(seed).size() > largestAppInformation) {
        logWarning(
            "The bundled remote configuration is not written to the cloud folder: it is too large to read again");
        seed = Value();
    }
    const std::optional<Value> fetched = folder_.read("RemoteConfig.json", seed, largestAppInformation);
    if (!fetched) {
        return false;
    }
    const std::lock_guard lock(mutex_);
    for (const auto& [key, value] : fetched->asMap()) {
        values_.set(key, value);
    }
    return true;
}

} // namespace obrin::host
