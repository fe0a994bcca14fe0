/*
 * Lets a menu and the scroll view around it share touches. Once setScrollView has tied them
 * together, onTouchBegan limits where a press may start, and the view's scroll events decide
 * whether it goes on.
 */
#include "Classes/Widgets/MenuForScroll.h"

#include "Classes/Widgets/TapSlack.h"
#include "Engine/Widgets/HitTest.h"
#include "Engine/Widgets/ScrollView.h"

namespace obrin {

MenuForScroll* MenuForScroll::create(const MenuItemList& items)
{
    return make<MenuForScroll>(items);
}

void MenuForScroll::setScrollView(ScrollView* scrollView)
{
    if (!scrollView)
        return;
    scrollView_ = scrollView;
    setSwallowsTouches(false);
    // The slack is measured on the content's inner position from where scrolling began: a move of
    // 20 keeps the press, 21 cancels it.
    scrollView->setEventCallback([menu = Handle(this), scrollView](ScrollView::Event event) {
        const Vec2 position = scrollView->innerPosition();
        if (event == ScrollView::Event::ScrollingBegan)
            menu->scrollStart_ = position;
        else if (event == ScrollView::Event::Scrolling && isBeyondTapSlack(menu->scrollStart_, position))
            menu->onTouchCancelled();
    });
}

bool MenuForScroll::onTouchBegan(const Touch& touch)
{
    if (scrollView_ && !showsAt(*scrollView_, touch.location))
        return false;
    return Menu::onTouchBegan(touch);
}

} // namespace obrin
