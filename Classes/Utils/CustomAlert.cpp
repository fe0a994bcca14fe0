/*
 * Builds a dialog over a dimmed layer that holds back touches, and runs it from popping in to
 * removing itself. init() works out the measures, createMain() makes the nodes and arrange()
 * places them, growing the box around a long message, which is shrunk and then cut if the window
 * is too low. showAlert() puts the layer on a parent and plays the opening. A tap on a button or
 * on the close mark ends in closeAnimation(), which reports to the matching callback once the fade
 * is over and then removes the layer.
 */
#include "Classes/Utils/CustomAlert.h"

#include "Classes/Core/Common.h"
#include "Classes/Widgets/FontPaths.h"
#include "Classes/Widgets/Palette.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItemLabel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace obrin {
namespace {

constexpr int mostButtons = 3;
constexpr Color3B boxColor{230, 230, 230};
/// The share of the box's width that its texts may take.
constexpr double textWidthShare = 0.9;
/// The "×" as a share of the title's height.
constexpr double closeMarkShare = 0.9;
// Names the opening animation, so that closing can stop it half way.
constexpr int popInTag = 0x504F;
/// Font sizes, as shares of the window's height.
constexpr double titleFontShare = 0.032;
// In a window 2000 high the title starts at 64 points and the message at 51.2, and the message
// shrinks to 32 at the least.
constexpr double messageFontShare = 0.8 * titleFontShare;
/// The least that a message shrinks to before it is cut, 35 points in a window 2,160 high.
constexpr double leastMessageFontShare = 0.016;
/// The tallest box, as a share of the window's height: it pops in a little larger than it stays.
constexpr double mostBoxShare = 0.92;
/// Sizes a message tries before it is cut, and cuts before it is left as it stands.
constexpr int mostShrinks = 3;
constexpr int mostCuts = 3;
constexpr std::string_view cutMark = "…";
/// Letters that make way for the mark at the end of the last line, so that it does not wrap onto a line of its own.
constexpr std::size_t roomForTheMark = 3;

/// The text up to the letter, without the blanks before it.
std::string headOf(const Label* label, std::size_t letters)
{
    const std::string& text = label->text();
    // Letters are counted in characters but substr() in bytes, and a kana takes three bytes in
    // UTF-8. Without the conversion the cut could fall inside a character.
    std::string head = text.substr(0, bytesOfLetters(text, letters));
    // The cast matters where char is signed: bytes of multi-byte characters would be negative
    // there, count as blanks and be stripped.
    while (!head.empty() && static_cast<unsigned char>(head.back()) <= ' ')
        head.pop_back();
    return head;
}

} // namespace

CustomAlert* CustomAlert::create(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                                 Callback callback, Callback selectedButtonCallback)
{
    return create(title, message, buttonTitles, AlertLayout{}, std::move(callback), std::move(selectedButtonCallback));
}

CustomAlert* CustomAlert::create(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                                 const AlertLayout& layout, Callback callback, Callback selectedButtonCallback)
{
    return makeAndInit<CustomAlert>(title, message, buttonTitles, layout, std::move(callback),
                                    std::move(selectedButtonCallback));
}

// Starts fully transparent; the opening animation fades it to backgroundOpacity_.
CustomAlert::CustomAlert() : ColorLayer(withAlpha(colors::black, 0)) {}

CustomAlert::~CustomAlert()
{
    logInfo("カスタムレイヤーを解放する。");
}

