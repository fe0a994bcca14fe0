#include "Classes/Widgets/VLIndicator.h"

#include "Classes/Widgets/Palette.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Pictures.h"

namespace obrin {
namespace {

constexpr double turnSeconds = 0.1;
constexpr double turnDegrees = 30;
/// A dot is this many gaps wide.
constexpr double gapsPerDot = 7;

} // namespace

VLIndicator* VLIndicator::create(std::string_view frameName)
{
    return makeAndInit<VLIndicator>(frameName);
}

VLIndicator* VLIndicator::create(const SwithInfo& info)
{
    return makeAndInit<VLIndicator>(info);
}

VLIndicator::~VLIndicator()
{
    logInfo("インジケーターの解放");
}

bool VLIndicator::init(std::string_view frameName)
{
    setFrame(Pictures::getInstance()->frameNamed(frameName));
    startTimer("rotateIndicator", turnSeconds, [this](double) { rotateIndicator(); });
    return true;
}

bool VLIndicator::init(const SwithInfo& info)
{
    setTextureRect({{}, {info.width, 0}});
    setOpacity(0);
    SpriteFrame* picture = Pictures::getInstance()->frameNamed(info.text);
    if (!picture || info.count < 1)
        return true;

    const double gap = info.width / ((gapsPerDot + 1) * info.count - 1);
    const double dotWidth = gap * gapsPerDot;
    const double scale = dotWidth / picture->size().width;
    setTextureRect({{}, {info.width, picture->size().height * scale}});
    for (int index = 0; index < info.count; ++index) {
        Sprite* dot = Sprite::createWithFrame(picture);
        dot->setScale(scale);
        dot->setTag(index + 1);
        dot->setPosition({dotWidth / 2 + (dotWidth + gap) * index, height() / 2});
        addChild(dot);
    }
    switchIndicator(0, info);
    return true;
}

void VLIndicator::rotateIndicator()
{
    setRotation(rotation() - turnDegrees);
}

void VLIndicator::switchIndicator(int step, const SwithInfo& info)
{
    const int lit = step % info.count;
    for (int index = 0; index < info.count; ++index) {
        if (Node* dot = childTagged(index + 1))
            dot->setColor(index == lit ? palette::accent : palette::button);
    }
    run(act::sequence({act::wait(info.interval), act::call([this, lit, info] { switchIndicator(lit + 1, info); })}));
}

} // namespace obrin
