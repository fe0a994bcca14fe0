/*
 * Counts what a part of the scene fills and paints in a frame and refuses what goes past its
 * limits. startFrame resets the spending, then a drawer asks takeArea or takeTextWork before it
 * draws and skips what is refused. The peaks and the flags for warnings already logged outlive the
 * frame.
 */
#include "Engine/Graphics/DrawingBudget.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace obrin {
namespace {

constexpr double windowArea = windowSize.width * windowSize.height;

} // namespace

double areaWithin(const Vec2* corners, std::size_t count, const Rect& place)
{
    double area = 0;
    for (std::size_t first = 0; first + 2 < count; first += 3) {
        const Vec2 a = corners[first];
        const Vec2 b = corners[first + 1];
        const Vec2 c = corners[first + 2];
        // Half the cross product of two sides. For (0,0), (2,0), (0,2) it is 2 in a box of 4; a
        // place that covers half the box then counts 1.
        const double whole = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        const Vec2 least{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
        const Vec2 most{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
        const double boxArea = (most.x - least.x) * (most.y - least.y);
        // Written so that NaN is skipped as well as a flat triangle, which would divide by zero
        // below.
        if (!(whole > 0) || !(boxArea > 0))
            continue;
        // Of the triangle, the share that its box has within the place: exact for the two halves of an upright quad.
        const Rect inside = Rect{least, {most.x - least.x, most.y - least.y}}.overlap(place);
        area += whole * std::min(inside.size.width * inside.size.height / boxArea, 1.0);
    }
    return area;
}

DrawingBudget::DrawingBudget(std::string what, Limits limits) : what_(std::move(what)), limits_(limits) {}

void DrawingBudget::startFrame(const Rect& place)
{
    place_ = place.overlap({{0, 0}, windowSize});
    areaSpent_ = 0;
    workSpent_ = 0;
    // The frame that ends becomes the forecast for the next one.
    everyFrameBefore_ = std::exchange(everyFrameSpent_, 0);
    isFull_ = false;
}

double DrawingBudget::areaWithin(const Vec2* corners, std::size_t count) const
{
    return obrin::areaWithin(corners, count, place_);
}

double DrawingBudget::mostWindows() const
{
    return mostArea_ / windowArea;
}

bool DrawingBudget::fitsArea(double area) const
{
    return !isFull_ && areaSpent_ + area <= limits_.windows * windowArea;
}

bool DrawingBudget::takeArea(double area)
{
    if (fitsArea(area)) {
        areaSpent_ += area;
        mostArea_ = std::max(mostArea_, areaSpent_);
        return true;
    }
    // Latches until the next startFrame. With 1.5 of 2 windows spent, a refused 1 also shuts out a
    // later 0.25, so no upper layer shows without those beneath it.
    isFull_ = true;
    if (!std::exchange(areaLogged_, true))
        logWarning("%s fills more than %g times the window in a frame; what lies above that is left out", what_,
                   limits_.windows);
    return false;
}

bool DrawingBudget::fitsTextWork(double work) const
{
    return workSpent_ + work <= limits_.textWork;
}

bool DrawingBudget::fitsTextWorkOfAFrame(double work) const
{
    // Early in a frame its own sum is still incomplete, so the larger of the two counts: with a
    // limit of 100, 30 before and 10 so far, 70 may fit.
    return work <= limits_.textWork - std::max(everyFrameSpent_, everyFrameBefore_);
}

bool DrawingBudget::takeTextWork(double work, bool everyFrame)
{
    if (fitsTextWork(work)) {
        workSpent_ += work;
        everyFrameSpent_ += everyFrame ? work : 0;
        mostTextWork_ = std::max(mostTextWork_, workSpent_);
        return true;
    }
    // Unlike the area, a refusal here does not latch, so a smaller text may still fit afterwards.
    if (!std::exchange(workLogged_, true))
        logWarning("The texts of %s take more than %g pixel steps to paint in a frame; the rest wait for later frames, "
                   "those of bitmap fonts are left out of the frame, and one that takes more alone is left out",
                   what_, limits_.textWork);
    return false;
}

} // namespace obrin
