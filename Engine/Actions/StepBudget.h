#pragma once

#include "Engine/Base/Singleton.h"

namespace obrin {

/// What running actions may cost in one frame, counted in steps: each time a run stops within the frame, at a
/// boundary between its steps or at the frame's end, and each round of a repeat that is played.
///
/// Once a frame has taken its steps, the runs still to come go straight to the frame's end, finishing in turn what
/// they pass, and a repeat skips its whole rounds but the last that the frame reaches: of the states a frame passes
/// through, only the last is shown. A skipped round makes no call and plays no sound; what it moves, turns, scales
/// or skews by an amount still adds up. Logged once for each stretch of frames over it.
class StepBudget : public Singleton<StepBudget> {
public:
    /// Hundreds of times what the busiest frame of the starter titles takes.
    static constexpr long long mostStepsPerFrame = 20000;

    /// A new frame: its steps are counted from nothing.
    void startFrame();
    void take(long long steps = 1);
    bool isSpent() const { return taken_ >= mostStepsPerFrame; }

    /// The steps of this frame, and the most that one frame has taken since the game started.
    long long taken() const { return taken_; }
    long long mostInAFrame() const { return most_; }
    /// Rounds of repeats left out since the game started.
    long long roundsSkipped() const { return skipped_; }
    void noteSkipped(long long rounds) { skipped_ += rounds; }

private:
    long long taken_ = 0;
    long long most_ = 0;
    long long skipped_ = 0;
    bool logged_ = false;
};

} // namespace obrin
