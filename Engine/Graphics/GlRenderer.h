#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"

#include <memory>

namespace obrin {

/// Draws with OpenGL ES 2. A context with an 8-bit stencil must be current from its creation to its end.
class GlRenderer final : public Renderer {
public:
    /// Null, with a logged reason, when the context cannot run it.
    static std::unique_ptr<GlRenderer> create();
    ~GlRenderer() override;

    /// Clears the surface to black. The window's points go to `viewport`, in pixels from the lower left corner.
    void beginFrame(const Rect& viewport);
    /// Sends what is still batched. The caller then swaps the buffers.
    void endFrame();
    /// After the swap: waits until the frame before this one has been drawn, so that frames do not pile up in a
    /// driver that does not wait at the swap, while the graphics card still draws one as the next is prepared.
    void frameSwapped();
    /// The viewport as drawn, between `endFrame` and the swap.
    Image readPixels() const;
    /// Frees the graphics card's copies of the textures that nothing else holds any more, as the end of a frame does:
    /// for the time between frames, when what a frame showed may end without another being drawn.
    void dropUnused();
    /// How many batches the last frame took.
    int drawCallCount() const;

    double pixelsPerPoint() const override;
    void clipToStencil(const ClipRule& rule, const Drawing& stencil, const Drawing& content) override;
    void clipToRect(const Rect& rect, const Drawing& content) override;
    void distort(std::span<const Vertex> mesh, const Drawing& content) override;

protected:
    void fillTriangles(std::span<const Vertex> vertices, const Material& material) override;

private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace obrin
