#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <functional>

namespace obrin {
class Node;
class SpriteFrame;
} // namespace obrin

/// The vocabulary of actions. Times are seconds and come first; angles are degrees, clockwise.
namespace obrin::act {

// Putting actions together

/// One after the other. Time left over from one goes to the next.
Action sequence(ActionList actions);
/// All at once; it ends with the longest.
Action group(ActionList actions);
/// A count of `endless` (or 4294967295) never ends.
Action repeat(Action action, long long count);
Action forever(Action action);
/// Acts on the target, but belongs to the node that runs it. With a null target it still takes its time and makes
/// its calls.
Action on(Node* target, const Action& action);

// Easing: any action can be eased, groups and sequences too.

Action easeIn(Action action, double rate);
Action easeOut(Action action, double rate);
Action easeInOut(Action action, double rate);
Action easeBackIn(Action action);
Action easeBackOut(Action action);

// Instant steps, and waiting

Action wait(double seconds);
Action call(std::function<void()> function);
Action removeSelf();
Action place(Vec2 position);

// Changes over time. Each reads its start value when it starts.

Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action fadeTo(double seconds, int opacity);
Action tintTo(double seconds, Color3B color);

Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 position);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action jumpTo(double seconds, Vec2 position, double height, int jumps);

/// A cubic curve from where the node is: offsets for bezierBy, positions for bezierTo.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
Action bezierBy(double seconds, const Bezier& curve);
Action bezierTo(double seconds, const Bezier& curve);

Action rotateBy(double seconds, double degrees);
/// Takes the shorter way round.
Action rotateTo(double seconds, double degrees);
/// Turns the node about its vertical axis like a revolving sign, starting at `fromDegrees`.
Action turnAboutVertical(double seconds, double fromDegrees, double byDegrees);

Action scaleBy(double seconds, double factor);
Action scaleBy(double seconds, double factorX, double factorY);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action skewBy(double seconds, double degreesX, double degreesY);
Action skewTo(double seconds, double degreesX, double degreesY);

/// Shows the frames on a sprite in turn, `loops` times over. A null frame keeps the one before it.
Action animate(const std::vector<SpriteFrame*>& frames, double secondsPerFrame, long long loops = 1,
               bool restoreFirstPicture = false);

/// Calls `apply` with the node and the progress from 0 to 1: for properties that have no action of their own.
Action tween(double seconds, std::function<void(Node& node, double progress)> apply);

} // namespace obrin::act
