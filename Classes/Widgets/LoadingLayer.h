#pragma once

#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Sprite;

/// Dims the screen, shows a turning picture and swallows every touch, while something is waited for.
class LoadingLayer : public ColorLayer {
public:
    static LoadingLayer* create();
    LoadingLayer();

    /// Null when the picture is missing.
    Sprite* getIndicatorSprite() const;
    void setIndicatorSprite(Sprite* sprite);

private:
    void createListener();
    void createIndicator();
    void rotateIndicator();

    Handle<Sprite> indicatorSprite_;
};

} // namespace obrin
