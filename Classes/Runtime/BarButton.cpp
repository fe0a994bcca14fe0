/*
 * Creates a named button for a bar and still returns a usable one when its picture is missing.
 */
#include "Classes/Runtime/BarButton.h"

#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {

namespace {

constexpr int dimmedOpacity = 125;
constexpr Size standInSize{100, 100};

} // namespace

MenuItem* createBarButton(std::string_view frameName, Pressed look, MenuItem::Callback callback)
{
    Sprite* normal = Sprite::createWithFrameName(frameName);
    Sprite* pressed = nullptr;
    if (!normal) {
        logWarning("A button's picture %s is missing", frameName);
        // A grey square keeps the button visible and tappable. It gets no pressed look, even if
        // Dimmed was asked for.
        normal = Sprite::createRectangle(standInSize, colors::gray);
    } else if (look == Pressed::Dimmed) {
        // A second sprite of the same frame, so dimming it leaves the normal look unchanged.
        pressed = Sprite::createWithFrame(normal->frame());
        pressed->setOpacity(dimmedOpacity);
    }

    MenuItem* button = MenuItemScale::create(normal, pressed, std::move(callback));
    button->setName(frameName);
    return button;
}

} // namespace obrin
