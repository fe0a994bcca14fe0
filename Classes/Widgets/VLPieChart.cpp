#include "Classes/Widgets/VLPieChart.h"

#include "Classes/Core/Common.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/RadialProgress.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr std::string_view debugTimerName = "円グラフのアニメーション";
constexpr double stepSeconds = 0.01;
constexpr double stepPercent = 3;

} // namespace

VLPieChart* VLPieChart::create(std::string_view frameName)
{
    auto* chart = make<VLPieChart>();
    return chart->initWithFileName(frameName) ? chart : nullptr;
}

bool VLPieChart::initWithFileName(std::string_view frameName)
{
    SpriteFrame* picture = Pictures::getInstance()->frameNamed(frameName);
    setFrame(picture);
    setOpacity(0);
    return picture != nullptr;
}

void VLPieChart::showPieChart(Node* parent)
{
    // Each slice sweeps from twelve o'clock to its own end, behind the earlier ones.
    const int count = static_cast<int>(details_.size());
    std::vector<double> cumulative;
    double total = 0;
    for (int index = 0; index < count; ++index) {
        Sprite* disc = Sprite::createWithFrame(frame());
        disc->setColor(Common::getColorFromHex(details_[index].color));
        RadialProgress* slice = RadialProgress::create(disc);
        slice->setPosition(size().center());
        slice->setTag(index + 1);
        addChild(slice, count - index);
        cumulative.push_back(total += details_[index].value);
    }

    if (parent)
        parent->addChild(this);
    Common::startTimeForDebug(debugTimerName);
    showAnimation(isAnimate_ ? 0 : 100, cumulative, total);
}

void VLPieChart::showAnimation(double currentPercent, const std::vector<double>& cumulative, double total)
{
    const auto sweep = [this, currentPercent, cumulative, total] {
        for (int tag = 1; const double end : cumulative) {
            if (auto* slice = dynamic_cast<RadialProgress*>(childTagged(tag++)))
                slice->setPercentage(total > 0 ? std::min(currentPercent, end / total * 100) : 0);
        }
        if (currentPercent < 100)
            showAnimation(currentPercent + stepPercent, cumulative, total);
        else
            Common::stopTimeForDebug(debugTimerName);
    };
    run(act::sequence({act::wait(stepSeconds), act::call(sweep)}));
}

} // namespace obrin
