#pragma once

#include "Classes/Widgets/PressEffect.h"
#include "Engine/Widgets/MenuItemSprite.h"

namespace obrin {

/// An image button that grows while it is pressed.
class MenuItemScale : public MenuItemSprite {
public:
    /// With no selected file, the pressed image is the normal one darkened. Null when the normal file is missing.
    static MenuItemScale* create(std::string_view normalFile, std::string_view selectedFile, Callback callback = {});
    /// The selected image may be null or the normal one again. A null normal image gives a button of no size.
    static MenuItemScale* create(Node* normalImage, Node* selectedImage, Callback callback = {});

    /// The factor on its scale while it is pressed.
    double getTappedScale() const { return tappedScale_; }
    void setTappedScale(double factor) { tappedScale_ = factor; }

    // Notes that an owner may keep on the button; the button does not read them.
    int getSeNo() const { return seNo_; }
    void setSeNo(int number) { seNo_ = number; }
    bool getDisabled() const { return disabled_; }
    void setDisabled(bool disabled) { disabled_ = disabled; }

    void press() override;
    void release() override;
    void activate() override;

protected:
    void initWithImage(Node* normalImage, Node* selectedImage, Callback callback);

private:
    void onTapThis();

    PressEffect pressEffect_{*this};
    double tappedScale_ = 1.1;
    int seNo_ = 0;
    bool disabled_ = false;
};

} // namespace obrin
