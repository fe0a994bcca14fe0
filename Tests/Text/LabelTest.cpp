/*
 * Checks how labels measure themselves, find their fonts and paint. Tests of measures ask the
 * label straight after a change, without drawing a frame. Tests of looks pass the label through
 * the fixture, which puts it on an opaque blue layer and draws that to an offscreen canvas, whose
 * pixels are then compared with exact colours or within a small tolerance. Tests of fonts write
 * files or links into the test's resources and judge by sizes, log lines and open files. Logs and
 * layout counts add up during a test, so they are cleared or noted just before the step that they
 * judge.
 */
#include "Engine/Text/Label.h"

#include "Engine/Base/Format.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"
#include "Tests/Support/Engine/OpenWatch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace obrin {
namespace {

using testing::HasSubstr;

constexpr Vec2 middle = windowSize.center();
constexpr Color3B backdrop{0, 0, 255};
constexpr std::string_view systemFont{};

class LabelTest : public EngineTest {
protected:
    /// Draws the label in the middle of a blue window.
    void draw(OffscreenCanvas& canvas, Label* label)
    {
        // The layer is opaque, so a pixel that the label leaves alone is exactly the backdrop's
        // colour, and tests can compare with it for equality.
        Node* root = ColorLayer::create(withAlpha(backdrop, 255));
        label->setPosition(middle);
        root->addChild(label);
        canvas.draw(root);
    }

