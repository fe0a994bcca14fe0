#pragma once

#include "Classes/Widgets/PressEffect.h"
#include "Engine/Graphics/Sprite.h"

#include <cstdint>

namespace obrin {

using CellIndex = std::int64_t;
inline constexpr CellIndex invalidCellIndex = -1;

/// One tile of a VLCollectionView, placed by its centre. It shrinks a little under the finger.
class VLCollectionViewCell : public Sprite {
public:
    static VLCollectionViewCell* create();

    CellIndex getIdx() const { return index_; }
    void setIdx(CellIndex index) { index_ = index; }

    /// It has left the sight and waits to be used again.
    virtual void reset();
    virtual void selected();
    virtual void unselected();

private:
    CellIndex index_ = 0;
    PressEffect pressEffect_{*this};
};

} // namespace obrin
