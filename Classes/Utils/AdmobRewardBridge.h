#pragma once

namespace obrin {

class AdmobRewardBridgeDelegate {
public:
    virtual ~AdmobRewardBridgeDelegate() = default;

    virtual void didStart() {}
    virtual void didClose(bool /*rewarded*/) {}
    virtual void didFailReward(int /*code*/) {}
    virtual void didLoadSuccess() {}
};

/// The first network's reward videos, through the host. After each one it loads the next.
class AdmobRewardBridge {
public:
    static void setDelegate(AdmobRewardBridgeDelegate* delegate);
    static void loadingAdmobReward();
    static bool isReady();
    /// False when the host cannot show one; no close follows then.
    static bool show();
};

} // namespace obrin
