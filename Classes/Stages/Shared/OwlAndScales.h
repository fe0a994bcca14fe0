#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The owl, the animals on their scales, and the fittings of the clay room that other rooms have too.
namespace obrin::rooms {

/// The owl's four eyes blink out the code of back 122, without end.
void blinkOwls(Cue& cue);
/// Each slot has a scale, which shows the weight of the animal on it.
void showScales(Cue& cue);
/// For `prefix("reload")`: the gadgets are about to lift, drop or swap an animal, and the scales follow at once.
void updateScales(Cue& cue);
/// A ball goes into the machine, and an animal drops out: the elephant for ball 0, the giraffe for any other.
void tradeBallForAnimal(Cue& cue);
void wipeWithTowel(Cue& cue);
/// The shelf opens, with a key in it.
void openShelfWithKey(Cue& cue);
/// The box opens, with a screwdriver in it.
void openDriverBox(Cue& cue);
/// The handle drops out. A player who has its other part gets the two joined.
void dropHandle(Cue& cue);
/// The door of back 2 is seen opening.
void openFrontDoor(Cue& cue);
/// The picture of back 30 is shifted aside.
void shiftPicture(Cue& cue);

} // namespace obrin::rooms
