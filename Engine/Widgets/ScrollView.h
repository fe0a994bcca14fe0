#pragma once

#include "Engine/Scene/Events.h"
#include "Engine/Scene/Node.h"

namespace obrin {

class Sprite;

/// A window onto a taller container, which the finger or the wheel moves up and down. It is anchored at its lower left
/// corner. The container's y runs from (height - inner height), where its top shows, to 0, where its bottom does.
class ScrollView : public Node {
public:
    enum class Event {
        /// The finger starts to drag; the container has not moved yet.
        ScrollingBegan,
        /// The finger has dragged the container.
        Scrolling,
        /// For whatever reason.
        ContainerMoved,
    };
    using EventCallback = std::function<void(Event)>;

    static ScrollView* create(Size size);
    explicit ScrollView(Size size = {});

    /// The content goes in here.
    Node* container() const { return container_; }
    Size innerSize() const { return container_->size(); }
    /// Never smaller than the view. What is at the top of the view stays there, as far as it can.
    void setInnerSize(Size size);
    Vec2 innerPosition() const { return container_->position(); }
    /// The y is held within the container's range.
    void setInnerPosition(Vec2 position);
    /// The part of the container that shows, in the container's space.
    Rect visibleRect() const;

    /// Whether it glides on after a flick, or springs back from beyond an end.
    bool isAutoScrolling() const { return autoScrolling_; }
    /// Also brings the container back within its range.
    void stopAutoScroll();
    /// Whether the content can be pulled beyond its ends. Off unless asked for.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// The bar shows at the right edge while the content moves. On unless turned off.
    void setScrollBarEnabled(bool enabled);
    void setScrollBarWidth(double width);
    /// The bar's distance from the right edge (x) and from the top and the bottom (y).
    Vec2 scrollBarInset() const { return barInset_; }
    void setScrollBarInset(Vec2 inset);

    /// There is one callback; a new one replaces it.
    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled();
    virtual void onContainerMoved() {}
    void onExit() override;
    void drawWithChildren(Renderer& renderer) override;

private:
    double lowestY() const;
    double heldInRange(double y) const;
    void moveContainerTo(double y);
    void notify(Event event);
    bool onWheel(Vec2 location, double notches);
    void measureDrag(double seconds);
    void letGo(double velocity);
    void autoScroll(double seconds);
    void stopMotion();
    void showScrollBar();

    Handle<Node> container_;
    Handle<Sprite> bar_;
    EventCallback eventCallback_;
    Vec2 barInset_{8, 12};
    double barWidth_ = 8;
    double velocity_ = 0;
    double draggedThisFrame_ = 0;
    bool dragging_ = false;
    bool autoScrolling_ = false;
    bool bounces_ = false;
};

} // namespace obrin
