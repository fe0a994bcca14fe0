/*
 * Builds actions out of other actions. The functions at the end leave out default actions, work
 * out the total duration and choose a step type; starting that step makes a playback that turns
 * its own time into times for its parts. Sequences and repeats share one playback, which counts
 * its plays with a single running index. Playbacks may refer into their steps, so a step must
 * outlive what it has started. Once the step budget is spent, a repeat may leap over whole rounds
 * instead of playing them.
 */
#include "Engine/Actions/ActionRun.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Actions/StepBudget.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace obrin::act {
namespace {

// Large enough for an endless repeat to share the code of the counted ones.
constexpr long long endlessCount = std::numeric_limits<long long>::max();

bool hasReached(double seconds, double moment)
{
    // An easing that swings back below zero has still passed the start.
    return std::max(seconds, 0.0) + timeTolerance >= moment;
}

/// A step made of others.
class Composite : public Step {
public:
    // Each part must hold a step, because the loops below use it unchecked.
    Composite(double seconds, ActionList parts) : Step(seconds), parts_(std::move(parts)) {}

    const ActionList& parts() const { return parts_; }

    void collectBindings(Bindings& bindings) const override
    {
        for (const Action& part : parts_)
            part.step()->collectBindings(bindings);
    }

    void collectSettled(const Node* target, Settled& settled) const override
    {
        for (const Action& part : parts_)
            part.step()->collectSettled(target, settled);
    }

    void leap(Node* target, double rounds, const Settled& settled) const override
    {
        for (const Action& part : parts_)
            part.step()->leap(target, rounds, settled);
    }

private:
    ActionList parts_;
};

/// Plays `count` steps one after the other, starting over when the list runs out.
class SeriesPlayback final : public Playback {
public:
    SeriesPlayback(const ActionList& parts, long long count, StepContext context)
        : parts_(parts), count_(count), lastTimed_(count - 1), context_(context)
    {
        // Instant parts at the end are not counted: for a move, a wait and a call, count is 3 and
        // one part is passed over, so lastTimed_ is 1, the wait.
        const auto timed = std::find_if(parts.rbegin(), parts.rend(), [](auto& part) { return part.duration() > 0; });
        lastTimed_ -= timed - parts.rbegin();
    }

    void playTo(double seconds) override
    {
        reached_ = seconds;
        // The last timed step stays open until the very end, so that an easing can overshoot with it.
        while (index_ < lastTimed_ && hasReached(seconds, startedAt_ + step().duration())) {
            if (!finishStep())
                return;
        }
        // Left over time goes to the next step: with steps of 0.3 and 1 seconds, playing to 0.5
        // finishes the first and plays the second to 0.2.
        if (startStep())
            current_->playTo(seconds - startedAt_);
    }

    void finish() override
    {
        // Tells skipRounds() that time is no limit, so that all the remaining rounds count as
        // passed.
        reached_ = never;
        while (index_ < count_ && finishStep()) {
        }
    }

    double nextBoundary() const override
    {
        const double within = current_ ? current_->nextBoundary() : never;
        // Boundaries of the current step count from its own start, so startedAt_ is added. The end
        // of the last timed step is not reported, as that step is closed by finish().
        return startedAt_ + (index_ < lastTimed_ ? std::min(within, step().duration()) : within);
    }

    bool onlyWaits() const override { return current_ && current_->onlyWaits(); }

private:
    // The index runs on across rounds; the remainder finds the part. For a repeat it is always 0.
    std::size_t place() const { return static_cast<std::size_t>(index_) % parts_.size(); }
    const Step& step() const { return *parts_[place()].step(); }

    bool startStep()
    {
        if (current_)
            return true;
        // Once the run is stopped, only the instant steps that follow in the same round still have their turn.
        const bool opensRound = index_ > 0 && place() == 0;
        // In a repeat each play after the first opens a round, so a stopped repeat starts nothing
        // more, not even an instant step.
        if (!context_.run.isActive() && (step().duration() > 0 || opensRound))
            return false;
        current_ = step().start(context_);
        return true;
    }

