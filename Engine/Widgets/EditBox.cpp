/*
 * Keeps one line of decoded letters and a caret index, and shows them through a label, a
 * placeholder and a blinking caret. Typed text comes in through `insert` and keys through `press`;
 * both change the letters or the caret, and `refresh` then brings the child nodes in line with
 * that state. `TextInput` holds the one box that is being edited, so beginning here first ends the
 * editing of another box.
 */
#include "Engine/Widgets/EditBox.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Events.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Widgets/HitTest.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr std::size_t mostLetters = 1000;
constexpr double inset = 10;
constexpr double caretWidth = 3;
constexpr double blinkSeconds = 0.5;
constexpr std::string_view blinkTimer = "blink";

} // namespace

EditBox* EditBox::create(Size size, Node* background)
{
    return makeAndInit<EditBox>(size, background);
}

bool EditBox::init(Size size, Node* background)
{
    setAnchor({0.5, 0.5});
    setSize(size);
    setCascadeOpacity(true);
    if (background) {
        background->setSize(size);
        background->setAnchor({0, 0});
        addChild(background);
    }

    // The sizes follow from the height: a box 30 high gets letters of size 20 and a caret 22.5
    // tall.
    label_ = Label::create("", "", size.height * 2 / 3);
    placeholder_ = Label::create("", "", fontSize());
    placeholder_->setTextColor(colors::gray);
    caret_ = Sprite::createRectangle({caretWidth, size.height * 0.75});
    for (Node* part : NodeList{placeholder_, label_, caret_}) {
        part->setAnchor({0, 0.5});
        part->setPosition({inset, size.height / 2});
        addChild(part);
    }

    // Only the start of a touch is tested against the box; where the finger lifts makes no
    // difference.
    const TouchListener listener{
        .began = [this](const Touch& touch) { return showsAt(*this, touch.location); },
        .ended = [this](const Touch&) { beginEditing(); },
        .swallows = true,
    };
    Events::getInstance()->listenToTouches(this, listener);
    refresh();
    return true;
}

std::string EditBox::text() const
{
    return encodeUtf8(letters_);
}

void EditBox::setText(std::string_view text)
{
    std::u32string letters = decodeUtf8(text);
    // Setting the same text again leaves the caret where it is; a new text moves it to the end.
    if (letters == letters_)
        return;
    letters_ = std::move(letters);
    caretIndex_ = letters_.size();
    refresh();
}

void EditBox::setPlaceholder(std::string_view text)
{
    placeholder_->setText(text);
    refresh();
}

void EditBox::setFont(std::string_view fontFile, double fontSize)
{
    label_->setFont(fontFile, fontSize);
    placeholder_->setFont(fontFile, fontSize);
    refresh();
}

double EditBox::fontSize() const
{
    return label_->fontSize();
}

void EditBox::setFontSize(double fontSize)
{
    setFont(label_->fontFile(), fontSize);
}

void EditBox::setFontColor(Color3B color)
{
    label_->setTextColor(color);
    caret_->setColor(color);
}

