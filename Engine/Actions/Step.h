#pragma once

#include "Engine/Actions/Action.h"

#include <limits>
#include <map>
#include <set>
#include <utility>

namespace obrin {

class ActionRun;
class Node;
class Step;

inline constexpr double never = std::numeric_limits<double>::infinity();

/// Times closer than this are the same moment, so that 42 frames of 1/60 s do reach a step at 0.7 s.
inline constexpr double timeTolerance = 1e-6;

/// Where a step is played: the node it acts on, which may be null, and the run it is part of.
struct StepContext {
    Node* target;
    const ActionRun& run;
};

/// The state of one playing of a step. Whoever holds it knows the step's duration and decides when it is over.
class Playback {
public:
    virtual ~Playback() = default;

    /// Shows the step as it is at this time, which an easing may take a little beyond either end.
    /// A step of no length is only ever finished.
    virtual void playTo(double seconds) = 0;
    virtual void finish() = 0;
    /// The next time before its end at which one of its parts ends. A long frame stops at each, to keep their order.
    virtual double nextBoundary() const { return never; }
    /// Whether, from where it was last played until its next boundary or its end, it changes nothing that can be seen:
    /// it waits, or changes only nodes that are not shown. Nothing of it is due before then.
    virtual bool onlyWaits() const { return false; }
};

/// For each node, the steps that keep it alive as their target.
using Bindings = std::map<Node*, std::set<const Step*>>;

/// What a step changes on a node: the first four are the ones that steps also change by an amount. Only a change of its
/// opacity, or one that may change anything, can show a node that its own transparency hides.
enum class Trait { Position, Rotation, Scale, Skew, Opacity, Color, Other };

/// The traits that a round of a repeat sets outright, node by node: whatever they were before, each round ends them
/// alike, so that rounds skipped in a row leave them where the round after them puts them anyway.
using Settled = std::set<std::pair<const Node*, Trait>>;

/// The immutable description behind an Action.
class Step {
public:
    explicit Step(double seconds) : duration_(seconds > timeTolerance ? seconds : 0) {}
    virtual ~Step() = default;

    double duration() const { return duration_; }
    /// The playback refers to the step, and must not outlive it.
    virtual std::unique_ptr<Playback> start(StepContext context) const = 0;
    virtual void collectBindings(Bindings&) const {}

    /// Notes what playing the step on the target sets outright.
    virtual void collectSettled(const Node* /*target*/, Settled&) const {}
    /// Does to the target what `rounds` more plays of it in a row would add to it, without taking their time: moves by
    /// an amount move on, and what the round sets outright stays. No call is made and no sound is played.
    virtual void leap(Node* /*target*/, double /*rounds*/, const Settled&) const {}

private:
    double duration_;
};

template <class T, class... Arguments>
Action makeAction(Arguments&&... arguments)
{
    return Action(std::make_shared<const T>(std::forward<Arguments>(arguments)...));
}

/// Negative counts, and the largest unsigned one, stand for "without end".
constexpr bool isEndless(long long count)
{
    return count < 0 || count >= std::numeric_limits<unsigned>::max();
}

} // namespace obrin