    bool finishStep()
    {
        // A step that the time passes over completely is still started, so that finishing it
        // leaves its end state and makes its calls.
        if (!startStep())
            return false;
        current_->finish();
        current_.reset();
        startedAt_ += step().duration();
        ++index_;
        if (repeats() && index_ < count_) {
            StepBudget& budget = *StepBudget::getInstance();
            budget.take();
            if (budget.isSpent() && context_.run.isActive())
                skipRounds(budget);
        }
        return true;
    }

    // A sequence is played through once and has no rounds to leave out.
    bool repeats() const { return parts_.size() == 1 && count_ > 1; }

    /// Leaves out the whole rounds that the time reached passes, but the last of them and the last of all, which are
    /// played: the state shown is the one they leave.
    void skipRounds(StepBudget& budget)
    {
        // Keeps the conversion to a whole number in range when the time reached is infinite.
        constexpr double mostAtOnce = 1e18;
        const double round = step().duration();
        // An instant round cannot be divided into the time, so instant rounds are left out only
        // when finish() is playing.
        const double whole =
            round > 0 ? std::floor((reached_ - startedAt_ + timeTolerance) / round) : (reached_ == never ? never : 0);
        // With rounds of 0.5 seconds, index_ 4 of 100, startedAt_ 2 and reached_ 10, whole is 16
        // and 15 are skipped. That leaves index_ at 19 and startedAt_ at 9.5, with one round to
        // play.
        const double skipped = std::min({whole - 1, static_cast<double>(count_ - 1 - index_), mostAtOnce});
        // Written this way round, the test also turns away a result that is not a number.
        if (!(skipped >= 1))
            return;

        const auto rounds = static_cast<long long>(skipped);
        // Collected once per playback, since each round sets the same traits. Where a round sets a
        // position outright, its moves by an amount must not add up over the skipped rounds.
        if (!settled_) {
            settled_.emplace();
            step().collectSettled(context_.target, *settled_);
        }
        step().leap(context_.target, static_cast<double>(rounds), *settled_);
        index_ += rounds;
        startedAt_ += round * static_cast<double>(rounds);
        budget.noteSkipped(rounds);
    }

    const ActionList& parts_;
    long long count_;
    long long lastTimed_;
    StepContext context_;
    std::unique_ptr<Playback> current_;
    long long index_ = 0;
    double startedAt_ = 0;
    /// The latest time it was played to.
    double reached_ = 0;
    std::optional<Settled> settled_;
};

class Series final : public Composite {
public:
    Series(double seconds, ActionList parts, long long count) : Composite(seconds, std::move(parts)), count_(count) {}

    std::unique_ptr<Playback> start(StepContext context) const override
    {
        return std::make_unique<SeriesPlayback>(parts(), count_, context);
    }

    // Turns rounds of the whole into plays of each part: a sequence of 3 parts has count 3 and
    // passes the rounds on unchanged, while 5 rounds of a repeat of 4 become 20.
    void leap(Node* target, double rounds, const Settled& settled) const override
    {
        // Only a repeat with an end can be a part of a round.
        if (!isEndless(count_))
            Composite::leap(target, rounds * static_cast<double>(count_) / static_cast<double>(parts().size()),
                            settled);
    }

private:
    long long count_;
};

// A run may play to several moments within one frame. Comparing frame numbers keeps it to one
// round per frame, and the initial -1 lets the very first call through.
class EveryFramePlayback final : public Playback {
public:
    EveryFramePlayback(const Step& round, StepContext context) : round_(round), context_(context) {}

    void playTo(double) override
    {
        if (!context_.run.isActive() || lastFrame_ == context_.run.framesPlayed())
            return;
        lastFrame_ = context_.run.framesPlayed();
        // A new playback for each round reads the start values afresh.
        round_.start(context_)->finish();
    }

    void finish() override {}

private:
    const Step& round_;
    StepContext context_;
    long long lastFrame_ = -1;
};

/// The endless repeat of something that takes no time.
class EveryFrame final : public Composite {
public:
    explicit EveryFrame(Action round) : Composite(never, {std::move(round)}) {}

    std::unique_ptr<Playback> start(StepContext context) const override
    {
        return std::make_unique<EveryFramePlayback>(*parts().front().step(), context);
    }

