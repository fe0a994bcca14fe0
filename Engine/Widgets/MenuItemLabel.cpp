/*
 * Makes a menu item out of a label, and answers press and release by scaling that label. The item
 * itself keeps its size and scale, so the area that takes touches does not swell with the letters.
 */
#include "Engine/Widgets/MenuItemLabel.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

constexpr double pressedScale = 1.2;
constexpr double swellSeconds = 0.1;
constexpr int swellTag = 0x5357;

} // namespace

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback)
{
    auto* item = make<MenuItemLabel>(label);
    item->setCallback(std::move(callback));
    return item;
}

MenuItemLabel::MenuItemLabel(Label* label) : label_(label)
{
    setSize(label->size());
    label->setPosition(size().center());
    addChild(label);
}

Label* MenuItemLabel::label() const
{
    return label_;
}

void MenuItemLabel::press()
{
    MenuItem::press();
    swellTo(pressedScale);
}

void MenuItemLabel::release()
{
    MenuItem::release();
    swellTo(1);
}

void MenuItemLabel::swellTo(double scale)
{
    // A quick release can come while the label is still growing; stopping that action keeps two
    // from pulling at the scale.
    label_->stopAction(swellTag);
    label_->run(act::scaleTo(swellSeconds, scale), swellTag);
}

} // namespace obrin
