/*
 * Wraps a node together with the id of a back, so that picture names can be filled in and nodes
 * changed in chains. Props made from another prop inherit its back, and copies refer to the same
 * node. The methods are const because they change the node and not the handle. Getters on an empty
 * prop return zeros or empty props, and setters skip it, so a chain can go on after a lookup that
 * found nothing. Positions are given as shares of a node's size, which measuredBy() picks.
 */
#include "Classes/Stages/Shared/Kit/Prop.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/ClippingNode.h"

#include <algorithm>

namespace obrin::rooms {
namespace {

// Clipping and grid nodes from a title's data have no size of their own; they share their parent's space.
Node* measuredBy(Node* node)
{
    // The climb ends at the first node with a width, or at the topmost one even if it has none.
    while (node && node->width() == 0 && node->parent())
        node = node->parent();
    return node;
}

} // namespace

void Name::fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    // With an argument for each placeholder the text is finished here, and the back plays no part
    // in it.
    if (static_cast<std::size_t>(std::ranges::count(pattern, '%')) <= arguments.size()) {
        text_ = formatList(pattern, arguments);
        return;
    }
    // One placeholder too many means the first is the back's. "sup_%d_hint_%d.png" with the
    // argument 2 is kept as "sup__hint_2.png" with position 4, and on(201) inserts the id there to
    // give "sup_201_hint_2.png".
    backAt_ = pattern.find('%');
    text_ = pattern.substr(0, backAt_);
    // Two characters are skipped, so the back's placeholder has to be a bare "%d". The limit keeps
    // substr from throwing when the pattern ends at the percent sign.
    text_ += formatList(pattern.substr(std::min(backAt_ + 2, pattern.size())), arguments);
}

std::string Name::on(int back) const
{
    return backAt_ == std::string::npos ? text_ : std::string(text_).insert(backAt_, std::to_string(back));
}

Prop::Prop() = default;
Prop::Prop(Node* node, int back) : node_(node), back_(back) {}
Prop::Prop(const Prop& other) = default;
Prop& Prop::operator=(const Prop& other) = default;
Prop::~Prop() = default;

Prop::operator Node*() const
{
    return node_;
}

Prop Prop::wrap(Node* node) const
{
    return {node, back_};
}

std::string Prop::name(const Name& name) const
{
    return name.on(back_);
}

Prop Prop::picture(const Name& name, Start start) const
{
    // The sprite is laid out for the node that has a size, but becomes a child of this one, which
    // may be a clipping node without any.
    Node* made = StockActions::createSpriteToCenter(name.on(back_), start == Start::Hidden, measuredBy(node_));
    return wrap(made).moveInto(node_);
}

Prop Prop::reusedPicture(const Name& name, Start start) const
{
    Prop existing = childNamed(name);
    // A picture that is already there is returned as it stands; `start` counts only for a new one.
    return existing ? existing : picture(name, start);
}

Prop Prop::anchored(const Name& name, Vec2 anchor, Start start) const
{
    Node* made =
        StockActions::createAnchorSprite(name.on(back_), anchor, start == Start::Hidden, measuredBy(node_), false);
    return wrap(made).moveInto(node_);
}

Prop Prop::overlay(int back) const
{
    return hidden("back_%d.png", back).dress(back);
}

Prop Prop::curtain() const
{
    return wrap(StockActions::createBlackSprite(node_, true, true));
}

Prop Prop::clip() const
{
    return wrap(StockActions::createClippingNodeToCenter(node_));
}

Prop Prop::clip(const Name& mask) const
{
    return wrap(StockActions::createClippingNodeToCenter(mask.on(back_), node_));
}

Prop Prop::itemLayer(const Name& name) const
{
    return wrap(StockActions::getItemImageLayer(name.on(back_), node_));
}

SpriteFrame* Prop::frame(const Name& name) const
{
    // The sprite is made only to get at its frame and is never added to the tree.
    const Sprite* loaded = EscapeStageSprite::createWithSpriteFileName(name.on(back_));
    return loaded ? loaded->frame() : nullptr;
}

bool Prop::isNamed(const Name& name) const
{
    return node_ && node_->name() == name.on(back_);
}

Prop Prop::childNamed(const Name& name) const
{
    return wrap(node_ ? node_->childNamed(name.on(back_)) : nullptr);
}

Prop Prop::descendant(const Name& name) const
{
    return wrap(node_ ? node_->descendantNamed(name.on(back_)) : nullptr);
}

Prop Prop::firstChild() const
{
    return wrap(node_ ? node_->childAt(0) : nullptr);
}

std::vector<Prop> Prop::children() const
{
    std::vector<Prop> props;
    if (node_) {
        // The props are collected in a list of their own, so a caller may remove or add children
        // while going through it.
        for (Node* child : node_->children())
            props.push_back(wrap(child));
    }
    return props;
}

