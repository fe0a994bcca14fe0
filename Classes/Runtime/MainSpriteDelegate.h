#pragma once

#include "Classes/Core/ReplaceType.h"

namespace obrin {

/// Who puts a new stage view in the place of one that cannot just redraw itself.
class MainSpriteDelegate {
public:
    virtual void changeMainSprite(ReplaceType) {}
    /// Whether two views are on screen, one giving way to the other.
    virtual bool isChangingMainSprite() const { return false; }

protected:
    ~MainSpriteDelegate() = default;
};

} // namespace obrin
