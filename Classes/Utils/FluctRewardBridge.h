#pragma once

namespace obrin {

class FluctRewardBridgeDelegate {
public:
    virtual ~FluctRewardBridgeDelegate() = default;

    virtual void didStartFluctReward() {}
    virtual void didCloseFluctReward(bool /*rewarded*/) {}
};

/// The second network's reward videos, through the host. After each one it loads the next.
class FluctRewardBridge {
public:
    static void setDelegate(FluctRewardBridgeDelegate* delegate);
    static void loadReward();
    static bool isReady();
    /// False when the host cannot show one; no close follows then.
    static bool show();
};

} // namespace obrin