    // Only exact matches count: pixels blended at a letter's edge are left out, and alpha is
    // ignored.
    static long countPixels(const OffscreenCanvas& canvas, Color3B color)
    {
        return std::ranges::count(canvas.image().pixels(), color, &Color4B::rgb);
    }
};

TEST_F(LabelTest, SizeIsRightAtOnceAfterEveryChange)
{
    // A Chinese letter is exactly as wide as the font's size.
    Label* label = Label::create("部屋脱出", systemFont, 50);
    EXPECT_NEAR(label->width(), 200, 0.01);
    const double line = label->height();
    // With one line of text, the label's height is the line height itself, which the checks below
    // build on.
    EXPECT_DOUBLE_EQ(line, label->lineHeight());

    // The outline adds its width on both sides: 200 + 2 * 4 = 208.
    label->setOutline(colors::black, 4);
    EXPECT_NEAR(label->width(), 208, 0.01);
    label->setOutline(colors::black, 0);
    // Two letters of 50 fit into 120 and a third would need 150, so the four letters take two
    // lines.
    label->setFixedWidth(120);
    EXPECT_EQ(label->size(), (Size{120, 2 * line}));
    // At half the size all four letters need 100 of the 120, so they return to one line, half as
    // high as before. The fixed width stays.
    label->setFontSize(25);
    EXPECT_EQ(label->size(), (Size{120, line / 2}));
    label->setText("");
    EXPECT_EQ(label->height(), 0);
}

TEST_F(LabelTest, MissingOrBadFontIsLoggedOnceAndTheSystemFontStandsIn)
{
    // The length is given because the bytes begin with a null, at which a plain C string would
    // end.
    resources.write("bad.ttf", std::string("\0\1\0\0", 4) + std::string(500, 'x'));
    const Size expected = Label::create("Wim", systemFont, 40)->size();
    for (const std::string file : {"none.ttf", "bad.ttf"}) {
        // Each file is judged by its own warnings alone. The label made at size 20 uses up the one
        // warning, so the second, at 40, must add none.
        clearLog();
        Label::create("Wim", file, 20);
        EXPECT_EQ(Label::create("Wim", file, 40)->size(), expected);
        EXPECT_THAT(warnings(), testing::ElementsAre(HasSubstr(file)));
    }
}

TEST_F(LabelTest, APipeNamedAsAFontIsNeverOpened)
{
    // Opening a pipe to read normally blocks until somebody opens it to write, so a game that
    // tried would hang.
    const std::string pipe = resources.path("pipe.ttf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Size expected = Label::create("Wim", systemFont, 40)->size();
    // The size is checked inside the watched call, so the same label must both leave the pipe
    // unopened and fall back to the system font.
    EXPECT_FALSE(opensPipe(pipe, [&] { EXPECT_EQ(Label::create("Wim", "pipe.ttf", 40)->size(), expected); }));
    EXPECT_THAT(warnings(), testing::ElementsAre(HasSubstr("pipe.ttf")));
}

/// The files that the process holds open, by their paths: the font library keeps a font's file open.
std::vector<std::string> openFiles()
{
    // There is one entry for each descriptor, so a file opened twice is listed twice. The tests
    // count these entries.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // With an error code to fill, a link that cannot be read gives an empty path instead of
        // throwing.
        std::error_code ignored;
        files.push_back(std::filesystem::read_symlink(entry.path(), ignored));
    }
    return files;
}

TEST_F(LabelTest, AFontIsOpenedOnceHoweverItsNameIsSpelled)
{
    const std::vector<std::string> before = openFiles();
    Label::create("Wim", systemFont, 20);
    const std::vector<std::string> after = openFiles();
    // The system font's path is not written down here but found: the file under /usr/ that is open
    // more often after the first label than before it.
    const auto system = std::ranges::find_if(after, [&](const std::string& file) {
        return file.starts_with("/usr/") && std::ranges::count(after, file) > std::ranges::count(before, file);
    });
    ASSERT_NE(system, after.end());
    const std::string systemFile = *system;
    const auto timesOpen = [&] { return std::ranges::count(openFiles(), systemFile); };
    // The number now is the measure, not 1, since something else in the process may already have
    // held the file open.
    const auto openOnce = timesOpen();

    // The game's own fonts are links to the system's.
    std::filesystem::create_directories(resources.path("fonts"));
    std::filesystem::create_symlink(systemFile, resources.path("fonts/Own.TTF"));
    // All these spellings lead to the one link, by doubled slashes, a leading dot, a step down and
    // up again, or the full path.
    for (const std::string& file :
         std::vector<std::string>{"fonts/Own.TTF", "fonts//Own.TTF", "fonts///Own.TTF", "./fonts/Own.TTF",
                                  "fonts/../fonts/Own.TTF", resources.path("fonts/Own.TTF")}) {
        Label::create("Wim", file, 20);
        EXPECT_EQ(timesOpen(), openOnce) << file;
    }

    clearLog();
    for (const std::string file : {"none.ttf", "./none.ttf", "fonts/../none.ttf"})
        Label::create("Wim", file, 20);
    EXPECT_EQ(warnings().size(), 1u);
    EXPECT_EQ(timesOpen(), openOnce);
}

TEST_F(LabelTest, TheFontHasEveryLanguage)
{
    // Decoded to whole code points, so that each letter is looked up by itself however many bytes
    // it takes.
    std::u32string letters = decodeUtf8("Escape×−＋% 脱出ゲーム「ひんと」 密室逃脱这关 密室逃脫這關 방탈출힌트 "
                                        "ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚÝàáâãèéêìíòóôõùúýĂăĐđĨĩŨũƠơƯư");
    // The range runs from U+1EA0 to U+1EF9, both included: 90 letters with Vietnamese marks.
    for (char32_t vietnamese = U'Ạ'; vietnamese <= U'ỹ'; ++vietnamese)
        letters += vietnamese;
    const auto font = Fonts::getInstance()->font(systemFont);
    for (const char32_t letter : letters)
        EXPECT_TRUE(font->hasLetter(letter)) << encodeUtf8({&letter, 1});
}

TEST_F(LabelTest, MeasuringAndPaintingInTurnChangeNeitherTheMeasuresNorTheInk)
{
    const std::string path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no " << path;
    // A font opened anew has painted nothing, so its measures cannot have been touched by a
    // painting.
    const auto fresh = [&] { return OutlineFont::open(path, "en"); };
    const auto font = fresh();
    ASSERT_TRUE(font);

    const GlyphPicture first = font->paint(U'W', 30);
    ASSERT_FALSE(first.ink.empty());
    // Each letter is measured where painting has just set another size, and then painted again.
    for (const char32_t letter : std::u32string(U"iW部m")) {
        EXPECT_DOUBLE_EQ(font->advance(letter), fresh()->advance(letter)) << encodeUtf8({&letter, 1});
        const GlyphPicture again = font->paint(U'W', 30);
        EXPECT_EQ(again.ink, first.ink);
        EXPECT_EQ((std::pair{again.width, again.penY}), (std::pair{first.width, first.penY}));
        // Leaves the font at size 11 for the next turn: "i" is measured after a painting at 30,
        // each later letter after one at 11.
        font->paint(letter, 11);
    }
}

TEST_F(LabelTest, TwoNamesOfOneFontFileOpenItOnce)
{
    const auto system = Fonts::getInstance()->font(systemFont);
    const std::string path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no " << path;
    std::filesystem::create_directories(resources.path("fonts"));
    std::filesystem::create_symlink(path, resources.path("fonts/plain.otf"));
    resources.write("fonts/other.ttf", std::string("\0\1\0\0", 4) + std::string(500, 'x'));

    EXPECT_EQ(Fonts::getInstance()->font("fonts/plain.otf"), system);
    // A bad file is not taken for another one.
    const auto other = Fonts::getInstance()->font("fonts/other.ttf");
    EXPECT_EQ(other, system);
    EXPECT_THAT(warnings(), testing::Contains(HasSubstr("other.ttf")));
}

TEST_F(LabelTest, PaintsTextColourTimesNodeColourAtItsOpacity)
{
    OffscreenCanvas canvas;
    Label* label = Label::create("■", systemFont, 200);
    label->setTextColor(Color3B{255, 255, 0});
    draw(canvas, label);
    EXPECT_EQ(canvas.colorAt(middle), (Color3B{255, 255, 0}));
    EXPECT_EQ(canvas.colorAt(middle + Vec2{99, 0}), backdrop);

    // Yellow times magenta leaves red, (255, 0, 0). At 128 of 255 the red comes to 128, and the
    // blue behind shows through with 255 - 128 = 127.
    label->setColor({255, 0, 255});
    label->setOpacity(128);
    draw(canvas, label);
    EXPECT_NEAR(canvas.colorAt(middle).r, 128, 2);
    EXPECT_EQ(canvas.colorAt(middle).g, 0);
    EXPECT_NEAR(canvas.colorAt(middle).b, 127, 2);
}

// A label's picture is handed to the renderer that drew it and not kept: another renderer, made where the first
// ended, is painted one of its own.
TEST_F(LabelTest, ARendererThatTakesThePlaceOfAnotherIsPaintedTheLabelAgain)
{
    Handle<Label> label = Label::create("■", systemFont, 200);
    for (int renderer = 0; renderer < 2; ++renderer) {
        // Made inside the loop, so the first canvas is gone before the second is made. The handle
        // holds the label meanwhile.
        OffscreenCanvas canvas;
        draw(canvas, label);
        EXPECT_EQ(canvas.colorAt(middle), colors::white) << "renderer " << renderer;
        label->removeFromParent();
    }
}

TEST_F(LabelTest, OutlineSurroundsTheLettersAndBoldThickensThem)
{
    OffscreenCanvas canvas;
    Label* label = Label::create("■", systemFont, 200);
    draw(canvas, label);
    const long plain = countPixels(canvas, colors::white);
    // Walks right from the middle to the first point outside the plain letter. The outline of 12
    // must then cover 6 beyond it and have ended 16 beyond it.
    double edge = 0;
    while (canvas.colorAt(middle + Vec2{edge, 0}) != backdrop)
        ++edge;

    label->setOutline(colors::red, 12);
    draw(canvas, label);
    EXPECT_EQ(canvas.colorAt(middle), colors::white);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{edge + 6, 0}), colors::red);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{edge + 16, 0}), backdrop);

    // Without the outline, any white pixels gained over the plain letter come from the bold alone.
    label->setOutline(colors::red, 0);
    label->setBold(true);
    draw(canvas, label);
    EXPECT_GT(countPixels(canvas, colors::white), plain * 1.03);
}

