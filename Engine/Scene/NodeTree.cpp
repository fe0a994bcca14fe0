/*
 * Builds and changes the tree of nodes, finds nodes in it, and tells them when they enter or leave
 * the running scene. Siblings are kept sorted by z order, then by arrival, and parent_ and
 * children_ change together in addChild and detachChild. Entering, finishing the entry and leaving
 * go down from parent to child. The notices run in the middle of these walks and may change the
 * tree, so the walks go over copies and the flags are set before each notice.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

#include <algorithm>

namespace obrin {
namespace {

/// Goes through the children as they are now, passing over those that the function removes on the way.
template <class Function>
void forEachChild(const Node& parent, Function function)
{
    // The copy holds handles, so a child that the function removes stays alive until the loop has
    // passed it.
    const std::vector<Handle<Node>> children = parent.children();
    for (Node* child : children) {
        if (child->parent() == &parent)
            function(*child);
    }
}

} // namespace

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder)
{
    if (!child)
        return;
    // True for the node itself as well. A cycle would send isWithin and the walks down the tree
    // round without end.
    if (isWithin(child)) {
        logWarning("The node \"%s\" cannot be added below itself", child->name_);
        return;
    }
    // Detached, not removed: a node that moves to another parent keeps its tasks.
    if (child->parent_)
        child->parent_->detachChild(child);

    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = childrenArrived_++;
    // Goes behind its equals, as the latest arrival: with z orders 0, 0 and 5, a new 0 lands at
    // index 2.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, [](Node* node) { return node->zOrder_; }), child);
    markChanged();

    if (inRunningScene_)
        child->enterScene();
    if (entryFinished_)
        child->finishEntry();
}

void Node::removeChild(Node* child)
{
    if (!child || child->parent_ != this)
        return;
    detachChild(child);
    child->stopTasksOfTree();
}

void Node::removeAllChildren()
{
    forEachChild(*this, [this](Node& child) { removeChild(&child); });
}

void Node::removeFromParent()
{
    if (parent_)
        parent_->removeChild(this);
}

void Node::detachChild(Node* child)
{
    // Taking away the last child of a transparent node hides the node, and the child was seen until then.
    const bool wasSeen = child->showsChanges();
    // The handle in children_ may be the last one, yet the child is still used after the erasure,
    // here and in removeChild.
    keepUntilEndOfFrame(child);
    child->exitScene();
    // onExit may have removed or moved the child already. Then it is no longer in children_, and
    // erasing the end iterator would be undefined.
    if (child->parent_ != this)
        return;
    child->parent_ = nullptr;
    children_.erase(std::ranges::find(children_, child, &Handle<Node>::get));
    if (wasSeen)
        Director::getInstance()->requestDrawing();
    else
        markChanged();
}

void Node::setZOrder(int zOrder)
{
    if (zOrder == zOrder_)
        return;
    zOrder_ = zOrder;
    // This sort is not stable, so the arrival number decides between equals.
    if (parent_)
        std::ranges::sort(parent_->children_, {}, [](Node* node) { return std::pair(node->zOrder_, node->arrival_); });
    markChanged();
}

bool Node::isWithin(const Node* ancestor) const
{
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

Node* Node::childAt(int index) const
{
    return index >= 0 && index < std::ssize(children_) ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

Node* Node::childNamed(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    const auto found = std::ranges::find_if(children_, [name](Node* child) { return child->name_ == name; });
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::childTagged(int tag) const
{
    if (tag == noTag)
        return nullptr;
    const auto found = std::ranges::find_if(children_, [tag](Node* child) { return child->tag_ == tag; });
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::descendantNamed(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    for (Node* child : children_) {
        // Depth first: a match deep below the first child wins over the second child itself.
        if (Node* found = child->name_ == name ? child : child->descendantNamed(name))
            return found;
    }
    return nullptr;
}

// A notice may add or remove any node, so each of these checks the state again before it goes on.

void Node::enterScene()
{
    if (inRunningScene_)
        return;
    // Set before the notice, so that addChild enters the children that onEnter adds; the walk
    // below then finds them entered and passes on.
    inRunningScene_ = true;
    onEnter();
    forEachChild(*this, [this](Node& child) {
        // onEnter or an earlier child may have taken this node out again, and then the remaining
        // children must not enter.
        if (inRunningScene_)
            child.enterScene();
    });
}

void Node::finishEntry()
{
    if (!inRunningScene_ || entryFinished_)
        return;
    entryFinished_ = true;
    onEnterTransitionDidFinish();
    forEachChild(*this, [](Node& child) { child.finishEntry(); });
}

void Node::exitScene()
{
    if (!inRunningScene_)
        return;
    inRunningScene_ = false;
    entryFinished_ = false;
    onExit();
    forEachChild(*this, [](Node& child) { child.exitScene(); });
}

void Node::leaveSceneUnannounced()
{
    inRunningScene_ = false;
    entryFinished_ = false;
    // No notice runs here, so the children can be walked without a copy.
    for (Node* child : children_)
        child->leaveSceneUnannounced();
}

} // namespace obrin
