/*
 * Turns a text into placed letters, in a space whose y axis points up from the lower edge.
 * `layOutText` first asks the font for the advance of each letter, then has `breakLines` cut the
 * text by calling `findLineEnd` from the end of the line before. The size follows from the widest
 * line and the number of lines, and only then can the spare room be shared out by alignment. The
 * only state kept between calls is the pair of running counts.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace obrin {
namespace {

/// Both sorted, so that a letter is looked up in a few steps.
constexpr std::u32string_view neverFirstInLine =
    U"!%),.:;?]}’”‥…、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・ー！％），．：；？］｝～";
constexpr std::u32string_view neverLastInLine = U"([{‘“〈《「『【〔（［｛";
// The lists are searched by halving, so a letter added out of order must stop the build rather
// than be missed.
static_assert(std::ranges::is_sorted(neverFirstInLine) && std::ranges::is_sorted(neverLastInLine));

std::atomic<std::uint64_t> layoutsSoFar;
std::atomic<std::uint64_t> lettersSoFar;

/// So that a text fits a width that was measured from it.
constexpr double roundingSlack = 1e-6;

// A half-open range of the text. It takes in the line break and the hanging blanks, so each line
// begins where the last one ended, but `width` leaves out the blanks at a wrap.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

/// Chinese and Japanese are; Korean has spaces.
bool isWrittenWithoutSpaces(char32_t letter)
{
    const bool isKanaOrHan = letter >= 0x2E80 && letter <= 0x9FFF;
    const bool isRareHan = (letter >= 0xF900 && letter <= 0xFAFF) || (letter >= 0x20000 && letter <= 0x3FFFF);
    const bool isFullWidthForm = letter >= 0xFF00 && letter <= 0xFF9F;
    return isKanaOrHan || isRareHan || isFullWidthForm;
}

/// Whether the letter is one of the sorted list's.
bool isAmong(std::u32string_view sorted, char32_t letter)
{
    return std::ranges::binary_search(sorted, letter);
}

// A run of blanks stays with the word before it, as no break is allowed ahead of a blank.
bool mayBreakBetween(char32_t before, char32_t after)
{
    const bool parts =
        isBlank(before) || before == U'-' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
    return parts && !isBlank(after) && !isAmong(neverFirstInLine, after) && !isAmong(neverLastInLine, before);
}

/// Where the line that starts at `begin` ends: at a line break, at the last good place that fits, or else in mid-word.
std::size_t findLineEnd(std::u32string_view text, const std::vector<double>& advances, std::size_t begin, double room)
{
    // A line of no bounds ends only at a line break.
    if (std::isinf(room))
        return std::min(text.find(U'\n', begin), text.size());
    double width = 0;
    std::size_t goodPlace = begin;
    for (std::size_t index = begin; index < text.size(); ++index) {
        if (text[index] == U'\n')
            return index;
        if (index > begin && mayBreakBetween(text[index - 1], text[index]))
            goodPlace = index;
        width += advances[index];
        // The good place may be this very letter. With room 3 and advances of 1, "ab cd" overflows
        // at "c", which is also where it breaks, while "abcde" has no good place and is cut before
        // "d". A line takes at least one letter whatever the room, or `breakLines` would never
        // advance.
        if (width > room + roundingSlack && index > begin && !isBlank(text[index]))
            return goodPlace > begin ? goodPlace : index;
    }
    return text.size();
}

std::vector<Line> breakLines(std::u32string_view text, const std::vector<double>& advances, double room)
{
    std::vector<Line> lines;
    // Ends through `isLast`. A text that ends in a line break gets an empty last line, so "a\n"
    // makes two.
    for (std::size_t begin = 0; !text.empty();) {
        const std::size_t end = findLineEnd(text, advances, begin, room);
        const bool isLast = end == text.size();
        const bool isWrapped = !isLast && text[end] != U'\n';

        // The blanks at which a line wraps hang over its end.
        std::size_t inkEnd = end;
        while (isWrapped && inkEnd > begin && isBlank(text[inkEnd - 1]))
            --inkEnd;
        const auto inked = std::span(advances).subspan(begin, inkEnd - begin);
        const double width = std::accumulate(inked.begin(), inked.end(), 0.0);

        lines.push_back({begin, isLast || isWrapped ? end : end + 1, width});
        if (isLast)
            break;
        begin = lines.back().end;
    }
    return lines;
}

/// The share of the spare room that goes before the text.
double leadingShare(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

double leadingShare(VerticalAlign align)
{
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5 : 1;
}

} // namespace

bool isBlank(char32_t letter)
{
    return letter <= U' ' || letter == U'\u3000';
}

LayoutCount layoutCountSoFar()
{
    return {layoutsSoFar.load(std::memory_order_relaxed), lettersSoFar.load(std::memory_order_relaxed)};
}

TextLayout layOutText(std::u32string_view text, const FontMetrics& font, const TextBox& box)
{
    layoutsSoFar.fetch_add(1, std::memory_order_relaxed);
    lettersSoFar.fetch_add(text.size(), std::memory_order_relaxed);

    std::vector<double> advances;
    advances.reserve(text.size());
    // Control codes, line breaks among them, take no width and are never asked of the font.
    for (const char32_t letter : text)
        advances.push_back(letter < U' ' ? 0 : font.advance(letter));

    const Size fixed = box.fixedSize;
    const double borders = 2 * font.border;
    const double room = fixed.width > 0 ? fixed.width - borders : std::numeric_limits<double>::infinity();
    const std::vector<Line> lines = breakLines(text, advances, room);

    const double lineHeight = box.lineHeight > 0 ? box.lineHeight : font.lineHeight;
    const double lineStep = lineHeight + box.lineSpacing;
    Size needed;
    if (!lines.empty()) {
        // Spacing lies only between lines: three lines of height 20 with spacing 4 need 3 * 24 - 4
        // = 68, plus the borders.
        needed = {std::ranges::max(lines, {}, &Line::width).width + borders,
                  lineStep * static_cast<double>(lines.size()) - box.lineSpacing + borders};
    }

    TextLayout layout;
    layout.size = {fixed.width > 0 ? fixed.width : needed.width, fixed.height > 0 ? fixed.height : needed.height};
    layout.lineCount = static_cast<int>(lines.size());
    layout.letters.reserve(text.size());
    layout.lineEnds.reserve(lines.size());

    // The spare height is negative when the text is taller than a fixed height; it then runs over
    // the bottom, the top or both, by its alignment.
    const double top = layout.size.height - (layout.size.height - needed.height) * leadingShare(box.verticalAlign);
    // The bottom of the first line's cells, which are centred in the line: a line height of 30 and
    // a font's of 20 leave 5 above and 5 below.
    double y = top - font.border - (lineHeight + font.lineHeight) / 2;
    for (const Line& line : lines) {
        double x = font.border + (layout.size.width - borders - line.width) * leadingShare(box.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            layout.letters.push_back({text[index], {{x, y}, {advances[index], font.lineHeight}}});
            x += advances[index];
        }
        layout.lineEnds.push_back(layout.letters.size());
        y -= lineStep;
    }
    return layout;
}

} // namespace obrin
