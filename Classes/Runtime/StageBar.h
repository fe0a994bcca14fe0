#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// A strip across the stage that is itself invisible, and carries buttons.
class StageBar : public Sprite {
public:
    bool getEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }

protected:
    /// The rectangle's origin is the bar's centre.
    void place(const Rect& rect, int zOrder);

private:
    bool enable_ = true;
};

} // namespace obrin
