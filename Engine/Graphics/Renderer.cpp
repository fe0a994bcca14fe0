/*
 * Carries the current transform and the open drawing budgets, and holds triangles and text work to
 * those budgets. Space and Budgeted change that state for as long as they live, so they must end
 * in the reverse order of their start. Quads and rectangles become triangles, which
 * drawTriangles() measures in window points and passes to fillTriangles() when every open budget
 * has room. With no budget open, the amounts are only added up.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/DrawingBudget.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <atomic>

namespace obrin {

Renderer::Renderer()
{
    static std::atomic<std::uint64_t> made = 0;
    serial_ = ++made;
}

Renderer::Space::Space(Renderer& renderer, const Transform& toCurrent)
    : renderer_(renderer), outer_(renderer.transform_)
{
    // A point goes through the new transform first and then the outer one. The outer one is saved
    // whole, so leaving needs no inverse, which a scale of zero would not have.
    renderer_.transform_ = toCurrent.then(outer_);
}

Renderer::Space::~Space()
{
    renderer_.transform_ = outer_;
}

Renderer::Budgeted::Budgeted(Renderer& renderer, DrawingBudget& budget, const Rect& place) : renderer_(renderer)
{
    const bool hasSize = place.size.width > 0 && place.size.height > 0;
    budget.startFrame(hasSize ? renderer.transform().apply(place) : Rect{{0, 0}, windowSize});
    renderer.budgets_.push_back(&budget);
}

Renderer::Budgeted::~Budgeted()
{
    renderer_.budgets_.pop_back();
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Material& material)
{
    std::vector<Vec2> corners(vertices.size());
    std::ranges::transform(vertices, corners.begin(),
                           [this](const Vertex& vertex) { return transform_.apply(vertex.position); });
    if (budgets_.empty()) {
        areaOutside_ += areaWithin(corners.data(), corners.size(), {{0, 0}, windowSize});
        fillTriangles(vertices, material);
        return;
    }
    // Every budget is asked before one is charged. If the inner of two is full, it alone is told,
    // and the outer one pays nothing for triangles that are not drawn.
    std::vector<double> areas;
    for (const DrawingBudget* budget : budgets_)
        areas.push_back(budget->areaWithin(corners.data(), corners.size()));
    for (std::size_t index = 0; index < budgets_.size(); ++index) {
        if (!budgets_[index]->fitsArea(areas[index])) {
            budgets_[index]->takeArea(areas[index]);
            return;
        }
    }
    for (std::size_t index = 0; index < budgets_.size(); ++index)
        budgets_[index]->takeArea(areas[index]);
    fillTriangles(vertices, material);
}

bool Renderer::fits(const Rect& place) const
{
    const Rect shown = transform_.apply(place);
    // Split into two triangles as drawQuad() does, since the area is measured over three corners
    // at a time. With no open budget the answer is true.
    const Vec2 corners[]{shown.origin,
                         shown.origin + Vec2{shown.size.width, 0},
                         shown.origin + Vec2{0, shown.size.height},
                         shown.origin + Vec2{0, shown.size.height},
                         shown.origin + Vec2{shown.size.width, 0},
                         shown.origin + Vec2{shown.size.width, shown.size.height}};
    return std::ranges::all_of(budgets_, [&](const DrawingBudget* budget) {
        return budget->fitsArea(budget->areaWithin(corners, std::size(corners)));
    });
}

bool Renderer::takeTextWork(double work, bool everyFrame)
{
    if (budgets_.empty())
        textWorkOutside_ += work;
    const auto full =
        std::ranges::find_if_not(budgets_, [work](const DrawingBudget* budget) { return budget->fitsTextWork(work); });
    // The first full budget gives the answer, and the others are not charged.
    if (full != budgets_.end())
        return (*full)->takeTextWork(work, everyFrame);
    for (DrawingBudget* budget : budgets_)
        budget->takeTextWork(work, everyFrame);
    return true;
}

bool Renderer::fitsTextWorkOfAFrame(double work) const
{
    return std::ranges::all_of(budgets_,
                               [work](const DrawingBudget* budget) { return budget->fitsTextWorkOfAFrame(work); });
}

void Renderer::drawQuad(const Rect& place, const Rect& source, Color4B color, const Material& material)
{
    // Tested for zero, not for below it, as a negative size is a mirrored quad.
    if (place.size.width == 0 || place.size.height == 0)
        return;

    // The rows of a texture run downwards.
    const auto corner = [&](double x, double y) {
        // For a source at (10, 20) of 30 by 40, the lower left corner reads texel (10, 60) and the
        // upper left one (10, 20).
        return Vertex{place.origin + place.size.at(x, y), source.origin + source.size.at(x, 1 - y), color};
    };
    const Vertex lowerRight = corner(1, 0);
    const Vertex upperLeft = corner(0, 1);
    const Vertex vertices[]{corner(0, 0), lowerRight, upperLeft, upperLeft, lowerRight, corner(1, 1)};
    drawTriangles(vertices, material);
}

void Renderer::fillRect(const Rect& place, Color4B color)
{
    drawQuad(place, {}, color, {});
}

} // namespace obrin
