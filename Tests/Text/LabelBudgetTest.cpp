#include "Engine/Graphics/DrawingBudget.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextPainter.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

/// Counts the quads that reach the screen, of two triangles each.
class CountingRenderer final : public Renderer {
public:
    double pixelsPerPoint() const override { return 0.5; }
    void clipToStencil(const ClipRule&, const Drawing& stencil, const Drawing& content) override
    {
        stencil();
        content();
    }
    void clipToRect(const Rect&, const Drawing& content) override { content(); }
    void distort(std::span<const Vertex>, const Drawing& content) override { content(); }

    int quads = 0;

protected:
    void fillTriangles(std::span<const Vertex> vertices, const Material&) override
    {
        quads += static_cast<int>(vertices.size() / 6);
    }
};

/// One letter under accents that paint where it stands: the most letters that a label holds, in a small picture.
std::string accentedLetter()
{
    std::string text = "W";
    for (std::size_t accent = 1; accent < Label::mostLetters; ++accent)
        text += "\u0301";
    return text;
}

class LabelBudgetTest : public EngineTest {
protected:
    static Node* view(double textWork)
    {
        Node* node = Node::create();
        node->setSize(windowSize);
        node->setDrawingBudget("The test view", {.windows = 100, .textWork = textWork});
        return node;
    }

    static Label* accented()
    {
        Label* label = Label::create(accentedLetter(), "", 4);
        label->setPosition(windowSize.center());
        return label;
    }

    /// Draws a frame; answers the quads that reached the screen.
    static int draw(Node* root)
    {
        CountingRenderer renderer;
        root->visit(renderer);
        return renderer.quads;
    }

    /// What painting one accented label takes, as a view of no bounds counts it.
    static double workOfAnAccentedLabel()
    {
        Handle<Node> measured = view(1e15);
        measured->addChild(accented());
        draw(measured);
        return measured->drawingBudget()->mostTextWork();
    }

    /// A bitmap font of one letter, "0", 8 pixels square and 8 apart.
    void writeBitmapFont()
    {
        resources.write("digits.png", Image({8, 8}, {255, 255, 255, 255}).encodePng());
        resources.write("digits.fnt", "common lineHeight=8\npage id=0 file=\"digits.png\"\n"
                                      "char id=48 x=0 y=0 width=8 height=8 xadvance=8\n");
    }

    static Label* digits(std::size_t letters)
    {
        Label* label = Label::createWithBitmapFont(std::string(letters, '0'), "digits.fnt");
        label->setPosition(windowSize.center());
        return label;
    }
};

TEST_F(LabelBudgetTest, ALabelThatWaitsForRoomIsNotLookedAtAgainInTheFramesItWaits)
{
    const double work = workOfAnAccentedLabel();
    ASSERT_GT(work, 0);

    // Room for one label a frame: the fourth waits three frames.
    constexpr int labels = 4;
    Handle<Node> root = view(1.5 * work);
    for (int count = 0; count < labels; ++count)
        root->addChild(accented());
    const std::uint64_t before = lettersLookedAtForPainting();
    for (int frame = 1; frame <= labels; ++frame)
        EXPECT_EQ(draw(root), frame) << "frame " << frame;
    // Each label is reckoned once and painted once, however long it waited.
    EXPECT_LE(lettersLookedAtForPainting() - before, 2U * labels * Label::mostLetters);

    // Once painted, they are only drawn.
    const std::uint64_t painted = lettersLookedAtForPainting();
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(draw(root), labels);
    EXPECT_EQ(lettersLookedAtForPainting(), painted);
}

TEST_F(LabelBudgetTest, ALabelTooDearForAnyFrameIsReckonedOnceUntilItChanges)
{
    const double work = workOfAnAccentedLabel();
    ASSERT_GT(work, 0);

    Handle<Node> root = view(0.5 * work);
    Label* label = accented();
    root->addChild(label);
    const std::uint64_t before = lettersLookedAtForPainting();
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(draw(root), 0);
    EXPECT_EQ(lettersLookedAtForPainting() - before, Label::mostLetters);

    // A smaller text is another matter.
    label->setText("W");
    EXPECT_EQ(draw(root), 1);
}

TEST_F(LabelBudgetTest, ABitmapFontsLettersAreChargedToThePaintingInEveryFrameThatDrawsThem)
{
    writeBitmapFont();
    const auto workOf = [](std::size_t letters) {
        Handle<Node> measured = view(1e15);
        measured->addChild(digits(letters));
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_EQ(draw(measured), static_cast<int>(letters));
        return measured->drawingBudget()->mostTextWork();
    };
    const double one = workOf(100);
    ASSERT_GT(one, 0);
    EXPECT_NEAR(workOf(1000), 10 * one, one / 100);

    // Room for one label a frame, in every frame: the other is left out of each.
    Handle<Node> root = view(1.5 * one);
    root->addChild(digits(100));
    root->addChild(digits(100));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(draw(root), 100) << "frame " << frame;

    // One that needs more than a frame alone is never drawn.
    Handle<Node> tooSmall = view(0.5 * one);
    tooSmall->addChild(digits(100));
    EXPECT_EQ(draw(tooSmall), 0);
}

// Otherwise the text would ask for frame after frame, each as dear as the one before, and the game would never rest.
TEST_F(LabelBudgetTest, ATextThatTheBitmapFontTextsOfEveryFrameLeaveNoRoomForWaitsForAChange)
{
    writeBitmapFont();
    const double text = workOfAnAccentedLabel();
    Handle<Node> measured = view(1e15);
    measured->addChild(digits(Label::mostLetters));
    draw(measured);
    const double letters = measured->drawingBudget()->mostTextWork();
    // So that a frame's budget alone would have room for a text.
    ASSERT_GT(letters, text / 2);

    for (const bool hasRoom : {false, true}) {
        Node* root = view(letters + (hasRoom ? 1.5 : 0.5) * text);
        root->addChild(digits(Label::mostLetters));
        root->addChild(accented());
        root->addChild(accented());
        showScene(root);
        CountingRenderer renderer;
        Director::getInstance()->draw(renderer);
        EXPECT_EQ(Director::getInstance()->needsDrawing(), hasRoom) << (hasRoom ? "room for one" : "no room");
    }
}

} // namespace
} // namespace obrin
