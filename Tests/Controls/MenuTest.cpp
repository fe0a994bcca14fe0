/*
 * Checks how a menu lays out its items and turns touches into activations. Two buttons append
 * their letters to a string when activated, and a layer under the menu counts the touches the menu
 * does not take. With 100 wide buttons and a gap of 20 around (500, 500), one button is centred at
 * x 440, the other at 560, and x 500 falls between them.
 */
#include "Engine/Widgets/Menu.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/MenuItemSprite.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

class MenuTest : public EngineTest {
protected:
    MenuTest()
    {
        Node* layer = Node::create();
        // The increment makes the result true, so the layer claims whatever touch gets through to
        // it.
        events.listenToTouches(layer, {.began = [this](const Touch&) { return ++touchesBelow > 0; }});
        menu->setPosition({500, 500});
        menu->alignHorizontally(20);
        layer->addChild(menu);
        showScene(layer);
    }

    MenuItemSprite* button(char name)
    {
        return MenuItemSprite::create(Sprite::createRectangle({100, 50}), Sprite::createRectangle({100, 50}),
                                      [this, name](MenuItem*) { taps += name; });
    }

    Events& events = *Events::getInstance();
    std::string taps;
    int touchesBelow = 0;
    // Both buttons must be declared before the menu, because members are initialised in
    // declaration order and the menu's initialiser uses them.
    MenuItemSprite* a = button('a');
    MenuItemSprite* b = button('b');
    Menu* menu = Menu::create({a, nullptr, b});
};

TEST_F(MenuTest, AlignsScaledItemsAndSkipsOtherChildren)
{
    menu->addChild(Sprite::createRectangle({999, 999}));
    b->setScale(2);
    menu->alignHorizontally(20);
    // The row is 100 + 20 + 200 = 320 wide, as the scale counts. It starts at -160, which centres
    // the first item at -110 and the second at -160 + 120 + 100 = 60. The 999 wide sprite takes no
    // space.
    EXPECT_EQ(a->position(), (Vec2{-110, 0}));
    EXPECT_EQ(b->position(), (Vec2{60, 0}));
    menu->alignVertically(10);
    EXPECT_EQ(a->position(), (Vec2{0, 55}));
    EXPECT_EQ(b->position(), (Vec2{0, -30}));
}

TEST_F(MenuTest, ThePressFollowsTheFingerAndTheLiftActivates)
{
    events.touchBegan({440, 500});
    EXPECT_TRUE(a->pressedImage()->isVisible() && !a->normalImage()->isVisible());
    events.touchMoved({500, 500});
    // In the gap the menu keeps the touch with no item pressed, so sliding on to the other button
    // can still press it.
    EXPECT_TRUE(menu->isTracking() && !menu->pressedItem() && a->normalImage()->isVisible());
    events.touchMoved({560, 500});
    events.touchEnded({560, 500});
    EXPECT_EQ(taps, "b");
    EXPECT_FALSE(menu->isTracking() || b->isPressed());

    // Lifting the finger away from the buttons activates nothing, and neither does a cancelled
    // touch.
    drag({440, 500}, {440, 700});
    events.touchBegan({440, 500});
    events.touchCancelled();
    EXPECT_EQ(taps, "b");
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(MenuTest, WhatIsDisabledHiddenOrShrunkAwayLetsTheTouchThrough)
{
    a->setEnabled(false);
    tap(a);
    menu->parent()->setVisible(false);
    tap(b);
    menu->parent()->setVisible(true);
    b->setScale(0);
    tap(b);
    EXPECT_EQ(taps, "");
    // The lower bound covers the disabled and the zero-sized button. It leaves open whether the
    // layer, hidden during the second tap, hears that one.
    EXPECT_GE(touchesBelow, 2);
}

TEST_F(MenuTest, AnItemRemovedUnderTheFingerIsNotActivated)
{
    events.touchBegan({440, 500});
    a->removeFromParent();
    advance();
    events.touchEnded({440, 500});
    EXPECT_EQ(taps, "");
}

TEST_F(MenuTest, OneNodeCanBeBothImages)
{
    Node* image = Sprite::createRectangle({10, 10});
    a->setImages(image, image);
    a->press();
    // Pressing must not hide the normal image after showing the pressed one, since here they are
    // the same node.
    EXPECT_TRUE(image->isVisible());
    a->release();
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(a->children().size(), 1U);
}

TEST_F(MenuTest, AToggleAdvancesBeforeItsCallback)
{
    MenuItem* first = button('x');
    MenuItemToggle* toggle = MenuItemToggle::create({first, button('y')});
    toggle->setCallback([&](MenuItem*) { taps += std::to_string(toggle->selectedIndex()); });
    toggle->setPosition({0, 300});
    menu->addChild(toggle);
    for (int round = 0; round < 3; ++round)
        tap(toggle);
    // The toggle starts at index 0 and advances before the callback reads it, giving 1, 0, 1. The
    // callbacks of the inner buttons stay silent, or "x" and "y" would appear too.
    EXPECT_EQ(taps, "101");
    EXPECT_FALSE(first->isVisible() || first->isPressed());
}

} // namespace
} // namespace obrin
