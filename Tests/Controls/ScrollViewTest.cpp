/*
 * Checks scrolling by finger, flick and wheel, and how the view clips and shows what it holds. The
 * tests read the container's y: with a view 1000 high and 5000 of content it is 1000 - 5000 =
 * -4000 at the top and rises to 0 at the bottom. Simulated time matters, because glides, the
 * spring back and the fading bar progress as the clock advances.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItemSprite.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

namespace obrin {
namespace {

/// A view from (100, 100) to (500, 1100) at the top of a container 5000 high.
class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest()
    {
        view->setPosition({100, 100});
        view->setInnerSize({400, 5000});
        showScene(view);
    }

    double y() const { return view->innerPosition().y; }

    Events& events = *Events::getInstance();
    ScrollView* view = ScrollView::create({400, 1000});
};

TEST_F(ScrollViewTest, FollowsTheFingerAndRestsWhenTheFingerDid)
{
    using enum ScrollView::Event;
    std::vector<ScrollView::Event> heard;
    view->setEventCallback([&](ScrollView::Event event) { heard.push_back(event); });
    ASSERT_EQ(y(), -4000);

    events.touchBegan({200, 200});
    // The finger also moves 50 sideways, but the container follows in y alone: -4000 + 300 =
    // -3700.
    events.touchMoved({250, 500});
    // Holding still for half a second before the lift takes away the speed, so no glide follows.
    advance(0.5);
    events.touchEnded({250, 500});
    advance(1);
    EXPECT_EQ(view->innerPosition(), (Vec2{0, -3700}));
    EXPECT_THAT(heard, testing::ElementsAre(ScrollingBegan, ContainerMoved, Scrolling));

    // This drag starts to the right of the view, whose edge is at x 500, and moves nothing.
    drag({700, 200}, {700, 500});
    EXPECT_EQ(y(), -3700);
}

TEST_F(ScrollViewTest, GlidesAfterAFlickUntilItIsStoppedOrSpent)
{
    drag({200, 200}, {200, 500});
    advance(0.2);
    // The drag itself ends at -3700, so anything above -3600 comes from the glide.
    EXPECT_GT(y(), -3600);
    view->stopAutoScroll();
    const double stopped = y();
    advance(1);
    EXPECT_EQ(y(), stopped);

    drag({200, 200}, {200, 500});
    EXPECT_TRUE(view->isAutoScrolling());
    advance(4);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, GoesBeyondItsEndsOnlyWhenItBouncesAndThenSpringsBack)
{
    drag({200, 900}, {200, 300});
    advance(0.1);
    EXPECT_EQ(y(), -4000);

    view->setBounces(true);
    drag({200, 900}, {200, 300});
    // A container that followed the finger fully would stand at -4600. It gives way by more than
    // 100 but less than the finger's 600.
    EXPECT_THAT(y(), testing::AllOf(testing::Lt(-4100), testing::Gt(-4600)));
    advance(2);
    EXPECT_EQ(y(), -4000);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds)
{
    // The pointer is outside the view, so the turn is ignored.
    events.wheelTurned({700, 200}, -1);
    EXPECT_EQ(y(), -4000);
    events.wheelTurned({200, 200}, -1);
    EXPECT_GT(y(), -4000);
    events.wheelTurned({200, 200}, -1000);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, ANewInnerSizeKeepsWhatIsAtTheTop)
{
    view->setInnerPosition({0, -3700});
    view->setInnerSize({400, 2000});
    // At -3700 the view is 300 below the top of the content. With a height of 2000 the top is at
    // -1000, and the same 300 gives -700.
    EXPECT_EQ(y(), -700);
    view->setInnerSize({0, 10});
    // The content is never smaller than the view, so both dimensions are raised to it.
    EXPECT_EQ(view->innerSize(), view->size());
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, WhatLiesBeyondItsEdgeIsNeitherSeenNorTouched)
{
    int taps = 0;
    MenuItem* button =
        MenuItemSprite::create(Sprite::createRectangle({400, 200}, colors::red), nullptr, [&](MenuItem*) { ++taps; });
    // Container y 4000 is the bottom edge of the view while it is scrolled to the top. The button
    // is 200 high and so covers y 0 to 200 in the window, half of it under the edge at y 100.
    button->setPosition({200, 4000});
    view->container()->addChild(Menu::create({button}));

    OffscreenCanvas canvas(0.25);
    canvas.drawScene();
    EXPECT_EQ(canvas.colorAt({200, 150}), colors::red);
    EXPECT_NE(canvas.colorAt({200, 50}), colors::red);
    tap({200, 50});
    EXPECT_EQ(taps, 0);
    tap({200, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViewTest, TheBarShowsWhereItIsAndThenFades)
{
    // The sheet covers the background, so a colour other than white near the right edge must be
    // the bar.
    view->container()->addChild(Sprite::createRectangle({9999, 99999}));
    OffscreenCanvas canvas;
    events.wheelTurned({200, 200}, -1000);
    canvas.drawScene();
    // Scrolled to the end, the bar is near the bottom of the view and leaves the upper part free.
    EXPECT_NE(canvas.colorAt({488, 150}), colors::white);
    EXPECT_EQ(canvas.colorAt({488, 1050}), colors::white);
    advance(1);
    canvas.drawScene();
    EXPECT_EQ(canvas.colorAt({488, 150}), colors::white);
}

} // namespace
} // namespace obrin
