#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// Shows a share of a sprite, swept clockwise from twelve o'clock. It has the sprite's size and is anchored at its
/// centre.
class RadialProgress : public Node {
public:
    /// Null for a null sprite.
    static RadialProgress* create(Sprite* sprite);
    explicit RadialProgress(Sprite* sprite);

    Sprite* sprite() const { return sprite_; }
    /// 0 to 100; other values clamp.
    double percentage() const { return percentage_; }
    void setPercentage(double percentage);

protected:
    void draw(Renderer& renderer) override;

private:
    Handle<Sprite> sprite_;
    double percentage_ = 0;
};

} // namespace obrin
