#pragma once

#include "Engine/Widgets/Menu.h"

namespace obrin {

class ScrollView;

/// A menu for buttons in scrolling content.
class MenuForScroll : public Menu {
public:
    static MenuForScroll* create(const MenuItemList& items = {});
    using Menu::Menu;

    /// From now on the view hears the menu's touches too, a press that turns into a scroll is given up, and touches
    /// outside the view are refused. This takes the view's event callback; the view must outlive the menu's use.
    void setScrollView(ScrollView* scrollView);

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    ScrollView* scrollView_ = nullptr;
    Vec2 scrollStart_;
};

} // namespace obrin
