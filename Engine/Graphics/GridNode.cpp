/*
 * Bends what a node's children draw as if they lay on a relief seen from a fixed eye. The actions
 * hand the node a new relief as they progress; when drawn, the node samples it at the knots of a
 * grid and gives the renderer the triangles between them. The last relief stays until `setRelief`
 * replaces it.
 */
#include "Engine/Graphics/GridNode.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace obrin {

namespace {

constexpr int mostCells = 128;
/// From here the window fills a field of view of 60 degrees.
constexpr double eyeDistance = windowSize.height * std::numbers::sqrt3 / 2;
constexpr double swellRadiansPerPoint = 0.01;
constexpr double ringRadiansPerPoint = 0.1;

// What rises towards the eye seems to move away from the window's centre.
Vec2 seenFromEye(Vec2 point, double height)
{
    // The cap on the height keeps the divisor at half the eye's distance or more, so nothing is
    // magnified more than twice or divided by zero. A sunken point gets less than 1.
    const double magnification = eyeDistance / (eyeDistance - std::min(height, eyeDistance / 2));
    return windowSize.center() + (point - windowSize.center()) * magnification;
}

std::vector<Vertex> buildMesh(GridSize grid, const GridNode::Relief& relief)
{
    std::vector<Vertex> knots;
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) {
            const Vec2 point = windowSize.at(1.0 * column / grid.columns, 1.0 * row / grid.rows);
            knots.push_back({seenFromEye(point, relief(point)), point});
        }
    }

    std::vector<Vertex> mesh;
    mesh.reserve(6 * knots.size());
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // A row has one knot more than cells: with 4 columns, the cell at row 1, column 2
            // starts at knot 7, and knot 12 lies above it. The pointers stay valid because `knots`
            // no longer grows.
            const Vertex* below = &knots[row * (grid.columns + 1) + column];
            const Vertex* above = below + grid.columns + 1;
            mesh.insert(mesh.end(), {below[0], below[1], above[0], above[0], below[1], above[1]});
        }
    }
    return mesh;
}

template <class Height>
Action undulate(double seconds, GridSize grid, int count, Height height)
{
    return act::tween(seconds, [=](Node& node, double progress) {
        const double phase = 2 * std::numbers::pi * count * progress;
        if (auto* sheet = dynamic_cast<GridNode*>(&node))
            sheet->setRelief(grid, [=](Vec2 point) { return height(point, phase); });
    });
}

} // namespace

GridNode* GridNode::create()
{
    return make<GridNode>();
}

void GridNode::setRelief(GridSize grid, Relief relief)
{
    // At least one cell each way, since `buildMesh` divides by both counts; the upper bound limits
    // the mesh to 128 x 128 cells of six vertices.
    grid_ = {std::clamp(grid.columns, 1, mostCells), std::clamp(grid.rows, 1, mostCells)};
    relief_ = std::move(relief);
    markChanged();
}

void GridNode::drawWithChildren(Renderer& renderer)
{
    // The qualified call reaches the base class's drawing; an unqualified one would come back here
    // without end.
    const auto content = [&] { Node::drawWithChildren(renderer); };
    if (relief_)
        renderer.distort(buildMesh(grid_, relief_), content);
    else
        content();
}

Action act::waves(double seconds, GridSize grid, int count, double amplitude)
{
    return undulate(seconds, grid, count, [=](Vec2 point, double phase) {
        return amplitude * std::sin(phase + (point.x + point.y) * swellRadiansPerPoint);
    });
}

Action act::ripple(double seconds, GridSize grid, Vec2 center, double radius, int count, double amplitude)
{
    return undulate(seconds, grid, count, [=](Vec2 point, double phase) {
        const double inwards = radius - point.distanceTo(center);
        // This also keeps a radius of zero from reaching the division below.
        if (inwards <= 0)
            return 0.0;
        const double strength = inwards / radius;
        // Squaring makes the rings fade smoothly: halfway to the radius a quarter of the amplitude
        // is left. As the phase grows, a crest needs a smaller `inwards`, so the rings run
        // outwards.
        return amplitude * strength * strength * std::sin(phase + inwards * ringRadiansPerPoint);
    });
}

} // namespace obrin
