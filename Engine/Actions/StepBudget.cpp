/*
 * Adds up the steps of a frame and warns once they reach the limit; `startFrame` must come before
 * the frame's first `take`.
 */
#include "Engine/Actions/StepBudget.h"

#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

void StepBudget::startFrame()
{
    // Judges the frame just ended, so it must come before the count is reset.
    if (!isSpent())
        logged_ = false;
    taken_ = 0;
}

void StepBudget::take(long long steps)
{
    taken_ += steps;
    most_ = std::max(most_, taken_);
    if (isSpent() && !logged_) {
        logged_ = true;
        logWarning("The actions of a frame take more than %lld steps; the rest go to the frame's end, skipping whole "
                   "rounds of what repeats",
                   mostStepsPerFrame);
    }
}

} // namespace obrin
