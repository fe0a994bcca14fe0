#pragma once

#include "Engine/Scene/Scene.h"

namespace obrin {

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4B color, Size size = windowSize);
    /// Transparent unless given a colour.
    explicit ColorLayer(Color4B color = {0, 0, 0, 0}, Size size = windowSize);

protected:
    void draw(Renderer& renderer) override;
};

} // namespace obrin
