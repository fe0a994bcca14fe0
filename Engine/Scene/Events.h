#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <functional>
#include <memory>

namespace obrin {

class Node;

/// The finger on the screen, in the window's points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

struct TouchListener {
    /// True claims the touch: only then do its moves and its end follow.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a claimed touch is kept from everything drawn below.
    bool swallows = false;
};

/// A reading of the accelerometer, in multiples of gravity.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

using ListenerId = int;
inline constexpr ListenerId noListener = 0;

/// Carries touches, the wheel, shakes and the game's named events to their listeners. Main thread only.
///
/// A listener bound to a node hears only while the node is in the running scene, and dies with it; its function may
/// therefore capture the node as a raw pointer. Bound listeners are asked in reverse drawing order, whatever their
/// node's opacity. One with a fixed priority comes before them when that is negative and after them otherwise.
/// Events are synchronous and nest, and a listener may add or remove any listener.
class Events : public Singleton<Events> {
public:
    using Handler = std::function<void(const Value& data)>;
    /// True when the turn was used. `notches` is positive away from the player.
    using WheelHandler = std::function<bool(Vec2 location, double notches)>;
    using AccelerationHandler = std::function<void(const Acceleration&)>;

    Events();
    ~Events();
    void onShutdown();

    ListenerId listen(Node* owner, std::string_view event, Handler handler);
    ListenerId listenWithPriority(int priority, std::string_view event, Handler handler);
    ListenerId listenToTouches(Node* owner, TouchListener listener);
    ListenerId listenToTouchesWithPriority(int priority, TouchListener listener);
    ListenerId listenToWheel(Node* owner, WheelHandler handler);
    /// The owner may be null.
    ListenerId listenToAcceleration(Node* owner, AccelerationHandler handler);

    void remove(ListenerId listener);
    void removeListenersOf(Node* owner, bool withDescendants = false);
    void removeListenersFor(std::string_view event);

    void post(std::string_view event, const Value& data = {});

    // What the platform (or a test) feeds in

    /// There is one touch at a time: one that is still under way is cancelled.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void wheelTurned(Vec2 location, double notches);
    /// Dropped while the accelerometer is off, as it is at first.
    void accelerated(const Acceleration& sample);
    void setAccelerometerEnabled(bool enabled);

    /// Lets go of the removed listeners and of what they captured; false when there were none. For the director.
    bool disposeOfEnded();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
