/*
 * Supplies the parts of a digging scene as separate steps, for a caller to chain: push in, lift,
 * throw. The lift undoes the push, so a pair of them leaves the shovel where it was and can be
 * repeated.
 */
#include "Classes/Stages/Shared/ShovelAndEarth.h"

#include "Engine/Actions/Actions.h"

namespace obrin::rooms {
namespace {

Vec2 reach(const Prop& view)
{
    // Both parts use the width, so the path keeps its slant in a view of any shape: 20 and 20 for
    // a width of 400.
    return Vec2{0.05, 0.05} * view.width();
}

Particles earthAt(Vec2 spot)
{
    return {
        .base = ParticleBase::PlainFile,
        .file = "particle_shower.plist",
        .texture = "particle_fire.png",
        .blend = ParticleBlend::Additive,
        .count = 50,
        .duration = 0.2,
        .position = {spot.x * 1.0_w, spot.y * 1.0_h},
        .angle = {135, 15},
        .speed = {0.6_h, 0.1 * 0.6_h},
        .gravity = {0, -1.0_h},
        .life = {1.0, 0.25},
        .startSize = {0.03_w, 0.02_w},
        .endSize = {0.02_w, 0.01_w},
        .startColor = {1.0, 0.3, 0.3, 1.0},
        .endColor = {1.0, 0.3, 0.3, 0.0},
    };
}

} // namespace

Steps pushShovelIn(const Prop& shovel, const Prop& view)
{
    return together({rotateBy(shovel, 0.5, -30, Ease::inOut(1.5)), moveBy(shovel, 0.5, reach(view))});
}

Steps liftShovel(const Prop& shovel, const Prop& view)
{
    // The same turn and distance as the push with the signs reversed, in half the time.
    return together({rotateBy(shovel, 0.25, 30, Ease::in(2.0)), moveBy(shovel, 0.25, -reach(view))});
}

Steps throwEarth(const Prop& view, Vec2 spot)
{
    // Sound and burst wait for their turn in the chain. The view and the burst are captured by
    // value, because the call runs after this function has returned.
    return call([view, earth = earthAt(spot)] {
        playNow("dig.mp3");
        addParticles(view, earth);
    });
}

} // namespace obrin::rooms
