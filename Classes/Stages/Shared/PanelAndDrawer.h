#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The panel, the drawer and the stains that the tea house and the painter's workshop have in common.
namespace obrin::rooms {

/// Four bolts come out, and the panel opens.
void unboltPanel(Cue& cue);
/// The hammer breaks the panel, and the hint behind it is taken.
void breakPanelOverHint(Cue& cue);
/// The brush scrubs away the paint, and a key is found.
void scrubKeyFree(Cue& cue);
/// The towel wipes the stain off, and a hint is under it.
void wipeStainOffHint(Cue& cue);

/// The handle goes on, and close by the drawer opens on a hole. `openSound` is the drawer's.
Handler fitDrawerHandle(std::string_view openSound);
/// The apple goes in, and the drawer opens on the towel. `openSound` is the drawer's.
Handler placeAppleInDrawer(std::string_view openSound);

} // namespace obrin::rooms
