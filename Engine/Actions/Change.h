#pragma once

#include "Engine/Actions/Step.h"

#include <functional>

namespace obrin {

/// A step that changes its target over time, and does nothing but take that time when there is no target.
class Change final : public Step {
public:
    /// Gets the progress: 0 at the start and exactly 1 at the end.
    using Apply = std::function<void(double progress)>;
    /// Reads the start values from the target, each time the step starts.
    using Begin = std::function<Apply(Node& target)>;

    Change(double seconds, Begin begin) : Step(seconds), begin_(std::move(begin)) {}

    std::unique_ptr<Playback> start(StepContext context) const override;

private:
    Begin begin_;
};

inline Action change(double seconds, Change::Begin begin)
{
    return makeAction<Change>(seconds, std::move(begin));
}

} // namespace obrin
