#pragma once

#include "Engine/Scene/Events.h"
#include "Engine/Widgets/MenuItem.h"

namespace obrin {

/// Follows a finger over the menu items among its children; other children are only drawn. It has no size and starts
/// at its parent's origin, so the items' positions are the parent's. Its opacity and colour cascade.
///
/// A touch on a visible, enabled item is swallowed, unless the item is hidden there by the edge of a scroll view.
class Menu : public Node {
public:
    /// Null items are skipped.
    static Menu* create(const MenuItemList& items = {});
    explicit Menu(const MenuItemList& items = {});

    void addItems(const MenuItemList& items);
    MenuItemList items() const;
    /// Lines the items up around the menu's origin with this gap between them: from the left, or from the top.
    void alignHorizontally(double padding);
    void alignVertically(double padding);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// True from a touch on an item to that touch's end, also while the finger is beside the items.
    bool isTracking() const { return tracking_; }
    /// The item under the finger, or null.
    MenuItem* pressedItem() const { return pressedItem_; }

protected:
    void setSwallowsTouches(bool swallows);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled();
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void setPressedItem(MenuItem* item);

    Handle<MenuItem> pressedItem_;
    ListenerId listener_ = noListener;
    bool enabled_ = true;
    bool tracking_ = false;
};

} // namespace obrin
