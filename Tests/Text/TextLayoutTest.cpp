/*
 * Checks how text is wrapped, measured and aligned in a box, and how UTF-8 is decoded, encoded,
 * counted and cut. The layout tests go through layOut, whose fixed letter and line sizes let the
 * expected numbers be worked out by hand. linesOf turns the placed letters back into strings, so
 * wrapping is judged by where the letters landed.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Utf8.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

using Lines = std::vector<std::string>;

/// Every letter is 10 wide, and a line 20 high.
TextLayout layOut(std::string_view text, const TextBox& box = {}, double border = 0)
{
    return layOutText(decodeUtf8(text), {[](char32_t) { return 10.0; }, 20, border}, box);
}

Lines linesOf(const TextLayout& layout)
{
    // Greatest bottom first, since y grows upwards and the top line must come out first. Letters
    // share a line only if their bottoms are exactly equal.
    std::map<double, std::u32string, std::greater<>> byHeight;
    for (const PlacedLetter& letter : layout.letters)
        byHeight[letter.cell.bottom()] += letter.code;
    Lines lines;
    for (const auto& [y, letters] : byHeight)
        lines.push_back(encodeUtf8(letters));
    return lines;
}

TEST(TextLayout, WrapsWhereEachLanguageAllows)
{
    const std::pair<std::string, Lines> cases[] = {
        {"abcde", {"abcde"}},
        {"ab cd efg", {"ab cd ", "efg"}},
        {"a bcdef", {"a ", "bcdef"}},
        {"abcdefghijkl", {"abcde", "fghij", "kl"}},
        {"ab-cdef", {"ab-", "cdef"}},
        {"a\n\nb", {"a\n", "\n", "b"}},
        {"あいうえおかき", {"あいうえお", "かき"}},
        {"あいうえお。か", {"あいうえ", "お。か"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"得到了100个", {"得到了", "100个"}},
        {"가나다 라마바", {"가나다 ", "라마바"}},
    };
    // A width of 50 holds five letters. The blank after "ab cd" is a sixth, and overhangs its line
    // rather than starting the next.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(layOut(text, {.fixedSize = {50, 0}})), lines) << text;
    // Narrower than a letter, yet each line still takes one.
    EXPECT_EQ(linesOf(layOut("ab", {.fixedSize = {3, 0}})), (Lines{"a", "b"}));
}

TEST(TextLayout, SizeFollowsTheTextUnlessFixed)
{
    EXPECT_EQ(layOut("").size, Size{});
    EXPECT_EQ(layOut("abc\nd").size, (Size{30, 40}));
    EXPECT_EQ(layOut("abc\n").size, (Size{30, 40}));
    // The border counts on both sides: 3 * 10 + 2 * 3 wide and 20 + 2 * 3 high.
    EXPECT_EQ(layOut("abc", {}, 3).size, (Size{36, 26}));
    EXPECT_EQ(layOut("a\nb", {.lineHeight = 30, .lineSpacing = 5}).size, (Size{10, 65}));
    EXPECT_EQ(layOut("a", {.fixedSize = {100, 70}}).size, (Size{100, 70}));
}

TEST(TextLayout, AlignsEachLineWithoutTheBlankItWrappedAt)
{
    const auto firstLetter = [](TextAlign align, VerticalAlign vertical) {
        // Wraps to "abc " and "defg". Centred, the first line starts at (50 - 30) / 2 = 10, the
        // blank left out, and two lines of 20 fill 30 to 70, so its bottom is at 50.
        return layOut("abc defg", {{50, 100}, align, vertical}).letters.front().cell.origin;
    };
    EXPECT_EQ(firstLetter(TextAlign::Left, VerticalAlign::Top), (Vec2{0, 80}));
    EXPECT_EQ(firstLetter(TextAlign::Center, VerticalAlign::Center), (Vec2{10, 50}));
    EXPECT_EQ(firstLetter(TextAlign::Right, VerticalAlign::Bottom), (Vec2{20, 20}));
}

TEST(Utf8, KeepsGoodTextAndReplacesBadBytes)
{
    EXPECT_EQ(decodeUtf8("aệあ😀é"), U"aệあ😀é");
    EXPECT_EQ(encodeUtf8(U"aệあ😀é"), "aệあ😀é");
    EXPECT_EQ(decodeUtf8("a\xE3\x81"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xC0\xAF/"), U"\uFFFD\uFFFD/");
    EXPECT_EQ(decodeUtf8("\xFFz"), U"\uFFFDz");
}

TEST(Utf8, CountsAndCutsLettersAsDecodingReadsThem)
{
    // One literal is split before "b", which would otherwise be read as a further digit of the hex
    // escape.
    for (const std::string_view text : {"", "abc", "éあ😀z", "\xE3\x81",
                                        "a\xFF\xE3\x81\x82\xC0\x80"
                                        "b",
                                        "\xF0\x9F\x98"}) {
        const std::u32string letters = decodeUtf8(text);
        EXPECT_EQ(countLetters(text, 100), letters.size()) << text;
        for (std::size_t count = 0; count <= letters.size() + 1; ++count) {
            const std::size_t bytes = bytesOfLetters(text, count);
            EXPECT_EQ(decodeUtf8(text.substr(0, bytes)), letters.substr(0, count)) << text << " cut at " << count;
        }
    }
    // Counting stops just past the bound, so a long text costs no more than the bound to count.
    EXPECT_EQ(countLetters(std::string(1'000'000, 'a'), 10), 11U);
}

} // namespace
} // namespace obrin
