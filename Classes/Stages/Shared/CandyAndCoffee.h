#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The candy chute, the stain, the coffee and the bolted lid that the chocolate shop and the Easter room have in
/// common.
namespace obrin::rooms {

/// The numbered candy drops down the chute, and its light comes on.
void dropCandy(Cue& cue);
/// The eraser rubs the stain away, and a hint is under it.
void eraseStain(Cue& cue);
/// Coffee is poured from the kettle, and it steams.
void pourCoffee(Cue& cue);
/// Two bolts come out, and the lid gives way to the candies under it.
void unboltLid(Cue& cue);

} // namespace obrin::rooms
