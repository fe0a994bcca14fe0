/*
 * Checks widgets that draw or animate themselves, through their geometry, sampled pixels and
 * callback notes. A test usually puts a widget in the running scene with show, moves time on with
 * advance and then looks at the result. Pictures are stood in before a widget is created, because
 * creation already depends on them.
 */
#include "Classes/Widgets/LoadingLayer.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/ProgressBar.h"
#include "Classes/Widgets/RoundedBoxSprite.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Classes/Widgets/VLDownloadingBar.h"
#include "Classes/Widgets/VLIndicator.h"
#include "Classes/Widgets/VLPieChart.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"
#include "Tests/Widgets/WidgetTest.h"

namespace obrin {
namespace {

using DrawnWidgetTest = WidgetTest;

TEST_F(DrawnWidgetTest, ARoundedBoxLacksItsCorners)
{
    const std::vector<Vec2> outline = RoundedBoxSprite::outline({100, 50}, 10, 4);
    ASSERT_EQ(outline.size(), 17U);
    EXPECT_EQ(outline.front(), (Vec2{-50, -15}));
    EXPECT_NEAR(outline[2].distanceTo({-40, -15}), 10, 0.01);

    show(RoundedBoxSprite::create({400, 200}, colors::white, 80, 8))->setMaskedColor(colors::red);
    OffscreenCanvas canvas(0.25);
    canvas.drawScene();
    EXPECT_EQ(canvas.colorAt({690, 500}), colors::red);
    // The point is inside the box's rectangle, which reaches (700, 600), but about 99 from the
    // corner's centre at (620, 520), so a radius of 80 leaves it as bare background.
    EXPECT_EQ(canvas.colorAt({690, 590}), canvas.colorAt({10, 10}));
}

TEST_F(DrawnWidgetTest, APieChartSweepsItsSlicesOpenClockwise)
{
    standInPictures({200, 200});
    VLPieChart* chart = VLPieChart::create("circle.png");
    chart->setPosition({500, 500});
    // The values add up to 4, so red takes the upper right quarter, green the lower right and blue
    // the whole left half.
    chart->addPieChartDetails({{"", 1, "ff0000"}, {"", 1, "00ff00"}, {"", 2, "0000ff"}});
    chart->showPieChart(scene);
    OffscreenCanvas canvas(0.25);
    advance(0.15);
    canvas.drawScene();
    EXPECT_EQ(canvas.colorAt({550, 550}), colors::red);
    EXPECT_EQ(canvas.colorAt({450, 550}), canvas.colorAt({10, 10}));

    advance(1);
    canvas.drawScene();
    EXPECT_EQ(canvas.colorAt({550, 450}), (Color3B{0, 255, 0}));
    EXPECT_EQ(canvas.colorAt({450, 550}), (Color3B{0, 0, 255}));
    EXPECT_EQ(chart->runningActionCount(), 0);
}

TEST_F(DrawnWidgetTest, DotsFillTheirRowAndTheLightWraps)
{
    standInPictures();
    VLIndicator* row = show(VLIndicator::create(SwithInfo{"circle.png", 12, 0.5, 240}));
    Node* first = row->childTagged(1);
    Node* last = row->childTagged(12);
    EXPECT_NEAR(first->boundingBox().size.width, 17.68, 0.01);
    EXPECT_NEAR(last->boundingBox().right(), 240, 1e-9);

    // Each dot is lit for 0.5 seconds: 5.9 seconds hold 11 steps, from dot 1 to dot 12, and the
    // step at 6.0 wraps to dot 1.
    advance(5.9);
    EXPECT_TRUE(last->color() == palette::accent && first->color() == palette::button);
    advance(0.5);
    EXPECT_TRUE(first->color() == palette::accent && last->color() == palette::button);
}

TEST_F(DrawnWidgetTest, IndicatorsTurnAndTheLoadingLayerBlocksTouches)
{
    standInPictures();
    show(Menu::create({TextMenuItem::create("", {100, 100}, colors::red, noting("tap"))}));
    VLIndicator* indicator = show(VLIndicator::create());
    // Added last and placed at the origin, the layer has to keep the tap from the menu item below
    // it.
    LoadingLayer* layer = show(LoadingLayer::create(), {});
    advance(0.35);
    tap({500, 500});
    EXPECT_EQ(indicator->rotation(), -90);
    EXPECT_EQ(layer->getIndicatorSprite()->rotation(), 90);
    EXPECT_EQ(notes, "");
}

TEST_F(DrawnWidgetTest, MissingPicturesLeaveEmptyWidgetsOrNone)
{
    EXPECT_EQ(show(VLIndicator::create())->size(), Size{});
    EXPECT_TRUE(show(VLIndicator::create(SwithInfo{"circle.png", 0, 0.1, 100}))->children().empty());
    EXPECT_FALSE(show(LoadingLayer::create())->getIndicatorSprite());
    EXPECT_FALSE(VLPieChart::create("circle.png") || VLDownloadingBar::create());
    advance(0.5);
}

TEST_F(DrawnWidgetTest, AGaugeFillsFromItsMidPointAndReportsOnlyAnimations)
{
    GaugeSprite* gauge = show(GaugeSprite::create(Size{200, 20}));
    // Percentages above 100 are not clamped, so 150 makes the bar 300 wide. Without animation the
    // callback stays silent.
    gauge->setPercentage(150, false, 0, 0, noting("done"));
    EXPECT_EQ(gauge->getBar()->boundingBox(), (Rect{{}, {300, 20}}));

    gauge->setMidPoint({1, 0.5});
    // The two times add up to 1.5 seconds, so the note is missing at 1.4 and there at 1.6. With
    // the mid point at the right end, 25 percent covers x from 150 to 200.
    gauge->setPercentage(25, true, 0.5, 1, noting("done"));
    advance(1.4);
    EXPECT_EQ(notes, "");
    advance(0.2);
    EXPECT_EQ(notes, "done");
    EXPECT_EQ(gauge->getBar()->boundingBox(), (Rect{{150, 0}, {50, 20}}));
}

TEST_F(DrawnWidgetTest, AGaugeHasOneValueLabel)
{
    GaugeSprite* gauge = GaugeSprite::create(Size{200, 20});
    gauge->setDisplayString("too early");
    gauge->createDisplayLabel("1/3", 30);
    // A second call changes the text but keeps the first font size.
    gauge->createDisplayLabel("2/3", 99);
    gauge->setDisplayLabelPos(LabelPos::RightEnd);
    const Label* value = gauge->getDisplayLabel();
    EXPECT_EQ(value->text(), "2/3");
    EXPECT_EQ(value->fontSize(), 30);
    EXPECT_EQ(value->outlineWidth(), 2);
    EXPECT_NEAR(value->boundingBox().right(), 200, 1e-9);
}

TEST_F(DrawnWidgetTest, TheProgressBarFollowsTheFlagsWhenToldTo)
{
    playTitle({.flags = {{"1", ValueMap{}}, {"2", ValueMap{}}, {"3", ValueMap{}}}});
    ProgressBar* bar = show(ProgressBar::create({200, 30}));
    data().setEnableFlag(1);
    data().setEnableFlag(2);
    advance(0.6);
    EXPECT_EQ(bar->getDisplayLabel()->text(), "0");

    // Flags set after creation show only after a reload. Two of three read as 67, but the width
    // uses the unrounded share: 192 * 2 / 3 = 128, where 192 is 200 less 4 on both sides.
    bar->reload();
    advance(0.6);
    EXPECT_EQ(bar->getDisplayLabel()->text(), "67");
    EXPECT_NEAR(bar->getBar()->boundingBox().size.width, 128, 0.01);
    bar->full();
    advance(0.6);
    EXPECT_EQ(bar->getDisplayLabel()->text(), "100");
    EXPECT_EQ(bar->getBar()->boundingBox(), (Rect{{4, 4}, {192, 22}}));
}

} // namespace
} // namespace obrin
