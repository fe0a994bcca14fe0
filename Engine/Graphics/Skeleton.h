#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

class SpriteFrame;

/// A figure of pictures on a tree of bones, in its set-up pose. The root bone stands at the node's position.
class Skeleton : public Node {
public:
    /// A picture on a bone.
    struct Piece {
        Handle<SpriteFrame> frame;
        /// From the picture's space to the skeleton's.
        Transform placement;
    };

    /// Null, with a logged reason, when a file is missing or bad. See Docs/ResourceFormats.md.
    static Skeleton* create(std::string_view skeletonFile, std::string_view atlasFile);
    explicit Skeleton(std::vector<Piece> pieces);

    /// Around all its pictures.
    Rect boundingBox() const override;

protected:
    void draw(Renderer& renderer) override;

private:
    std::vector<Piece> pieces_;
};

} // namespace obrin
