#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The dial of pins and the toy truck, which stand in the art house, the sun room, the sand room and the inn.
namespace obrin::rooms {

/// The pins are named "pin_0", "pin_1" and so on, and are children of the clip "sup_%d_clip.png".
inline constexpr int pinCount = 8;

/// The pins stand round the dial, less those that are still to be found or have been taken.
void showPins(const Prop& view);
/// A missing part fades in and clicks into its place.
Action snapIn(const Prop& part);
/// For `usePrefix("pin")`: pin 1 goes into the dial on the left, any other on the right.
void fitPin(Cue& cue);
/// Until their code is solved, the truck's two lights blink it.
void blinkTruckLights(Cue& cue);

} // namespace obrin::rooms
