#pragma once

#include "Engine/Widgets/Menu.h"

namespace obrin {

class Sprite;

/// An on/off switch with a sliding thumb, centred on its position.
class CustomSwitch : public Menu {
public:
    using Callback = std::function<void(CustomSwitch* sender)>;

    /// The callback follows every tap, when the state has changed. Null when the pictures are missing.
    static CustomSwitch* create(double height, Callback callback);
    bool init(double height, Callback callback);

    bool isOn() const { return isOn_; }
    void setOn(bool on, bool animated = false);
    void setOnColor(Color3B color);
    void setOffColor(Color3B color);
    Size getSwitchSize() const;
    double getAnimationDuration() const { return animationDuration_; }
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }

protected:
    ~CustomSwitch() override;

private:
    bool initialSwitchMenuItem(double height);
    void onTapThis();
    void switchAnimation(bool animated);
    NodeList backSprites() const;
    void tintBack();

    Callback callback_;
    Color3B onColor_{0, 255, 0};
    Color3B offColor_ = colors::gray;
    Handle<Sprite> thumb_;
    Handle<MenuItem> item_;
    Vec2 onPosition_;
    Vec2 offPosition_;
    double animationDuration_ = 0.2;
    bool isOn_ = false;
};

} // namespace obrin
