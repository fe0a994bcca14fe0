#pragma once

#include "Host/Bridge.h"
#include "Host/Journal.h"

namespace obrin::host {

/// Records the notification channels, the scheduled notifications and the topics in the data folder.
class Notifications {
public:
    Notifications();

private:
    void createChannels(const Texts& ids, const Texts& names, const Texts& descriptions);
    void cancel(int firstId, int lastId);
    void subscribe(const Texts& topics);

    Journal journal_{"notifications.plist"};
    Bridge bridge_{"NotificationBridge"};
};

} // namespace obrin::host
