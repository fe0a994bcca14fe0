/*
 * Plays an action's step frame by frame. The first call starts the playback; each advance then
 * stops at the boundaries inside the frame before playing to its end. An instant action finishes
 * in prepare().
 */
#include "Engine/Actions/ActionRun.h"

#include "Engine/Actions/StepBudget.h"

#include <algorithm>

namespace obrin {

ActionRun::ActionRun(Node& owner, Action action, int tag) : Task(&owner), action_(std::move(action)), tag_(tag) {}

void ActionRun::prepare()
{
    if (playback_)
        return;
    playback_ = action_.step()->start({owner(), *this});
    if (action_.duration() == 0)
        finish();
    else
        playback_->playTo(0);
}

void ActionRun::advance(double seconds)
{
    prepare();
    StepBudget& budget = *StepBudget::getInstance();
    const double goal = std::min(elapsed_ + seconds, action_.duration());
    // Past the frame's budget, the run no longer stops where its parts end, but goes straight to the frame's end.
    while (isActive() && !budget.isSpent()) {
        const double boundary = playback_->nextBoundary();
        // A boundary that is not ahead would keep the loop from moving on.
        if (boundary <= elapsed_ || boundary >= goal - timeTolerance)
            break;
        budget.take();
        elapsed_ = boundary;
        playback_->playTo(elapsed_);
    }
    if (!isActive())
        return;

    budget.take();
    elapsed_ = goal;
    if (elapsed_ + timeTolerance >= action_.duration())
        finish();
    else
        playback_->playTo(elapsed_);
    // Counted last, so that all the stops within a frame see the same number.
    ++framesPlayed_;
}

double ActionRun::secondsUntilDue() const
{
    if (!isActive())
        return never;
    if (!playback_ || !playback_->onlyWaits())
        return 0;
    const double until = std::min(playback_->nextBoundary(), action_.duration());
    return std::max(until - elapsed_, 0.0);
}

void ActionRun::finish()
{
    // This must come before end(), for a timed change ignores progress once the run is inactive.
    playback_->finish();
    end();
}

} // namespace obrin
