#pragma once

#include "Engine/Graphics/Image.h"

namespace obrin {

/// Pixels on the graphics card. Their colours are multiplied by their alpha, so that filtering leaves no dark fringe.
class GlTexture {
public:
    /// An empty image becomes one clear pixel; so does one too large for the card, which is logged under `name`.
    GlTexture(Image image, std::string_view name);
    /// To be drawn into.
    explicit GlTexture(PixelSize size);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    unsigned id() const { return id_; }
    bool isOpaque() const { return opaque_; }

private:
    void store(PixelSize size, const Color4B* pixels);

    unsigned id_ = 0;
    bool opaque_ = false;
};

constexpr Color4B premultiplied(Color4B color)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

} // namespace obrin
