#include "Engine/Graphics/PictureBudget.h"

#include "Engine/Base/Format.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Engine/Text/Label.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

namespace obrin {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// What one picture of 100 x 100 pixels takes when decoded.
constexpr std::int64_t pictureBytes = 100 * 100 * 4;
constexpr DecodingWork picturePixels = 100 * 100;

// What decoding one of them takes, as its header tells; pictures of one colour or another compress alike.
DecodingWork pictureWork()
{
    return Image::inspect(Image({100, 100}, {0, 0, 255, 255}).encodePng(), "blue.png")->work;
}

class PictureBudgetTest : public EngineTest {
protected:
    static PictureBudget& budget() { return *PictureBudget::getInstance(); }

    void writePicture(std::string_view file, Color3B color) const
    {
        resources.write(file, Image({100, 100}, withAlpha(color, 255)).encodePng());
    }

    // The picture of a file, 200 points a side, with its lower left corner at `corner`.
    Sprite* show(std::string_view file, Vec2 corner)
    {
        Sprite* sprite = Sprite::createWithFile(file);
        sprite->setScale(2);
        sprite->setPosition(corner + Vec2{100, 100});
        root->addChild(sprite);
        return sprite;
    }

    long budgetLines() const
    {
        const std::vector<std::string> lines = warnings();
        return std::ranges::count_if(lines, [](const std::string& line) { return line.find("budget") != line.npos; });
    }

    Handle<Node> root = Node::create();
};

// Past the bytes, a picture draws as nothing and the others as ever; what ends gives its bytes back.
TEST_F(PictureBudgetTest, DecodedPicturesStayWithinTheirBytes)
{
    OffscreenCanvas canvas;
    showScene(root);
    budget().setLimits({.bytes = 2 * pictureBytes + pictureBytes / 2});
    writePicture("red.png", colors::red);
    writePicture("green.png", green);
    writePicture("blue.png", blue);
    writePicture("white.png", colors::white);

    Sprite* red = show("red.png", {0, 0});
    show("green.png", {300, 0});
    show("blue.png", {600, 0});
    show("white.png", {0, 300});
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 100}), Shows(colors::red));
    EXPECT_THAT(canvas.colorAt({400, 100}), Shows(green));
    EXPECT_THAT(canvas.colorAt({700, 100}), Shows(colors::black));
    EXPECT_THAT(canvas.colorAt({100, 400}), Shows(colors::black));
    EXPECT_EQ(budget().bytesInUse(), 2 * pictureBytes);
    EXPECT_EQ(budgetLines(), 1);
    EXPECT_THAT(warnings(), Contains(HasSubstr("blue.png")));

    red->removeFromParent();
    Pictures::getInstance()->releaseTexture("red.png");
    advance();
    canvas.drawScene();
    EXPECT_EQ(budget().bytesInUse(), pictureBytes);
    writePicture("yellow.png", {255, 255, 0});
    show("yellow.png", {300, 300});
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({400, 400}), Shows((Color3B{255, 255, 0})));
    EXPECT_EQ(budgetLines(), 1);

    root->removeAllChildren();
    Pictures::getInstance()->releaseTexture("green.png");
    Pictures::getInstance()->releaseTexture("yellow.png");
    advance();
    canvas.drawScene();
    EXPECT_EQ(budget().bytesInUse(), 0);
}

