#pragma once

#include "Engine/Widgets/MenuItem.h"

namespace obrin {

/// A button of the size of its normal image, which shows another while it is pressed. The images are any nodes; the
/// pressed one may be null or the normal one again. Without a normal image the button has no size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* pressedImage, Callback callback = {});

    Node* normalImage() const { return normalImage_; }
    Node* pressedImage() const { return pressedImage_; }
    void setImages(Node* normalImage, Node* pressedImage);

    void press() override;
    void release() override;

private:
    void showImage();

    Handle<Node> normalImage_;
    Handle<Node> pressedImage_;
};

} // namespace obrin
