#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Text/TextLayout.h"

#include <span>

namespace obrin {

class OutlineFont;

struct TextPicture {
    Image image;
    /// Where it belongs in the label's space.
    Rect place;
};

/// How much further the pen moves after a bold letter, as a fraction of the font size.
inline constexpr double boldExtraAdvance = 0.025;

/// Paints the letters with `density` pixels to a point, or with fewer where the picture would be too large.
/// The image is empty when there is nothing to see.
TextPicture paintText(std::span<const PlacedLetter> letters, OutlineFont& font, const TextStyle& style, double density);

} // namespace obrin
