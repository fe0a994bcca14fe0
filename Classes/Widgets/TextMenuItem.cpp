/*
 * Makes a button from a coloured rectangle with centred text, and can place an icon beside that
 * text. createBack builds the rectangle with the label and the optional shadow strip as its
 * children, and init hands it over as both the normal and the pressed image. The other methods
 * work on back_ and label_, so they need init first.
 */
#include "Classes/Widgets/TextMenuItem.h"

#include "Classes/Core/Common.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

constexpr double usualFontFactor = 0.6;
constexpr int labelTag = 1;

Sprite* createShadowStrip(Size buttonSize)
{
    Sprite* strip = Sprite::createRectangle({buttonSize.width, buttonSize.height * 0.04}, palette::shadow);
    strip->setOpacity(180);
    // For a button 100 high the strip is 4 high and centred at -2, so it hangs just below the
    // lower edge.
    strip->setPosition({buttonSize.width / 2, -strip->height() / 2});
    return strip;
}

} // namespace

TextMenuItem* TextMenuItem::create(std::string_view text, Size size, Color3B backColor, Callback callback)
{
    return create(text, size, backColor, TextButtonStyle{}, std::move(callback));
}

TextMenuItem* TextMenuItem::create(std::string_view text, Size size, Color3B backColor, const TextButtonStyle& style,
                                   Callback callback)
{
    return makeAndInit<TextMenuItem>(text, size, backColor, style, std::move(callback));
}

bool TextMenuItem::init(std::string_view text, Size size, Color3B backColor, const TextButtonStyle& style,
                        Callback callback)
{
    setIsShadow(style.shadow);
    Sprite* back = createBack(size, backColor, style, text);
    initWithImage(back, back, std::move(callback));
    return true;
}

Sprite* TextMenuItem::createBack(Size size, Color3B color, const TextButtonStyle& style, std::string_view text)
{
    back_ = Sprite::createRectangle(size, color);
    back_->setCascadeOpacity(true);
    if (style.shadow)
        back_->addChild(createShadowStrip(size));

    // A factor of 0 stands for the usual one: a height of 50 then gives a font size of 30.
    const double fontSize = size.height * (style.fontFactor == 0 ? usualFontFactor : style.fontFactor);
    label_ = Label::create(text, style.fontPath.empty() ? Common::getLocalizeFontPath() : style.fontPath, fontSize);
    label_->setAlignment(TextAlign::Center);
    label_->setPosition(size.center());
    label_->setTag(labelTag);
    back_->addChild(label_);
    Common::sizeFit(label_, size.width);
    return back_;
}

Size TextMenuItem::getButtonSize() const
{
    return back_->size();
}

void TextMenuItem::setButtonColor(Color3B color)
{
    back_->setColor(color);
}

Label* TextMenuItem::getLabel() const
{
    return label_;
}

Size TextMenuItem::getLabelSize() const
{
    return label_->size();
}

void TextMenuItem::setButLabelPos(Vec2 position)
{
    label_->setPosition(position);
}

void TextMenuItem::setButLabelWidth(double width)
{
    label_->setFixedWidth(width);
}

Sprite* TextMenuItem::addSprite(std::string_view frameName, Size size)
{
    const double gap = size.height * 0.1;
    // The text gives way where the two would not fit side by side.
    Common::sizeFit(label_, back_->width() - size.width - gap);
    return addSprite(frameName, size, back_->size().center() - Vec2{(label_->width() + size.width) / 2 + gap, 0});
}

Sprite* TextMenuItem::addSprite(std::string_view frameName, Size size, Vec2 position)
{
    Sprite* icon = Sprite::createWithFrameName(frameName);
    if (!icon)
        return nullptr;
    // Each axis is stretched on its own, so the icon takes exactly the given size, whatever its
    // proportions.
    icon->setScale(size.width / icon->width(), size.height / icon->height());
    back_->addChild(icon);

    // The given position is the icon's place beside the unmoved label; both then shift so that the
    // pair is centred where the label was. With a button 200 wide, a label of 80 and an icon of 40
    // by 40, the other overload passes x = 36; the gap is 100 - 36 - 60 = 4 and the shift 22, so
    // the icon lands at 58 and the label at 122, spanning 38 to 162.
    const double gap = label_->position().x - position.x - (size.width + label_->width()) / 2;
    const Vec2 shift{(size.width + gap) / 2, 0};
    icon->setPosition(position + shift);
    label_->setPosition(label_->position() + shift);
    return icon;
}

} // namespace obrin
