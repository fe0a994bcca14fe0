#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

#include <map>
#include <memory>
#include <string_view>

namespace obrin {

class Texture;

/// A font whose letters are cut from pictures, as Docs/ResourceFormats.md describes. A pixel is a point.
struct BitmapFont {
    struct Glyph {
        Handle<Texture> page;
        Rect source;
        /// From the upper left corner of the letter's cell, with y downwards.
        Vec2 offset;
        double advance = 0;
    };

    /// Null, with a logged reason, when the file or one of its pages is missing or bad.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);

    /// Null for a letter that the font lacks.
    const Glyph* find(char32_t letter) const;

    double lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

} // namespace obrin
