#include "Engine/Text/TextPainter.h"

#include "Engine/Text/OutlineFont.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace obrin {
namespace {

// In fractions of the font size.
constexpr double boldSpread = 0.016;
constexpr double overhang = 0.25;

constexpr double italicSlant = 0.2;
constexpr double longestPictureSide = 4096;
constexpr double largestLetterPixels = 1024;
constexpr double widestOutlinePixels = 32;
/// Of a bitmap font's letter: the corners that are mapped and counted against the budgets, and the two triangles that
/// the renderer sets up and rasterises, as many steps as they take time on the software renderer (about 0.6 us).
constexpr double stepsOfABitmapLetter = 72;

std::atomic<std::uint64_t> lettersLookedAt;

/// Letters are painted at about this size and scaled down, so that small ones can stand between two pixels.
constexpr double finePixelSize = 64;
constexpr int mostOversampling = 4;

/// How much of each pixel is inked, from 0 to 1.
class Ink {
public:
    explicit Ink(PixelSize size) : size_(size), amounts_(static_cast<std::size_t>(size.width) * size.height) {}

    PixelSize size() const { return size_; }
    float at(int x, int y) const { return holds(x, y) ? std::min(amounts_[indexOf(x, y)], 1.0F) : 0; }

    /// The glyph is `oversampling` times too large; the pen is in pixels from the upper left corner.
    void stamp(const GlyphPicture& glyph, Vec2 pen, int oversampling, double slant)
    {
        const float weight = 1.0F / static_cast<float>(255 * oversampling * oversampling);
        const int top = static_cast<int>(std::lround(pen.y)) * oversampling - glyph.penY;
        for (int row = 0; row < glyph.height; ++row) {
            const int left =
                static_cast<int>(std::lround(pen.x * oversampling + slant * (glyph.penY - row))) - glyph.penX;
            const std::uint8_t* ink = &glyph.ink[static_cast<std::size_t>(row) * glyph.width];
            for (int column = 0; column < glyph.width; ++column) {
                if (ink[column] == 0)
                    continue;
                const int x = (left + column) / oversampling;
                const int y = (top + row) / oversampling;
                if (holds(x, y))
                    amounts_[indexOf(x, y)] += weight * static_cast<float>(ink[column]);
            }
        }
    }

    /// Every edge moved outwards by `radius` pixels. A pixel's amount tells how far within it the edge lies.
    Ink spread(double radius) const
    {
        Ink wider = *this;
        for (int y = 0; y < size_.height; ++y) {
            for (int x = 0; x < size_.width; ++x) {
                if (isOnEdge(x, y))
                    wider.blot(x, y, at(x, y) + static_cast<float>(radius));
            }
        }
        return wider;
    }

private:
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < size_.width && y < size_.height; }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.width + x; }

    bool isOnEdge(int x, int y) const
    {
        constexpr float almostFull = 0.99F;
        return amounts_[indexOf(x, y)] > 0 &&
               std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) < almostFull;
    }

    void blot(int centerX, int centerY, float radius)
    {
        const int reach = static_cast<int>(radius);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (!holds(centerX + dx, centerY + dy))
                    continue;
                float& amount = amounts_[indexOf(centerX + dx, centerY + dy)];
                amount = std::max(amount, radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
            }
        }
    }

    PixelSize size_;
    std::vector<float> amounts_;
};

Rect boundsOf(std::span<const PlacedLetter> letters, double margin)
{
    Vec2 least = letters.front().cell.origin;
    Vec2 most = least;
    for (const PlacedLetter& letter : letters) {
        least = {std::min(least.x, letter.cell.left()), std::min(least.y, letter.cell.bottom())};
        most = {std::max(most.x, letter.cell.right()), std::max(most.y, letter.cell.top())};
    }
    return {least - Vec2{margin, margin}, {most.x - least.x + 2 * margin, most.y - least.y + 2 * margin}};
}

/// The text colour over the outline. Empty pixels take the colour next to them, or scaling would darken the edges.
Color4B mix(const TextStyle& style, double text, double outline)
{
    const double front = text * style.color.a / 255;
    const double back = outline * style.outlineColor.a / 255 * (1 - front);
    if (front + back <= 0)
        return withAlpha(style.outlineWidth > 0 ? style.outlineColor.rgb() : style.color.rgb(), 0);

    const auto channel = [&](std::uint8_t Color4B::*member) {
        const double blended = (style.color.*member * front + style.outlineColor.*member * back) / (front + back);
        return static_cast<std::uint8_t>(std::lround(blended));
    };
    const auto alpha = static_cast<std::uint8_t>(std::lround(255 * (front + back)));
    return {channel(&Color4B::r), channel(&Color4B::g), channel(&Color4B::b), alpha};
}

