/*
 * Fills the layer's rectangle with one colour, stored as the node's colour and opacity and read
 * back through its displayed tint.
 */
#include "Engine/Graphics/ColorLayer.h"

#include "Engine/Graphics/Renderer.h"

namespace obrin {

ColorLayer* ColorLayer::create(Color4B color, Size size)
{
    return make<ColorLayer>(color, size);
}

ColorLayer::ColorLayer(Color4B color, Size size)
{
    setSize(size);
    setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer)
{
    renderer.fillRect({{}, size()}, displayedTint());
}

} // namespace obrin