Prop Prop::parent() const
{
    return wrap(node_ ? node_->parent() : nullptr);
}

double Prop::width() const
{
    return at(1, 1).x;
}

double Prop::height() const
{
    return at(1, 1).y;
}

Vec2 Prop::at(double x, double y) const
{
    return at({x, y});
}

Vec2 Prop::at(Vec2 fraction) const
{
    // A node without a size answers with its ancestor's, so width(), height() and center() do the
    // same.
    return node_ ? measuredBy(node_)->size().at(fraction) : Vec2{};
}

Vec2 Prop::center() const
{
    return at(0.5, 0.5);
}

Vec2 Prop::position() const
{
    return node_ ? node_->position() : Vec2{};
}

Vec2 Prop::anchor() const
{
    return node_ ? node_->anchor() : Vec2{};
}

double Prop::scale() const
{
    return node_ ? node_->scale() : 0;
}

double Prop::rotation() const
{
    return node_ ? node_->rotation() : 0;
}

int Prop::opacity() const
{
    return node_ ? node_->opacity() : 0;
}

Prop Prop::placeAt(double x, double y) const
{
    return placeAt({x, y});
}

Prop Prop::placeAt(Vec2 fraction) const
{
    // The share is of the parent's size, not of the prop's own. The prop must already be in the
    // tree: without a parent it lands at 0, 0.
    return setPosition(parent().at(fraction));
}

Prop Prop::placeX(double x) const
{
    return setPosition({x * parent().width(), position().y});
}

Prop Prop::placeY(double y) const
{
    return setPosition({position().x, y * parent().height()});
}

Prop Prop::pivotAt(Vec2 fraction) const
{
    // Moving anchor and position together keeps a picture as large as its parent where it is,
    // while later turns and scaling go around the chosen point. At 600 by 800, the pivot {0.5,
    // 0.1} puts both at 300, 80, so the corner stays at 0, 0.
    return setAnchor(fraction).placeAt(fraction);
}

Prop Prop::setScale(double scale) const
{
    return setScale(scale, scale);
}

Prop Prop::scaled(double factor) const
{
    return scaled(factor, factor);
}

Prop Prop::z(int zOrder) const
{
    if (node_)
        node_->setZOrder(zOrder);
    return *this;
}

Prop Prop::named(const Name& name) const
{
    if (node_)
        node_->setName(name.on(back_));
    return *this;
}

Prop Prop::setPosition(Vec2 points) const
{
    if (node_)
        node_->setPosition(points);
    return *this;
}

Prop Prop::setAnchor(Vec2 anchor) const
{
    if (node_)
        node_->setAnchor(anchor);
    return *this;
}

Prop Prop::setScale(double scaleX, double scaleY) const
{
    if (node_)
        node_->setScale(scaleX, scaleY);
    return *this;
}

Prop Prop::scaled(double factorX, double factorY) const
{
    if (node_)
        node_->setScale(node_->scaleX() * factorX, node_->scaleY() * factorY);
    return *this;
}

Prop Prop::setRotation(double degrees) const
{
    if (node_)
        node_->setRotation(degrees);
    return *this;
}

Prop Prop::setOpacity(int opacity) const
{
    if (node_)
        node_->setOpacity(opacity);
    return *this;
}

Prop Prop::setVisible(bool visible) const
{
    if (node_)
        node_->setVisible(visible);
    return *this;
}

Prop Prop::removeChildren() const
{
    if (node_)
        node_->removeAllChildren();
    return *this;
}

Prop Prop::run(const Action& action) const
{
    if (node_)
        node_->run(action);
    return *this;
}

Prop Prop::stopActions() const
{
    if (node_)
        node_->stopAllActions();
    return *this;
}

Prop Prop::setPicture(const Name& name) const
{
    // Nodes that are not sprites, and empty props, are left as they are.
    if (auto* sprite = dynamic_cast<Sprite*>(node_.get()))
        sprite->setFrame(frame(name));
    return *this;
}

Prop Prop::moveInto(Node* parent) const
{
    // With a null parent the node stays unattached, and the prop is returned all the same.
    if (parent)
        parent->addChild(node_);
    return *this;
}

Prop Prop::dress(int back) const
{
    SupplementsManager::getInstance()->addSupplementToMain(node_, back, true);
    return *this;
}

Prop Prop::dressWithoutGadgets(int back) const
{
    SupplementsManager::getInstance()->addSupplementToMain(node_, back, false);
    return *this;
}

void Prop::removeNow() const
{
    // The node leaves the tree during this call, not as a step of a sequence.
    if (node_)
        node_->removeFromParent();
}

} // namespace obrin::rooms
