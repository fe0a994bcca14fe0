/*
 * Lays a dark layer with an indicator and a line of text over an area, and swallows the touches
 * that begin inside it. init sets the size before it makes the indicator, which is centred in it,
 * and creates label_, which setShowText relies on.
 */
#include "Classes/Utils/VLLoadingScene.h"

#include "Classes/Core/Common.h"
#include "Classes/Widgets/VLIndicator.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Events.h"
#include "Engine/Text/Label.h"

namespace obrin {

VLLoadingScene* VLLoadingScene::create(Size size, std::string_view text)
{
    return makeAndInit<VLLoadingScene>(size, text);
}

Scene* VLLoadingScene::createScene()
{
    return Scene::create(create(windowSize, ""));
}

VLLoadingScene::~VLLoadingScene()
{
    logInfo("ローディングレイヤーを解放します。");
}

bool VLLoadingScene::init(Size size, std::string_view text)
{
    constexpr int dimming = 210;
    setColor(Common::getColorFromHex("0e1d1b"));
    setOpacity(dimming);
    setSize(size);
    createListener();
    createIndicator(text);
    return true;
}

void VLLoadingScene::setShowText(std::string_view text)
{
    label_->setText(text);
}

void VLLoadingScene::createListener()
{
    const auto began = [this](const Touch& touch) {
        // The rectangle is in the parent's space, as position() is, so the touch is converted to
        // that space too. A touch outside is not claimed and stays free for others.
        const bool inside = Rect{position(), boundingBox().size}.contains(parent()->toLocal(touch.location));
        logInfo(inside ? "レイヤー内をたっぷした" : "レイヤー外をたっぷした");
        return inside;
    };
    Events::getInstance()->listenToTouches(this, {.began = began, .swallows = true});
}

void VLLoadingScene::createIndicator(std::string_view text)
{
    logInfo("インジケータを生成");
    VLIndicator* indicator = VLIndicator::create();
    indicator->setPosition(size().center());
    addChild(indicator);

    const Rect around = indicator->boundingBox();
    label_ = Label::create(text, Common::getLocalizeFontPath(), around.size.height / 3);
    label_->setTextColor(Common::getColorFromHex("e7e7e7"));
    // Half the label's height below the indicator puts the label's top edge at the indicator's
    // bottom.
    label_->setPosition({indicator->position().x, around.bottom() - label_->height() / 2});
    label_->setAlignment(TextAlign::Left);
    addChild(label_);
}

} // namespace obrin
