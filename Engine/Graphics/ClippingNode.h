#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Node.h"

namespace obrin {

/// Shows its children only where its stencil would be drawn. The stencil is placed in this node's space, but it is
/// no child: it is never seen, and only actions bound to it move it. Without a stencil nothing is clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);
    explicit ClippingNode(Node* stencil = nullptr);

    Node* stencil() const { return stencil_; }
    /// A pixel of the stencil counts when its alpha is above this. At 1, the default, all of its shape does.
    double alphaThreshold() const { return rule_.alphaThreshold; }
    void setAlphaThreshold(double threshold);
    bool isInverted() const { return rule_.inverted; }
    void setInverted(bool inverted);

protected:
    void drawWithChildren(Renderer& renderer) override;

private:
    Handle<Node> stencil_;
    ClipRule rule_;
};

} // namespace obrin
