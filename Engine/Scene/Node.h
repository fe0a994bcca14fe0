#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Graphics/DrawingBudget.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

class Attachment;
class Renderer;

inline constexpr int noTag = -1;

/// A thing in the scene's tree: it has a place in its parent, children, and actions that run while it is in the
/// running scene. Its own space has the origin at its lower left corner.
class Node : public Ref {
public:
    static Node* create();
    Node();

    // The tree

    /// Null is ignored. A child that has a parent already is moved here and keeps its actions.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// A removed node and its descendants lose their actions and timers, and live at least until the frame ends.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();

    Node* parent() const { return parent_; }
    /// Whether this is that node or lies anywhere below it.
    bool isWithin(const Node* ancestor) const;
    /// In drawing order: by z, then by arrival. Those with a negative z are drawn behind the node itself.
    const std::vector<Handle<Node>>& children() const { return children_; }
    /// Null beyond the ends of the list.
    Node* childAt(int index) const;
    /// The first direct child of that name; the empty name finds none.
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    /// The first node of that name anywhere below, depth first.
    Node* descendantNamed(std::string_view name) const;

    template <class T>
    T* childNamed(std::string_view name) const
    {
        return dynamic_cast<T*>(childNamed(name));
    }

    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Place and shape

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPositionX(double x);
    void setPositionY(double y);
    /// The point it is placed, turned and scaled by, in fractions of its size; (0, 0) unless a class says otherwise.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// The content size, before scaling.
    Size size() const { return size_; }
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    virtual void setSize(Size size);

    double scale() const { return scale_.x; }
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale);
    void setScale(double scaleX, double scaleY);
    void setScaleX(double scale);
    void setScaleY(double scale);
    /// Degrees, clockwise, never wrapped.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees);
    /// Degrees about the vertical axis; at 180 the node shows mirrored.
    double verticalTurn() const { return verticalTurn_; }
    void setVerticalTurn(double degrees);

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The upright rectangle around the node in its parent's space.
    virtual Rect boundingBox() const;

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// 0 to 255; other values clamp.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color3B color() const { return color_; }
    void setColor(Color3B color);
    /// Whether the children's opacity (or colour) is multiplied by this node's. Off unless asked for.
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadeOpacity(bool cascade);
    bool cascadesColor() const { return cascadesColor_; }
    void setCascadeColor(bool cascade);
    /// With what cascades from the ancestors.
    int displayedOpacity() const;
    Color3B displayedColor() const;

    // Actions and timers

    /// Starts with the next frame in which the node is in the running scene; no step runs inside this call.
    /// The action's functions may capture this node as a raw pointer: they never run after it is gone.
    void run(const Action& action, int tag = noTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    int runningActionCount() const;

    /// Calls `tick` with the seconds since its last call, every `interval` seconds (0: every frame) while the node is
    /// in the running scene. A timer of the same name is replaced.
    void startTimer(std::string_view name, double interval, std::function<void(double seconds)> tick);
    void stopTimer(std::string_view name);

    // Life cycle

    bool isInRunningScene() const { return inRunningScene_; }
    /// Whether a change of the node can be seen: it is in the running scene, and neither it nor a node above it hides
    /// its tree from the frame.
    bool showsChanges() const;
    /// Whether nothing but the node itself can keep a change of it from being seen: it is in the running scene, and no
    /// node above it hides its tree.
    bool isInShownTree() const;

    /// Draws the node and its children.
    virtual void visit(Renderer& renderer);
    /// The node and its children are drawn within the budget from now on, in their rectangle (the whole window when
    /// the node has no size). Replaces the one it had.
    void setDrawingBudget(std::string what, DrawingBudget::Limits limits);
    const DrawingBudget* drawingBudget() const { return drawingBudget_.get(); }

protected:
    ~Node() override;

    // Notices for subclasses. The tree does its own bookkeeping, so an override need not call its base.
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    /// Draws the node's own picture.
    virtual void draw(Renderer&) {}
    /// Draws the picture and the children, in the node's own space. A node that clips or distorts them wraps this.
    virtual void drawWithChildren(Renderer& renderer);
    /// The displayed colour with the displayed opacity.
    Color4B displayedTint() const;
    /// To be called when the node looks different: a frame in which nothing changed is not drawn, and neither is one
    /// in which only hidden nodes changed.
    void markChanged();

private:
    friend class Attachment;
    friend class Director;
    friend class Scheduler;

    template <class T>
    void assign(T& property, const T& value);
    template <class T>
    std::vector<T*> attachmentsOf() const;

    void detachChild(Node* child);
    /// What `visit` passes over, with all that lies below it.
    bool hidesItsTree() const;
    void enterScene();
    void finishEntry();
    void exitScene();
    void leaveSceneUnannounced();
    void stopTasksOfTree();

    Node* parent_ = nullptr;
    std::vector<Handle<Node>> children_;
    std::vector<Attachment*> attachments_;
    std::unique_ptr<DrawingBudget> drawingBudget_;
    std::string name_;
    int tag_ = noTag;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t childrenArrived_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    double rotation_ = 0;
    double verticalTurn_ = 0;

    Color3B color_ = colors::white;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool inRunningScene_ = false;
    bool entryFinished_ = false;
};

/// Nodes for the length of a call. A list that is kept holds handles instead.
using NodeList = std::vector<Node*>;

} // namespace obrin
