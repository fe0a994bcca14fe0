/*
 * Holds a node's place and looks and works out from them its transforms, opacity and colour. The
 * setters of what is drawn go through `assign`, which asks the director for a new frame if the
 * change can be seen. World transforms and displayed looks are not stored: each call walks up the
 * parents, so a change above needs no update below.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Scene/Attachment.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>

namespace obrin {
namespace {

std::uint8_t multiplyBytes(int first, int second)
{
    // Adding 127 rounds to the nearest: 150 times 100 gives 59, not 58. A factor of 255 leaves the
    // other unchanged.
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

} // namespace

Node* Node::create()
{
    return make<Node>();
}

Node::Node() = default;

Node::~Node()
{
    // The loop relies on `end` taking the attachment off this list.
    while (!attachments_.empty())
        attachments_.back()->end();
    // A handle elsewhere may keep a child alive, and its raw parent pointer must not outlast this
    // node.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

void Node::markChanged()
{
    if (showsChanges())
        Director::getInstance()->requestDrawing();
}

bool Node::showsChanges() const
{
    return !hidesItsTree() && isInShownTree();
}

bool Node::isInShownTree() const
{
    if (!inRunningScene_)
        return false;
    // Starts at the parent, as the node's own hiding is left to `showsChanges`.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->hidesItsTree())
            return false;
    }
    return true;
}

template <class T>
void Node::assign(T& property, const T& value)
{
    if (property == value)
        return;
    // Hiding a node is seen as much as showing it.
    const bool wasSeen = showsChanges();
    property = value;
    if (wasSeen)
        Director::getInstance()->requestDrawing();
    else
        markChanged();
}

void Node::setName(std::string_view name)
{
    name_ = name;
}

void Node::setPosition(Vec2 position)
{
    assign(position_, position);
}

void Node::setPositionX(double x)
{
    assign(position_.x, x);
}

void Node::setPositionY(double y)
{
    assign(position_.y, y);
}

void Node::setAnchor(Vec2 anchor)
{
    assign(anchor_, anchor);
}

void Node::setSize(Size size)
{
    assign(size_, size);
}

void Node::setScale(double scale)
{
    assign(scale_, {scale, scale});
}

void Node::setScale(double scaleX, double scaleY)
{
    assign(scale_, {scaleX, scaleY});
}

void Node::setScaleX(double scale)
{
    assign(scale_.x, scale);
}

void Node::setScaleY(double scale)
{
    assign(scale_.y, scale);
}

void Node::setRotation(double degrees)
{
    assign(rotation_, degrees);
}

void Node::setSkew(Vec2 degrees)
{
    assign(skew_, degrees);
}

void Node::setVerticalTurn(double degrees)
{
    assign(verticalTurn_, degrees);
}

Transform Node::toParentTransform() const
{
    Transform transform{.a = scale_.x, .d = scale_.y};
    // Narrows the width by the cosine, which is -1 at 180 degrees and so mirrors it. It comes
    // before skew and rotation, which build on the narrowed axis.
    if (verticalTurn_ != 0)
        transform.a *= std::cos(degreesToRadians(verticalTurn_));
    if (skew_ != Vec2{}) {
        transform.c = transform.a * std::tan(degreesToRadians(skew_.x));
        transform.b = transform.d * std::tan(degreesToRadians(skew_.y));
    }
    if (rotation_ != 0) {
        const double cosine = std::cos(degreesToRadians(rotation_));
        const double sine = std::sin(degreesToRadians(rotation_));
        transform = transform.then({.a = cosine, .b = -sine, .c = sine, .d = cosine});
    }
    // The offset is still zero here, so this finds where the anchor lands and shifts it onto the
    // position. Size 100 by 40, anchor (0.5, 0.5), scale 2 and position (300, 200) give (100, 40)
    // and an origin of (200, 160).
    const Vec2 origin = position_ - transform.apply(size_.at(anchor_));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const
{
    return parent_ ? toParentTransform().then(parent_->toWorldTransform()) : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const
{
    return toWorldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    return toWorldTransform().inverse().apply(world);
}

Rect Node::boundingBox() const
{
    return toParentTransform().apply(Rect{{}, size_});
}

void Node::setVisible(bool visible)
{
    assign(visible_, visible);
}

void Node::setOpacity(int opacity)
{
    // Clamped before the cast, which would turn 300 into 44.
    assign(opacity_, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

void Node::setColor(Color3B color)
{
    assign(color_, color);
}

void Node::setCascadeOpacity(bool cascade)
{
    assign(cascadesOpacity_, cascade);
}

void Node::setCascadeColor(bool cascade)
{
    assign(cascadesColor_, cascade);
}

int Node::displayedOpacity() const
{
    // The parent's flag decides, so the chain stops below the first ancestor that does not
    // cascade. 128 under a cascading 128 shows as 64.
    return parent_ && parent_->cascadesOpacity_ ? multiplyBytes(opacity_, parent_->displayedOpacity()) : opacity_;
}

Color3B Node::displayedColor() const
{
    if (!parent_ || !parent_->cascadesColor_)
        return color_;
    const Color3B above = parent_->displayedColor();
    return {multiplyBytes(color_.r, above.r), multiplyBytes(color_.g, above.g), multiplyBytes(color_.b, above.b)};
}

} // namespace obrin
