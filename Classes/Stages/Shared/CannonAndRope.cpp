/*
 * Cuts a rope to free a ball, and fires that ball from a cannon. Both scenes build one long
 * sequence on the cue. The cannon scene starts in the cue's own close-up, moves out to the parent
 * back for the shot, and then moves the player there too.
 */
#include "Classes/Stages/Shared/CannonAndRope.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Classes/Stages/Shared/SlashedRope.h"
#include "Engine/Actions/Actions.h"

namespace obrin::rooms {
namespace {

// The puffs grow from 0.2 to 0.26 of the width while they fade to nothing.
const Particles blastSmoke{
    .base = ParticleBase::Smoke,
    .blend = ParticleBlend::Normal,
    .count = 80,
    .position = {0.5_w, 0.68_h},
    .positionVariance = {0.4_w, 0.05_h},
    .angle = {asLoaded, 360},
    .speed = 0.01_w,
    .startSize = 0.2_w,
    .endSize = 1.3 * 0.2_w,
    .startColor = {0.1, 0.1, 0.1, 0.2},
    .endColor = {0, 0, 0, 0},
};

Steps flyIntoDistance(const Prop& ball, const Prop& sky)
{
    // A fade of 0 s makes the ball visible at once. Its own fade starts at 1.0 s and ends at 2.0
    // s, just as the jump lands, while it shrinks to 0.2 of its size in the first second.
    return fadeIn(ball, 0).together({
        on(ball, act::easeOut(act::jumpTo(2.0, sky.at(0.4, 0.65), 0.3 * sky.height(), 1), 1.5)),
        scaleBy(ball, 1.0, 0.2),
        rotateBy(ball, 2.0, 360),
        wait(1.0).fadeOut(ball, 1.0),
    });
}

} // namespace

void cutRopeFreeingBall(Cue& cue)
{
    // The slash, the reveal and the last sound add to the same cue, so the order of these calls is
    // the order of play.
    slashRope(cue, "sup_%d_sword.png", {0, -0.5});
    revealBack({.before = 0.5, .sound = "goto.mp3", .contents = "sup_%d_ball.png"})(cue);
    cue.sound(mysterySound);
}

void fireCannon(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop loaded = cue.hidden("sup_%d_ball.png");
    Prop shut = cue.hidden("back_%d.png");
    Prop view = cue.hidden("back_%d.png", back);
    Prop aimed = view.hidden("anim_%d.png", back);
    Prop ball = view.hidden("sup_%d_ball.png", back).z(1);
    // Only the height is set anew, at 0.56 of the aimed picture; x stays as loaded.
    ball.setPosition({ball.position().x, 0.56 * aimed.height()});
    view.dress(back);
    Prop cloud = view.child("sup_%d_cloud_0.png", back);
    Prop blastedCloud = view.hidden("sup_%d_cloud_1.png", back);

    cue.put(loaded, 0.5, 0.7, "goto.mp3")
        .put(shut, 0.5, 0.7, "gacha_1.mp3")
        .put(view, 1.0, 0.7, ".mp3")
        .put(aimed, 0.7, 0.7, "gatan.mp3")
        .sound("bomb.mp3")
        .then(flyIntoDistance(ball, aimed))
        .sound("bomb1.mp3")
        .emit(view, blastSmoke)
        .fadeOut(cloud, 1.0)
        .put(blastedCloud, 1.5, 0)
        .fadeOut(aimed, 0.7)
        .sound("gatan.mp3")
        .wait(0.5)
        .sound(mysterySound);
    // The sequence ends on the parent back's view, so the player is moved there to match it.
    moveSilentlyTo(back);
}

} // namespace obrin::rooms
