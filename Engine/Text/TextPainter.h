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
/// What painting them takes, in pixel steps: each letter drawn and stamped at its size, every pass over the picture,
/// and the spreading of the outline and of bold letters. 0 when nothing would be painted.
double paintingWork(std::span<const PlacedLetter> letters, const TextStyle& style, double density);
/// Where their picture would lie in the label's space; of no size when nothing would be painted.
Rect paintedPlace(std::span<const PlacedLetter> letters, const TextStyle& style, double density);
/// The pixels of their picture; none when nothing would be painted.
PixelSize paintedPixels(std::span<const PlacedLetter> letters, const TextStyle& style, double density);

} // namespace obrin
