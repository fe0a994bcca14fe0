#include "Host/DesktopHost.h"

#include "Engine/Scene/Director.h"
#include "Host/Ads/AbsentAds.h"
#include "Host/Ads/RewardVideo.h"
#include "Host/Cloud/Analytics.h"
#include "Host/Cloud/CloudFolder.h"
#include "Host/Cloud/Database.h"
#include "Host/Cloud/Documents.h"
#include "Host/Cloud/RemoteConfig.h"
#include "Host/Cloud/Storage.h"
#include "Host/System/Boxing.h"
#include "Host/System/DesktopServices.h"
#include "Host/System/Notifications.h"
#include "Host/System/SystemAlerts.h"

#include <cstdlib>

namespace obrin::host {

std::string userDataHome()
{
    // The desktop's convention ignores a relative path here.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share" : "";
}

struct DesktopHost::Services {
    CloudFolder folder;
    Database database{folder};
    Documents documents{folder};
    RemoteConfig remoteConfig{folder};
    Storage storage;
    Analytics analytics;
    AbsentAds absentAds;
    RewardVideo rewardVideo;
    Boxing boxing;
    DesktopServices desktop;
    Notifications notifications;
    SystemAlerts alerts;
};

DesktopHost::DesktopHost() : services_(std::make_unique<Services>())
{
    // Made here, on the main thread, before another thread has an answer to hand it.
    Director::getInstance();
}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::hasPendingWork() const
{
    // In this order: a download hands its answer to the director before it counts as over.
    return services_->storage.isBusy() || Director::getInstance()->hasPendingWork();
}

void DesktopHost::finishPendingWork()
{
    while (hasPendingWork()) {
        services_->storage.finishTransfers();
        Director::getInstance()->finishPendingWork();
    }
}

void DesktopHost::onShutdown()
{
    services_->storage.cancelTransfers();
    services_->database.disconnect();
}

} // namespace obrin::host
