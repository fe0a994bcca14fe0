#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

class SpriteFrame;

/// A picture that takes any size without distorting its corners: only the middle third of each side stretches.
/// It is anchored at its centre, and starts at the picture's size.
class NineSlice : public Node {
public:
    /// These give null when there is no such picture.
    static NineSlice* createWithFile(std::string_view file);
    static NineSlice* createWithFrame(SpriteFrame* frame);

    explicit NineSlice(SpriteFrame* frame);

protected:
    void draw(Renderer& renderer) override;

private:
    Handle<SpriteFrame> frame_;
};

} // namespace obrin
