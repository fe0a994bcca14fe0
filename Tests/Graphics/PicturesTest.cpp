/*
 * Checks the loading of pictures, atlas frames and skeletons from resource files, for good input
 * and for damaged input. Each test writes its own files into the fixture's resources, loads them
 * through the Pictures singleton, Sprite or Skeleton, and then looks at sizes, drawn colours or
 * warnings. The atlases share one page of 100 x 100 pixels and one frame name, so a later atlas
 * can cover an earlier one. Refused input has to give a null or false result together with a
 * warning that names the file.
 */
#include "Engine/Graphics/Pictures.h"

#include "Engine/Graphics/Skeleton.h"
#include "Engine/Scene/Director.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <fstream>

namespace obrin {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PicturesTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the page is in place before any atlas that
    // refers to it is loaded.
    PicturesTest() { resources.write("page.png", quarters().encodePng()); }

    // Takes any Value as the frame, not just a map, so that a test can also write a malformed one.
    // The page is named inside the atlas too, since Skeleton::create is given no page name, while
    // loadAtlas is.
    void writeAtlas(std::string_view file, const Value& keyFrame)
    {
        writeResource(file, ValueMap{{"page", "page.png"}, {"frames", ValueMap{{"key.png", keyFrame}}}});
    }

    static Pictures& pictures() { return *Pictures::getInstance(); }

    // With no x and y the frame starts at the page's corner, 0, 0, where the quarter is red.
    const ValueMap redQuarter{{"width", 50}, {"height", 50}};
};

TEST_F(PicturesTest, AFrameKeepsItsUntrimmedSize)
{
    // The trimmed part is 40 x 30 of a picture of 300 x 200. Its top is counted downwards from the
    // upper edge, but shown() counts from the lower one: 200 - 10 - 30 = 160.
    writeAtlas("a.plist", ValueMap{{"x", 50},
                                   {"y", 5},
                                   {"width", 40},
                                   {"height", 30},
                                   {"left", 7},
                                   {"top", 10},
                                   {"fullWidth", 300},
                                   {"fullHeight", 200}});
    ASSERT_TRUE(pictures().loadAtlas("a.plist", "page.png"));

    Sprite* sprite = Sprite::createWithFrameName("key.png");
    EXPECT_EQ(sprite->size(), (Size{300, 200}));
    EXPECT_EQ(sprite->textureRect(), (Rect{{50, 5}, {40, 30}}));
    EXPECT_EQ(sprite->frame()->shown(), (Rect{{7, 160}, {40, 30}}));
    sprite->setFrame(pictures().frameFromFile("page.png"));
    EXPECT_EQ(sprite->size(), (Size{100, 100}));
    EXPECT_EQ(Sprite::createWithFrameName("lock.png"), nullptr);
}

TEST_F(PicturesTest, ReleasingAnAtlasUncoversOlderFramesAndSparesSprites)
{
    // Both atlases name their frame key.png; the widths, 50 and 20, tell which of them answers.
    writeAtlas("shared.plist", redQuarter);
    writeAtlas("title.plist", ValueMap{{"width", 20}, {"height", 20}});
    pictures().loadAtlas("shared.plist", "page.png");
    pictures().loadAtlas("title.plist", "page.png");
    // The handle keeps the sprite, which has no parent, alive across advance().
    const Handle<Sprite> sprite = Sprite::createWithFrameName("key.png");

    pictures().releaseAtlas("title.plist");
    advance();
    EXPECT_EQ(sprite->frame()->size().width, 20);
    EXPECT_EQ(pictures().frameNamed("key.png")->size().width, 50);
    pictures().releaseAtlas("shared.plist");
    EXPECT_EQ(pictures().frameNamed("key.png"), nullptr);
}

