/*
 * Moves a tall container behind a clipped window, in answer to a finger or the wheel. While the
 * finger is down, each touch move shifts the container and a timer measures the speed; on release
 * a second timer, under the same name, glides on or springs back from beyond an end. stopMotion
 * ends either one and clears the state they share. Drags, glides and the wheel go through
 * moveContainerTo, which tells subclasses first and the callback after; setInnerSize and onExit
 * place the container without telling anyone.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/HitTest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace obrin {
namespace {

constexpr std::string_view motionTimer = "scroll";
constexpr double pointsPerNotch = 160;
/// How far the content follows the finger beyond an end.
constexpr double overscrollFollow = 0.4;

// Speeds are points a second; a decay is how fast something dies away, in e-folds a second.
constexpr double leastFlickSpeed = 150;
constexpr double mostFlickSpeed = 9000;
constexpr double restingSpeed = 20;
constexpr double restingDistance = 0.5;
constexpr double dragMemoryDecay = 25;
constexpr double glideDecay = 3;
constexpr double overscrollSpeedDecay = 30;
constexpr double springDecay = 12;

constexpr Color3B barColor{60, 66, 70};
constexpr int barOpacity = 110;
constexpr double shortestBar = 40;

// The share that remains after a time: a decay of 12 leaves about 0.30 after 0.1 seconds. Two
// short steps multiply to the same as one long step, so the motion does not depend on the frame
// rate.
double whatIsLeft(double decay, double seconds)
{
    return std::exp(-decay * seconds);
}

} // namespace

ScrollView* ScrollView::create(Size size)
{
    return make<ScrollView>(size);
}

ScrollView::ScrollView(Size size) : container_(Node::create()), bar_(Sprite::createRectangle({}, barColor))
{
    setSize(size);
    setCascadeOpacity(true);
    container_->setSize(size);
    container_->setCascadeOpacity(true);
    addChild(container_);
    bar_->setAnchor({1, 0});
    bar_->setOpacity(0);
    addChild(bar_, 1);

    const TouchListener listener{
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { onTouchCancelled(); },
        .swallows = true,
    };
    Events* events = Events::getInstance();
    events->listenToTouches(this, listener);
    events->listenToWheel(this, [this](Vec2 location, double notches) { return onWheel(location, notches); });
}

void ScrollView::setInnerSize(Size size)
{
    // Measured from the top end, and before the resize, because lowestY depends on the container's
    // height. In a view 400 high, growing the content from 1000 to 1200 takes y from -500 to -700:
    // still 100 from the top.
    const double scrolled = container_->position().y - lowestY();
    container_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    container_->setPositionY(heldInRange(lowestY() + scrolled));
}

void ScrollView::setInnerPosition(Vec2 position)
{
    // A glide left running would carry the container away from the new place at its next step.
    // This also ends a drag's measurement.
    stopMotion();
    container_->setPositionX(position.x);
    moveContainerTo(heldInRange(position.y));
}

Rect ScrollView::visibleRect() const
{
    return {-container_->position(), {width() / container_->scaleX(), height() / container_->scaleY()}};
}

void ScrollView::stopAutoScroll()
{
    setInnerPosition(innerPosition());
}

void ScrollView::setScrollBarEnabled(bool enabled)
{
    // Visibility is the on and off switch that showScrollBar checks; opacity is left to the
    // fading.
    bar_->setVisible(enabled);
}

void ScrollView::setScrollBarWidth(double width)
{
    barWidth_ = width;
}

void ScrollView::setScrollBarInset(Vec2 inset)
{
    barInset_ = inset;
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!showsAt(*this, touch.location))
        return false;
    // The finger catches a gliding container where it is, even beyond an end; letGo springs it
    // back later.
    stopMotion();
    startTimer(motionTimer, 0, [this](double seconds) { measureDrag(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    const double distance = toLocal(touch.location).y - toLocal(touch.previousLocation).y;
    if (!std::exchange(dragging_, true))
        notify(Event::ScrollingBegan);
    draggedThisFrame_ += distance;

    // Beyond an end the content lags behind the finger, on the way out and on the way back alike.
    const double y = innerPosition().y;
    // Undoes the lag before adding the new distance, or earlier overscroll would shrink again with
    // every move. At y 20 beyond the bottom end, a move of 10 gives 20 / 0.4 + 10 = 60, which is
    // shown at 24.
    const double pulled = heldInRange(y) + (y - heldInRange(y)) / overscrollFollow + distance;
    const double held = heldInRange(pulled);
    moveContainerTo(bounces_ ? held + (pulled - held) * overscrollFollow : held);
    showScrollBar();
    notify(Event::Scrolling);
}

void ScrollView::onTouchEnded(const Touch&)
{
    // A slow release counts as no flick, but the container still springs back if it is beyond an
    // end.
    letGo(std::abs(velocity_) < leastFlickSpeed ? 0 : std::clamp(velocity_, -mostFlickSpeed, mostFlickSpeed));
}

void ScrollView::onTouchCancelled()
{
    letGo(0);
}

void ScrollView::onExit()
{
    stopMotion();
    // With the timer stopped, nothing else would bring the container back from beyond an end.
    container_->setPositionY(heldInRange(innerPosition().y));
}

void ScrollView::drawWithChildren(Renderer& renderer)
{
    renderer.clipToRect({{}, size()}, [&] { Node::drawWithChildren(renderer); });
}

double ScrollView::lowestY() const
{
    // Never above 0, even for a container shorter than the view, since std::clamp in heldInRange
    // needs its lower bound not to exceed the upper one.
    return std::min(0.0, height() - container_->height());
}

double ScrollView::heldInRange(double y) const
{
    return std::clamp(y, lowestY(), 0.0);
}

void ScrollView::moveContainerTo(double y)
{
    if (y == innerPosition().y)
        return;
    container_->setPositionY(y);
    onContainerMoved();
    notify(Event::ContainerMoved);
}

void ScrollView::notify(Event event)
{
    // Calls a copy, so that the callback may replace itself while it runs.
    if (const EventCallback callback = eventCallback_)
        callback(event);
}

bool ScrollView::onWheel(Vec2 location, double notches)
{
    if (!showsAt(*this, location))
        return false;
    // During a drag the wheel is swallowed without effect: setInnerPosition would stop the drag's
    // measurement.
    if (!dragging_) {
        setInnerPosition(innerPosition() - Vec2{0, notches * pointsPerNotch});
        showScrollBar();
    }
    return true;
}

void ScrollView::measureDrag(double seconds)
{
    // Blends this step's speed with the earlier one; at 1/60 second about 66% of the old speed
    // stays. A finger that rests before lifting adds zeros, so its speed fades and no flick
    // follows. A step of no length keeps the distance for the next.
    if (seconds > 0)
        velocity_ =
            std::lerp(std::exchange(draggedThisFrame_, 0) / seconds, velocity_, whatIsLeft(dragMemoryDecay, seconds));
}

void ScrollView::letGo(double velocity)
{
    stopMotion();
    if (velocity == 0 && innerPosition().y == heldInRange(innerPosition().y))
        return;
    // Set after stopMotion, which clears it.
    velocity_ = velocity;
    autoScrolling_ = true;
    startTimer(motionTimer, 0, [this](double seconds) { autoScroll(seconds); });
}

void ScrollView::autoScroll(double seconds)
{
    const double start = innerPosition().y;
    const double overscroll = start - heldInRange(start);
    const double decay = overscroll == 0 ? glideDecay : overscrollSpeedDecay;
    // The exact distance covered while the speed decays, not speed times time. From 900 points a
    // second a glide covers 300 points in all at a decay of 3, but only 30 at the overscroll decay
    // of 30.
    const double glided = velocity_ * (1 - whatIsLeft(decay, seconds)) / decay;
    velocity_ *= whatIsLeft(decay, seconds);

    double y = heldInRange(start) + overscroll * whatIsLeft(springDecay, seconds) + glided;
    const double beyond = std::abs(y - heldInRange(y));
    const bool hasSettled = std::abs(velocity_) < restingSpeed && beyond < restingDistance;
    // Without bouncing, the first step past an end stops there. Stopping comes before the move, so
    // isAutoScrolling is already false when listeners hear of the last one.
    if (hasSettled || (beyond > 0 && !bounces_)) {
        y = heldInRange(y);
        stopMotion();
    }
    moveContainerTo(y);
    showScrollBar();
}

void ScrollView::stopMotion()
{
    stopTimer(motionTimer);
    velocity_ = 0;
    draggedThisFrame_ = 0;
    dragging_ = false;
    autoScrolling_ = false;
}

void ScrollView::showScrollBar()
{
    // With nothing to scroll, lowestY is 0 and the division below would have no meaning.
    if (!bar_->isVisible() || lowestY() == 0)
        return;
    const double track = height() - 2 * barInset_.y;
    // A view 400 high with an inset of 12 has a track of 376; content of 1000 gives a bar of
    // 150.4, and content of 8000 would give 18.8, raised to 40.
    const double length = std::max(shortestBar, track * height() / container_->height());
    // 1 at the top of the content and 0 at the bottom, as y is measured upwards.
    const double share = heldInRange(innerPosition().y) / lowestY();
    bar_->setTextureRect({{}, {barWidth_, length}});
    bar_->setPosition({width() - barInset_.x, barInset_.y + (track - length) * share});
    bar_->setOpacity(barOpacity);
    // Drops the fade begun by the previous move, so the bar fades only once the motion has paused.
    bar_->stopAllActions();
    bar_->run(act::sequence({act::wait(0.5), act::fadeOut(0.3)}));
}

} // namespace obrin
