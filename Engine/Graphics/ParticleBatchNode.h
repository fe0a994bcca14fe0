#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

class SpriteFrame;

/// Holds the particle systems that share a picture. Side by side in the tree, they are drawn in one batch.
class ParticleBatchNode : public Node {
public:
    /// Never null: without the picture, its systems show their own.
    static ParticleBatchNode* create(std::string_view textureFile);
    explicit ParticleBatchNode(SpriteFrame* frame);

    /// The picture of the systems in it that have none.
    SpriteFrame* frame() const;

private:
    Handle<SpriteFrame> frame_;
};

} // namespace obrin
