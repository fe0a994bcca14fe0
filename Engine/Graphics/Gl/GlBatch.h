#pragma once

#include "Engine/Graphics/Renderer.h"

#include <vector>

namespace obrin {

class GlProgram;
class GlTexture;

/// Collects triangles for as long as they are painted alike, and draws them in one call.
class GlBatch {
public:
    struct Paint {
        const GlProgram* program = nullptr;
        const GlTexture* texture = nullptr;
        BlendMode blend = normalBlend;
        /// Whether an opaque tint gives an opaque pixel.
        bool opaque = false;
        /// What draws the same when every tint is white. A software rasteriser is spared the tint at every pixel.
        const GlProgram* untinted = nullptr;

        bool operator==(const Paint&) const = default;
    };

    /// `textureSize` is what the texels are measured against.
    void add(std::span<const Vertex> vertices, const Transform& toWindow, Size textureSize, const Paint& paint);
    /// To be called before any GL state that the triangles depend on is changed.
    void flush();

    int drawCallCount() const { return drawCallCount_; }
    void resetDrawCallCount() { drawCallCount_ = 0; }

private:
    struct PackedVertex {
        float position[2];
        float texturePoint[2];
        Color4B tint;
    };

    void applyBlend() const;

    std::vector<PackedVertex> vertices_;
    Paint paint_;
    int drawCallCount_ = 0;
};

} // namespace obrin
