#pragma once

#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace obrin {

/// What laying out needs to know of a font, in points.
struct FontMetrics {
    std::function<double(char32_t letter)> advance;
    double lineHeight = 0;
    /// Kept free on every side, for an outline.
    double border = 0;
};

struct PlacedLetter {
    char32_t code = 0;
    /// As wide as the letter's advance and as high as the font's line, in the label's space.
    Rect cell;
};

struct TextLayout {
    Size size;
    int lineCount = 0;
    /// One for each letter of the text, blanks and line breaks too.
    std::vector<PlacedLetter> letters;
    /// For each line, the index in `letters` just past its last letter.
    std::vector<std::size_t> lineEnds;
};

/// What laying out texts has cost since the game started, over every text, so that the cost can be counted.
struct LayoutCount {
    std::uint64_t layouts = 0;
    std::uint64_t letters = 0;
};
LayoutCount layoutCountSoFar();

/// Breaks the text into lines and places its letters. An empty text has no lines.
TextLayout layOutText(std::u32string_view text, const FontMetrics& font, const TextBox& box);

/// Whether the letter leaves no ink: a blank or a control code.
bool isBlank(char32_t letter);

} // namespace obrin
