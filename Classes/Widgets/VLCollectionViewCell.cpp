#include "Classes/Widgets/VLCollectionViewCell.h"

namespace obrin {
namespace {

constexpr double tappedScale = 0.95;

} // namespace

VLCollectionViewCell* VLCollectionViewCell::create()
{
    return make<VLCollectionViewCell>();
}

void VLCollectionViewCell::reset()
{
    index_ = invalidCellIndex;
    pressEffect_.snapBack();
}

void VLCollectionViewCell::selected()
{
    pressEffect_.press(tappedScale);
}

void VLCollectionViewCell::unselected()
{
    pressEffect_.release();
}

} // namespace obrin
