/*
 * Turns and places a pointing hand and builds its animations. init settles the two directions,
 * from which the rotation, the tip's offset and the tapping movement follow. The scale must be set
 * before setPointedPosition, which measures with it, and the position before dragAnimate, which
 * returns to the one it finds when called.
 */
#include "Classes/Gadgets/FingerSprite.h"

#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

#include <numbers>

namespace obrin {

namespace {

/// The picture points to the right.
double rotationFor(FingerDirectionX x, FingerDirectionY y)
{
    // Angles grow clockwise: a hand at the upper left has to point down to the right, 45 from the
    // picture's own direction.
    const bool above = y == FingerDirectionY::Above;
    if (x == FingerDirectionX::Right)
        return above ? 135 : 225;
    return above ? 45 : -45;
}

} // namespace

FingerSprite* FingerSprite::create(std::string_view frameName, Vec2 spot, FingerDirectionX x, FingerDirectionY y)
{
    return makeAndInit<FingerSprite>(frameName, spot, x, y);
}

bool FingerSprite::init(std::string_view frameName, Vec2 spot, FingerDirectionX x, FingerDirectionY y)
{
    const Sprite* picture = createWithFrameName(frameName);
    if (!picture)
        return false;
    setFrame(picture->frame());

    // The hand comes from the upper left, except where it would leave the view.
    if (x == FingerDirectionX::Automatic)
        x = spot.x > 0.25 ? FingerDirectionX::Left : FingerDirectionX::Right;
    // A spot at (0.1, 0.8) gets Right and Below, so a rotation of 225; exactly 0.25 and 0.75 still
    // give Right and Above.
    if (y == FingerDirectionY::Automatic)
        y = spot.y > 0.75 ? FingerDirectionY::Below : FingerDirectionY::Above;

    directionX_ = x;
    directionY_ = y;
    logInfo("指direction %d:%d", x, y);
    setRotation(rotationFor(x, y));
    return true;
}

Vec2 FingerSprite::awayFromSpot() const
{
    return {directionX_ == FingerDirectionX::Left ? -1.0 : 1.0, directionY_ == FingerDirectionY::Below ? -1.0 : 1.0};
}

void FingerSprite::setPointedPosition(Vec2 spot)
{
    // The tip, the middle of the picture's right edge, lies half the hand's width from its centre; turned to a
    // diagonal, that is this much on each axis.
    const double reach = width() * scale() / 2 / std::numbers::sqrt2;
    // A hand 200 wide at scale 0.5 has a reach of 100 / 2 / 1.41, about 35, so from the upper left
    // its centre goes to the spot plus (-35, 35).
    setPosition(spot + awayFromSpot() * reach);
}

void FingerSprite::pointAnimate(long long times)
{
    const Vec2 lift = awayFromSpot() * (0.1 * boundingBox().size.width);
    // Each tap ends where it began, so repeats do not drift. Three of them take 3 s, and after the
    // fade the hand is removed at 3.7 s.
    const Action tap = act::sequence({
        act::easeIn(act::moveBy(0.5, lift), 1.5),
        act::easeOut(act::moveBy(0.5, -lift), 1.5),
    });

    setOpacity(0);
    run(act::sequence({act::group({act::fadeIn(0.5), act::repeat(tap, times)}), act::fadeOut(0.7), act::removeSelf()}));
}

void FingerSprite::dragAnimate(const std::vector<Vec2>& points, const Node* area)
{
    // The legs are relative moves, so the hand is put back while it is invisible, before the next
    // pass. Without an area the legs have no length and it only fades in and out.
    setOpacity(0);
    run(act::forever(act::sequence({
        traceAction(points, area ? area->size() : Size{}, 1),
        act::wait(0.5),
        act::place(position()),
    })));
}

void FingerSprite::dragAnimate(const ValueVector& pointMaps, const Node* area)
{
    dragAnimate(gadgetData::fractions(pointMaps, "FingerSprite"), area);
}

Action FingerSprite::traceAction(const std::vector<Vec2>& points, Size area, double secondsPerLeg)
{
    // The first point is only a reference: three points make two legs, and fewer than two points
    // leave just the fades. From x 0.2 to 0.5 in an area 400 wide is a move of 120.
    ActionList steps{act::fadeIn(0.5)};
    for (std::size_t i = 1; i < points.size(); ++i)
        steps.push_back(act::moveBy(secondsPerLeg, area.at(points[i] - points[i - 1])));
    steps.push_back(act::fadeOut(0.5));
    return act::sequence(std::move(steps));
}

} // namespace obrin
