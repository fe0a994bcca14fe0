/*
 * Lets the user step a number with two buttons, by tapping or holding. Both ways end in
 * calculateCount, which applies the unit through setCount; that clamps, updates the label and
 * reports a limit before the change callback runs. For holding, onTouchBegan starts a timer that
 * adds up pressedTime_, and stopPressed ends it when the touch ends, is cancelled or leaves the
 * button. setCount writes to the counter label, so init must have run.
 */
#include "Classes/Widgets/Spinner.h"

#include "Classes/Widgets/FontPaths.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr Color3B baseColor{240, 240, 240};
constexpr double fontShare = 1 / 1.8;

constexpr std::string_view pressTimer = "onTouchPressed";
constexpr double repeatInterval = 0.1;
constexpr double repeatDelay = 1.0;
constexpr double longPress = 0.6;

} // namespace

Spinner* Spinner::create(Size size, Callback callback)
{
    return makeAndInit<Spinner>(size, std::move(callback));
}

Spinner::~Spinner()
{
    logInfo("個数選択UIが解放されました。");
}

bool Spinner::init(Size size, Callback callback)
{
    callback_ = std::move(callback);
    buttonSize_ = {size.width / 3, size.height};
    addButton(SpinnerType::Minus, "left.png", "−");
    addButton(SpinnerType::Plus, "right.png", "＋");
    // Padding of one button width leaves the middle third for the count: a width of 300 gives 100
    // to each part.
    alignHorizontally(buttonSize_.width);
    createCounterLabel();
    return true;
}

void Spinner::addButton(SpinnerType type, std::string_view frameName, std::string_view sign)
{
    Node* image = createSpriteWithLabel(frameName, sign);
    MenuItem* button = MenuItemScale::create(image, image, [this, type](MenuItem*) { calculateCount(type); });
    button->setTag(static_cast<int>(type));
    // An image without width would divide by zero. PressEffect builds on this scale and returns to
    // it: at 2, a press goes to 2.2.
    if (button->width() > 0)
        button->setScale(buttonSize_.width / button->width());
    addChild(button);
}

Node* Spinner::createSpriteWithLabel(std::string_view frameName, std::string_view text) const
{
    Sprite* sprite = Sprite::createWithFrameName(frameName);
    if (!sprite)
        sprite = Sprite::createRectangle(buttonSize_);
    sprite->setColor(baseColor);
    sprite->setCascadeOpacity(true);

    Label* label = Label::create(text, fontPaths::display, std::min(sprite->width(), sprite->height()) * fontShare);
    label->setPosition(sprite->size().center());
    label->setTextColor(palette::button);
    sprite->addChild(label);
    return sprite;
}

void Spinner::createCounterLabel()
{
    counterLabel_ = Label::create(formatText("%d", count_), fontPaths::display, buttonSize_.height * fontShare);
    counterLabel_->setTextColor(palette::button);
    addChild(counterLabel_);
}

void Spinner::setCount(int count)
{
    // With a maximum of 99, 98 plus a unit of 5 becomes 99. If the limits cross, the maximum wins.
    count_ = std::min(maxCount_, std::max(count, minCount_));
    counterLabel_->setText(formatText("%d", count_));
    if (reachedLimitCallback_ && (count_ == maxCount_ || count_ == minCount_))
        reachedLimitCallback_(count_ == maxCount_, count_);
}

void Spinner::calculateCount(SpinnerType type)
{
    const int before = count_;
    setCount(type == SpinnerType::Minus ? count_ - unit_ : count_ + unit_);
    // A further step at a limit leaves the count unchanged: setCount reports the limit again, but
    // this callback is not run.
    if (count_ != before && callback_)
        callback_(this);
}

bool Spinner::isPressed() const
{
    return pressedTime_ > longPress;
}

bool Spinner::onTouchBegan(const Touch& touch)
{
    if (!Menu::onTouchBegan(touch))
        return false;
    logInfo("タッチが開始されました。");
    startPressed();
    return true;
}

void Spinner::onTouchMoved(const Touch& touch)
{
    Menu::onTouchMoved(touch);
    logInfo("タッチが移動されました。%d", pressedItem() != nullptr);
}

void Spinner::onTouchEnded(const Touch& touch)
{
    const bool wasOnButton = pressedItem() != nullptr;
    Menu::onTouchEnded(touch);
    logInfo("タッチが終了されました。%d", wasOnButton);
    stopPressed();
}

void Spinner::onTouchCancelled()
{
    Menu::onTouchCancelled();
    logInfo("タッチがしかキャンセルされました。");
    stopPressed();
}

void Spinner::startPressed()
{
    startTimer(pressTimer, repeatInterval, [this](double seconds) { onTouchPressed(seconds); });
}

void Spinner::stopPressed()
{
    // Runs before the time is cleared, so isPressed is still true inside the callback. A hold of
    // 0.8 seconds gets here without having repeated.
    if (isPressed() && callback_) {
        logInfo("長押し終わりのコールバックを返す");
        callback_(this);
    }
    pressedTime_ = 0;
    stopTimer(pressTimer);
}

void Spinner::onTouchPressed(double seconds)
{
    pressedTime_ += seconds;
    // Sliding off ends the hold for good: only a new touch starts the timer again, and when this
    // touch ends later, stopPressed finds the time at 0 and skips the callback.
    if (!pressedItem()) {
        logInfo("ロング終わり");
        stopPressed();
    } else if (pressedTime_ > repeatDelay) {
        calculateCount(static_cast<SpinnerType>(pressedItem()->tag()));
    }
}

} // namespace obrin