TEST_F(LabelTest, ItalicLeansToTheRight)
{
    OffscreenCanvas canvas;
    Label* label = Label::create("■", systemFont, 400);
    label->setItalic(true);
    draw(canvas, label);
    // The second and third points share one x, left of the middle: high up the slant has moved the
    // square away from it, low down the square still covers it.
    EXPECT_EQ(canvas.colorAt(middle + Vec2{180, 100}), colors::white);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{-140, 100}), backdrop);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{-140, -150}), colors::white);
}

TEST_F(LabelTest, StaysSharpOnAFinerScreenAndWhenEnlarged)
{
    const Handle<Label> label = Label::create("■", systemFont, 60);
    const auto blurredPixelsInARow = [&](double pixelsPerPoint) {
        OffscreenCanvas canvas(pixelsPerPoint);
        draw(canvas, label);
        const Image& image = canvas.image();
        int blurred = 0;
        for (int x = 0; x < image.width(); ++x) {
            const Color3B color = image.at(x, image.height() / 2).rgb();
            // A pixel neither blue nor white is a blend. A sharp square has at most one at each of
            // its two sides, hence the limit of 2.
            blurred += color != backdrop && color != colors::white;
        }
        // An empty picture has no blurred pixels either, and would otherwise pass.
        EXPECT_GT(countPixels(canvas, colors::white), 0);
        return blurred;
    };
    EXPECT_LE(blurredPixelsInARow(0.25), 2);
    EXPECT_LE(blurredPixelsInARow(1), 2);
    label->setScale(4);
    EXPECT_LE(blurredPixelsInARow(1), 4);
}

