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
    /// For a change by an amount: changes the target as that many plays of it in a row would.
    using Leap = std::function<void(Node& target, double rounds)>;

    /// Without a leap, the change sets its trait outright.
    Change(double seconds, Begin begin, Trait trait = Trait::Other, Leap leap = nullptr)
        : Step(seconds), begin_(std::move(begin)), leap_(std::move(leap)), trait_(trait)
    {
    }

    std::unique_ptr<Playback> start(StepContext context) const override;
    void collectSettled(const Node* target, Settled& settled) const override;
    void leap(Node* target, double rounds, const Settled& settled) const override;

private:
    Begin begin_;
    Leap leap_;
    Trait trait_;
};

inline Action change(double seconds, Change::Begin begin, Trait trait = Trait::Other, Change::Leap leap = nullptr)
{
    return makeAction<Change>(seconds, std::move(begin), trait, std::move(leap));
}

} // namespace obrin