TEST_F(PicturesTest, LoadingInTheBackgroundAlwaysAnswers)
{
    writeAtlas("a.plist", redQuarter);
    std::vector<bool> answers;
    const auto note = [&](bool loaded) { answers.push_back(loaded); };
    pictures().loadAtlasInBackground("a.plist", "absent.png", note);
    pictures().loadAtlasInBackground("a.plist", "page.png", note);
    // The frame must not appear before the pending work is finished, even though the page itself
    // is good.
    EXPECT_EQ(pictures().frameNamed("key.png"), nullptr);

    Director::getInstance()->finishPendingWork();
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(pictures().frameNamed("key.png")->texture()->pixelsForUpload().pixels(), quarters().pixels());
}

TEST_F(PicturesTest, AStandInHearsEveryNameAndFillsOnlyGaps)
{
    std::vector<std::string> asked;
    pictures().setStandIn([&](std::string_view name) {
        asked.emplace_back(name);
        return name == "denied.png" ? std::nullopt : std::optional(Size{8, 9});
    });
    EXPECT_EQ(Sprite::createWithFrameName("any.png")->size(), (Size{8, 9}));
    EXPECT_EQ(Sprite::createWithFile("page.png")->size(), (Size{100, 100}));
    EXPECT_EQ(Sprite::createWithFrameName("denied.png"), nullptr);
    EXPECT_THAT(asked, testing::ElementsAre("any.png", "page.png", "denied.png"));
}

