/*
 * Delivers named events, touches, wheel turns and accelerometer samples to their listeners. All
 * kinds share one list; a variant in each entry holds its functions. A delivery takes a ranked
 * snapshot of the listeners that hear it and checks each again just before its call, since an
 * earlier handler may have ended it. A touch also keeps state between calls: `touchBegan` gathers
 * the claimants, moves go to them, and its end or cancellation empties that list. Removal merely
 * ends a listener, and `disposeOfEnded` clears it from the list later.
 */
#include "Engine/Scene/Events.h"

#include "Engine/Scene/Attachment.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <map>
#include <utility>
#include <variant>

namespace obrin {
namespace {

struct NamedHandler {
    std::string event;
    Events::Handler handler;
};

using AnyHandler = std::variant<NamedHandler, TouchListener, Events::WheelHandler, Events::AccelerationHandler>;

// Held by shared pointers, so that one in a snapshot or among the claimants outlives its disposal
// from the main list until that delivery is done.
struct Listener final : Attachment {
    Listener(ListenerId id, Node* owner, int priority, AnyHandler handler)
        : Attachment(owner), id(id), priority(priority), handler(std::move(handler))
    {
    }

    bool hears() const { return isActive() && (!owner() || owner()->isInRunningScene()); }
    bool isInOverlay() const { return owner() && owner()->isWithin(Director::getInstance()->overlay()); }
    // A listener without an owner is never in the overlay, so even one with a negative priority
    // gets no touch or wheel while the scene takes no input.
    bool takesInput() const { return Director::getInstance()->sceneTakesInput() || isInOverlay(); }

    bool listensFor(std::string_view event) const
    {
        const auto* named = std::get_if<NamedHandler>(&handler);
        return named && named->event == event;
    }

    ListenerId id;
    int priority;
    AnyHandler handler;
};

using Listeners = std::vector<std::shared_ptr<Listener>>;

/// Orders listeners: the lesser is asked first.
using Rank = std::vector<std::ptrdiff_t>;

/// The node's place among its ancestors' children, from the root down, and last its own among its children.
Rank reverseDrawingOrderOf(const Node& node)
{
    // Children take the odd places, which leaves an even one for their parent between those behind and in front.
    Rank rank{-2 * std::ranges::count_if(node.children(), [](Node* child) { return child->zOrder() < 0; })};
    // Places are gathered from the node upwards and then reversed, so that comparison starts at
    // the root. With children of z -1, 0 and 1, the parent's own entry is -2 and the children's
    // are -1, -3 and -5. The order asked is thus -5, -3, the parent at -2, then -1, the reverse of
    // drawing.
    for (const Node* child = &node; child->parent(); child = child->parent()) {
        const auto& siblings = child->parent()->children();
        rank.push_back(-2 * (std::ranges::find(siblings, child, &Handle<Node>::get) - siblings.begin()) - 1);
    }
    std::ranges::reverse(rank);
    return rank;
}

Rank rankOf(const Listener& listener)
{
    // The tier is the first number compared, so it outweighs any priority or place in the tree.
    // Priority 0 falls in the last tier, after the scene.
    enum Tier { Overlay, BeforeScene, InScene, AfterScene };
    if (!listener.owner())
        return {listener.priority < 0 ? BeforeScene : AfterScene, listener.priority};
    Rank rank = reverseDrawingOrderOf(*listener.owner());
    rank.insert(rank.begin(), listener.isInOverlay() ? Overlay : InScene);
    return rank;
}

template <class Kind>
bool isOfKind(const Listener& listener)
{
    return std::holds_alternative<Kind>(listener.handler);
}

using TouchPhase = std::function<void(const Touch&)> TouchListener::*;

void tell(const Listener& listener, TouchPhase phase, const Touch& touch)
{
    // Any function of a touch listener may be empty. The caller must hold the listener by a shared
    // pointer, as the function is used in place.
    const auto& function = std::get<TouchListener>(listener.handler).*phase;
    if (function && listener.hears())
        function(touch);
}

} // namespace

struct Events::State {
    ListenerId add(Node* owner, int priority, AnyHandler handler)
    {
        listeners.push_back(std::make_shared<Listener>(++lastId, owner, priority, std::move(handler)));
        return lastId;
    }

