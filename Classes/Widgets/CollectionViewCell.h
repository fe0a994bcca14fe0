#pragma once

#include "Classes/Widgets/MenuItemScale.h"

#include <cstdint>

namespace obrin {

/// A button that knows its place in a list. The tiles of a VLCollectionView are VLCollectionViewCells instead.
class CollectionViewCell : public MenuItemScale {
public:
    static CollectionViewCell* create(Node* normalImage, Node* selectedImage);

    std::int64_t getIdx() const { return index_; }
    void setIdx(std::int64_t index) { index_ = index; }

private:
    std::int64_t index_ = 0;
};

} // namespace obrin
