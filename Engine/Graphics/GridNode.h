#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

/// How finely the window is divided for a distortion.
struct GridSize {
    int columns = 1;
    int rows = 1;
};

/// Shows its children as if on a sheet over the window that rises towards the eye and sinks away from it.
class GridNode : public Node {
public:
    /// How many points the sheet rises at a point of the window.
    using Relief = std::function<double(Vec2 world)>;

    static GridNode* create();

    /// An empty relief lays the sheet flat.
    void setRelief(GridSize grid, Relief relief);

protected:
    void drawWithChildren(Renderer& renderer) override;

private:
    GridSize grid_;
    Relief relief_;
};

/// Actions for a GridNode; on another node they only take their time. Lengths are points of the window.
namespace act {

/// A swell that runs diagonally across the window, rising and sinking `count` times.
Action waves(double seconds, GridSize grid, int count, double amplitude);
/// Rings around a point of the window that die away towards the radius.
Action ripple(double seconds, GridSize grid, Vec2 center, double radius, int count, double amplitude);

} // namespace act

} // namespace obrin
