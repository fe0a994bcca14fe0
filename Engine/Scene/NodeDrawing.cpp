/*
 * Draws a node's tree depth first, from the back to the front, passing over whatever
 * `hidesItsTree` rules out.
 */
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Node.h"

namespace obrin {

void Node::visit(Renderer& renderer)
{
    if (hidesItsTree())
        return;

    // Stays in force until `visit` returns, so the children's transforms build on this one.
    const Renderer::Space ownSpace(renderer, toParentTransform());
    if (drawingBudget_) {
        const Renderer::Budgeted within(renderer, *drawingBudget_, {{0, 0}, size_});
        drawWithChildren(renderer);
    } else {
        drawWithChildren(renderer);
    }
}

bool Node::hidesItsTree() const
{
    // At opacity 0 the children still show unless it cascades to them.
    return !visible_ || (opacity_ == 0 && (cascadesOpacity_ || children_.empty()));
}

void Node::setDrawingBudget(std::string what, DrawingBudget::Limits limits)
{
    drawingBudget_ = std::make_unique<DrawingBudget>(std::move(what), limits);
}

void Node::drawWithChildren(Renderer& renderer)
{
    std::size_t next = 0;
    // Relies on the children being sorted by z: the negative ones come first, behind the node's
    // own picture.
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit(renderer);
    if (opacity_ > 0)
        draw(renderer);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer);
}

Color4B Node::displayedTint() const
{
    return withAlpha(displayedColor(), static_cast<std::uint8_t>(displayedOpacity()));
}

} // namespace obrin
