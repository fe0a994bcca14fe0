#pragma once

#include "Engine/Base/Value.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// The side of the spot on which the hand lies. Automatic chooses it from where the spot is.
enum class FingerDirectionX { Automatic = 0, Right = 1, Left = 2 };
enum class FingerDirectionY { Automatic = 0, Above = 1, Below = 2 };

/// The pointing hand that shows where to tap or which path to trace.
class FingerSprite : public Sprite {
public:
    /// `spot` is in fractions of the view, and only chooses the directions. Null without the picture.
    static FingerSprite* create(std::string_view frameName, Vec2 spot, FingerDirectionX x = FingerDirectionX::Automatic,
                                FingerDirectionY y = FingerDirectionY::Automatic);
    bool init(std::string_view frameName, Vec2 spot, FingerDirectionX x, FingerDirectionY y);

    /// Places the hand so that its tip is at the spot.
    void setPointedPosition(Vec2 spot);
    /// Fades in, taps, fades out and removes itself.
    void pointAnimate(long long times = endless);
    /// Traces the path again and again, from where it stands. The points are fractions of the area's size.
    void dragAnimate(const std::vector<Vec2>& points, const Node* area);
    void dragAnimate(const ValueVector& pointMaps, const Node* area);
    /// One pass along such a path, between a fade-in and a fade-out.
    static Action traceAction(const std::vector<Vec2>& points, Size area, double secondsPerLeg);

    FingerDirectionX getDirectionX() const { return directionX_; }
    void setDirectionX(FingerDirectionX direction) { directionX_ = direction; }
    FingerDirectionY getDirectionY() const { return directionY_; }
    void setDirectionY(FingerDirectionY direction) { directionY_ = direction; }

private:
    /// From the tip towards the wrist: 1 or -1 on each axis.
    Vec2 awayFromSpot() const;

    FingerDirectionX directionX_ = FingerDirectionX::Right;
    FingerDirectionY directionY_ = FingerDirectionY::Above;
};

} // namespace obrin
