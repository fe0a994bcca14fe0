/*
 * Shows a percentage by scaling a bar over a background, with optional ticks, a display label and
 * a title. init needs both sprites, takes the gauge's size from the background and adds the bar
 * after it, so that the bar lies on top. setPercentage changes only the bar's horizontal scale,
 * and setMidPoint picks the point it grows from, at first the middle of the left edge. The setters
 * for a label do nothing until that label has been created.
 */
#include "Classes/Widgets/GaugeSprite.h"

#include "Classes/Widgets/FontPaths.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Text/Label.h"

#include <cmath>

namespace obrin {
namespace {

constexpr Color3B tickColor{100, 100, 100};

double outlineWidthFor(double fontSize)
{
    // Whole units only: a font size of 20 gives 1, and 14 gives 0, which means no outline.
    return std::trunc(fontSize * 0.07);
}

} // namespace

GaugeSprite* GaugeSprite::create(Size size)
{
    return create(Sprite::createRectangle(size, palette::gauge), Sprite::createRectangle(size, colors::gray));
}

GaugeSprite* GaugeSprite::create(Sprite* bar, Sprite* back)
{
    return makeAndInit<GaugeSprite>(bar, back);
}

bool GaugeSprite::init(Sprite* bar, Sprite* back)
{
    if (!bar || !back)
        return false;
    setCascadeOpacity(true);
    setTextureRect({{}, back->size()});
    createGaugeBack(back);
    createGauge(bar);
    return true;
}

void GaugeSprite::createGaugeBack(Sprite* back)
{
    back->setPosition(size().center());
    addChild(back);
}

void GaugeSprite::createGauge(Sprite* bar)
{
    // Set first, because setMidPoint and setPercentage both work on bar_.
    bar_ = bar;
    addChild(bar);
    setMidPoint({0, 0.5});
    setPercentage(0);
}

void GaugeSprite::setMidPoint(Vec2 point)
{
    bar_->setAnchor(point);
    // The position makes up for the new anchor, so the full bar stays centred whatever the point.
    // A bar 180 wide in a gauge of 200, anchored at its left edge, is put at x = 100 - 90 + 0 =
    // 10.
    bar_->setPosition(size().center() - bar_->size().center() + bar_->size().at(point));
}

void GaugeSprite::setPercentage(double percent, bool animate, double duration, double delay,
                                std::function<void(bool)> done)
{
    // NaN and infinity, as from a division by zero, count as 0. The range is not limited here: 50
    // gives 0.5, and 150 gives 1.5.
    const double fraction = std::isfinite(percent) ? percent / 100 : 0;
    // Without animation the duration, the delay and done are not used; done runs only after an
    // animated change.
    if (!animate) {
        bar_->setScale(fraction, 1);
        return;
    }
    const Action report = act::call([done = std::move(done)] {
        if (done)
            done(true);
    });
    run(act::on(bar_, act::sequence({act::wait(delay), act::scaleTo(duration, fraction, 1), report})));
}

void GaugeSprite::addMeter(int count)
{
    // The marks stand between the parts, so there is one fewer than count: a width of 200 and a
    // count of 4 give 50, 100 and 150. A count of 1 or less adds none.
    for (int mark = 1; mark < count; ++mark) {
        Sprite* tick = Sprite::createRectangle({1, height()}, tickColor);
        tick->setPosition({width() / count * mark, height() / 2});
        addChild(tick);
    }
}

void GaugeSprite::createDisplayLabel(std::string_view text, double fontSize)
{
    // A later call changes only the text; the font size is that of the first call.
    if (displayLabel_)
        displayLabel_->setText(text);
    else
        displayLabel_ = addLabel(text, fontSize, withAlpha(palette::light, 255), outlineWidthFor(fontSize));
}

Label* GaugeSprite::getDisplayLabel() const
{
    return displayLabel_;
}

void GaugeSprite::setDisplayString(std::string_view text)
{
    if (displayLabel_)
        displayLabel_->setText(text);
}

void GaugeSprite::setDisplayLabelPos(Vec2 position)
{
    if (displayLabel_)
        displayLabel_->setPosition(position);
}

void GaugeSprite::setDisplayLabelPos(LabelPos place)
{
    if (displayLabel_)
        displayLabel_->setPosition(positionFor(*displayLabel_, place));
}

void GaugeSprite::createTitleLabel(std::string_view text, double fontSize, bool outlined, Color4B color)
{
    titleLabel_ = addLabel(text, fontSize, color, outlined ? outlineWidthFor(fontSize) : 0);
}

Label* GaugeSprite::getTitleLabel() const
{
    return titleLabel_;
}

void GaugeSprite::setTitleString(std::string_view text)
{
    if (titleLabel_)
        titleLabel_->setText(text);
}

void GaugeSprite::setTitleLabelPos(Vec2 position)
{
    if (titleLabel_)
        titleLabel_->setPosition(position);
}

void GaugeSprite::setTitleLabelPos(LabelPos place)
{
    if (titleLabel_)
        titleLabel_->setPosition(positionFor(*titleLabel_, place));
}

Label* GaugeSprite::addLabel(std::string_view text, double fontSize, Color4B color, double outlineWidth)
{
    Label* label = Label::create(text, fontPaths::plain, fontSize);
    label->setBold(true);
    label->setTextColor(color);
    label->setOutline(palette::darkText, outlineWidth);
    label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    // New labels start in the centre; the position setters move them afterwards.
    label->setPosition(size().center());
    addChild(label);
    return label;
}

// The place depends on the label's current size, so it has to be set again after a change of text.
// In a gauge 200 wide, a label of 40 by 10 goes to {20, 10} at the left end and to {180, 0} at the
// right.
Vec2 GaugeSprite::positionFor(const Label& label, LabelPos place) const
{
    switch (place) {
    case LabelPos::Center:
        return size().center();
    case LabelPos::LeftEnd:
        return {label.width() / 2, label.height()};
    case LabelPos::RightEnd:
        return {width() - label.width() / 2, 0};
    }
    return label.position();
}

} // namespace obrin
