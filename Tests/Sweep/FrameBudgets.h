#pragma once

#include "Tests/Sweep/CostCases.h"

namespace obrin {

class Renderer;

/// What the stage draws outside its views, whatever the title holds: its background, bars, arrows and their labels, and
/// a close-up's shade and frame. They take under three windows and 310,000 pixel steps of text, and the bound leaves
/// room above that.
inline constexpr DrawingBudget::Limits stageFrame{.windows = 4, .textWork = 1'000'000};

/// Counts what the budgets take from the moment it is made: what the renderer fills and paints outside the views,
/// and what the main thread decodes.
class FrameCounter {
public:
    explicit FrameCounter(const Renderer& renderer);

    /// What was taken since, with the budgets of the views now in the scene and the overlay.
    FrameCost cost(std::string_view what, double seconds = 0) const;

private:
    const Renderer& renderer_;
    double areaBefore_;
    double textWorkBefore_;
    DecodingWork decodedBefore_;
};

/// Whatever the title holds, the frame stays within the budgets: the stage's own drawing, each view's drawing, and
/// the main thread's decoding in the frame and since the title was entered. None of it depends on the machine.
void expectWithinBudgets(const FrameCost& frame);

} // namespace obrin