Image colorIn(const Ink& text, const TextStyle& style, double density)
{
    const Ink outline =
        style.outlineWidth > 0 ? text.spread(std::min(style.outlineWidth * density, widestOutlinePixels)) : Ink({});
    Image image(text.size(), mix(style, 0, 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (text.at(x, y) > 0 || outline.at(x, y) > 0)
                image.at(x, y) = mix(style, text.at(x, y), outline.at(x, y));
        }
    }
    return image;
}

/// How a text is painted: the picture's place and pixels, and the size its letters are painted at.
struct Plan {
    Rect place;
    double density = 0;
    double pixelSize = 0;
    PixelSize pixels;
    int oversampling = 1;
};

std::optional<Plan> planOf(std::span<const PlacedLetter> letters, const TextStyle& style, double density)
{
    lettersLookedAt.fetch_add(letters.size(), std::memory_order_relaxed);
    if (letters.empty() || style.fontSize <= 0)
        return std::nullopt;
    const Rect bounds = boundsOf(letters, overhang * style.fontSize + style.outlineWidth);
    if (!std::isfinite(bounds.size.width + bounds.size.height))
        return std::nullopt;
    density = std::min({density, largestLetterPixels / style.fontSize,
                        (longestPictureSide - 1) / std::max(bounds.size.width, bounds.size.height)});
    const double pixelSize = style.fontSize * density;
    if (pixelSize < 1)
        return std::nullopt;

    const PixelSize pixels{static_cast<int>(std::ceil(bounds.size.width * density)),
                           static_cast<int>(std::ceil(bounds.size.height * density))};
    return Plan{.place = {bounds.origin, {pixels.width / density, pixels.height / density}},
                .density = density,
                .pixelSize = pixelSize,
                .pixels = pixels,
                .oversampling = std::min(static_cast<int>(std::ceil(finePixelSize / pixelSize)), mostOversampling)};
}

/// Of `Ink::spread`: a look at every pixel, and a disc blotted at each pixel of an edge.
double spreadingWork(const Plan& plan, std::size_t letters, double radius)
{
    // The edges of a letter are some times as long as it is high.
    constexpr double edgePerLetter = 8;
    constexpr double looksAPixel = 6;
    const double pixels = static_cast<double>(plan.pixels.width) * plan.pixels.height;
    const double edges = std::min(pixels, static_cast<double>(letters) * edgePerLetter * plan.pixelSize);
    const double disc = 2 * std::floor(radius + 1) + 1;
    return looksAPixel * pixels + edges * disc * disc;
}

} // namespace

PaintingEstimate estimatePainting(std::span<const PlacedLetter> letters, const TextStyle& style, double density)
{
    const std::optional<Plan> plan = planOf(letters, style, density);
    if (!plan)
        return {};
    // Each letter is drawn at its oversampled size and stamped; the picture is coloured in once.
    const double glyph = plan->pixelSize * plan->oversampling;
    double work = 2 * static_cast<double>(letters.size()) * glyph * glyph +
                  2 * static_cast<double>(plan->pixels.width) * plan->pixels.height;
    if (style.bold)
        work += spreadingWork(*plan, letters.size(), boldSpread * plan->pixelSize);
    if (style.outlineWidth > 0)
        work += spreadingWork(*plan, letters.size(), std::min(style.outlineWidth * plan->density, widestOutlinePixels));
    return {.work = work, .place = plan->place, .pixels = plan->pixels};
}

double bitmapDrawingWork(std::size_t letters, double pixels)
{
    return stepsOfABitmapLetter * static_cast<double>(letters) + std::max(pixels, 0.0);
}

std::uint64_t lettersLookedAtForPainting()
{
    return lettersLookedAt.load(std::memory_order_relaxed);
}

TextPicture paintText(std::span<const PlacedLetter> letters, OutlineFont& font, const TextStyle& style, double density)
{
    const std::optional<Plan> plan = planOf(letters, style, density);
    if (!plan)
        return {};

    Ink ink(plan->pixels);
    const Rect& place = plan->place;
    for (const PlacedLetter& letter : letters) {
        const double baseline = letter.cell.bottom() + font.descent() * style.fontSize;
        const Vec2 pen = Vec2{letter.cell.left() - place.left(), place.top() - baseline} * plan->density;
        ink.stamp(font.paint(letter.code, plan->pixelSize * plan->oversampling), pen, plan->oversampling,
                  style.italic ? italicSlant : 0);
    }
    if (style.bold)
        ink = ink.spread(boldSpread * plan->pixelSize);
    return {colorIn(ink, style, plan->density), place};
}

} // namespace obrin
