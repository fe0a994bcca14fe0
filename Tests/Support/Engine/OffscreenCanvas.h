#pragma once

#include "Engine/Graphics/GlRenderer.h"

namespace obrin {

class Node;

/// The real renderer on a hidden window, for reading pixels back and for screenshots. One at a time.
class OffscreenCanvas {
public:
    /// Ends the program when there is no GL: a test that sees nothing must not pass.
    explicit OffscreenCanvas(double pixelsPerPoint = 0.5);
    ~OffscreenCanvas();

    /// Draws what the director shows: the running scene and the overlay.
    void drawScene();
    /// Draws a tree that need not be in a scene.
    void draw(Node* root);

    /// The colour last drawn at a point of the window.
    Color3B colorAt(Vec2 point) const;
    const Image& image() const { return image_; }
    bool savePng(std::string_view path) const;

    GlRenderer& renderer() { return *renderer_; }

private:
    void drawFrame(const Renderer::Drawing& drawing);

    struct Surface;
    double pixelsPerPoint_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<GlRenderer> renderer_;
    Image image_;
};

} // namespace obrin