void EditBox::beginEditing()
{
    if (editing_)
        return;
    TextInput* input = TextInput::getInstance();
    // The other box has to end first: its `endEditing` sets `editedBox_` to null, which would wipe
    // out this box if it were stored earlier.
    if (const Handle<EditBox> other = input->editedBox_)
        other->endEditing();

    keyboardWillShow({});
    input->editedBox_ = this;
    editing_ = true;
    refresh();
    keyboardDidShow({});
    if (delegate_)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing()
{
    // Makes a second call harmless, as when `onExit` follows an Escape: the hooks and the delegate
    // hear of each end once.
    if (!editing_)
        return;
    keyboardWillHide({});
    // The box is still used after `editedBox_` has let go of it, and `press` goes on to refresh it
    // even after the delegate has run.
    keepUntilEndOfFrame(this);
    TextInput::getInstance()->editedBox_ = nullptr;
    editing_ = false;
    refresh();
    keyboardDidHide({});
    if (delegate_)
        delegate_->editBoxEditingDidEnd(this);
}

void EditBox::onExit()
{
    endEditing();
}

void EditBox::drawWithChildren(Renderer& renderer)
{
    // A long text slides out past the left edge and may run on past the right one, so whatever
    // lies outside the box is cut off.
    renderer.clipToRect({{}, size()}, [&] { Node::drawWithChildren(renderer); });
}

// The sets limit the single letters, not their order, so "1--2" can be typed in a numeric box. In
// the mode `Any`, control characters are refused, which keeps line breaks and tabs out of typed
// text.
bool EditBox::accepts(char32_t letter) const
{
    const auto isOneOf = [letter](std::u32string_view set) { return set.find(letter) != std::u32string_view::npos; };
    switch (inputMode_) {
    case InputMode::Numeric:
        return isOneOf(U"0123456789-");
    case InputMode::PhoneNumber:
        return isOneOf(U"0123456789-+*#() ");
    case InputMode::Any:
        break;
    }
    return letter >= U' ' && letter != U'\x7F';
}

void EditBox::insert(std::string_view text)
{
    const std::size_t oldLength = letters_.size();
    for (const char32_t letter : decodeUtf8(text)) {
        // A refused letter is skipped and the ones after it still get in. The caret moves past
        // each inserted letter, so a pasted run keeps its order.
        if (accepts(letter) && letters_.size() < mostLetters)
            letters_.insert(caretIndex_++, 1, letter);
    }
    // Inserting only ever lengthens the text, so an equal length means that nothing got in. The
    // delegate is told once for the whole run.
    if (letters_.size() != oldLength)
        reportChange();
}

void EditBox::press(EditKey key)
{
    switch (key) {
    case EditKey::Backspace:
        // The caret moves first and then names the letter to erase: from caret 3, letter 2 goes
        // and the caret stays at 2.
        if (caretIndex_ > 0)
            erase(--caretIndex_);
        break;
    case EditKey::Delete:
        if (caretIndex_ < letters_.size())
            erase(caretIndex_);
        break;
    case EditKey::Left:
        caretIndex_ -= caretIndex_ > 0 ? 1 : 0;
        break;
    case EditKey::Right:
        caretIndex_ += caretIndex_ < letters_.size() ? 1 : 0;
        break;
    case EditKey::Home:
        caretIndex_ = 0;
        break;
    case EditKey::End:
        caretIndex_ = letters_.size();
        break;
    case EditKey::Return:
        // The delegate hears of the end of the editing before it hears of Return.
        endEditing();
        if (delegate_)
            delegate_->editBoxReturn(this);
        break;
    case EditKey::Escape:
        endEditing();
        break;
    }
    refresh();
}

void EditBox::erase(std::size_t index)
{
    letters_.erase(index, 1);
    reportChange();
}

void EditBox::reportChange()
{
    refresh();
    if (delegate_)
        delegate_->editBoxTextChanged(this, text());
}

void EditBox::refresh()
{
    // The text slides to the left as far as is needed to keep the caret in sight.
    const double room = width() - 2 * inset;
    // The label serves as the ruler: holding only the letters before the caret, its width is the
    // caret's offset. The whole text must be put back afterwards, before anything is drawn.
    label_->setText(encodeUtf8(letters_.substr(0, caretIndex_)));
    const double caretOffset = label_->width();
    label_->setText(text());
    // With a width of 200 the room is 180. A caret offset of 230 puts the label at 10 - 50 = -40
    // and the caret at 190, just at the right inset. Up to an offset of 180 the label stays at 10.
    label_->setPositionX(inset - std::max(0.0, caretOffset - room));
    caret_->setPositionX(label_->position().x + caretOffset);

    placeholder_->setVisible(letters_.empty());
    // A placeholder that is too wide shrinks instead of sliding: 240 in a room of 180 is scaled to
    // 0.75.
    placeholder_->setScale(placeholder_->width() > room ? room / placeholder_->width() : 1);

    // Shows the caret at once after each change, even if it had just blinked out.
    caret_->setVisible(editing_);
    if (editing_)
        startTimer(blinkTimer, blinkSeconds, [this](double) { caret_->setVisible(!caret_->isVisible()); });
    else
        stopTimer(blinkTimer);
}

} // namespace obrin