    void leap(Node*, double, const Settled&) const override {}
};

class GroupPlayback final : public Playback {
public:
    GroupPlayback(const Composite& group, StepContext context)
    {
        members_.reserve(group.parts().size());
        for (const Action& part : group.parts()) {
            // In a group of 1 and 3 seconds the first part ends at 1, but the second gets no end
            // of its own. It stays open until the group finishes, so an easing can overshoot with
            // it.
            const bool endsEarly = part.duration() + timeTolerance < group.duration();
            members_.push_back({part.step()->start(context), endsEarly ? part.duration() : never});
        }
    }

    void playTo(double seconds) override
    {
        for (Member& member : members_) {
            if (hasReached(seconds, member.endsAt))
                member.finish();
            else
                member.playback->playTo(seconds);
        }
        // Finished members have no playback left and must go before the next call, which uses it
        // unchecked.
        std::erase_if(members_, [](const Member& member) { return !member.playback; });
    }

    void finish() override
    {
        for (Member& member : members_)
            member.finish();
    }

    double nextBoundary() const override
    {
        double boundary = never;
        for (const Member& member : members_)
            boundary = std::min({boundary, member.endsAt, member.playback->nextBoundary()});
        return boundary;
    }

    bool onlyWaits() const override
    {
        return std::ranges::all_of(members_, [](const Member& member) { return member.playback->onlyWaits(); });
    }

private:
    struct Member {
        std::unique_ptr<Playback> playback;
        /// Never for the longest, which end with the group.
        double endsAt;

        void finish()
        {
            playback->finish();
            playback.reset();
        }
    };

    std::vector<Member> members_;
};

class Group final : public Composite {
public:
    using Composite::Composite;

    std::unique_ptr<Playback> start(StepContext context) const override
    {
        return std::make_unique<GroupPlayback>(*this, context);
    }
};

// Replaces the target but keeps the run, so stopping and frame counts still follow the node that
// runs the action. The target passed in from outside is ignored throughout, also when rounds are
// skipped, so settled traits are noted for the node that really changes.
class Bound final : public Composite {
public:
    Bound(Node* target, const Action& action) : Composite(action.duration(), {action}), target_(target) {}

    std::unique_ptr<Playback> start(StepContext context) const override
    {
        return parts().front().step()->start({target_, context.run});
    }

    void collectBindings(Bindings& bindings) const override
    {
        // With a null target there is no node to list the binding under, but bindings further
        // inside are still collected.
        if (target_)
            bindings[target_].insert(this);
        Composite::collectBindings(bindings);
    }

    void collectSettled(const Node*, Settled& settled) const override { Composite::collectSettled(target_, settled); }
    void leap(Node*, double rounds, const Settled& settled) const override
    {
        Composite::leap(target_, rounds, settled);
    }

private:
    Handle<Node> target_;
};

void dropDefaults(ActionList& actions)
{
    std::erase_if(actions, [](const Action& action) { return !action; });
}

} // namespace

Action sequence(ActionList actions)
{
    dropDefaults(actions);
    // A wait of no time rather than a default action, so that the result has a step.
    if (actions.empty())
        return wait(0);
    double seconds = 0;
    for (const Action& action : actions)
        seconds += action.duration();
    // Taken before the call, because the list may be moved from before the other arguments are
    // evaluated.
    const auto count = std::ssize(actions);
    return makeAction<Series>(seconds, std::move(actions), count);
}

Action group(ActionList actions)
{
    dropDefaults(actions);
    double seconds = 0;
    for (const Action& action : actions)
        seconds = std::max(seconds, action.duration());
    return makeAction<Group>(seconds, std::move(actions));
}

Action repeat(Action action, long long count)
{
    if (isEndless(count))
        return forever(std::move(action));
    if (!action || count == 0)
        return wait(0);
    const double seconds = action.duration() * static_cast<double>(count);
    return makeAction<Series>(seconds, ActionList{std::move(action)}, count);
}

Action forever(Action action)
{
    if (!action)
        return wait(never);
    // Rounds without length would never carry a series forward in time, so they are tied to frames
    // instead.
    if (action.duration() == 0)
        return makeAction<EveryFrame>(std::move(action));
    return makeAction<Series>(never, ActionList{std::move(action)}, endlessCount);
}

Action on(Node* target, const Action& action)
{
    return action ? makeAction<Bound>(target, action) : wait(0);
}

} // namespace obrin::act
