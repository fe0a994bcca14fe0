/*
 * Describes falling water as particle settings for other code to emit. The three public functions
 * start from the same base of texture, gravity, speed and colour, then fill in amount, place,
 * direction, life and size. A change to the base therefore reaches them all, except for the
 * colours, which waterJet replaces.
 */
#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {
namespace {

/// Blue water that falls. Its amount, place, direction and drops are left to the caller.
Particles fallingWater()
{
    // The speed varies by about a third of its base value, 0.04 around 0.125 of the width.
    return {
        .base = ParticleBase::PlainFile,
        .file = "particle_shower.plist",
        .texture = "particle_fire.png",
        .blend = ParticleBlend::Additive,
        .speed = {0.125_w, 0.33 * 0.125_w},
        .gravity = {0, -0.5_h},
        .startColor = {0.5, 0.5, 1.0, 1.0},
        .endColor = {0.5, 0.5, 1.0, 0.0},
    };
}

} // namespace

Particles wateringCanSpray(LengthPair spout, Length spread, Varied<double> angle)
{
    Particles spray = fallingWater();
    spray.count = 250;
    spray.duration = 1.5;
    spray.position = spout;
    spray.positionVariance = {spread, 0};
    spray.angle = angle;
    // Drops live from 0.25 to 0.75 seconds.
    spray.life = {0.5, 0.25};
    spray.startSize = {0.015_w, 0.005_w};
    spray.endSize = {0.03_w, 0.01_w};
    return spray;
}

Particles waterJet(LengthPair spout, double angle, double seconds, Color4F colour)
{
    Particles jet = fallingWater();
    jet.count = 200;
    jet.duration = seconds;
    jet.position = spout;
    jet.angle = {angle, 5};
    jet.life = {0.75, 0.25};
    jet.startSize = {0.02_w, 0.01_w};
    jet.endSize = {0.04_w, 0.02_w};
    jet.startColor = colour;
    // The end keeps the caller's colour at alpha 0, so the drops fade out without turning blue.
    jet.endColor = colour.withAlpha(0);
    return jet;
}

// Compared with the jet, the drops are twice as large and spread by 10 degrees instead of 5.
Particles pouredWater(int count, LengthPair spout, double angle)
{
    Particles water = fallingWater();
    water.count = count;
    water.duration = 2.0;
    water.position = spout;
    water.angle = {angle, 10};
    water.life = {0.75, 0.25};
    water.startSize = {0.04_w, 0.02_w};
    water.endSize = {0.08_w, 0.02_w};
    return water;
}

} // namespace obrin::rooms
