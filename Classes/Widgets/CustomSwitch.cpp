/*
 * Draws a switch from a background and a thumb, both of which follow isOn_. A tap flips the state
 * through setOn with animation and then runs the callback, whereas setOn called from code runs no
 * callback. A new colour shows at once if it belongs to the current state, and otherwise at the
 * next change.
 */
#include "Classes/Widgets/CustomSwitch.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/MenuItemSprite.h"

namespace obrin {
namespace {

constexpr std::string_view backName = "backSprite";

Sprite* createBack()
{
    Sprite* back = Sprite::createWithFile("switchBack.png");
    if (back)
        back->setName(backName);
    return back;
}

} // namespace

CustomSwitch* CustomSwitch::create(double height, Callback callback)
{
    return makeAndInit<CustomSwitch>(height, std::move(callback));
}

CustomSwitch::~CustomSwitch()
{
    logInfo("カスタムスイッチが解放されました。");
}

bool CustomSwitch::init(double height, Callback callback)
{
    logInfo("カスタムスイッチの意にっと");
    callback_ = std::move(callback);
    return initialSwitchMenuItem(height);
}

bool CustomSwitch::initialSwitchMenuItem(double height)
{
    Sprite* back = createBack();
    thumb_ = Sprite::createWithFile("thumb.png");
    if (!back || !thumb_)
        return false;

    // The item takes two backgrounds, one for each look; both carry backName, by which backSprites
    // finds them.
    item_ = MenuItemSprite::create(back, createBack(), [this](MenuItem*) { onTapThis(); });
    item_->setScale(height / item_->height());
    addChild(item_);

    const double radius = item_->height() / 2;
    // The thumb's centre stays half a height from either end: an item of 100 by 50 gives {75, 25}
    // for on, {25, 25} for off, and a thumb 40 high.
    onPosition_ = {item_->width() - radius, radius};
    offPosition_ = {radius, radius};
    thumb_->setScale(0.8 * item_->height() / thumb_->height());
    thumb_->setPosition(offPosition_);
    item_->addChild(thumb_);
    return true;
}

void CustomSwitch::setOn(bool on, bool animated)
{
    if (on == isOn_)
        return;
    isOn_ = on;
    switchAnimation(animated);
}

void CustomSwitch::setOnColor(Color3B color)
{
    onColor_ = color;
    if (isOn_)
        tintBack();
}

void CustomSwitch::setOffColor(Color3B color)
{
    offColor_ = color;
    if (!isOn_)
        tintBack();
}

Size CustomSwitch::getSwitchSize() const
{
    // The bounding box includes the scale that fits the item to the requested height.
    return item_->boundingBox().size;
}

void CustomSwitch::onTapThis()
{
    setOn(!isOn_, true);
    if (callback_)
        callback_(this);
}

void CustomSwitch::switchAnimation(bool animated)
{
    // Zero seconds takes the same path as an animated change, so both end in the same state.
    const double seconds = animated ? animationDuration_ : 0;
    const Vec2 target = isOn_ ? onPosition_ : offPosition_;
    for (Node* back : backSprites()) {
        back->stopAllActions();
        back->run(act::tintTo(seconds, isOn_ ? onColor_ : offColor_));
    }

    logInfo("目的地{%f,%f}", target.x, target.y);
    // A second tap during a slide would otherwise leave two moves pulling the thumb to opposite
    // ends.
    thumb_->stopAllActions();
    thumb_->run(act::sequence({
        act::moveTo(seconds, target),
        act::call([target] { logInfo("アニメーション終了{%f,%f}", target.x, target.y); }),
    }));
}

NodeList CustomSwitch::backSprites() const
{
    NodeList backs;
    for (Node* child : item_->children()) {
        // The thumb is a child of the item too and must not be tinted.
        if (child->name() == backName)
            backs.push_back(child);
    }
    return backs;
}

void CustomSwitch::tintBack()
{
    for (Node* back : backSprites()) {
        // A tint still running would overwrite the new colour.
        back->stopAllActions();
        back->setColor(isOn_ ? onColor_ : offColor_);
    }
}

} // namespace obrin
