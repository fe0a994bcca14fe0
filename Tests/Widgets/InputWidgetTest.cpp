/*
 * Drives the switch, toggle box and spinner with simulated touches and compares their state with
 * the notes their callbacks append. The order and number of notes matter as much as the final
 * value, since they show which changes are reported.
 */
#include "Classes/Widgets/CustomSwitch.h"
#include "Classes/Widgets/SelectToggleBox.h"
#include "Classes/Widgets/Spinner.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"
#include "Tests/Widgets/WidgetTest.h"

namespace obrin {
namespace {

using InputWidgetTest = WidgetTest;

// Of a spinner 300 wide at (500, 500).
constexpr Vec2 minusButton{400, 500};
constexpr Vec2 plusButton{600, 500};

TEST_F(InputWidgetTest, ASwitchSlidesAndTellsItsNewState)
{
    EXPECT_FALSE(CustomSwitch::create(50, {}));
    standInPictures({200, 100});
    CustomSwitch* toggle =
        show(CustomSwitch::create(50, [this](CustomSwitch* sender) { notes += sender->isOn() ? "on" : "off"; }));
    EXPECT_EQ(toggle->getSwitchSize(), (Size{100, 50}));
    Node* back = toggle->descendantNamed("backSprite");
    Node* thumb = back->parent()->children().back();

    tap({500, 500});
    advance(1);
    // Positions inside the switch are in the picture's own 200 by 100 units, not in the scaled
    // size of 100 by 50.
    EXPECT_EQ(thumb->position(), (Vec2{150, 50}));
    EXPECT_EQ(back->color(), (Color3B{0, 255, 0}));
    // Setting the state from code leaves no note; only the tap does.
    toggle->setOn(false);
    toggle->setOffColor(colors::red);
    advance();
    EXPECT_EQ(thumb->position(), (Vec2{50, 50}));
    EXPECT_EQ(back->color(), colors::red);
    EXPECT_EQ(notes, "on");
}

TEST_F(InputWidgetTest, AToggleBoxKeepsExactlyOneSegmentSelected)
{
    show(SelectToggleBox::create({"", "", ""}, {300, 60}, [this](SelectToggleBox* box) {
        notes += std::to_string(box->getSelectedToggleNum());
    }))->setSelectedToggleNum(3);
    // The segments are 100 wide with centres at 400, 500 and 600. Tapping the selected one again
    // reports nothing, so three taps leave two notes.
    for (const double x : {400, 600, 600})
        tap({x, 500});
    EXPECT_EQ(notes, "02");

    OffscreenCanvas canvas(1);
    canvas.drawScene();
    EXPECT_EQ(canvas.colorAt({400, 500}), (Color3B{235, 235, 235}));
    EXPECT_EQ(canvas.colorAt({600, 500}), (Color3B{84, 202, 196}));
    EXPECT_EQ(canvas.colorAt({550, 500}), colors::white);
}

TEST_F(InputWidgetTest, ASpinnerStepsOncePerTapWithinItsLimits)
{
    Spinner* spinner = show(Spinner::create({300, 100}, noting("changed ")));
    spinner->setMaxCount(5);
    spinner->setUnit(4);
    spinner->setOnReachedLimitCallback([this](bool isMaximum, int) { notes += isMaximum ? "max " : "min "; });
    for (const Vec2 button : {minusButton, plusButton, plusButton, plusButton})
        tap(button);
    // From 0, minus only hits the limit. The pluses give 4, then 5 instead of 8, with the limit
    // reported before the change, and then the limit alone.
    EXPECT_EQ(notes, "min changed max changed max ");
    EXPECT_EQ(spinner->getCount(), 5);
}

TEST_F(InputWidgetTest, AHeldSpinnerRepeatsAfterASecondUntilTheFingerLeaves)
{
    Spinner* spinner = show(Spinner::create({300, 100}, noting("c")));
    finger().touchBegan(plusButton);
    advance(0.95);
    EXPECT_EQ(spinner->getCount(), 0);
    advance(1.1);
    const int held = spinner->getCount();
    EXPECT_NEAR(held, 10, 1);

    finger().touchMoved({600, 900});
    advance(0.15);
    // Coming back must not resume the repeat: at about ten steps a second it would add far more
    // than the single step expected by the end.
    finger().touchMoved(plusButton);
    advance(2);
    finger().touchEnded(plusButton);
    EXPECT_EQ(spinner->getCount(), held + 1);
    EXPECT_EQ(std::ssize(notes), held + 2);
}

} // namespace
} // namespace obrin
