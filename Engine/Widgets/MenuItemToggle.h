#pragma once

#include "Engine/Widgets/MenuItem.h"

namespace obrin {

/// Shows one of several items, and takes its size. A tap moves on to the next before the callback runs; the items'
/// own callbacks are never called.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const MenuItemList& items, Callback callback = {});
    explicit MenuItemToggle(const MenuItemList& items);

    int selectedIndex() const { return selectedIndex_; }
    /// An index out of range is ignored.
    void setSelectedIndex(int index);
    /// Null when there are no items.
    MenuItem* selectedItem() const;

    void setEnabled(bool enabled) override;
    void press() override;
    void release() override;
    void activate() override;

private:
    std::vector<Handle<MenuItem>> items_;
    int selectedIndex_ = 0;
};

} // namespace obrin
