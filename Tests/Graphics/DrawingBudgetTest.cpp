/*
 * Checks how a drawing budget bounds the area and the text painting that a node's subtree may use
 * in a frame, and what the renderer tallies for drawings that no budget holds. Trees are built
 * under view() and visited with a CountingRenderer, whose noted colours tell which layers got
 * through, in drawing order. Each visit stands for one frame: the allowance starts afresh with it,
 * while texts already painted stay with their labels. Bounds on text are multiples of what
 * workOfAnEight() measures, so that measuring has to come first.
 */
#include "Engine/Graphics/DrawingBudget.h"

#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Label.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <algorithm>

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rect wholeWindow{{0, 0}, windowSize};

/// Notes the colour of every call that reaches the screen.
class CountingRenderer final : public Renderer {
public:
    double pixelsPerPoint() const override { return 0.5; }
    void clipToStencil(const ClipRule&, const Drawing& stencil, const Drawing& content) override
    {
        // Nothing is clipped: the stencil is drawn like any content, so its colours are noted too,
        // ahead of the content's.
        stencil();
        content();
    }
    void clipToRect(const Rect&, const Drawing& content) override { content(); }
    void distort(std::span<const Vertex>, const Drawing& content) override { content(); }

    std::vector<Color3B> drawn;

protected:
    void fillTriangles(std::span<const Vertex> vertices, const Material&) override
    {
        // The first vertex speaks for the whole call, so a call must bring at least one vertex,
        // and one of mixed colours is noted once.
        drawn.push_back(vertices.front().color.rgb());
    }
};

class DrawingBudgetTest : public EngineTest {
protected:
    /// A view of the window's size, within a budget of so many windows.
    static Node* view(double windows, double textWork = 0)
    {
        Node* node = Node::create();
        node->setSize(windowSize);
        node->setDrawingBudget("The test view", {.windows = windows, .textWork = textWork});
        return node;
    }

    std::vector<Color3B> draw(Node* root)
    {
        // A new renderer for each visit, so that the result holds the colours of one frame and
        // none of an earlier one.
        CountingRenderer renderer;
        root->visit(renderer);
        return renderer.drawn;
    }

    /// A large "8" in the middle of the window.
    static Label* eight(bool outlined)
    {
        Label* label = Label::create("8", "", 400);
        if (outlined)
            label->setOutline(colors::black, 20);
        label->setPosition(windowSize.center());
        return label;
    }

    /// What painting one takes, as a view of no bounds counts it.
    double workOfAnEight(bool outlined)
    {
        // Both bounds lie far above what one text needs, so it is painted in the first visit and
        // its full work is counted.
        Node* measured = view(100, 1e12);
        measured->addChild(eight(outlined));
        draw(measured);
        return measured->drawingBudget()->mostTextWork();
    }

    long budgetWarnings() const
    {
        // Both spellings are sought because the view's name may open a sentence or stand inside
        // one.
        return std::ranges::count_if(warnings(), [](const std::string& line) {
            return line.find("The test view") != std::string::npos || line.find("the test view") != std::string::npos;
        });
    }
};

TEST_F(DrawingBudgetTest, AViewDrawsItsLayersUntilTheyFillItsBudgetEachFrameAndSaysSoOnce)
{
    Node* root = view(2.5);
    // Ten times the window, of which the window shows one.
    root->addChild(rectangle({{-4860, -9720}, {10800, 21600}}, colors::red));
    root->addChild(rectangle(wholeWindow, green));
    root->addChild(rectangle({{0, 0}, {1080, 1080}}, blue));
    root->addChild(rectangle(wholeWindow, colors::white));
    root->addChild(rectangle({{0, 0}, {10, 10}}, colors::black));
    Handle<Node> keep = root;

    // Red and green cover the window once each and blue covers half of it: 1 + 1 + 0.5 = 2.5,
    // exactly the budget. White no longer fits, and neither does the tiny black square after it.
    // The second frame draws the same three, which shows that the allowance is renewed, while the
    // warning is not repeated.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(draw(root), ElementsAre(colors::red, green, blue)) << "frame " << frame;
    EXPECT_EQ(budgetWarnings(), 1);
    EXPECT_THAT(warnings().back(), HasSubstr("2.5 times the window"));
}

TEST_F(DrawingBudgetTest, WhatLiesOutsideTheWindowCostsNothing)
{
    Node* root = view(1);
    // These start at the window's right edge and share no area with it. Were even one counted, the
    // budget of one window would be spent before green, which comes last.
    for (int offside = 0; offside < 10; ++offside)
        root->addChild(rectangle({{1080, 0}, windowSize}, colors::red));
    root->addChild(rectangle(wholeWindow, green));
    // Only green is asked for, as this test leaves open whether the hidden rectangles still reach
    // the renderer.
    EXPECT_THAT(draw(root), testing::Contains(green));
    EXPECT_EQ(budgetWarnings(), 0);
}

