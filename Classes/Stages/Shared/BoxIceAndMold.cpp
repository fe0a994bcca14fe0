/*
 * Ties three exact keys to shared close-up handlers; only the box takes a time, 0.7.
 */
#include "Classes/Stages/Shared/BoxIceAndMold.h"

#include "Classes/Stages/Shared/CloseUps.h"

namespace obrin::rooms {

KeyTable boxIceAndMoldItemKeys()
{
    return {
        exact("openBox", openItemBox(0.7)),
        exact("ice", breakIceCube()),
        exact("mold", emptyMold()),
    };
}

} // namespace obrin::rooms
