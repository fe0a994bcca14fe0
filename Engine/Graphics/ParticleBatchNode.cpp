/*
 * Wraps a loaded texture in a frame, which child particle systems without a frame of their own
 * look up when they draw.
 */
#include "Engine/Graphics/ParticleBatchNode.h"

#include "Engine/Graphics/Pictures.h"

namespace obrin {

ParticleBatchNode* ParticleBatchNode::create(std::string_view textureFile)
{
    return make<ParticleBatchNode>(SpriteFrame::create(Pictures::getInstance()->texture(textureFile)));
}

ParticleBatchNode::ParticleBatchNode(SpriteFrame* frame) : frame_(frame) {}

SpriteFrame* ParticleBatchNode::frame() const
{
    return frame_;
}

} // namespace obrin