bool CustomAlert::init(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                       const AlertLayout& layout, Callback callback, Callback selectedButtonCallback)
{
    const int count = static_cast<int>(buttonTitles.size());
    if (count > mostButtons)
        logWarning("アラートのボタンを4個以上作成することはできません。他のUIを検討し給へ。");
    assert(count <= mostButtons && "Classes/Utils/CustomAlert");

    title_ = title;
    message_ = message;
    buttonTitles_ = buttonTitles;
    callback_ = std::move(callback);
    selectedButtonCallback_ = std::move(selectedButtonCallback);
    isVertical_ = layout.isVertical;

    margin_ = 0.04 * height();
    // Three buttons move closer together to stay wide enough: in a window 2000 high the margin is
    // 80, and the gap is 16 for three buttons and 60 for fewer.
    buttonSpacing_ = (count == mostButtons ? 0.2 : 0.75) * margin_;
    // A width or height below 1 means that the layout leaves it open, and a share of the window is
    // used. Each is judged on its own.
    boxSize_ = {layout.boxSize.width < 1 ? 0.85 * width() : layout.boxSize.width,
                layout.boxSize.height < 1 ? 0.3 * height() : layout.boxSize.height};
    // A row has one gap more than it has buttons. Two buttons with gaps of 60 in a box 850 wide
    // get (850 - 180) / 2 = 335 each. The max() avoids a division by zero when there are no
    // buttons.
    const double widthInRow = (boxSize_.width - buttonSpacing_ * (count + 1)) / std::max(count, 1);
    buttonSize_ = {isVertical_ ? 0.8 * boxSize_.width : widthInRow, 0.052 * height()};

    addTouchListener();
    createMain();
    return true;
}

void CustomAlert::addTouchListener()
{
    Events* events = Events::getInstance();
    // Claims the touches and wheel turns that reach the layer, so that what lies under the dialog
    // doesn't react to them.
    events->listenToTouches(this, {.began = [](const Touch&) { return true; }, .swallows = true});
    events->listenToWheel(this, [](Vec2, double) { return true; });
}

void CustomAlert::createMain()
{
    boxSprite_ = Sprite::createRectangle(boxSize_, boxColor);
    boxSprite_->setPosition(size().center());
    boxSprite_->setCascadeOpacity(true);
    addChild(boxSprite_);

    const std::string font = Common::getLocalizeFontPath();
    const double fontSize = titleFontShare * height();
    titleLabel_ = Label::create(title_, font, fontSize);
    Common::sizeFit(titleLabel_, textWidthShare * boxSize_.width);
    titleLabel_->setBold(true);
    titleLabel_->setTextColor(colors::black);
    titleLabel_->setFixedHeight(0.048 * height());
    boxSprite_->addChild(titleLabel_);

    messageLabel_ = Label::create(message_, font, messageFontSize());
    messageLabel_->setFixedWidth(textWidthShare * boxSize_.width);
    messageLabel_->setTextColor(colors::black);
    messageLabel_->setLineHeight(1.05 * messageLabel_->lineHeight());
    boxSprite_->addChild(messageLabel_);

    // The buttons come before arrange(), which counts them to find the height left for the
    // message.
    createButtons();
    arrange();
}

void CustomAlert::createButtons()
{
    Menu* menu = Menu::create();
    for (const std::string& title : buttonTitles_) {
        // A blank title makes no button and takes no number: with the titles "" and "close",
        // "close" is button 0. The tag equals the index in buttonItems_, so getButton() and
        // selectedButtonNum_ use the same numbering.
        if (title.empty())
            continue;
        TextMenuItem* button = TextMenuItem::create(title, buttonSize_, palette::button,
                                                    [this](MenuItem* tapped) { onButtonTapped(tapped); });
        button->setTag(static_cast<int>(buttonItems_.size()));
        buttonItems_.emplace_back(button);
        menu->addChild(button);
    }
    boxSprite_->addChild(menu);
}

