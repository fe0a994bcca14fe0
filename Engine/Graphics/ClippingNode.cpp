/*
 * Draws a node with its children through a stencil. The setters change the clipping rule and mark
 * the node changed; drawing hands the renderer that rule and two callbacks, one for the stencil,
 * one for the content.
 */
#include "Engine/Graphics/ClippingNode.h"

namespace obrin {

ClippingNode* ClippingNode::create(Node* stencil)
{
    return make<ClippingNode>(stencil);
}

ClippingNode::ClippingNode(Node* stencil) : stencil_(stencil) {}

void ClippingNode::setAlphaThreshold(double threshold)
{
    rule_.alphaThreshold = threshold;
    markChanged();
}

void ClippingNode::setInverted(bool inverted)
{
    rule_.inverted = inverted;
    markChanged();
}

void ClippingNode::drawWithChildren(Renderer& renderer)
{
    // Names the base class, since a plain call would come back to this override without end.
    const auto content = [&] { Node::drawWithChildren(renderer); };
    if (stencil_)
        renderer.clipToStencil(
            rule_, [&] { stencil_->visit(renderer); }, content);
    else
        content();
}

} // namespace obrin
