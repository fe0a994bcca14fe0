/*
 * Builds the actions that take a node's rotation, scale, skew, opacity or colour from one value to
 * another. Most hand `change` a function that reads the node's value when it is called, not when
 * the action is made, and returns a second one that sets the value for a given progress. Those
 * that change a value by an amount also pass a function that adds many rounds at once.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Actions/Change.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace obrin::act {
namespace {

// An easing may take the progress beyond 0..1, so the result is clamped before the cast: from 200
// to 255 at 1.2 gives 266, which would wrap to 10 as a byte.
std::uint8_t mixBytes(int from, int to, double progress)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

Vec2 mix(Vec2 from, Vec2 to, double progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// The starting angle is copied here, once, while the node is held by reference and must outlive
// the returned function.
Change::Apply rotating(Node& node, double to)
{
    return [&node, from = node.rotation(), to](double progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Change::Apply scaling(Node& node, Vec2 to)
{
    return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to](double progress) {
        const Vec2 scale = mix(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

Change::Apply skewing(Node& node, Vec2 to)
{
    return [&node, from = node.skew(), to](double progress) { node.setSkew(mix(from, to, progress)); };
}

} // namespace

Action fadeIn(double seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

// The target is clamped when the action is made, so 300 fades to 255.
Action fadeTo(double seconds, int opacity)
{
    return change(
        seconds,
        [to = std::clamp(opacity, 0, 255)](Node& node) {
            return
                [&node, from = node.opacity(), to](double progress) { node.setOpacity(mixBytes(from, to, progress)); };
        },
        Trait::Opacity);
}

Action tintTo(double seconds, Color3B color)
{
    return change(
        seconds,
        [to = color](Node& node) {
            return [&node, from = node.color(), to](double progress) {
                node.setColor({mixBytes(from.r, to.r, progress), mixBytes(from.g, to.g, progress),
                               mixBytes(from.b, to.b, progress)});
            };
        },
        Trait::Color);
}

Action rotateBy(double seconds, double degrees)
{
    // Rounds add up linearly, so skipped ones are made good by a single multiplication.
    return change(
        seconds, [degrees](Node& node) { return rotating(node, node.rotation() + degrees); }, Trait::Rotation,
        [degrees](Node& node, double rounds) { node.setRotation(node.rotation() + degrees * rounds); });
}

Action rotateTo(double seconds, double degrees)
{
    return change(
        seconds,
        [degrees](Node& node) {
            const double way = degrees - node.rotation();
            // Leaves out the whole turns, so that the node goes the shorter way: from 350 to 10
            // the way is -340, its remainder 20 and the whole turns -1, so it turns on to 370. The
            // angle it ends at may thus differ from `degrees` by multiples of 360.
            const double wholeTurns = std::round((way - std::remainder(way, 360)) / 360);
            return rotating(node, degrees - 360 * wholeTurns);
        },
        Trait::Rotation);
}

Action turnAboutVertical(double seconds, double fromDegrees, double byDegrees)
{
    // The start is given by the caller, so nothing is read from the node.
    return tween(seconds,
                 [=](Node& node, double progress) { node.setVerticalTurn(fromDegrees + byDegrees * progress); });
}

Action scaleBy(double seconds, double factor)
{
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(double seconds, double factorX, double factorY)
{
    return change(
        seconds,
        [=](Node& node) {
            return scaling(node, {node.scaleX() * factorX, node.scaleY() * factorY});
        },
        Trait::Scale,
        [=](Node& node, double rounds) {
            // Rounds of scaling multiply: a factor of 2 over 3 rounds makes 8, not 6.
            node.setScale(node.scaleX() * std::pow(factorX, rounds), node.scaleY() * std::pow(factorY, rounds));
        });
}

Action scaleTo(double seconds, double scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY)
{
    return change(
        seconds,
        [=](Node& node) {
            return scaling(node, {scaleX, scaleY});
        },
        Trait::Scale);
}

Action skewBy(double seconds, double degreesX, double degreesY)
{
    return change(
        seconds,
        [=](Node& node) {
            return skewing(node, node.skew() + Vec2{degreesX, degreesY});
        },
        Trait::Skew,
        [=](Node& node, double rounds) {
            node.setSkew(node.skew() + Vec2{degreesX, degreesY} * rounds);
        });
}

Action skewTo(double seconds, double degreesX, double degreesY)
{
    return change(
        seconds,
        [=](Node& node) {
            return skewing(node, {degreesX, degreesY});
        },
        Trait::Skew);
}

Action tween(double seconds, std::function<void(Node& node, double progress)> apply)
{
    // Calling an empty function would throw; waiting instead keeps the duration.
    if (!apply)
        return wait(seconds);
    // The inner function refers to the `apply` held by the outer one, which must therefore stay
    // alive and in place while the inner one is used.
    return change(seconds, [apply = std::move(apply)](Node& node) {
        return [&node, &apply](double progress) { apply(node, progress); };
    });
}

} // namespace obrin::act
