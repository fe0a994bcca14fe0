/*
 * Pours water from a kettle, lets steam rise and shows the thawed view.
 */
#include "Classes/Stages/Shared/SteamingKettle.h"

namespace obrin::rooms {
namespace {

// Lengths are shares of the width or height, so the stream scales with the picture it is measured
// on. Drops live 0.5 seconds, give or take 0.25.
const Particles kettleWater{
    .base = ParticleBase::PlainFile,
    .file = "particle_shower.plist",
    .texture = "particle_fire.png",
    .blend = ParticleBlend::Additive,
    .count = 250,
    .duration = 1.5,
    .position = {0.52_w, 0.665_h},
    .positionVariance = {0.025_w, 0.01_w},
    .angle = {180, 30},
    .speed = {0.1_w, 0.033_w},
    .gravity = {0, -0.5_h},
    .life = {0.5, 0.25},
    .startSize = {0.03_w, 0.01_w},
    .endSize = {0.05_w, 0.025_w},
    .startColor = {0.5, 0.5, 1.0, 1.0},
    .endColor = {0.5, 0.5, 1.0, 0},
};

} // namespace

void pourKettleOnPencil(Cue& cue)
{
    Prop thawed = cue.hidden("back_%d_1.png");
    // The pencil is part of the thawed view and appears with it, then fades after the kettle.
    Prop pencil = thawed.shown("sup_%d_pencil.png");
    Prop kettle = cue.hidden("sup_%d_kettle.png");

    cue.put(kettle)
        .sound("jobojobo.mp3")
        .emit(cue, kettleWater)
        .wait(1.0)
        .sound("steam.mp3")
        .emitEntry(cue, cue.back(), 0)
        .wait(1.5)
        .put(thawed)
        .fadeOut(kettle, 0.7)
        .fadeOut(pencil, 0.7);
}

} // namespace obrin::rooms
