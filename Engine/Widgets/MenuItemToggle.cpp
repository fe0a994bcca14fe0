/*
 * Holds several menu items in the place of one, and shows only the selected one, whose size it
 * takes on. Pressing and enabling are passed on to the inner items. Activation moves the selection
 * on and then runs the toggle's own callback, which therefore sees the new selection.
 */
#include "Engine/Widgets/MenuItemToggle.h"

namespace obrin {

MenuItemToggle* MenuItemToggle::create(const MenuItemList& items, Callback callback)
{
    auto* toggle = make<MenuItemToggle>(items);
    toggle->setCallback(std::move(callback));
    return toggle;
}

MenuItemToggle::MenuItemToggle(const MenuItemList& items)
{
    for (MenuItem* item : items) {
        // A missing item keeps its place, so that the indices mean what the caller thinks.
        items_.emplace_back(item ? item : make<MenuItem>());
        addChild(items_.back());
    }
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index)
{
    // An index out of range changes nothing, which also lets the constructor select 0 in an empty
    // list.
    if (index < 0 || index >= std::ssize(items_))
        return;
    selectedIndex_ = index;
    MenuItem* selected = items_[index].get();
    for (MenuItem* item : items_)
        item->setVisible(item == selected);
    setSize(selected->size());
    selected->setPosition(size().center());
}

MenuItem* MenuItemToggle::selectedItem() const
{
    return items_.empty() ? nullptr : items_[selectedIndex_].get();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : items_)
        item->setEnabled(enabled);
}

void MenuItemToggle::press()
{
    MenuItem::press();
    if (MenuItem* item = selectedItem())
        item->press();
}

void MenuItemToggle::release()
{
    MenuItem::release();
    // Looks at every item, since the selection may have changed after the press.
    for (MenuItem* item : items_) {
        if (item->isPressed())
            item->release();
    }
}

void MenuItemToggle::activate()
{
    // Three items go 0, 1, 2 and back to 0.
    if (isEnabled())
        setSelectedIndex(selectedIndex_ + 1 < std::ssize(items_) ? selectedIndex_ + 1 : 0);
    MenuItem::activate();
}

} // namespace obrin
