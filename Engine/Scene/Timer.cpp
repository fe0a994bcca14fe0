#include "Engine/Scene/Timer.h"

#include "Engine/Actions/Step.h"

#include <algorithm>
#include <utility>

namespace obrin {

Timer::Timer(Node& owner, std::string_view name, double interval, std::function<void(double seconds)> tick)
    : Task(&owner), name_(name), tick_(std::move(tick)), interval_(std::max(0.0, interval)), untilDue_(interval_)
{
}

void Timer::advance(double seconds)
{
    sinceLastCall_ += seconds;
    untilDue_ -= seconds;
    if (untilDue_ > timeTolerance)
        return;

    // Keeps the beat, but does not make up for the beats that a long frame has missed.
    untilDue_ += interval_;
    if (untilDue_ <= timeTolerance)
        untilDue_ = interval_;
    tick_(std::exchange(sinceLastCall_, 0));
}

} // namespace obrin
