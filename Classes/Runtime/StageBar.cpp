/*
 * Makes the bar a fully transparent gray strip at the given place and z-order.
 */
#include "Classes/Runtime/StageBar.h"

namespace obrin {

void StageBar::place(const Rect& rect, int zOrder)
{
    setTextureRect({{}, rect.size});
    setPosition(rect.origin);
    setColor(colors::gray);
    setOpacity(0);
    setZOrder(zOrder);
}

} // namespace obrin
