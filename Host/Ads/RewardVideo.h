#pragma once

#include "Host/Bridge.h"

#include <atomic>

namespace obrin::host {

/// The one reward network that always has something to show: the house panel.
class RewardVideo {
public:
    RewardVideo();

private:
    void show();

    std::atomic<bool> isLoaded_ = false;
    Bridge bridge_{"AdmobRewardBridge"};
};

} // namespace obrin::host
