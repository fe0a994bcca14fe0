/*
 * Drives the dialogs as a player would: opens them in a test window, taps their buttons, lets time
 * pass, and checks geometry and callbacks. Callbacks append to the shared string notes, so one
 * comparison covers both which of them ran and in what order. Time moves on only through
 * advance(), and a dialog takes taps only once its opening has run, which is why most tests start
 * with open(). The text dialogs are also fed through TextInput, which stands for the keyboard.
 */
#include "Classes/Utils/ConfirmAlertLayer.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Utils/TextFieldAlert.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"
#include "Tests/Widgets/WidgetTest.h"

namespace obrin {
namespace {

// In the window of 1080 x 2160.
constexpr double boxWidth = 918;
// In proportion to the window: 918 is 0.85 of 1080, and 648 is 0.3 of 2160.
constexpr double leastBoxHeight = 648;
constexpr double margin = 86.4;

class AlertTest : public WidgetTest {
protected:
    // Shows the alert and lets its opening run out, so that it answers taps. The handle keeps the
    // alert alive after it has closed and left the window, when tests still ask for its parent or
    // state.
    template <class T>
    Handle<T> open(T* alert)
    {
        alert->showAlert();
        Handle<T> kept = alert;
        advance(0.35);
        return kept;
    }

    // Notes the prefix and the number of the chosen button, as in "done1" for the second button.
    CustomAlert::Callback notingButton(std::string prefix)
    {
        return [this, prefix = std::move(prefix)](CustomAlert* alert) {
            notes += prefix + std::to_string(alert->getSelectedButtonNum());
        };
    }

    static Node* closeButton(CustomAlert* alert) { return alert->descendantNamed(CustomAlert::closeButtonName); }

    /// Whether the node lies wholly in the window, as it is drawn.
    static bool isOnScreen(const Node* node)
    {
        // The node's own rectangle is carried through all its parents' transforms, so scaling and
        // nesting count. The slack absorbs rounding for a node that ends exactly at the window's
        // edge.
        const Rect drawn = node->toWorldTransform().apply(Rect{{}, node->size()});
        constexpr double slack = 1e-6;
        return drawn.left() >= -slack && drawn.bottom() >= -slack && drawn.right() <= windowSize.width + slack &&
               drawn.top() <= windowSize.height + slack;
    }