TEST_F(LabelTest, OneLetterCanBeColouredAndScaledByItself)
{
    OffscreenCanvas canvas;
    Label* label = Label::create("\n■■■\n", systemFont, 100);
    label->setTextColor(colors::black);
    // Line breaks take up indices as well: 0 and 4 are breaks and 1 to 3 the squares. A break has
    // no letter to give, nor has an index outside the text.
    EXPECT_FALSE(label->letter(0) || label->letter(-1) || label->letter(5));
    // Red times the black text colour would be black, so the red seen below shows that a letter's
    // own colour replaces the text's.
    label->letter(3)->setColor(colors::red);
    // The third square's centre lies 100 right of the middle. At half size it reaches at most 25
    // further, to 125, which leaves 130 blue.
    label->letter(3)->setScale(0.5);
    draw(canvas, label);
    EXPECT_EQ(canvas.colorAt(middle), colors::black);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{100, 0}), colors::red);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{130, 0}), backdrop);

    label->setText("■■■");
    draw(canvas, label);
    EXPECT_EQ(canvas.colorAt(middle + Vec2{100, 0}), colors::black);
}

TEST_F(LabelTest, AbsurdSizesDoNoHarm)
{
    OffscreenCanvas canvas(0.25);
    for (const double size : {-5.0, 0.0, 1e-9, 1e7, 1e308, std::nan("")}) {
        Label* label = Label::create("i", systemFont, size);
        label->setOutline(colors::red, size / 10);
        draw(canvas, label);
        // This also fails for a width that is not a number, since every comparison with one is
        // false.
        EXPECT_GE(label->width(), 0) << size;
    }
}

TEST_F(LabelTest, BitmapFontPlacesItsLettersAsItsFileSays)
{
    Image page({40, 20}, {255, 255, 255, 255});
    // Paints the right half of the page red, so "0" is cut from white and "1" from red.
    for (int index = 0; index < 400; ++index)
        page.at(20 + index % 20, index / 20) = {255, 0, 0, 255};
    resources.write("fonts/my digits.png", page.encodePng());
    resources.write("fonts/digits.fnt", "info face=\"Some digits\"\r\n"
                                        "common lineHeight=64\r\n"
                                        "page id=0 file=\"my digits.png\"\r\n"
                                        "char id=48  x=0 y=0 width=20 height=20 xadvance=30\r\n"
                                        "char id=49 x=20 y=0 width=20 height=20 xoffset=10 yoffset=40 xadvance=50");
    // The font has no "?", which takes no room: the width is 30 + 50 = 80.
    Label* label = Label::createWithBitmapFont("0?1", "fonts/digits.fnt");
    ASSERT_EQ(label->size(), (Size{80, 64}));

    OffscreenCanvas canvas;
    label->setTextColor(Color3B{255, 255, 0});
    draw(canvas, label);
    EXPECT_EQ(canvas.colorAt(label->toWorld({10, 54})), (Color3B{255, 255, 0}));
    // The "1" starts at 30 + 10 = 40, and its top is 40 below the line's, at 64 - 40 = 24. Its 20
    // by 20 picture is therefore centred on (50, 14).
    EXPECT_EQ(canvas.colorAt(label->toWorld({50, 14})), colors::red);
    EXPECT_EQ(canvas.colorAt(label->toWorld({50, 54})), backdrop);
}

TEST_F(LabelTest, BadBitmapFontIsLoggedAndChangesNothing)
{
    Label* label = Label::create("12", systemFont, 40);
    const Size size = label->size();
    int number = 0;
    for (const char* text : {"", "common lineHeight=9\nchar id=49", "page file=\"none.png", "\xFF= =\"\n\n="}) {
        clearLog();
        // Each text gets a file name of its own, because a bad font is logged once and a repeated
        // name would give no second warning.
        const std::string file = formatText("bad%d.fnt", ++number);
        resources.write(file, text);
        EXPECT_FALSE(label->setBitmapFont(file));
        EXPECT_THAT(warnings(), testing::Contains(HasSubstr(file)));
        EXPECT_EQ(label->size(), size);
    }
}

