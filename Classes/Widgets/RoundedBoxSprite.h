#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// A flat rectangle with rounded corners.
class RoundedBoxSprite : public Sprite {
public:
    static RoundedBoxSprite* create(Size size, Color3B color, double radius, int segmentsPerCorner);
    bool init(Size size, Color3B color, double radius, int segmentsPerCorner);

    void setMaskedColor(Color3B color);

    /// The closed outline around the origin, anticlockwise from the lower left corner.
    static std::vector<Vec2> outline(Size size, double radius, int segmentsPerCorner);

private:
    Handle<Sprite> inner_;
};

} // namespace obrin
