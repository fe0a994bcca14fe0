#pragma once

#include "Engine/Graphics/Texture.h"

namespace obrin {

/// One picture on a texture. An atlas stores it without its transparent margins, but it keeps its full size.
class SpriteFrame : public Ref {
public:
    struct Layout {
        /// What is stored, in pixels from the texture's upper left corner.
        Rect source;
        /// The untrimmed size.
        Size size;
        /// Where the stored part is drawn within that size, in points from the lower left corner.
        Rect shown;

        static constexpr Layout untrimmed(const Rect& source) { return {source, source.size, {{}, source.size}}; }
    };

    /// The whole texture; null for a null one.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& source);
    /// Without a texture it is a white rectangle.
    static SpriteFrame* create(Texture* texture, const Layout& layout, std::string_view name = {});

    SpriteFrame(Texture* texture, const Layout& layout, std::string_view name);

    Texture* texture() const { return texture_; }
    const Rect& source() const { return layout_.source; }
    const Rect& shown() const { return layout_.shown; }
    Size size() const { return layout_.size; }
    /// Where the stored part is drawn when the picture is stretched to a size.
    Rect shownIn(Size stretched) const;
    /// Where a point of the picture lies on the texture.
    Vec2 texelAt(Vec2 point) const;
    /// The name it was asked for by.
    const std::string& name() const { return name_; }

private:
    Handle<Texture> texture_;
    Layout layout_;
    std::string name_;
};

} // namespace obrin
