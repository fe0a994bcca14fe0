/*
 * Makes a button from two images; its index stays 0 until setIdx is called.
 */
#include "Classes/Widgets/CollectionViewCell.h"

namespace obrin {

CollectionViewCell* CollectionViewCell::create(Node* normalImage, Node* selectedImage)
{
    auto* cell = make<CollectionViewCell>();
    cell->initWithImage(normalImage, selectedImage, {});
    return cell;
}

} // namespace obrin