// Fits the message, sizes the box around it and then places title, message and buttons from the
// box's final height, so it has to run again whenever the message's height changes. boxSize_ keeps
// the height asked for and is only a minimum, which lets the box get lower again after a shorter
// message.
void CustomAlert::arrange()
{
    const int last = static_cast<int>(buttonItems_.size()) - 1;
    const double stackStep = margin_ + buttonSize_.height / 2;
    const double rowStep = buttonSize_.width + buttonSpacing_;
    // A hidden message only reserves room, and its size was set by whoever hid it, so its text is
    // left alone.
    if (messageLabel_->isVisible())
        fitTextHeight(messageLabel_, messageRoom());
    const double messageHeight = messageLabel_->height();
    const double neededHeight = messageHeight + 4 * margin_ + (isVertical_ ? stackStep * std::max(last, 0) : 0);

    const Size box{boxSize_.width, std::max(boxSize_.height, neededHeight)};
    boxSprite_->setTextureRect({{}, box});

    const double middle = box.width / 2;
    const double titleY = box.height - margin_;
    titleLabel_->setPosition({middle, titleY});
    messageLabel_->setPosition(
        {middle, isVertical_ ? titleY - margin_ - messageHeight / 2 : box.height / 2 + margin_ / 4});
    for (int index = 0; index <= last; ++index) {
        // Stacked buttons run from top to bottom: with a margin of 80 and buttons 104 high the
        // step is 132, which puts three of them at 344, 212 and 80. A row is centred: two buttons
        // with a step of 395 stand 197.5 to either side of the middle.
        buttonItems_[index]->setPosition(isVertical_ ? Vec2{middle, margin_ + stackStep * (last - index)}
                                                     : Vec2{middle + rowStep * (index - last / 2.0), margin_});
    }
}

double CustomAlert::messageFontSize() const
{
    return messageFontShare * height();
}

double CustomAlert::mostBoxHeight() const
{
    return mostBoxShare * height();
}

double CustomAlert::messageRoom() const
{
    const double stackStep = margin_ + buttonSize_.height / 2;
    const int furtherButtons = std::max(static_cast<int>(buttonItems_.size()) - 1, 0);
    // The reverse of neededHeight in arrange(), and the two must change together. In a window 2000
    // high the box may reach 1840; less four margins of 80 that leaves 1520, and with three
    // stacked buttons 1520 - 264 = 1256.
    return mostBoxHeight() - 4 * margin_ - (isVertical_ ? stackStep * furtherButtons : 0);
}

void CustomAlert::fitTextHeight(Label* label, double room) const
{
    const double leastFontSize = leastMessageFontShare * height();
    for (int shrink = 0; shrink < mostShrinks && label->height() > room && label->fontSize() > leastFontSize;
         ++shrink) {
        // Its lines get shorter as well as fewer, so its height goes with the square of the font's size.
        constexpr double slack = 0.98;
        // For text 2000 high and room for 1520 the factor is 0.98 * sqrt(0.76), about 0.85, which
        // brings the height to about 1460. Wrapping makes this an estimate, hence the repeated
        // tries. With no room at all the factor is 0, and the text goes straight to the least
        // size.
        const double wanted = room > 0 ? slack * std::sqrt(room / label->height()) : 0;
        label->scaleFont(std::max(wanted, leastFontSize / label->fontSize()));
    }
    for (int cut = 0; cut < mostCuts && label->height() > room && label->lineCount() > 0; ++cut) {
        const double lineStep = label->height() / label->lineCount();
        // Each further pass gives up one more line, in case the text with its mark still wraps too
        // far: room for 30 lines means 30 at first, then 29, then 28. At 0 lines just the mark
        // remains.
        const int lines = std::max(static_cast<int>(std::floor(room / lineStep)) - cut, 0);
        const std::size_t kept = label->lettersInLines(lines);
        label->setText(headOf(label, kept > roomForTheMark ? kept - roomForTheMark : 0) + std::string(cutMark));
    }
}

void CustomAlert::showAlert(Node* parent, Callback appearCallback)
{
    // Without a parent the running scene takes the dialog. If there is none either, nothing is
    // shown and appearCallback isn't called.
    if (!parent)
        parent = Director::getInstance()->runningScene();
    if (!parent) {
        logWarning("There is no scene to show the dialog \"%s\" on", title_);
        return;
    }
    parent->addChild(this, zOrder());
    showAnimation(std::move(appearCallback));
}

