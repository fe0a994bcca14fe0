#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

/// Something to press in a Menu. It is anchored at its centre, and its opacity and colour cascade.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether a finger is on it.
    bool isPressed() const { return pressed_; }

    /// The menu's calls: a finger came onto the item; it left or lifted; it lifted on the item (after `release`).
    virtual void press() { pressed_ = true; }
    virtual void release() { pressed_ = false; }
    virtual void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

using MenuItemList = std::vector<MenuItem*>;

} // namespace obrin