// Every label of a counter may name it, each in a way of its own.
TEST_F(LabelTest, ABitmapFontIsReadOnceHoweverItsNameIsSpelled)
{
    resources.write("fonts/digits.png", Image({20, 20}, {255, 255, 255, 255}).encodePng());
    resources.write("fonts/digits.fnt", "common lineHeight=64\npage id=0 file=\"digits.png\"\n"
                                        "char id=48 x=0 y=0 width=20 height=20 xadvance=30");
    // The size is 30 by 64. Reading the rewritten file would give 5 by 9.
    const Size size = Label::createWithBitmapFont("0", "fonts/digits.fnt")->size();
    // Read again, it would be another font.
    resources.write("fonts/digits.fnt", "common lineHeight=9\npage id=0 file=\"digits.png\"\n"
                                        "char id=48 x=0 y=0 width=20 height=20 xadvance=5");
    for (const std::string& file :
         std::vector<std::string>{"fonts//digits.fnt", "./fonts/digits.fnt", resources.path("fonts/digits.fnt")})
        EXPECT_EQ(Label::createWithBitmapFont("0", file)->size(), size) << file;

    resources.write("bad.fnt", "");
    clearLog();
    for (const char* file : {"bad.fnt", "./bad.fnt", "fonts/../bad.fnt"})
        EXPECT_FALSE(Label::create("0", systemFont, 20)->setBitmapFont(file));
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(LabelTest, ATextLongerThanALabelHoldsKeepsItsFirstLettersWithALineInTheLog)
{
    // The last letter kept is two bytes long, and the cut falls after it.
    const std::string kept = std::string(Label::mostLetters - 1, 'a') + "é";
    const std::string text = kept + std::string(1'000'000, 'b');

    const LayoutCount before = layoutCountSoFar();
    Label* label = Label::create(text, systemFont, 20);
    // Neither this nor setting the same text again may push the letters laid out past two full
    // texts, and both cuts together leave one line in the log.
    label->setFixedWidth(300);
    label->setText(text);
    const LayoutCount after = layoutCountSoFar();

    // Compared as a truth value, so that a failure prints a byte count and not thousands of
    // letters.
    EXPECT_TRUE(label->text() == kept) << label->text().size() << " bytes";
    EXPECT_LE(after.letters - before.letters, 2 * Label::mostLetters);
    EXPECT_THAT(warnings(), testing::ElementsAre(HasSubstr("10000 letters")));

    clearLog();
    // A text of exactly the most letters is not cut, so nothing is logged.
    label->setText(kept);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(LabelTest, TellsHowManyLettersItsFirstLinesHold)
{
    Label* label = Label::create("ab cd\nef", systemFont, 20);
    label->setFixedWidth(label->width() * 0.6);
    ASSERT_EQ(label->lineCount(), 3);
    // The lines are "ab ", "cd" with its break, and "ef", which end after 3, 6 and 8 letters.
    // Counts below zero give 0, and counts past the last line give the whole text.
    const std::pair<int, std::size_t> cases[] = {{-1, 0}, {0, 0}, {1, 3}, {2, 6}, {3, 8}, {9, 8}};
    for (const auto& [lines, letters] : cases)
        EXPECT_EQ(label->lettersInLines(lines), letters) << lines << " lines";
}

TEST_F(LabelTest, ScalingTheFontScalesItsLinesAsOneChange)
{
    Label* label = Label::create("one two three four five six", systemFont, 40);
    label->setFixedWidth(300);
    // A line height set by hand, unlike the font's own, shows that scaling carries it along.
    label->setLineHeight(2 * label->lineHeight());
    const double lineHeight = label->lineHeight();

    const LayoutCount before = layoutCountSoFar();
    label->scaleFont(0.5);
    // Changing the font size and the line height one after the other could lay the text out twice.
    EXPECT_EQ(layoutCountSoFar().layouts - before.layouts, 1U);
    EXPECT_DOUBLE_EQ(label->fontSize(), 20);
    EXPECT_DOUBLE_EQ(label->lineHeight(), lineHeight / 2);
}

} // namespace
} // namespace obrin
