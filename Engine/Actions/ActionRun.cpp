#include "Engine/Actions/ActionRun.h"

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
    const double goal = std::min(elapsed_ + seconds, action_.duration());
    while (isActive()) {
        const double boundary = playback_->nextBoundary();
        if (boundary <= elapsed_ || boundary >= goal - timeTolerance)
            break;
        elapsed_ = boundary;
        playback_->playTo(elapsed_);
    }
    if (!isActive())
        return;

    elapsed_ = goal;
    if (elapsed_ + timeTolerance >= action_.duration())
        finish();
    else
        playback_->playTo(elapsed_);
    ++framesPlayed_;
}

void ActionRun::finish()
{
    playback_->finish();
    end();
}

} // namespace obrin
