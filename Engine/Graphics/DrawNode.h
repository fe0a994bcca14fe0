#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

/// Flat shapes in the node's own space, drawn in the order they were added.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(Vec2 center, double radius, Color4B color);
    /// Its ends are round, so that lines which meet make one stroke.
    void drawLine(Vec2 from, Vec2 to, double width, Color4B color);
    /// Fills a convex polygon.
    void drawPolygon(std::vector<Vec2> corners, Color4B color);
    void clear();

    struct Shape {
        std::vector<Vec2> outline;
        Color4B color;
    };
    const std::vector<Shape>& shapes() const { return shapes_; }

protected:
    void draw(Renderer& renderer) override;

private:
    std::vector<Shape> shapes_;
};

} // namespace obrin
