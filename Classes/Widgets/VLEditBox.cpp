#include "Classes/Widgets/VLEditBox.h"

#include "Classes/Core/Common.h"
#include "Engine/Scene/Events.h"
#include "Engine/Text/Label.h"

#include <algorithm>

namespace obrin {
namespace {

/// The measured height stops growing at this many font sizes.
constexpr double mostLines = 4;

Value describe(const Rect& rect)
{
    return ValueMap{{"x", rect.left()}, {"y", rect.bottom()}, {"width", rect.size.width}, {"height", rect.size.height}};
}

void postKeyboardEvent(std::string_view event, const KeyboardInfo& info)
{
    const ValueMap data{{"begin", describe(info.begin)}, {"end", describe(info.end)}, {"duration", info.duration}};
    Events::getInstance()->post(event, data);
}

} // namespace

VLEditBox* VLEditBox::create(Size size, Node* background)
{
    return makeAndInit<VLEditBox>(size, background);
}

bool VLEditBox::init(Size size, Node* background)
{
    setOriginalSize(size);
    setDelegate(this);
    return EditBox::init(size, background);
}

double VLEditBox::getTextHeightWithFontPath(double width, std::string_view fontPath, double fontSize,
                                            std::string_view text)
{
    Label* label = Label::create(text, fontPath, fontSize);
    label->setFixedWidth(width);
    return label->height();
}

void VLEditBox::keyboardWillShow(const KeyboardInfo& info)
{
    postKeyboardEvent("KeyboardWillShowNotification", info);
}

void VLEditBox::keyboardDidShow(const KeyboardInfo& info)
{
    postKeyboardEvent("KeyboardDidShowNotification", info);
}

void VLEditBox::keyboardWillHide(const KeyboardInfo& info)
{
    postKeyboardEvent("KeyboardWillHideNotification", info);
}

void VLEditBox::keyboardDidHide(const KeyboardInfo& info)
{
    postKeyboardEvent("KeyboardDidHideNotification", info);
}

void VLEditBox::editBoxEditingDidBegin(EditBox* box)
{
    if (!customDelegate_)
        return;
    customDelegate_->customEditBoxEditingDidBegin();
    customDelegate_->customEditBoxEditingDidBegin(box);
}

void VLEditBox::editBoxReturn(EditBox* box)
{
    if (!customDelegate_)
        return;
    customDelegate_->customEditBoxDidReturn();
    customDelegate_->customEditBoxDidReturn(box);
}

void VLEditBox::editBoxTextChanged(EditBox* box, const std::string& text)
{
    const double measuringSize = box->height() * 0.8;
    const double measured = getTextHeightWithFontPath(width(), Common::getLocalizeFontPath(), measuringSize, text);
    const double newHeight = std::min(measured, mostLines * measuringSize);
    const double delta = textHeight_ != 0 && newHeight > 0 ? newHeight - textHeight_ : 0;
    if (newHeight > 0)
        textHeight_ = newHeight;

    if (!customDelegate_)
        return;
    customDelegate_->customEditBoxTextChanged(delta != 0, delta);
    customDelegate_->customEditBoxTextChanged(box, delta != 0, delta);
}

} // namespace obrin
