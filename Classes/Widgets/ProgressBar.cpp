/*
 * Shows the player's progress as a gauge with a title, a number and a percent sign. init builds
 * the bar and its back, then the labels, then calls reload, which reads the progress from the
 * DataManager and passes it to both the number and the animated bar. The labels must exist before
 * a reload, since reloadDisplayLabel works on them directly.
 */
#include "Classes/Widgets/ProgressBar.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Base/Format.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

/// Between the back's edge and the bar.
constexpr double margin = 4;
constexpr double fillSeconds = 0.5;

} // namespace

ProgressBar* ProgressBar::create(Size size)
{
    return makeAndInit<ProgressBar>(size);
}

bool ProgressBar::init(Size size)
{
    Sprite* bar = Sprite::createRectangle({size.width - 2 * margin, size.height - 2 * margin}, palette::gauge);
    if (!GaugeSprite::init(bar, Sprite::createRectangle(size, colors::gray)))
        return false;
    createLayout();
    reload();
    return true;
}

void ProgressBar::reload()
{
    const double progress = DataManager::getInstance()->getProgress();
    reloadDisplayLabel(progress);
    animateGauge(progress);
}

void ProgressBar::full()
{
    animateGauge(100);
    reloadDisplayLabel(100);
}

double ProgressBar::valueFontSize() const
{
    // A gauge 30 high gives (30 - 8) * 0.8 = 17.6.
    return (height() - 2 * margin) * 0.8;
}

void ProgressBar::createLayout()
{
    createDisplayLabel("", valueFontSize());
    createTitleLabel(ObrinCommon::getSystemMessage("clearCount"), valueFontSize());
    setTitleLabelPos({getTitleLabel()->width() / 2 + margin, height()});
    // Must follow createDisplayLabel, whose outline width it copies.
    percentLabel_ =
        addLabel("%", valueFontSize() * 0.8, withAlpha(colors::white, 255), getDisplayLabel()->outlineWidth());
}

void ProgressBar::animateGauge(double percent)
{
    setPercentage(percent, true, fillSeconds);
}

void ProgressBar::reloadDisplayLabel(double percent)
{
    Label* value = getDisplayLabel();
    value->setText(formatText("%.0f", percent));
    // Leaves one font size plus the margin free on the right for the percent sign; y = 0 centres
    // the number on the gauge's lower edge.
    value->setPosition({width() - value->width() / 2 - margin - valueFontSize(), 0});

    // The sign stands on the same bottom line as the number.
    const Rect number = value->boundingBox();
    percentLabel_->setPosition(
        {number.right() + percentLabel_->width() * 0.6, number.bottom() + percentLabel_->height() / 2});
}

} // namespace obrin
