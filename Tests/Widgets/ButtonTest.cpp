/*
 * Checks how buttons react to a finger and how their text, icons and shadows are laid out. Press
 * tests put a button in a menu through showButton, send touches to its place at 500, 500, and
 * advance time to run the scaling. Layout tests read the positions straight from a button that was
 * never shown. The last test changes the coin balance in UserDataManager and follows the label
 * that shows it.
 */
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Widgets/CoinLabelMenu.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"
#include "Tests/Widgets/WidgetTest.h"

namespace obrin {
namespace {

class ButtonTest : public WidgetTest {
protected:
    template <class T>
    T* showButton(T* button)
    {
        show(Menu::create({button}));
        return button;
    }
};

TEST_F(ButtonTest, GrowsUnderTheFingerAndSnapsBackBeforeItsCallback)
{
    standInPictures();
    double scaleInCallback = 0;
    MenuItemScale* button =
        showButton(MenuItemScale::create("a.png", "", [&](MenuItem* sender) { scaleInCallback = sender->scale(); }));
    button->setScale(2);
    finger().touchBegan({500, 500});
    advance(0.15);
    // A press adds a tenth to the button's own scale: 2 * 1.1.
    EXPECT_DOUBLE_EQ(button->scale(), 2.2);
    EXPECT_EQ(button->pressedImage()->color(), (Color3B{105, 105, 105}));

    // Off the button and back while it is still shrinking.
    finger().touchMoved({900, 900});
    // Leaves the shrinking unfinished. The second press must still end at 2.2, so growth is
    // reckoned from the scale at rest, not from the one it is caught at.
    advance(0.03);
    finger().touchMoved({500, 500});
    advance(0.15);
    EXPECT_DOUBLE_EQ(button->scale(), 2.2);
    finger().touchEnded({500, 500});
    // No time has passed since the release, so the scale was set back in one step before the
    // callback ran.
    EXPECT_EQ(scaleInCallback, 2);
}

TEST_F(ButtonTest, DisabledUnderTheFingerItStillShrinksBack)
{
    MenuItem* button = showButton(TextMenuItem::create("Go", {100, 50}, colors::red, noting("tap")));
    finger().touchBegan({500, 500});
    advance(0.15);
    // Disabling in mid-press withholds the callback, but must not leave the button enlarged.
    button->setEnabled(false);
    finger().touchEnded({500, 500});
    advance(0.15);
    EXPECT_EQ(button->scale(), 1);
    EXPECT_EQ(notes, "");
}

TEST_F(ButtonTest, TextShrinksToFitAndAShadowLiesUnderTheEdge)
{
    EXPECT_EQ(TextMenuItem::create("Go", {100, 50}, colors::red, {})->getLabel()->fontSize(), 30);
    // Four square letters need a size of 25 at most.
    TextMenuItem* button = TextMenuItem::create("部屋脱出", {100, 50}, colors::red, {.shadow = true}, {});
    // The size goes down by a tenth at a time: at 27 four letters take 108 of the 100, at 24.3
    // they take 97.2.
    EXPECT_NEAR(button->getLabel()->fontSize(), 30 * 0.9 * 0.9, 1e-9);
    EXPECT_EQ(button->normalImage()->childAt(0)->boundingBox(), (Rect{{0, -2}, {100, 2}}));
}

TEST_F(ButtonTest, IconAndTextAreCentredTogether)
{
    standInPictures({10, 20});
    TextMenuItem* button = TextMenuItem::create("脱出", {300, 50}, colors::red, {});
    const Rect icon = button->addSprite("icon.png", {40, 40})->boundingBox();
    // 40 of icon, 4 of gap and 60 of text.
    EXPECT_THAT(icon.origin, isNear(98, 5));
    EXPECT_NEAR(button->getLabel()->boundingBox().right(), 202, 0.01);
}

TEST_F(ButtonTest, TheCoinBalanceGrowsToTheLeft)
{
    standInPictures();
    CoinLabelMenu* coins = showButton(CoinLabelMenu::create(100));
    const auto* balance = dynamic_cast<Label*>(coins->normalImage()->childAt(1));
    // Measured in the window, so that a shift of any parent shows up too.
    const auto rightEdge = [&] { return balance->toWorld({balance->width(), 0}).x; };
    const double right = rightEdge();
    const double width = coins->gettotalWidth();

    UserDataManager::getInstance()->addCoin(1000, 0, false, "", {});
    // The label is never told of the coins directly; it has caught up with the new balance once
    // time has moved on.
    advance();
    EXPECT_THAT(balance->text(), testing::MatchesRegex("1,?000"));
    EXPECT_GT(coins->gettotalWidth(), width);
    EXPECT_NEAR(rightEdge(), right, 0.01);
}

} // namespace
} // namespace obrin