TEST_F(PicturesTest, JpegPicturesAreMeasuredAndDecoded)
{
    const std::string bytes = [] {
        std::ifstream file(OBRIN_SOURCE_DIR "/Tests/Graphics/green.jpg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    EXPECT_EQ(Image::measure(bytes, "green.jpg"), (PixelSize{24, 16}));
    EXPECT_THAT(Image::decode(bytes, "green.jpg").at(3, 3).rgb(), Shows(green));
    // Every shorter length is tried, from no bytes up to all but the last, so a file cut anywhere
    // has no size.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(Image::measure(bytes.substr(0, length), "green.jpg")) << length;
}

TEST_F(PicturesTest, BadPicturesAreRefusedByName)
{
    const std::string good = quarters().encodePng();
    // In a PNG the width follows the 8 bytes of signature and the 8 of the first chunk's length
    // and type, so replacing 4 bytes at 16 claims a width of 2147483647.
    const std::pair<const char*, std::string> cases[]{
        {"empty.png", ""},
        {"text.png", "<plist/>"},
        {"cut.png", good.substr(0, good.size() / 2)},
        {"huge.png", std::string(good).replace(16, 4, "\x7f\xff\xff\xff")},
        {"endless.jpg", "\xff\xd8" + std::string(1000, '\0')},
    };
    for (const auto& [file, bytes] : cases) {
        resources.write(file, bytes);
        EXPECT_EQ(Sprite::createWithFile(file), nullptr) << file;
        EXPECT_THAT(warnings(), Contains(HasSubstr(file)));
    }
}

TEST_F(PicturesTest, APictureDamagedWithinDrawsNothing)
{
    std::string bytes = quarters().encodePng();
    // Eight bytes of compressed data are overwritten by eight others, so the chunk lengths still
    // hold and the header is untouched. The damage shows only when the pixels are decoded.
    resources.write("damaged.png", bytes.replace(bytes.find("IDAT") + 4, 8, "garbage!"));
    OffscreenCanvas canvas;
    canvas.draw(Sprite::createWithFile("damaged.png"));
    EXPECT_THAT(canvas.colorAt({20, 20}), Shows(colors::black));
    EXPECT_THAT(warnings(), Contains(HasSubstr("damaged.png")));
}

TEST_F(PicturesTest, BadAtlasesAreRefusedByName)
{
    resources.write("cut.plist", "<plist><dict><key>frames</key><dict>");
    writeResource("list.plist", ValueMap{{"frames", ValueVector{1}}});
    writeAtlas("text.plist", "a frame");
    // The frame would end at 60 + 50 = 110, past the page's 100 pixels.
    writeAtlas("beyond.plist", ValueMap{{"x", 60}, {"width", 50}, {"height", 50}});
    writeAtlas("negative.plist", ValueMap{{"width", -1}, {"height", 50}});
    writeAtlas("huge.plist", ValueMap{{"width", 1}, {"height", 1}, {"fullWidth", 1e300}});
    for (const char* file :
         {"absent.plist", "cut.plist", "list.plist", "text.plist", "beyond.plist", "negative.plist", "huge.plist"}) {
        EXPECT_FALSE(pictures().loadAtlas(file, "page.png")) << file;
        EXPECT_THAT(warnings(), Contains(HasSubstr(file)));
    }
    // A refused atlas must leave no frame behind, not even one read before the fault was found.
    EXPECT_EQ(pictures().frameNamed("key.png"), nullptr);
}

TEST_F(PicturesTest, ASkeletonStandsInItsPoseWithinItsBounds)
{
    // The rotation turns clockwise, so the arm, 100 above the body, lands 100 to its right, at
    // 400, 300. Its doubled width then stands upright: it covers 375 to 425 across and 250 to 350
    // up, the body 275 to 325 both ways. Together they span 150 x 100 from 275, 250.
    writeAtlas("doll.atlas", redQuarter);
    resources.write("doll.json", R"({
        "bones": [{"name": "body", "rotation": 90}, {"name": "arm", "parent": "body", "y": 100, "scaleX": 2}],
        "pieces": [{"bone": "body", "picture": "key.png"}, {"bone": "arm", "picture": "key.png"}]})");
    Skeleton* doll = Skeleton::create("doll.json", "doll.atlas");
    ASSERT_NE(doll, nullptr);
    doll->setPosition({300, 300});

    const Rect box = doll->boundingBox();
    // Compared with a tolerance, as the sine and cosine of a quarter turn are not exact in
    // floating point.
    EXPECT_LT(box.origin.distanceTo({275, 250}), 1e-9);
    EXPECT_LT(box.size.at(1, 1).distanceTo({150, 100}), 1e-9);
    OffscreenCanvas canvas;
    canvas.draw(doll);
    EXPECT_THAT(canvas.colorAt({400, 340}), Shows(colors::red));
    // Inside the bounding box, yet above the body, which ends at 325, and left of the arm.
    EXPECT_THAT(canvas.colorAt({300, 340}), Shows(colors::black));
}

TEST_F(PicturesTest, BadSkeletonsAreRefusedByName)
{
    writeAtlas("doll.atlas", redQuarter);
    // The deep case nests 100000 arrays, which would exhaust the stack of a parser that recursed
    // without a limit; the cycle case has a bone that is its own parent, so following parents
    // would not end.
    const std::pair<const char*, std::string> cases[]{
        {"cut.json", R"({"bones": [)"},
        {"typed.json", R"({"bones": 3, "pieces": "x"})"},
        {"deep.json", std::string(100000, '[') + std::string(100000, ']')},
        {"cycle.json", R"({"bones": [{"name": "a", "parent": "a"}], "pieces": []})"},
        {"unknown.json", R"({"bones": [7, {"name": "a", "x": "far"}], "pieces": [{"bone": "a", "picture": 1}]})"},
    };
    for (const auto& [file, text] : cases) {
        resources.write(file, text);
        EXPECT_EQ(Skeleton::create(file, "doll.atlas"), nullptr) << file;
        EXPECT_THAT(warnings(), Contains(HasSubstr(file)));
    }
    // Here the skeleton's own text is well formed, so the warning has to name the atlas instead.
    resources.write("bare.json", R"({"bones": [], "pieces": []})");
    EXPECT_EQ(Skeleton::create("bare.json", "absent.atlas"), nullptr);
    EXPECT_THAT(warnings(), Contains(HasSubstr("absent.atlas")));
}

} // namespace
} // namespace obrin
