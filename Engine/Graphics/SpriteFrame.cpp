/*
 * Holds where a picture lies on its texture and converts between the two spaces, trimmed margins
 * included.
 */
#include "Engine/Graphics/SpriteFrame.h"

namespace obrin {

SpriteFrame* SpriteFrame::create(Texture* texture)
{
    return texture ? create(texture, texture->bounds()) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& source)
{
    return create(texture, Layout::untrimmed(source));
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Layout& layout, std::string_view name)
{
    return make<SpriteFrame>(texture, layout, name);
}

SpriteFrame::SpriteFrame(Texture* texture, const Layout& layout, std::string_view name)
    : texture_(texture), layout_(layout), name_(name)
{
}

Rect SpriteFrame::shownIn(Size stretched) const
{
    // An empty picture has no scale, and the divisions below need one.
    if (size().width == 0 || size().height == 0)
        return {};
    const double x = stretched.width / size().width;
    const double y = stretched.height / size().height;
    return {{shown().left() * x, shown().bottom() * y}, {shown().size.width * x, shown().size.height * y}};
}

Vec2 SpriteFrame::texelAt(Vec2 point) const
{
    // Points count upwards and texels downwards: with a source y of 100 and a shown top of 45, a
    // point at 45 gives 100, and one at 5 gives 140.
    return {source().left() + point.x - shown().left(), source().origin.y + shown().top() - point.y};
}

} // namespace obrin
