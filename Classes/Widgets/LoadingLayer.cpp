/*
 * Covers the screen with a half-dark layer that takes touches and wheel input and turns a picture
 * in its middle. The constructor sets up the listeners, the picture and then a repeating timer; a
 * tick does nothing while there is no picture.
 */
#include "Classes/Widgets/LoadingLayer.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Events.h"

namespace obrin {
namespace {

// Twelve ticks of 30 degrees make a full turn in about 1.2 seconds.
constexpr double turnSeconds = 0.1;
constexpr double turnDegrees = 30;

} // namespace

LoadingLayer* LoadingLayer::create()
{
    return make<LoadingLayer>();
}

LoadingLayer::LoadingLayer() : ColorLayer(withAlpha(colors::black, 127))
{
    createListener();
    createIndicator();
    startTimer("rotateIndicator", turnSeconds, [this](double) { rotateIndicator(); });
}

Sprite* LoadingLayer::getIndicatorSprite() const
{
    return indicatorSprite_;
}

// Only the handle changes here; createIndicator is what places the picture and adds it as a child.
void LoadingLayer::setIndicatorSprite(Sprite* sprite)
{
    indicatorSprite_ = sprite;
}

void LoadingLayer::createListener()
{
    Events* events = Events::getInstance();
    events->listenToTouches(this, {.began = [](const Touch&) { return true; }, .swallows = true});
    events->listenToWheel(this, [](Vec2, double) { return true; });
}

void LoadingLayer::createIndicator()
{
    setIndicatorSprite(Sprite::createWithFrameName("loading.png"));
    if (!indicatorSprite_)
        return;
    indicatorSprite_->setPosition(size().center());
    addChild(indicatorSprite_);
}

void LoadingLayer::rotateIndicator()
{
    if (indicatorSprite_)
        indicatorSprite_->setRotation(indicatorSprite_->rotation() + turnDegrees);
}

} // namespace obrin
