#pragma once

#include "Host/Overlay/Panel.h"

namespace obrin {
class DrawNode;
class Label;
} // namespace obrin

namespace obrin::host {

/// What plays in place of a reward video: a short countdown. Closing it before the end forgoes the reward.
class RewardPanel : public Panel {
public:
    static constexpr double countdownSeconds = 5;
    static constexpr std::string_view nodeName = "rewardPanel";
    static constexpr std::string_view closeButtonName = "rewardPanelClose";

    explicit RewardPanel(std::function<void(bool rewarded)> closed);

private:
    void addCloseCross();
    void countDown(double seconds);
    void drawDial();
    void showReward();

    std::function<void(bool rewarded)> closed_;
    double secondsLeft_ = countdownSeconds;
    Handle<DrawNode> dial_;
    Handle<Label> number_;
    Handle<Label> message_;
};

} // namespace obrin::host