    // Ends the matches but leaves the list as it is; the entries go when `disposeOfEnded` runs.
    void removeIf(const std::function<bool(const Listener&)>& condition)
    {
        for (const auto& listener : listeners) {
            if (condition(*listener))
                listener->end();
        }
    }

    /// In the order in which they are asked. Any of them may have stopped hearing by the time its turn comes.
    Listeners audience(const std::function<bool(const Listener&)>& wanted) const
    {
        // Equal ranks keep the order of insertion, so several listeners on one node are asked in
        // the order of the main list.
        std::multimap<Rank, std::shared_ptr<Listener>> ranked;
        for (const auto& listener : listeners) {
            if (listener->hears() && wanted(*listener))
                ranked.emplace(rankOf(*listener), listener);
        }
        Listeners ordered;
        for (const auto& [rank, listener] : ranked)
            ordered.push_back(listener);
        return ordered;
    }

    template <class Kind>
    Listeners inputAudience() const
    {
        return audience([](const Listener& listener) { return isOfKind<Kind>(listener) && listener.takesInput(); });
    }

    /// Cancels the touch for those who have lost the right to it, as the scene's listeners do when it stops.
    void cancelBarredClaims()
    {
        // Those that keep the touch stay in front, in their old order. The others are taken out
        // before they are told, so a handler that calls back into the events finds the claimants
        // already settled.
        const auto barred = std::stable_partition(claimants.begin(), claimants.end(),
                                                  [](const auto& listener) { return listener->takesInput(); });
        const Listeners cancelled(barred, claimants.end());
        claimants.erase(barred, claimants.end());
        for (const auto& listener : cancelled)
            tell(*listener, &TouchListener::cancelled, touch);
    }

    // `exchange` hands back the old location: a move from (10, 10) to (14, 10) gives a delta of
    // (4, 0).
    void moveTouch(Vec2 location) { touch.previousLocation = std::exchange(touch.location, location); }

    void closeTouch(TouchPhase phase)
    {
        // The touch is copied and the claimants are emptied before anyone is told. A handler may
        // therefore begin a new touch without changing what the rest of this loop reports.
        const Touch last = touch;
        for (const auto& listener : std::exchange(claimants, {}))
            tell(*listener, phase, last);
    }