// The main thread's decoding is counted until it is restarted; a page decoded on the worker thread is not.
TEST_F(PictureBudgetTest, MainThreadDecodingStopsAtItsWorkUntilRestarted)
{
    budget().setLimits({.mainThreadWork = 2 * pictureWork() + pictureWork() / 2});
    for (const char* file : {"a.png", "b.png", "c.png", "d.png"})
        writePicture(file, blue);
    const auto decoded = [](const char* file) {
        return !Pictures::getInstance()->texture(file)->pixelsForUpload().empty();
    };
    EXPECT_TRUE(decoded("a.png"));
    EXPECT_TRUE(decoded("b.png"));
    EXPECT_FALSE(decoded("c.png"));
    EXPECT_EQ(budget().mainThreadWork(), 2 * pictureWork());
    EXPECT_EQ(budgetLines(), 1);

    budget().restartWork();
    EXPECT_TRUE(decoded("c.png"));
    EXPECT_EQ(budget().mainThreadWork(), pictureWork());

    budget().setLimits({.mainThreadWork = 0});
    writeResource("page.plist", ValueMap{{"frames", ValueMap{{"key.png", ValueMap{{"width", 10}, {"height", 10}}}}}});
    bool loaded = false;
    Pictures::getInstance()->loadAtlasInBackground("page.plist", "d.png", [&](bool answer) { loaded = answer; });
    Director::getInstance()->finishPendingWork();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(Pictures::getInstance()->frameNamed("key.png")->texture()->pixelsForUpload().empty());
}

// A page that the budget has no room for still gives its frames, which draw as nothing; a bad page gives none.
TEST_F(PictureBudgetTest, APageBeyondTheBytesKeepsItsFrames)
{
    budget().setLimits({.bytes = pictureBytes - 1});
    writePicture("page.png", green);
    resources.write("bad.png", Image({10, 10}).encodePng().substr(0, 50) + "IEND\xae\x42\x60\x82");
    writeResource("page.plist", ValueMap{{"frames", ValueMap{{"key.png", ValueMap{{"width", 10}, {"height", 10}}}}}});
    writeResource("bad.plist", ValueMap{{"frames", ValueMap{{"lock.png", ValueMap{{"width", 10}, {"height", 10}}}}}});
    std::vector<bool> answers;
    for (const char* name : {"page", "bad"}) {
        Pictures::getInstance()->loadAtlasInBackground(formatText("%s.plist", name), formatText("%s.png", name),
                                                       [&](bool loaded) { answers.push_back(loaded); });
    }
    Director::getInstance()->finishPendingWork();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_TRUE(Pictures::getInstance()->frameNamed("key.png")->texture()->pixelsForUpload().empty());
    EXPECT_EQ(budget().bytesInUse(), 0);
    EXPECT_THAT(warnings(), Contains(HasSubstr("page.png")));
}

// A frame decodes and uploads its share and at least one picture; the rest show in the frames after it, which the
// waiting pictures ask for.
TEST_F(PictureBudgetTest, AFrameTakesItsShareAndTheNextOneTheRest)
{
    OffscreenCanvas canvas;
    showScene(root);
    // Decoded and uploaded.
    const DecodingWork work = pictureWork() + picturePixels;
    budget().setLimits({.workPerFrame = 2 * work + work / 2});
    writePicture("red.png", colors::red);
    writePicture("green.png", green);
    writePicture("blue.png", blue);
    show("red.png", {0, 0});
    show("green.png", {300, 0});
    show("blue.png", {600, 0});

    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 100}), Shows(colors::red));
    EXPECT_THAT(canvas.colorAt({400, 100}), Shows(green));
    EXPECT_THAT(canvas.colorAt({700, 100}), Shows(colors::black));
    EXPECT_TRUE(Director::getInstance()->needsDrawing());
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({700, 100}), Shows(blue));
    EXPECT_FALSE(Director::getInstance()->needsDrawing());

    // A picture larger than the share is still drawn, as the first of its frame.
    budget().setLimits({.workPerFrame = picturePixels});
    writePicture("white.png", colors::white);
    show("white.png", {0, 300});
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 400}), Shows(colors::white));
    EXPECT_FALSE(Director::getInstance()->needsDrawing());
    EXPECT_THAT(warnings(), IsEmpty());
}

