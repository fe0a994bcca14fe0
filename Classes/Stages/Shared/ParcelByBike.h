#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// A call is made from the telephone of back 1201, and a parcel is brought by bike to the door of back 10.
void callForDelivery(Cue& cue);

} // namespace obrin::rooms