TEST_F(DrawingBudgetTest, AViewWithinAnotherCountsAgainstBoth)
{
    Node* root = view(3);
    // Each inner view has room for both of its layers. The outer one takes two windows of red and
    // one of green, which makes 3, so the second green is refused by the outer budget although its
    // own view has room.
    for (const Color3B color : {colors::red, green}) {
        Node* inner = view(2);
        inner->addChild(rectangle(wholeWindow, color));
        inner->addChild(rectangle(wholeWindow, color));
        root->addChild(inner);
    }
    EXPECT_THAT(draw(root), ElementsAre(colors::red, colors::red, green));
}

TEST_F(DrawingBudgetTest, TextsThatDoNotFitAFrameArePaintedInLaterOnesAndOneTooLargeForAnyNever)
{
    const double work = workOfAnEight(true);
    ASSERT_GT(work, 0);

    // A frame has room for one text and a half, so one is painted in each. A painted text is drawn
    // again without new work, which gives 1, 2 and then 3 calls. The 100 windows keep area from
    // being the limit.
    Node* root = view(100, 1.5 * work);
    for (int count = 0; count < 3; ++count)
        root->addChild(eight(true));
    Handle<Node> keep = root;
    for (std::size_t frame = 1; frame <= 3; ++frame)
        EXPECT_EQ(draw(root).size(), frame) << "frame " << frame;
    EXPECT_EQ(budgetWarnings(), 1);

    // Half of a text's work is less than even a fresh frame needs for it, so waiting does not
    // help.
    Node* tooLarge = view(100, 0.5 * work);
    tooLarge->addChild(eight(true));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_THAT(draw(tooLarge), testing::IsEmpty());
}

// A text that waits for a frame with room asks for one; a text that no later frame would paint, the scene unchanged,
// lets the game rest.
TEST_F(DrawingBudgetTest, OnlyATextThatALaterFrameMayPaintAsksForIt)
{
    const double work = workOfAnEight(false);
    ASSERT_GT(work, 0);

    struct Case {
        std::string_view what;
        double windows;
        double textWork;
        std::int64_t pictureBytes;
        bool asksForAFrame;
    };
    // Each scene first covers one window with green and then holds two texts. With 1.5 times the
    // work, the first text is painted and the second can follow next frame. In the other cases the
    // next frame would meet the same obstacle: too little work, a budget of one window already
    // used by green, or no bytes for the picture.
    const Case cases[]{
        {"two texts, a frame's work for one", 100, 1.5 * work, PictureBudget::unbounded, true},
        {"a text too dear for any frame", 100, 0.5 * work, PictureBudget::unbounded, false},
        {"a view filled before its text", 1, 1e12, PictureBudget::unbounded, false},
        {"no room for the text's picture", 100, 1e12, 0, false},
    };
    for (const Case& test : cases) {
        PictureBudget::getInstance()->setLimits({.bytes = test.pictureBytes});
        Node* root = view(test.windows, test.textWork);
        root->addChild(rectangle(wholeWindow, green));
        root->addChild(eight(false));
        root->addChild(eight(false));
        showScene(root);
        CountingRenderer renderer;
        // The frame goes through the director, not through visit(), because the director is then
        // asked whether it needs another.
        Director::getInstance()->draw(renderer);
        EXPECT_EQ(Director::getInstance()->needsDrawing(), test.asksForAFrame) << test.what;
    }
}

TEST_F(DrawingBudgetTest, WhatNoBudgetHoldsIsCountedAsDrawnOutsideThem)
{
    Node* root = Node::create();
    // Half of it lies beyond the window.
    root->addChild(rectangle({{540, 0}, windowSize}, colors::red));
    Node* inner = view(1);
    inner->addChild(rectangle(wholeWindow, green));
    root->addChild(inner);
    CountingRenderer renderer;
    root->visit(renderer);
    // Only the visible half of red counts here. Green fills its own view's budget and must not
    // appear in this sum, which is read before the second visit.
    EXPECT_DOUBLE_EQ(renderer.areaOutsideBudgets(), windowSize.width * windowSize.height / 2);
    EXPECT_EQ(renderer.textWorkOutsideBudgets(), 0);

    // The same text, painted within a view and outside every one.
    Node* measured = view(100, 1e12);
    measured->addChild(eight(false));
    root->addChild(measured);
    root->addChild(eight(false));
    root->visit(renderer);
    const double work = measured->drawingBudget()->mostTextWork();
    ASSERT_GT(work, 0);
    EXPECT_DOUBLE_EQ(renderer.textWorkOutsideBudgets(), work);
}

} // namespace
} // namespace obrin