// A picture that takes more decoding than the main thread may give one is decoded on the worker thread: the frames
// meanwhile draw without it, and it shows in the frame that it asks for. One that ends meanwhile gives its bytes back.
TEST_F(PictureBudgetTest, APictureTooDearForTheMainThreadIsDecodedBesideIt)
{
    OffscreenCanvas canvas;
    showScene(root);
    budget().setLimits({.mainThreadPicture = pictureWork() - 1});
    writePicture("blue.png", blue);
    writePicture("green.png", green);
    Sprite* small = show("green.png", {300, 0});
    small->setScale(0.1);
    show("blue.png", {0, 0});

    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 100}), Shows(colors::black));
    Director::getInstance()->finishPendingWork();
    EXPECT_TRUE(Director::getInstance()->needsDrawing());
    canvas.drawScene();
    EXPECT_THAT(canvas.colorAt({100, 100}), Shows(blue));
    EXPECT_EQ(budget().mainThreadWork(), 0);
    EXPECT_EQ(budget().bytesInUse(), 2 * pictureBytes);

    root->removeAllChildren();
    Pictures::getInstance()->releaseTexture("blue.png");
    Pictures::getInstance()->releaseTexture("green.png");
    writePicture("red.png", colors::red);
    show("red.png", {0, 0});
    canvas.drawScene();
    root->removeAllChildren();
    Pictures::getInstance()->releaseTexture("red.png");
    advance();
    Director::getInstance()->finishPendingWork();
    canvas.drawScene();
    EXPECT_EQ(budget().bytesInUse(), 0);
    EXPECT_THAT(warnings(), IsEmpty());
}

// A text painted for the screen holds the bytes of its picture as a decoded picture does, for as long as the picture
// lives: a large text on a fine screen costs as much memory as a photograph.
TEST_F(PictureBudgetTest, APaintedTextTakesItsBytesFromThePictures)
{
    OffscreenCanvas canvas;
    showScene(root);
    const auto text = [this](Vec2 place) {
        Label* label = Label::create("8", "", 300);
        label->setOutline(colors::black, 20);
        label->setPosition(place);
        root->addChild(label);
        return label;
    };
    Label* first = text({200, 1800});
    canvas.drawScene();
    const std::int64_t textBytes = budget().bytesInUse();
    ASSERT_GT(textBytes, pictureBytes);
    EXPECT_EQ(first->pictureBytes(), textBytes);

    // Room for two of them, and for no picture beside them.
    budget().setLimits({.bytes = 2 * textBytes + pictureBytes - 1});
    Label* second = text({600, 1800});
    Label* third = text({200, 1200});
    writePicture("red.png", colors::red);
    show("red.png", {600, 1000});
    for (int frame = 0; frame < 2; ++frame)
        canvas.drawScene();
    EXPECT_GT(second->pictureBytes(), 0);
    EXPECT_EQ(third->pictureBytes(), 0);
    EXPECT_THAT(canvas.colorAt({700, 1100}), Shows(colors::black));
    EXPECT_EQ(budget().bytesInUse(), 2 * textBytes);
    EXPECT_EQ(budgetLines(), 1);
    // A text that could never be painted asks for no more frames.
    EXPECT_FALSE(Director::getInstance()->needsDrawing());

    // What ends gives its bytes back, and the next frame paints the text that waited.
    first->removeFromParent();
    advance();
    canvas.drawScene();
    canvas.drawScene();
    EXPECT_GT(third->pictureBytes(), 0);
    EXPECT_EQ(budget().bytesInUse(), 2 * textBytes);

    root->removeAllChildren();
    Pictures::getInstance()->releaseTexture("red.png");
    advance();
    canvas.drawScene();
    EXPECT_EQ(budget().bytesInUse(), 0);
}

TEST_F(PictureBudgetTest, UnboundedUntilSet)
{
    writePicture("a.png", green);
    EXPECT_FALSE(Pictures::getInstance()->texture("a.png")->pixelsForUpload().empty());
    EXPECT_EQ(budget().bytesInUse(), pictureBytes);
    EXPECT_THAT(warnings(), IsEmpty());
}

} // namespace
} // namespace obrin