void CustomAlert::showAlert(Callback appearCallback)
{
    showAlert(nullptr, std::move(appearCallback));
}

void CustomAlert::showAnimation(Callback appearCallback)
{
    // The buttons stay off until the box has settled, so a tap meant for the screen below can't
    // choose an answer. The close mark isn't among buttonItems_ and isn't switched off here.
    setButtonsEnabled(false);
    boxSprite_->setScale(0.8);

    const auto scaleBox = [this](double seconds, double scale) {
        return act::on(boxSprite_, act::easeOut(act::scaleTo(seconds, scale), 2));
    };
    const auto open = [this, appearCallback = std::move(appearCallback)] {
        setButtonsEnabled(true);
        if (appearCallback)
            appearCallback(this);
    };
    // The box overshoots to 1.15 and settles at 1 while the background darkens. Only then do the
    // buttons work and appearCallback run.
    run(act::sequence({
            scaleBox(0.15, 1.15),
            act::group({act::fadeTo(0.15, backgroundOpacity_), scaleBox(0.1, 1)}),
            act::call(open),
        }),
        popInTag);
}

void CustomAlert::closeAnimation(bool byButton)
{
    // A second call changes nothing, so the report and the removal happen once.
    if (std::exchange(isFadingOut_, true))
        return;
    setIsClosing(true);
    boxSprite_->setCascadeOpacity(true);
    // The dialog can be closed while it is still opening. Left running, the opening would switch
    // the buttons on again and call appearCallback during the fade; stopped early, it never calls
    // it.
    stopAction(popInTag);

    // Copies are called, because a callback may replace itself.
    const auto report = [this, byButton] {
        // A button reports to callback_ and the close mark to closeCallback_, never both. This
        // runs before removeSelf(), so the callback still finds the dialog in its place.
        if (const Callback callback = callback_; byButton && callback)
            callback(this);
        if (const std::function<void()> onClose = closeCallback_; !byButton && onClose)
            onClose();
    };
    run(act::sequence({
        act::group({act::fadeOut(0.2), act::on(boxSprite_, act::group({act::fadeOut(0.1), act::scaleTo(0.2, 0.5)}))}),
        act::wait(closeDuration_),
        act::call(report),
        act::removeSelf(),
    }));
}

void CustomAlert::onButtonTapped(MenuItem* button)
{
    if (disableButton_ || isClosing_)
        return;
    button->setEnabled(false);
    if (buttonSoundName_.empty())
        Common::playClick();
    else
        Common::playSE(buttonSoundName_);

    // Set before both callbacks, which can read from it which button was chosen.
    // selectedButtonCallback_ runs at once on the tap, callback_ only after the closing animation.
    selectedButtonNum_ = button->tag();
    if (const Callback callback = selectedButtonCallback_)
        callback(this);
    closeAnimation(true);
}

void CustomAlert::displayCloseButton(std::function<void()> onClose)
{
    closeCallback_ = std::move(onClose);
    const double side = closeMarkShare * titleLabel_->height();
    Label* mark = Label::create("×", fontPaths::display, side);
    mark->setTextColor(palette::shadow);
    mark->setBold(true);
    // A square whatever the font's measures, so that the mark sits evenly in the corner.
    mark->setFixedSize({side, side});
    mark->setAlignment(TextAlign::Center, VerticalAlign::Center);
    addCloseItem(MenuItemLabel::create(mark, [this](MenuItem*) {
        if (!disableButton_)
            onCloseButtonTapped();
    }));
}

void CustomAlert::displayCloseButton(std::string_view frameName)
{
    Sprite* normal = Sprite::createWithFrameName(frameName);
    if (!normal) {
        // No such frame: the "×" is drawn instead. Its overload overwrites closeCallback_, so the
        // present one is handed back to it and kept.
        displayCloseButton(closeCallback_);
        return;
    }
    // Both states show the same frame and differ only in their tint.
    Sprite* pressed = Sprite::createWithFrame(normal->frame());
    normal->setColor(palette::darkText);
    pressed->setColor(palette::shadow);
    MenuItem* item = MenuItemSprite::create(normal, pressed, [this](MenuItem*) { onCloseButtonTapped(); });
    item->setScale(closeMarkShare * titleLabel_->height() / item->height());
    addCloseItem(item);
}

