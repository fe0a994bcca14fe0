/*
 * Follows a touch over the items of a menu, and lays those items out in a row or column. A touch
 * is taken only when it begins on an enabled item that shows there. As it moves, `setPressedItem`
 * hands the pressed state from one item to the next, and lifting on an item releases it and then
 * activates it. The items are looked up among the children each time, so no second list has to be
 * kept in step.
 */
#include "Engine/Widgets/Menu.h"

#include "Engine/Widgets/HitTest.h"

#include <utility>

namespace obrin {
namespace {

/// Centres the items in a row that runs along the unit vector.
void lineUp(const MenuItemList& items, Vec2 direction, double padding)
{
    const auto extent = [&](const MenuItem* item) {
        return direction.x != 0 ? item->width() * item->scaleX() : item->height() * item->scaleY();
    };
    // Starting at minus one padding makes up for the one added after the last item. Widths of 40
    // and 60 with a padding of 10 give 110, so the centres land at -35 and 25.
    double length = -padding;
    for (const MenuItem* item : items)
        length += extent(item) + padding;

    double offset = -length / 2;
    for (MenuItem* item : items) {
        item->setPosition(direction * (offset + extent(item) / 2));
        offset += extent(item) + padding;
    }
}

} // namespace

Menu* Menu::create(const MenuItemList& items)
{
    return make<Menu>(items);
}

Menu::Menu(const MenuItemList& items)
{
    setCascadeOpacity(true);
    setCascadeColor(true);
    setSwallowsTouches(true);
    addItems(items);
}

void Menu::addItems(const MenuItemList& items)
{
    for (MenuItem* item : items)
        addChild(item);
}

MenuItemList Menu::items() const
{
    MenuItemList found;
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child))
            found.push_back(item);
    }
    return found;
}

void Menu::alignHorizontally(double padding)
{
    lineUp(items(), {1, 0}, padding);
}

void Menu::alignVertically(double padding)
{
    lineUp(items(), {0, -1}, padding);
}

void Menu::setSwallowsTouches(bool swallows)
{
    Events* events = Events::getInstance();
    // The old listener goes first, or each touch would reach the menu twice.
    if (listener_ != noListener)
        events->remove(listener_);
    const TouchListener listener{
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { onTouchCancelled(); },
        .swallows = swallows,
    };
    listener_ = events->listenToTouches(this, listener);
}

bool Menu::onTouchBegan(const Touch& touch)
{
    setPressedItem(itemAt(touch.location));
    tracking_ = pressedItem_ != nullptr;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch)
{
    if (tracking_)
        setPressedItem(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&)
{
    // The item is kept here because the next call clears `pressedItem_`. It may have been taken
    // out of the menu, or the menu disabled, since it was pressed; then it is released but not
    // activated.
    const Handle<MenuItem> item = pressedItem_;
    setPressedItem(nullptr);
    tracking_ = false;
    if (item && item->parent() == this && enabled_)
        item->activate();
}

void Menu::onTouchCancelled()
{
    setPressedItem(nullptr);
    tracking_ = false;
}

void Menu::onExit()
{
    if (tracking_)
        onTouchCancelled();
}

MenuItem* Menu::itemAt(Vec2 location) const
{
    // The search goes on past the first match, so where items overlap the last one among the
    // children wins.
    MenuItem* topmost = nullptr;
    for (MenuItem* item : items()) {
        if (enabled_ && item->isEnabled() && showsAt(*item, location))
            topmost = item;
    }
    return topmost;
}

void Menu::setPressedItem(MenuItem* item)
{
    if (item == pressedItem_)
        return;
    // The new item is stored before the old one's `release` runs, so an override that asks for
    // `pressedItem` already gets the new one.
    if (const Handle<MenuItem> left = std::exchange(pressedItem_, item))
        left->release();
    if (item)
        item->press();
}

} // namespace obrin
