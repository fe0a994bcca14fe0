/*
 * Describes a short puff of smoke whose count, place and spread the caller sets; it is emitted for
 * 0.5 s but its particles live about 2 s, so the dust lingers after the blow.
 */
#include "Classes/Stages/Shared/DustCloud.h"

namespace obrin::rooms {

Particles dustCloud(int count, LengthPair position, LengthPair spread)
{
    return {
        .base = ParticleBase::PlainFile,
        .file = "smoke.plist",
        .count = count,
        .duration = 0.5,
        .position = position,
        .positionVariance = spread,
        .angle = {90, 270},
        .speed = 0.05_w,
        .gravity = {0, 0.1_w},
        .life = 2.0,
        .startSize = {0.1_w, 0.05_w},
        .endSize = 0.2_w,
        .endSpin = {30, 30},
        .startColor = {1, 1, 1, 0.6},
    };
}

} // namespace obrin::rooms
