/*
 * Shows one of two child nodes by the pressed state, and takes its size from the normal one. New
 * images, a press and a release all end in `showImage`, which decides what is visible.
 */
#include "Engine/Widgets/MenuItemSprite.h"

namespace obrin {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* pressedImage, Callback callback)
{
    auto* item = make<MenuItemSprite>();
    item->setImages(normalImage, pressedImage);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::setImages(Node* normalImage, Node* pressedImage)
{
    for (Node* old : {normalImage_.get(), pressedImage_.get()}) {
        // One node may fill both roles; once removed it has another parent or none, so the second
        // round passes it by.
        if (old && old->parent() == this)
            removeChild(old);
    }
    normalImage_ = normalImage;
    pressedImage_ = pressedImage;
    for (Node* image : {normalImage, pressedImage}) {
        if (image && image->parent() != this) {
            image->setAnchor({0, 0});
            addChild(image);
        }
    }
    setSize(normalImage ? normalImage->size() : Size{});
    showImage();
}

void MenuItemSprite::press()
{
    MenuItem::press();
    showImage();
}

void MenuItemSprite::release()
{
    MenuItem::release();
    showImage();
}

void MenuItemSprite::showImage()
{
    // Without a pressed image the normal one stays. Comparing nodes keeps a shared node visible in
    // both states.
    Node* shown = isPressed() && pressedImage_ ? pressedImage_ : normalImage_;
    for (Node* image : {normalImage_.get(), pressedImage_.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

} // namespace obrin
