/*
 * Checks which files a title can reach by the names it gives for fonts, font pages and figures:
 * those among the game's resources or in the title's own folder. A third folder, `elsewhere`,
 * holds files of the same kinds that must stay out of reach. A test builds labels or a figure from
 * a name, then looks at how the label is drawn, at the warnings and at the files that were opened.
 */
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Gadgets/CountUpLabel.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Image.h"
#include "Tests/Support/Engine/OpenWatch.h"
#include "Tests/Support/Game/ViewTest.h"

#include <sys/stat.h>

#include <filesystem>

namespace obrin {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::IsEmpty;

// A minimal bitmap font with one page and one character, the digit 0, at a line height of 8. The
// page may be any path, which lets a test place a font where it is allowed and point its picture
// elsewhere.
std::string bitmapFont(std::string_view page)
{
    return formatText("common lineHeight=8\npage id=0 file=\"%s\"\nchar id=48 width=8 height=8 xadvance=8\n", page);
}

class NamedFilesTest : public ViewTest {
protected:
    // The bitmap fonts outside are as complete as those inside, so a refusal comes from where a
    // file lies and not from what it holds.
    NamedFilesTest()
    {
        const std::string page = Image({8, 8}, {255, 255, 255, 255}).encodePng();
        elsewhere.write("font.ttf", "a file of the machine");
        elsewhere.write("digits.fnt", bitmapFont("digits.png"));
        elsewhere.write("digits.png", page);
        elsewhere.write("figure.json", R"({"bones": [], "pieces": []})");
        elsewhere.write("figure.atlas", "");
        writeOwn("own.fnt", bitmapFont("own.png"));
        writeOwn("own.png", page);
        resources.write("fonts/digits.fnt", bitmapFont("digits.png"));
        resources.write("fonts/digits.png", page);
    }

    /// The title's own folder, where its files lie.
    static std::string ownFolder()
    {
        return FileSystem::getInstance()->find(EscapeDataManager::getInstance()->getPlayTitleResourceDir());
    }

    static void writeOwn(const std::string& name, std::string_view bytes)
    {
        // The name is joined without a separator, so ownFolder() has to end with one.
        const std::string path = ownFolder() + name;
        fs::create_directories(fs::path(path).parent_path());
        FileSystem::getInstance()->writeBytes(path, bytes);
    }

    /// The way from a folder of the game to a file of `elsewhere`.
    std::string upTo(const std::string& from, std::string_view name) const
    {
        // Works on the text of the two paths alone and gives a way that climbs with ".." and then
        // goes down to the file.
        return fs::path(elsewhere.path(name)).lexically_relative(fs::path(from)).string();
    }

    /// The labels of a group with this font, built on a new view.
    SupplementsManager::List<CountUpLabel>& labelsWith(const std::string& font, bool useBM = false)
    {
        const ValueMap labels{
            {"fontPath", font}, {"useBM", useBM}, {"fontSize", 0.05}, {"labels", ValueVector{ValueMap{}}}};
        supplements().addLabelSupplement(newView(), back, false, ValueMap{{"labelSupplements", labels}},
                                         ShowType::Live);
        return supplements().getlabelSupplements(false);
    }

    // A bitmap font is scaled from its line height of 8 to the size asked for, while a label in
    // any other font keeps a scale of 1. That makes the scale a sign of which font was loaded.
    static bool drawsInItsBitmapFont(const CountUpLabel* label) { return label->scale() != 1; }

    const TemporaryFolder elsewhere;
};

TEST_F(NamedFilesTest, ATitlesFontIsTheGamesByItsPathOrItsOwnByItsName)
{
    EXPECT_TRUE(drawsInItsBitmapFont(labelsWith("own.fnt", true).at(0)));
    EXPECT_TRUE(drawsInItsBitmapFont(labelsWith("fonts/digits.fnt", true).at(0)));
    // A doubled slash and a "." step still name the same file below fonts.
    EXPECT_TRUE(drawsInItsBitmapFont(labelsWith("fonts//./digits.fnt", true).at(0)));
    EXPECT_THAT(warnings(), IsEmpty());

    // A link among the game's resources leads where it will: the game's own fonts are links to the system's.
    fs::create_symlink(elsewhere.path("digits.fnt"), resources.path("fonts/linked.fnt"));
    EXPECT_TRUE(drawsInItsBitmapFont(labelsWith("fonts/linked.fnt", true).at(0)));
}

TEST_F(NamedFilesTest, NoNameOfATitleReachesAnotherFile)
{
    resources.write("top.fnt", bitmapFont(elsewhere.path("digits.png")));
    resources.write("fonts/up.fnt", bitmapFont(upTo(resources.path("fonts"), "digits.png")));
    writeOwn("up.fnt", bitmapFont(upTo(ownFolder(), "digits.png")));
    // The first four names lead out of the folders themselves, by a full path or by climbing. The
    // last three name fonts that lie inside but whose page is a picture outside, and these must
    // fall back as well.
    const struct {
        std::string font;
        bool useBM;
    } fonts[]{
        {elsewhere.path("font.ttf"), false},
        {upTo(resources.path(), "font.ttf"), false},
        {elsewhere.path("digits.fnt"), true},
        {upTo(resources.path(), "digits.fnt"), true},
        {"top.fnt", true},
        {"fonts/up.fnt", true},
        {"up.fnt", true},
    };
    // Starts only now, after the fixture has written its files, so that it reports what the labels
    // and the figure open.
    const OpenWatch watch(elsewhere.path());

    for (const auto& [font, useBM] : fonts) {
        clearLog();
        const CountUpLabel* label = labelsWith(font, useBM).at(0);
        EXPECT_FALSE(drawsInItsBitmapFont(label)) << font;
        // Only the part after the last slash is looked for. In a name without one, rfind gives
        // npos, and adding 1 wraps to 0, so the whole name is used.
        EXPECT_THAT(warnings(), testing::Contains(HasSubstr(font.substr(font.rfind('/') + 1)))) << font;
    }
    clearLog();
    // A figure is named without its ending, so this name stands for the figure.json and
    // figure.atlas written outside.
    supplements().addSpineSupplement(newView(), ValueMap{{"spine", ValueMap{{"name", upTo(ownFolder(), "figure")}}}},
                                     ShowType::Live);
    EXPECT_THAT(view->children(), IsEmpty());
    EXPECT_THAT(warnings(), testing::ElementsAre(HasSubstr("figure")));

    EXPECT_THAT(watch.opened(), IsEmpty());
}

TEST_F(NamedFilesTest, APipeIsNeverOpenedToBeRead)
{
    // Covers the game's fonts, the title's folder and a full path. Opening a pipe to read waits
    // until somebody writes to it, so a game that tried would hang.
    const struct {
        std::string font;
        std::string pipe;
        bool useBM;
    } fonts[]{
        {"fonts/pipe.ttf", resources.path("fonts/pipe.ttf"), false},
        {"fonts/pipe.fnt", resources.path("fonts/pipe.fnt"), true},
        {"pipe.ttf", ownFolder() + "pipe.ttf", false},
        {elsewhere.path("pipe.ttf"), elsewhere.path("pipe.ttf"), false},
    };
    for (const auto& [font, pipe, useBM] : fonts) {
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
        clearLog();
        // The label is built inside the call, so the pipe is watched for exactly that long.
        EXPECT_FALSE(opensPipe(pipe, [&] { labelsWith(font, useBM); })) << font;
        EXPECT_THAT(warnings(), testing::Contains(HasSubstr("pipe"))) << font;
    }
}

} // namespace
} // namespace obrin
