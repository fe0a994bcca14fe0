#pragma once

#include "Engine/Scene/Task.h"

#include <functional>
#include <string>

namespace obrin {

/// Calls a function at an interval, at most once a frame.
class Timer final : public Task {
public:
    Timer(Node& owner, std::string_view name, double interval, std::function<void(double seconds)> tick);

    const std::string& name() const { return name_; }

    void advance(double seconds) override;
    double secondsUntilDue() const override { return untilDue_; }

private:
    std::string name_;
    std::function<void(double)> tick_;
    double interval_;
    double untilDue_;
    double sinceLastCall_ = 0;
};

} // namespace obrin
