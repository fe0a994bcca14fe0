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

/// What painting letters would take and make, reckoned in one look at them.
struct PaintingEstimate {
    /// In pixel steps: each letter drawn and stamped at its size, every pass over the picture, and the spreading of
    /// the outline and of bold letters. 0 when nothing would be painted.
    double work = 0;
    /// Where their picture would lie in the label's space; of no size when nothing would be painted.
    Rect place;
    /// The pixels of their picture; none when nothing would be painted.
    PixelSize pixels;
};
PaintingEstimate estimatePainting(std::span<const PlacedLetter> letters, const TextStyle& style, double density);

/// What drawing the letters of a bitmap font takes in a frame, in the same pixel steps: each letter handed to the
/// renderer, and the pixels that it fills on the screen. `pixels` is the area of all their pictures in pixels.
double bitmapDrawingWork(std::size_t letters, double pixels);

/// Letters that painting has looked at since the game started, over every text: each estimate and each painting counts
/// the letters it was given, so that the cost of waiting can be counted.
std::uint64_t lettersLookedAtForPainting();

} // namespace obrin
