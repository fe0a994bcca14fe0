#pragma once

#include "Engine/Base/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// What decoding a picture costs, in passes of its decoder over its pixels. A plain JPEG takes one pass; a progressive
/// JPEG takes a share of one for each of its scans; a JPEG of four inks counts each pass twice. A PNG takes one,
/// another when it is interlaced, and shares for the bytes of its rows and of its file, so that its depth, its filters
/// and its compression count.
using DecodingWork = std::int64_t;

/// What the header of a picture tells, before anything of it is decoded.
struct PictureHeader {
    PixelSize size;
    /// What decoding it will take: at least one pass over its pixels.
    DecodingWork work = 0;
};

/// Pixels in memory, row by row from the top. Their colours are not multiplied by their alpha.
class Image {
public:
    /// Longer sides than this are refused: no graphics card could be relied on to take them.
    static constexpr int longestSide = 8192;

    Image() = default;
    /// Empty, with a logged warning, when the memory cannot be had.
    explicit Image(PixelSize size, Color4B fill = {0, 0, 0, 0});

    /// The size of a PNG or JPEG picture, read by its decoder from its header. A bad one, or one with a side longer
    /// than `longest`, is logged under `name`.
    static std::optional<PixelSize> measure(std::string_view bytes, std::string_view name, int longest = longestSide);
    /// The same, with the decoding that the picture will take.
    static std::optional<PictureHeader> inspect(std::string_view bytes, std::string_view name,
                                                int longest = longestSide);
    /// The frame that `measure` measured, or empty for a bad picture, which is logged under `name`. Nothing is
    /// decoded of a picture that `measure` refuses. Safe on any thread.
    static Image decode(std::string_view bytes, std::string_view name, int longest = longestSide);
    /// The same, stopping as a failure once the work would pass `mostWork`; `work` is what it took or had taken.
    static Image decode(std::string_view bytes, std::string_view name, DecodingWork mostWork, DecodingWork& work);
    std::string encodePng() const;

    bool empty() const { return pixels_.empty(); }
    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    Color4B& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    Color4B at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    std::vector<Color4B>& pixels() { return pixels_; }
    const std::vector<Color4B>& pixels() const { return pixels_; }

private:
    static Image decodeWithin(std::string_view bytes, std::string_view name, int longest, DecodingWork mostWork,
                              DecodingWork& work);

    PixelSize size_;
    std::vector<Color4B> pixels_;
};

} // namespace obrin
