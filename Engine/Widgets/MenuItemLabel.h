#pragma once

#include "Engine/Widgets/MenuItem.h"

namespace obrin {

class Label;

/// A text to press: it swells under the finger.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, Callback callback = {});
    explicit MenuItemLabel(Label* label);

    Label* label() const;

    void press() override;
    void release() override;

private:
    void swellTo(double scale);

    Handle<Label> label_;
};

} // namespace obrin
