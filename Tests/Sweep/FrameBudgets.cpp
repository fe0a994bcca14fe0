/*
 * Measures what a stretch of play takes of the drawing and decoding budgets, and holds it to their
 * limits. A counter notes the running totals of the renderer and the picture budget when it is
 * made, and cost() subtracts them from the totals at the call, then adds the budgets found by
 * walking the scene and the overlay. expectWithinBudgets reads those budgets through plain
 * pointers, so it must run while the views are still alive.
 */
#include "Tests/Sweep/FrameBudgets.h"

#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr double windowArea = windowSize.width * windowSize.height;

/// The budgets of the views under the node, the outermost of each.
void addBudgets(const Node& node, std::vector<const DrawingBudget*>& views)
{
    if (const DrawingBudget* budget = node.drawingBudget()) {
        views.push_back(budget);
        return;
    }
    for (const Handle<Node>& child : node.children())
        addBudgets(*child, views);
}

} // namespace

// Keeps a reference, so the renderer must outlive the counter.
FrameCounter::FrameCounter(const Renderer& renderer)
    : renderer_(renderer), areaBefore_(renderer.areaOutsideBudgets()),
      textWorkBefore_(renderer.textWorkOutsideBudgets()), decodedBefore_(PictureBudget::getInstance()->mainThreadWork())
{
}

FrameCost FrameCounter::cost(std::string_view what, double seconds) const
{
    FrameCost cost{.what = what,
                   .seconds = seconds,
                   .outside = {.windows = (renderer_.areaOutsideBudgets() - areaBefore_) / windowArea,
                               .textWork = renderer_.textWorkOutsideBudgets() - textWorkBefore_}};
    Director& director = *Director::getInstance();
    for (const Node* root :
         {static_cast<const Node*>(director.runningScene()), static_cast<const Node*>(director.overlay())})
        if (root)
            addBudgets(*root, cost.views);
    // Entering a title counts its decoding from nothing again.
    const DecodingWork decodedAfter = PictureBudget::getInstance()->mainThreadWork();
    // With 500 before and 620 after, the frame took 120; with 500 before and 120 after, the count
    // was reset, so all 120 are the frame's.
    cost.decoded = decodedAfter < decodedBefore_ ? decodedAfter : decodedAfter - decodedBefore_;
    return cost;
}

// EXPECT rather than ASSERT lets the later bounds be checked after one has failed, and the name in
// each message tells which step went over.
void expectWithinBudgets(const FrameCost& frame)
{
    EXPECT_LE(frame.outside.windows, stageFrame.windows) << frame.what;
    EXPECT_LE(frame.outside.textWork, stageFrame.textWork) << frame.what;
    for (const DrawingBudget* view : frame.views) {
        EXPECT_LE(view->mostWindows(), view->limits().windows) << frame.what;
        EXPECT_LE(view->mostTextWork(), view->limits().textWork) << frame.what;
    }
    // Beyond its first picture, which the worker thread decodes when it is dear, a frame decodes its share.
    const PictureBudget::Limits pictures = PictureBudget::getInstance()->limits();
    EXPECT_LE(frame.decoded, pictures.mainThreadPicture + pictures.workPerFrame) << frame.what;
    EXPECT_LE(PictureBudget::getInstance()->mainThreadWork(), pictures.mainThreadWork) << frame.what;
}

} // namespace obrin