void CustomAlert::addCloseItem(MenuItem* item)
{
    item->setName(closeButtonName);
    // Worked out from the box as it stands now, and arrange() doesn't move the mark, so the
    // message should be laid out first. In a box 850 wide a mark of 60 is centred 45 from the edge
    // and starts at 775; the title may then be 2 * 775 - 850 = 700 wide, which ends at 775 when
    // centred.
    item->setPosition(boxSprite_->size().at(1, 1) - item->boundingBox().size.at(0.75, 0.75));
    // A long title gives way to the mark, and stays centred.
    Common::sizeFit(titleLabel_, 2 * item->boundingBox().left() - boxSprite_->width());
    titleLabel_->setBold(true);
    boxSprite_->addChild(Menu::create({item}));
}

void CustomAlert::onCloseButtonTapped()
{
    if (isClosing_)
        return;
    Common::playClick();
    closeAnimation(false);
}

void CustomAlert::setButtonsEnabled(bool enabled)
{
    for (TextMenuItem* button : buttonItems_)
        button->setEnabled(enabled);
}

Sprite* CustomAlert::getBoxSprite() const
{
    return boxSprite_;
}

Label* CustomAlert::getTitleLabel() const
{
    return titleLabel_;
}

Label* CustomAlert::getMessageLabel() const
{
    return messageLabel_;
}

TextMenuItem* CustomAlert::getButton(int index) const
{
    // An index out of range gives null, which setButtonColor() and addIconImageOnButton() rely on
    // to do nothing.
    return index >= 0 && index < std::ssize(buttonItems_) ? buttonItems_[index].get() : nullptr;
}

void CustomAlert::setMessage(std::string_view text, bool rearrange)
{
    messageLabel_->setText(text);
    // Without `rearrange` the new text is neither fitted nor placed, and the box keeps its height
    // until the next arrange().
    if (rearrange)
        arrange();
}

double CustomAlert::getMessageLineHeight() const
{
    return messageLabel_->lineHeight();
}

void CustomAlert::setMessageLineHeight(double height)
{
    messageLabel_->setLineHeight(height);
    arrange();
}

void CustomAlert::setTitleColor(std::string_view hex)
{
    titleLabel_->setTextColor(Common::getColorFromHex(hex));
}

void CustomAlert::setMessageColor(std::string_view hex)
{
    messageLabel_->setTextColor(Common::getColorFromHex(hex));
}

void CustomAlert::setButtonColor(Color3B color, int index)
{
    if (TextMenuItem* button = getButton(index))
        button->setButtonColor(color);
}

Sprite* CustomAlert::addIconImageOnButton(std::string_view frameName, int index)
{
    TextMenuItem* button = getButton(index);
    if (!button)
        return nullptr;
    // Leaves a little of the button free above and below the icon: a button 104 high gets a square
    // of 93.6.
    const double side = 0.9 * button->getButtonSize().height;
    return button->addSprite(frameName, {side, side});
}

void CustomAlert::setAlertFont(std::string_view font)
{
    setLabelConfig(font, titleLabel_);
    setLabelConfig(font, messageLabel_);
    for (TextMenuItem* button : buttonItems_)
        setLabelConfig(font, button->getLabel());
}

// The name passed in isn't used: the font is the one for the current language, and the label keeps
// its size. A null label is allowed, since a derived dialog may not have made its own yet.
void CustomAlert::setLabelConfig(std::string_view, Label* label)
{
    const std::string font = Common::getLocalizeFontPath();
    if (label && label->fontFile() != font)
        label->setFont(font, label->fontSize());
}

} // namespace obrin
