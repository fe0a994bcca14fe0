#pragma once

#include "Classes/Stages/Shared/Kit/Particles.h"

/// Water that falls from cans, taps and spouts.
namespace obrin::rooms {

/// What comes out of a watering can, measured on the can's picture: drops from the spout, spread across `spread`.
Particles wateringCanSpray(LengthPair spout = {0.35_w, 0.55_h}, Length spread = 0.025_w,
                           Varied<double> angle = {245, 15});
/// A thin jet from a tap or a spout: 200 small drops for `seconds` (-1 without end), going `angle` degrees.
Particles waterJet(LengthPair spout, double angle, double seconds, Color4F colour = {0.5, 0.5, 1.0, 1.0});
/// A tipped can or boot pours for two seconds: `count` large drops, going `angle` degrees.
Particles pouredWater(int count, LengthPair spout, double angle);

} // namespace obrin::rooms
