#pragma once

#include "Engine/Graphics/Gl/GlTexture.h"

namespace obrin {

/// A texture with a stencil, to draw into in place of the window. Making one leaves it bound.
class GlTarget {
public:
    explicit GlTarget(PixelSize size);
    ~GlTarget();

    unsigned framebuffer() const { return framebuffer_; }
    const GlTexture& texture() const { return texture_; }

private:
    GlTexture texture_;
    unsigned stencil_ = 0;
    unsigned framebuffer_ = 0;
};

} // namespace obrin
