/*
 * Scales an image button while it is pressed. press and release start timed changes in the
 * PressEffect, while activate puts the scale back at once, before the base class acts on the tap.
 */
#include "Classes/Widgets/MenuItemScale.h"

#include "Engine/Graphics/Sprite.h"

namespace obrin {
namespace {

constexpr Color3B pressedTint{105, 105, 105};

} // namespace

MenuItemScale* MenuItemScale::create(std::string_view normalFile, std::string_view selectedFile, Callback callback)
{
    Sprite* normal = Sprite::createWithFile(normalFile);
    if (!normal)
        return nullptr;
    // A second sprite is loaded even for the same file, so that the tint darkens the pressed image
    // alone.
    Sprite* selected = Sprite::createWithFile(selectedFile.empty() ? normalFile : selectedFile);
    if (selectedFile.empty())
        selected->setColor(pressedTint);
    return create(normal, selected, std::move(callback));
}

MenuItemScale* MenuItemScale::create(Node* normalImage, Node* selectedImage, Callback callback)
{
    auto* button = make<MenuItemScale>();
    button->initWithImage(normalImage, selectedImage, std::move(callback));
    return button;
}

void MenuItemScale::initWithImage(Node* normalImage, Node* selectedImage, Callback callback)
{
    setImages(normalImage, selectedImage);
    setCallback(std::move(callback));
}

void MenuItemScale::press()
{
    MenuItemSprite::press();
    if (isEnabled())
        pressEffect_.press(tappedScale_);
}

void MenuItemScale::release()
{
    MenuItemSprite::release();
    pressEffect_.release();
}

void MenuItemScale::activate()
{
    if (isEnabled())
        onTapThis();
}

void MenuItemScale::onTapThis()
{
    stopAllActions();
    // stopAllActions can cut off release's closing call; the effect then still counts as
    // displaced, so this restores the base scale.
    pressEffect_.snapBack();
    MenuItemSprite::activate();
}

} // namespace obrin
