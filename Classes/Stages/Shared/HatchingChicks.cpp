/*
 * Hatches the eggs one by one on a single cue. Each egg gets a group of steps that breaks it,
 * swaps it for its chick and throws shell from its place, and the next group starts when that one
 * is over.
 */
#include "Classes/Stages/Shared/HatchingChicks.h"

#include "Classes/Core/AudioManager.h"

namespace obrin::rooms {
namespace {

Particles shellPieces(const Prop& egg)
{
    return {
        .file = "particle_shower.plist",
        .count = 50,
        .duration = 0.1,
        .position = {inPoints(egg.position().x), 0.45_h},
        .angle = {90, 25},
        .speed = 0.5_h,
        .gravity = {0, -1.0_h},
        .life = 1.0,
        .startSize = {0.01_w, 0.005_w},
        .endSize = 0.01_w,
        .endSpin = 360,
        .startColor = {1, 1, 1, 1},
        .endColor = {1, 1, 1, 1},
        .zOrder = 1,
    };
}

} // namespace

void hatchEggs(Cue& cue)
{
    AudioManager::getInstance()->stopAllSE();

    for (int i = 0; i < 4; ++i) {
        // Each chick joins the view, so the eggs are counted again for each of them.
        std::vector<Prop> children = cue.children();
        // The first child is no egg, so egg 0 is child 1. If the view has too few children, an
        // empty prop stands in.
        const Prop egg = i + 1 < std::ssize(children) ? children[i + 1] : Prop();
        Prop chick = cue.hidden("sup_%d_chick_%d.png", i);
        cue.together({
            sound("egg_break.mp3"),
            call([egg] { egg.stopActions(); }),
            change(0.4, 0.2, egg, chick),
            call([view = cue.node(), egg] { addParticles(egg ? view : Prop(), shellPieces(egg)); }),
        });
    }
}

} // namespace obrin::rooms
