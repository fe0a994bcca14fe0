#include "Engine/Widgets/MenuItem.h"

namespace obrin {

MenuItem::MenuItem()
{
    setAnchor({0.5, 0.5});
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void MenuItem::activate()
{
    // A copy, because the callback may replace itself.
    if (const Callback callback = callback_; callback && enabled_)
        callback(this);
}

} // namespace obrin
