#pragma once

#include "Engine/Actions/Step.h"
#include "Engine/Scene/Task.h"

namespace obrin {

/// One action being run by one node.
class ActionRun final : public Task {
public:
    ActionRun(Node& owner, Action action, int tag);

    int tag() const { return tag_; }
    /// How many frames it has been advanced by.
    long long framesPlayed() const { return framesPlayed_; }
    void collectBindings(Bindings& bindings) const { action_.step()->collectBindings(bindings); }

    void prepare() override;
    void advance(double seconds) override;
    /// 0 while it changes what is seen; while it only waits, until the end of the wait.
    double secondsUntilDue() const override;

private:
    void finish();

    Action action_;
    std::unique_ptr<Playback> playback_;
    int tag_;
    double elapsed_ = 0;
    long long framesPlayed_ = 0;
};

} // namespace obrin
