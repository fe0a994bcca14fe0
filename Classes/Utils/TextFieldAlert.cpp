/*
 * Builds a ContentsAlert around an edit box and keeps it open when a button is tapped. Closing is
 * split in two: closeAnimation is overridden to do no more than run the callback, and close calls
 * the version of CustomAlert that takes the dialog away. Events of the field arrive here first;
 * the return key and text changes are passed on to delegate_ when there is one. editBox_ is made
 * late in init, so the methods that use it check it first.
 */
#include "Classes/Utils/TextFieldAlert.h"

#include "Classes/Core/Common.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/NineSlice.h"
#include "Engine/Graphics/Sprite.h"

#include <algorithm>
#include <cmath>

namespace obrin {

TextFieldAlert* TextFieldAlert::create(std::string_view title, std::string_view message,
                                       const ButtonTitles& buttonTitles, std::string_view placeholder,
                                       Callback callback)
{
    return create(title, message, buttonTitles, placeholder, true, std::move(callback));
}

TextFieldAlert* TextFieldAlert::create(std::string_view title, std::string_view message,
                                       const ButtonTitles& buttonTitles, std::string_view placeholder, bool isVertical,
                                       Callback callback)
{
    return makeAndInit<TextFieldAlert>(title, message, buttonTitles, placeholder, isVertical, std::move(callback));
}

TextFieldAlert::~TextFieldAlert()
{
    // While it is being edited the field can outlive the dialog.
    if (editBox_)
        editBox_->setCustomDelegate(nullptr);
}

bool TextFieldAlert::init(std::string_view title, std::string_view message, const ButtonTitles& buttonTitles,
                          std::string_view placeholder, bool isVertical, Callback callback)
{
    // The base is set up first and without contents; the field is made afterwards because its size
    // is taken from boxSize_.
    if (!ContentsAlert::init(nullptr, title, message, buttonTitles, {.isVertical = isVertical}, std::move(callback)))
        return false;
    setSubContentsSprite(createTextFieldSprite(placeholder));
    // Clear of a keyboard on the screen, as far as a tall box can be.
    const double highest = height() - (boxSprite_->height() + margin_) / 2;
    // The lower of two heights wins. With a height of 1000 and margin_ 40, a box of 500 gives
    // highest 730, so 650 stands (690 on Android); a box of 800 gives 580, which is used instead.
    boxSprite_->setPositionY(std::min(height() * (Common::isAndroid() ? 0.69 : 0.65), highest));
    return true;
}

Node* TextFieldAlert::createTextFieldSprite(std::string_view placeholder)
{
    // A box 700 wide gives a field of 420 by 60, and a font size of 48 further down.
    const Size fieldSize{0.6 * boxSize_.width, 0.6 * boxSize_.width / 7};
    Sprite* holder = Sprite::createRectangle(fieldSize);
    holder->setCascadeOpacity(true);

    editBox_ = VLEditBox::create(fieldSize, NineSlice::createWithFile("image.png"));
    // Only the starting mode; setInputMode can change it after create.
    editBox_->setInputMode(EditBox::InputMode::PhoneNumber);
    editBox_->setFontColor(colors::black);
    editBox_->setPlaceholder(placeholder);
    editBox_->setCustomDelegate(this);
    editBox_->setFont(Common::getLocalizeFontPath(), std::trunc(fieldSize.height * 0.8));
    editBox_->openKeyBoard();
    editBox_->setPosition(fieldSize.center());
    holder->addChild(editBox_);

    logInfo("テキストフィールドです%f", holder->height());
    return holder;
}

void TextFieldAlert::closeAnimation(bool byButton)
{
    // The callback is copied so that it stays alive while it runs, even if it lets go of the
    // dialog or its callback_. A close that no button caused does nothing here.
    if (const Callback callback = callback_; byButton && callback)
        callback(this);
}

void TextFieldAlert::close(const Callback& closing)
{
    // Named by its class on purpose: the override above would only run the callback and leave the
    // dialog open.
    CustomAlert::closeAnimation(false);
    if (closing)
        closing(this);
}

// The swings add up to zero, so the box ends where it began: with a width of 640 it moves by 32,
// -64 and 32, twice. The buttons come back after 6 x 0.04 + 0.2 = 0.44 seconds, including one that
// a tap had disabled.
void TextFieldAlert::shakeAlert()
{
    const double reach = width() / 20;
    const auto swing = [](double distance) { return act::easeInOut(act::moveBy(0.04, {distance, 0}), 1); };
    setButtonsEnabled(false);
    boxSprite_->run(act::sequence({
        act::repeat(act::sequence({swing(reach), swing(-2 * reach), swing(reach)}), 2),
        act::wait(0.2),
        act::call([this] { setButtonsEnabled(true); }),
    }));
}

std::string TextFieldAlert::getText() const
{
    // An empty result can mean an empty field or no field at all; only the second is logged.
    if (editBox_)
        return editBox_->getText();
    logInfo("EditBoxが無いです。");
    return {};
}

void TextFieldAlert::setText(std::string_view text)
{
    if (editBox_)
        editBox_->setText(text);
}

void TextFieldAlert::setFontSize(int size)
{
    if (editBox_)
        editBox_->setFontSize(size);
}

void TextFieldAlert::setInputMode(EditBox::InputMode mode)
{
    if (editBox_)
        editBox_->setInputMode(mode);
}

Size TextFieldAlert::getEditBoxSize() const
{
    return editBox_ ? editBox_->size() : Size{};
}

void TextFieldAlert::customEditBoxEditingDidBegin()
{
    logInfo("textfieldの編集スタート");
}

void TextFieldAlert::customEditBoxDidReturn(EditBox* box)
{
    logInfo("customEditBoxDidReturn");
    if (delegate_)
        delegate_->customEditBoxDidReturn(box);
}

void TextFieldAlert::customEditBoxTextChanged(EditBox* box, bool heightChanged, double heightDelta)
{
    logInfo("customEditBoxTextChanged");
    if (delegate_)
        delegate_->customEditBoxTextChanged(box, heightChanged, heightDelta);
}

} // namespace obrin