    /// The box, every button and the "×" are in the window.
    static void expectOnScreen(CustomAlert* alert, std::string_view what)
    {
        // Needs displayCloseButton to have been called, since the "×" is looked up by name and
        // then used without a check.
        EXPECT_TRUE(isOnScreen(alert->getBoxSprite())) << what;
        EXPECT_TRUE(isOnScreen(closeButton(alert))) << what;
        // getButton gives null past the last button, which ends the loop.
        for (int index = 0; alert->getButton(index); ++index)
            EXPECT_TRUE(isOnScreen(alert->getButton(index))) << what << ", button " << index;
    }
};

TEST_F(AlertTest, ButtonsShareTheWidthAndEmptyTitlesCountForIt)
{
    struct Case {
        CustomAlert::ButtonTitles titles;
        double width;
        double firstX;
    };
    // Buttons and equal gaps fill the box of 918: 2 * 361.8 + 3 * 64.8, or 3 * 282.96 + 4 * 17.28.
    // In the last case the blank title halves the width, but the first button found has tag 0 and
    // stands in the middle, at 459.
    const Case cases[] = {
        {{"OK"}, 788.4, 459},
        {{"A", "B"}, 361.8, 245.7},
        {{"A", "B", "C"}, 282.96, 158.76},
        {{"", "B"}, 361.8, 459},
    };
    for (const auto& [titles, width, firstX] : cases) {
        TextMenuItem* first = CustomAlert::create("", "", titles)->getButton(0);
        EXPECT_NEAR(first->width(), width, 0.01);
        EXPECT_THAT(first->position(), isNear(firstX, margin));
        EXPECT_EQ(first->tag(), 0);
    }
    EXPECT_FALSE(CustomAlert::create("", "", {})->getButton(0));
}

TEST_F(AlertTest, TheBoxGrowsForALongMessageAndAStackOfButtons)
{
    CustomAlert* alert = CustomAlert::create("Title", "Short", {"A", "B"}, AlertLayout{.isVertical = true});
    EXPECT_THAT(alert->getBoxSprite()->size().at(1, 1), isNear(boxWidth, leastBoxHeight));
    // The stack is built up from the bottom: the last button is at the margin, and the one before
    // it 142.56 higher.
    EXPECT_THAT(alert->getButton(0)->position(), isNear(459, 228.96));
    EXPECT_THAT(alert->getButton(1)->position(), isNear(459, margin));

    alert->setMessage(std::string(9, '\n'), true);
    // Nine line breaks make ten lines. The 142.56 is the step of the second stacked button.
    EXPECT_NEAR(alert->getBoxSprite()->height(), 10 * alert->getMessageLineHeight() + 4 * margin + 142.56, 0.01);
}

TEST_F(AlertTest, AMessageTooTallForTheWindowShrinksAndThenIsCut)
{
    // The smallest size a message may shrink to, 34.56 here. Text that is still too tall at that
    // size is cut and ends in "…".
    constexpr double leastFontSize = 0.016 * 2160;
    const auto lines = [](int count) {
        std::string text;
        for (int line = 0; line < count; ++line)
            text += formatText("line %d\n", line);
        return text;
    };
    struct Case {
        std::string message;
        bool isVertical;
        bool isCut;
    };
    // Twenty lines must survive whole by shrinking alone, while 500 lines or a million wide
    // letters must be cut. A million blanks must fit without gaining a "…".
    const Case cases[] = {
        {lines(20), false, false},
        {lines(20), true, false},
        {lines(500), true, true},
        {std::string(1'000'000, 'W'), false, true},
        {std::string(1'000'000, ' '), true, false},
    };
    for (const auto& [message, isVertical, isCut] : cases) {
        const std::string what = formatText("%d letters, stacked %d", static_cast<int>(message.size()), isVertical);
        CustomAlert* alert = open(CustomAlert::create("Title", message, {"A", "B", "C"}, {.isVertical = isVertical}));
        alert->displayCloseButton();
        expectOnScreen(alert, what);

        const Label* text = alert->getMessageLabel();
        EXPECT_GE(text->fontSize(), leastFontSize - 1e-9) << what;
        EXPECT_EQ(text->text().ends_with("…"), isCut) << what;
        // The text of the blank message is not compared, so the label may hold something other
        // than what was given.
        if (!isCut && message.front() != ' ') {
            EXPECT_EQ(text->text(), message) << what;
        }
        // Takes the alert away before the next case opens its own in the same window.
        alert->removeFromParent();
    }
}

TEST_F(AlertTest, ALongTextUnderAPictureKeepsTheDialogInTheWindow)
{
    ContentsAlert* alert =
        open(ContentsAlert::create(Sprite::createRectangle({200, 220}), "Hint", std::string(1'000'000, 'a'), {"OK"}));
    alert->displayCloseButton();
    expectOnScreen(alert, "under a picture");
    // The child tagged 1 in the contents panel is the text under the picture.
    EXPECT_TRUE(dynamic_cast<Label*>(alert->getContentsSprite()->childTagged(1))->text().ends_with("…"));
}

TEST_F(AlertTest, ALongTitleStaysInTheBox)
{
    EXPECT_LT(CustomAlert::create(std::string(40, 'W'), "", {"OK"})->getTitleLabel()->width(), boxWidth);
}

TEST_F(AlertTest, ATapIsToldAtOnceAndAgainAfterTheFade)
{
    // The first callback is told after the fade, the second at the tap. The handle is needed
    // because the alert is asked for its parent after it has left the window.
    const Handle<CustomAlert> alert =
        CustomAlert::create("", "", {"A", "B"}, notingButton("done"), notingButton("tap"));
    alert->setCloseDuration(1);
    alert->showAlert(noting("shown "));
    // Comes while the alert is still opening, so it is neither noted nor answered.
    tap(alert->getButton(1));
    advance(0.35);
    EXPECT_EQ(notes, "shown ");
    EXPECT_EQ(alert->opacity(), 80);

    tap(alert->getButton(1));
    // Stops short of the end of the closing, which was set to last 1 second: the tap has been
    // told, the result not yet. The next 0.1 brings the result and takes the alert out of the
    // window.
    advance(1.15);
    EXPECT_EQ(notes, "shown tap1");
    EXPECT_EQ(audio().names().size(), 1U);
    advance(0.1);
    EXPECT_EQ(notes, "shown tap1done1");
    EXPECT_FALSE(alert->parent());
}

TEST_F(AlertTest, ASecondTapWhileClosingDoesNotChangeTheAnswer)
{
    const auto alert = open(CustomAlert::create("", "", {"OK", "CANCEL"}, notingButton("done")));
    alert->displayCloseButton(noting("closed"));
    // The first tap settles the answer. Neither the other button nor the "×" may replace it or add
    // a callback during the fade.
    tap(alert->getButton(1));
    tap(alert->getButton(0));
    tap(closeButton(alert));
    advance(1);
    EXPECT_EQ(notes, "done1");
}

TEST_F(AlertTest, TheCloseButtonCallsOnlyItsOwnCallbackUnlessDisabled)
{
    const auto alert = open(CustomAlert::create("", "", {"OK"}, noting("done")));
    alert->displayCloseButton(noting("closed"));
    // Disabling holds back the "×" as well as the buttons, so neither tap starts the closing.
    alert->setDisableButton(true);
    tap(closeButton(alert));
    tap(alert->getButton(0));
    EXPECT_FALSE(alert->getIsClosing());

    alert->setDisableButton(false);
    tap(closeButton(alert));
    advance(0.25);
    EXPECT_EQ(notes, "closed");
}

TEST_F(AlertTest, BlocksWhatLiesBelowAndKeepsItsZOrder)
{
    Node* below = show(Node::create());
    below->setZOrder(5);
    // Both listeners return true, as notes cannot be empty after the append, so they would claim
    // whatever reached them. The alert lies one step higher in z, and must take the touch and the
    // wheel turn even in the window's corner.
    finger().listenToTouches(below, {.began = [this](const Touch&) { return !(notes += "touch").empty(); }});
    finger().listenToWheel(below, [this](Vec2, double) { return !(notes += "wheel").empty(); });

    CustomAlert* alert = CustomAlert::create("", "", {"OK"});
    alert->setZOrder(6);
    open(alert);
    tap({5, 5});
    finger().wheelTurned({5, 5}, 1);
    EXPECT_EQ(notes, "");
}

TEST_F(AlertTest, MissingPicturesAndIndicesAreSkipped)
{
    const auto alert = open(ContentsAlert::create("none.png", "", "Text", {"OK"}));
    // Without its picture the panel holds just the text.
    EXPECT_EQ(alert->getContentsSprite()->children().size(), 1U);
    EXPECT_FALSE(alert->addIconImageOnButton("none.png", 0) || alert->addIconImageOnButton("none.png", -1));
    // There is no button 1, so this must do nothing.
    alert->setButtonColor(colors::red, 1);
    alert->displayCloseButton("none.png");
    tap(closeButton(alert));
    EXPECT_TRUE(alert->getIsClosing());
}

TEST_F(AlertTest, ContentsStandAboveTheTextWholeOrThroughAWindow)
{
    Sprite* picture = Sprite::createRectangle({200, 100});
    ContentsAlert* alert = ContentsAlert::create(picture, "Title", "Text", {"OK"});
    Sprite* panel = alert->getContentsSprite();
    const double textHeight = panel->childTagged(1)->height();
    // The picture is scaled to 0.8 of the box's width: 0.8 * 918 / 200 = 3.672, which makes it
    // 367.2 high.
    EXPECT_NEAR(picture->scale(), 3.672, 1e-9);
    EXPECT_NEAR(panel->height(), 367.2 + textHeight + margin, 0.01);
    EXPECT_NEAR(picture->boundingBox().top(), panel->height(), 0.01);
    EXPECT_NEAR(alert->getBoxSprite()->height(), panel->height() + 4 * margin, 0.01);

    // The second argument is the part of the picture left visible, in the picture's own units: 100
    // x 50 becomes 367.2 x 183.6 at the same scale. The panel is kept, but its height follows the
    // window rather than the whole picture.
    alert->setSubContentsSprite(Sprite::createRectangle({200, 100}), {100, 50});
    EXPECT_EQ(alert->getContentsSprite(), panel);
    EXPECT_EQ(panel->children().size(), 2U);
    EXPECT_THAT(panel->childNamed<ClippingNode>("clip")->stencil()->size().at(1, 1), isNear(367.2, 183.6));
    EXPECT_NEAR(panel->height(), 183.6 + textHeight + margin, 0.01);
}

TEST_F(AlertTest, AConfirmationHasOkBeforeCloseAndANoticeOnlyClose)
{
    const auto text = [](const char* english) { return ValueMap{{"en", english}}; };
    // Written before restart(), so that the title and buttons below come from these strings.
    writeResource("app_text.plist",
                  ValueMap{{"ok", text("Yes")}, {"close", text("No")}, {"information", text("Info")}});
    restart();
    CustomAlert* question = ConfirmAlertLayer::create(ConfirmAlertType::Confirmation, "Sure?", true, {});
    EXPECT_EQ(question->getTitleLabel()->text(), "Info");
    ASSERT_TRUE(question->getButton(1));
    EXPECT_EQ(question->getButton(0)->getLabel()->text(), "Yes");

    CustomAlert* notice = ConfirmAlertLayer::create(ConfirmAlertType::Notice, "Done", {});
    EXPECT_EQ(notice->getButton(0)->getLabel()->text(), "No");
    EXPECT_FALSE(notice->getButton(1));
}

TEST_F(AlertTest, ATextDialogStaysOpenUntilItsOwnerClosesIt)
{
    const auto keyboard = recordEvents({"KeyboardDidShowNotification", "KeyboardDidHideNotification"});
    const auto alert = open(TextFieldAlert::create("", "", {"OK", "CANCEL"}, "ID", notingButton("tap")));
    // The field is 0.6 of the box's width, 0.6 * 918, and a seventh of that high.
    EXPECT_THAT(alert->getEditBoxSize().at(1, 1), isNear(550.8, 78.686));
    TextInput::getInstance()->type("12a3");
    tap(alert->getButton(0));
    advance(1);
    // The letter typed among the digits was dropped. The tap was told, but the dialog stays open
    // with its buttons disabled until shakeAlert() gives them back or close() ends it.
    EXPECT_EQ(notes + " " + alert->getText(), "tap0 123");
    EXPECT_TRUE(alert->parent() && !alert->getButton(0)->isEnabled());

    const Vec2 home = alert->getBoxSprite()->position();
    alert->shakeAlert();
    // Early in the shake, while the box is still to the right of its place.
    advance(0.04);
    EXPECT_GT(alert->getBoxSprite()->position().x, home.x);
    advance(0.5);
    EXPECT_THAT(alert->getBoxSprite()->position(), isNear(home.x, home.y));
    EXPECT_TRUE(alert->getButton(0)->isEnabled());

    // This callback runs at once, before the fade, unlike the result callback of a plain alert.
    alert->close(noting(" closing"));
    EXPECT_EQ(notes, "tap0 closing");
    advance(0.25);
    EXPECT_FALSE(alert->parent() || TextInput::getInstance()->isWanted());
    EXPECT_EQ(keyboard->size(), 2U);
}

TEST_F(AlertTest, ATextDialogSitsHighButNeverBeyondTheTop)
{
    const auto box = [](const std::string& message) {
        return TextFieldAlert::create("", message, {"OK"}, "", {})->getBoxSprite()->boundingBox();
    };
    // 0.69 of the window's height, well above the middle at 1080.
    EXPECT_THAT(box("Short").center(), isNear(540, 1490.4));
    // Thirteen lines would push a box centred there too high, so it has to give way downwards.
    EXPECT_LT(box(std::string(12, '\n')).top(), windowSize.height);
}

TEST_F(AlertTest, TheFieldReportsHowItsTextGrowsUpToFourFontSizes)
{
    // Is told of every typing, even one that leaves the height as it was: five inputs give five
    // entries, two of them zero before the first growth.
    struct Listener : VLEditBoxDelegate {
        void customEditBoxTextChanged(EditBox*, bool changed, double delta) override
        {
            EXPECT_EQ(changed, delta != 0);
            deltas.push_back(delta);
        }
        std::vector<double> deltas;
    } listener;
    open(TextFieldAlert::create("", "", {"OK"}, "", {}))->setDelegate(&listener);
    for (const int digits : {1, 1, 20, 100, 100})
        TextInput::getInstance()->type(std::string(digits, '8'));

    // The field grows from one line to two at 22 digits, then at 122 stops at four font sizes, so
    // that step is 4 * fontSize - 2 * line. More digits add nothing.
    const double fontSize = 0.8 * 550.8 / 7;
    const double line = Label::create("8", "", fontSize)->height();
    EXPECT_THAT(listener.deltas,
                testing::Pointwise(testing::DoubleNear(0.01), {0.0, 0.0, line, 4 * fontSize - 2 * line, 0.0}));
}

} // namespace
} // namespace obrin