    Listeners listeners;
    // Raised before use, so the first id is 1 and `noListener` stays free to mean failure.
    ListenerId lastId = noListener;
    Touch touch;
    // In the order in which they claimed; empty when no touch is under way.
    Listeners claimants;
    bool accelerometerEnabled = false;
};

Events::Events() : state_(std::make_unique<State>()) {}

Events::~Events() = default;

void Events::onShutdown()
{
    state_->removeIf([](const Listener&) { return true; });
    // The claimants hold shared pointers too and would keep their listeners alive. They are
    // dropped without a call to `cancelled`.
    state_->claimants.clear();
    disposeOfEnded();
}

ListenerId Events::listen(Node* owner, std::string_view event, Handler handler)
{
    // The priority of a bound listener is a filler, since `rankOf` goes by the owner's place
    // instead.
    return owner && handler ? state_->add(owner, 0, NamedHandler{std::string(event), std::move(handler)}) : noListener;
}

ListenerId Events::listenWithPriority(int priority, std::string_view event, Handler handler)
{
    return handler ? state_->add(nullptr, priority, NamedHandler{std::string(event), std::move(handler)}) : noListener;
}

ListenerId Events::listenToTouches(Node* owner, TouchListener listener)
{
    // No function is required here, but a listener without `began` can claim no touch and so hears
    // nothing.
    return owner ? state_->add(owner, 0, std::move(listener)) : noListener;
}

ListenerId Events::listenToTouchesWithPriority(int priority, TouchListener listener)
{
    return state_->add(nullptr, priority, std::move(listener));
}

ListenerId Events::listenToWheel(Node* owner, WheelHandler handler)
{
    return owner && handler ? state_->add(owner, 0, std::move(handler)) : noListener;
}

ListenerId Events::listenToAcceleration(Node* owner, AccelerationHandler handler)
{
    // Without an owner the listener hears whatever scene is running, and is asked after the bound
    // ones.
    return handler ? state_->add(owner, 0, std::move(handler)) : noListener;
}

void Events::remove(ListenerId listener)
{
    state_->removeIf([listener](const Listener& candidate) { return candidate.id == listener; });
}

void Events::removeListenersOf(Node* owner, bool withDescendants)
{
    state_->removeIf([=](const Listener& listener) {
        // Listeners without an owner are passed over, even when `owner` is null.
        return listener.owner() && (withDescendants ? listener.owner()->isWithin(owner) : listener.owner() == owner);
    });
}

void Events::removeListenersFor(std::string_view event)
{
    state_->removeIf([event](const Listener& listener) { return listener.listensFor(event); });
}

bool Events::disposeOfEnded()
{
    return disposeOfEndedIn(state_->listeners);
}

void Events::post(std::string_view event, const Value& data)
{
    // A listener added by a handler is not in the snapshot and misses this event. Unlike touches,
    // named events also reach the scene while it takes no input.
    for (const auto& listener : state_->audience([event](const Listener& one) { return one.listensFor(event); })) {
        if (listener->hears())
            std::get<NamedHandler>(listener->handler).handler(data);
    }
}

void Events::touchBegan(Vec2 location)
{
    // Must come before the new touch is stored, so that the old claimants are cancelled with their
    // own last location.
    touchCancelled();
    state_->touch = {location, location, location};
    for (const auto& listener : state_->inputAudience<TouchListener>()) {
        const auto& handlers = std::get<TouchListener>(listener->handler);
        if (!listener->hears() || !handlers.began || !handlers.began(state_->touch))
            continue;
        // A claim does not stop the search unless the listener swallows: if the first claims and
        // the second claims and swallows, both follow the touch and a third is not asked.
        state_->claimants.push_back(listener);
        if (handlers.swallows)
            break;
    }
}

void Events::touchMoved(Vec2 location)
{
    state_->moveTouch(location);
    state_->cancelBarredClaims();
    // Walks a copy, because a handler may cancel or restart the touch and so change the claimants.
    for (const auto& listener : Listeners(state_->claimants))
        tell(*listener, &TouchListener::moved, state_->touch);
}

void Events::touchEnded(Vec2 location)
{
    state_->moveTouch(location);
    // Those barred by now get `cancelled` and are gone before the rest get `ended`.
    state_->cancelBarredClaims();
    state_->closeTouch(&TouchListener::ended);
}

void Events::touchCancelled()
{
    state_->closeTouch(&TouchListener::cancelled);
}

void Events::wheelTurned(Vec2 location, double notches)
{
    for (const auto& listener : state_->inputAudience<WheelHandler>()) {
        if (listener->hears() && std::get<WheelHandler>(listener->handler)(location, notches))
            break;
    }
}

void Events::accelerated(const Acceleration& sample)
{
    if (!state_->accelerometerEnabled)
        return;
    // Asks for no right to input, so samples still reach a scene that is stopped or changing.
    for (const auto& listener : state_->audience(isOfKind<AccelerationHandler>)) {
        if (listener->hears())
            std::get<AccelerationHandler>(listener->handler)(sample);
    }
}

void Events::setAccelerometerEnabled(bool enabled)
{
    state_->accelerometerEnabled = enabled;
}

} // namespace obrin
