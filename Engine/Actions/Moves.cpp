#include "Engine/Actions/Actions.h"
#include "Engine/Actions/Change.h"
#include "Engine/Scene/Node.h"

#include <cmath>

namespace obrin::act {
namespace {

/// Leads the node along a path that ends at `end`. Whatever else moves the node meanwhile shifts the whole path, so
/// that moves add up; left alone, the node is placed from the path itself and rounding errors cannot pile up.
template <class Path>
Change::Apply following(Node& node, Vec2 end, Path path)
{
    return [&node, end, path, last = node.position(), shift = Vec2{}](double progress) mutable {
        shift += node.position() - last;
        last = (progress == 1 ? end : path(progress)) + shift;
        node.setPosition(last);
    };
}

Change::Apply jumping(Node& node, Vec2 end, double height, int jumps)
{
    return following(node, end, [=, start = node.position()](double progress) {
        const double phase = progress * jumps - std::floor(progress * jumps);
        return start + (end - start) * progress + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

Change::Apply moving(Node& node, Vec2 end)
{
    return following(node, end,
                     [=, start = node.position()](double progress) { return start + (end - start) * progress; });
}

Change::Apply curving(Node& node, const Bezier& curve)
{
    return following(node, curve.end, [curve, start = node.position()](double t) {
        const double u = 1 - t;
        return start + (curve.control1 - start) * (3 * u * u * t) + (curve.control2 - start) * (3 * u * t * t) +
               (curve.end - start) * (t * t * t);
    });
}

/// Rounds of a move by an amount, skipped in a row, move the node by all their amounts at once.
Change::Leap movingOn(Vec2 offset)
{
    return [offset](Node& node, double rounds) { node.setPosition(node.position() + offset * rounds); };
}

} // namespace

Action moveBy(double seconds, Vec2 offset)
{
    return change(
        seconds, [=](Node& node) { return moving(node, node.position() + offset); }, Trait::Position, movingOn(offset));
}

Action moveTo(double seconds, Vec2 position)
{
    return change(
        seconds, [=](Node& node) { return moving(node, position); }, Trait::Position);
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps)
{
    return change(
        seconds, [=](Node& node) { return jumping(node, node.position() + offset, height, jumps); }, Trait::Position,
        movingOn(offset));
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps)
{
    return change(
        seconds, [=](Node& node) { return jumping(node, position, height, jumps); }, Trait::Position);
}

Action bezierBy(double seconds, const Bezier& curve)
{
    return change(
        seconds,
        [curve](Node& node) {
            const Vec2 start = node.position();
            return curving(node, {start + curve.control1, start + curve.control2, start + curve.end});
        },
        Trait::Position, movingOn(curve.end));
}

Action bezierTo(double seconds, const Bezier& curve)
{
    return change(
        seconds, [curve](Node& node) { return curving(node, curve); }, Trait::Position);
}

} // namespace obrin::act
