/*
 * Plays two displays that depend on flags and add nothing until those are set. The picture rattles
 * by steps on the cue, while the ghost runs its own action and so does not wait for them. The
 * clock builds one full round of turns and fades on the cue and then loops it.
 */
#include "Classes/Stages/Shared/GhostAndClock.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Classes/Stages/Shared/SteakAndCoffin.h"

namespace obrin::rooms {
namespace {

constexpr double letterRHungFlag = 16;
constexpr double letterPHungFlag = 17;
constexpr double clockRunningFlag = 20;
constexpr int hauntedPictureBack = 100;
constexpr int ghostAnswerBack = 123;
constexpr int ghostOpacity = 102;
constexpr Vec2 middle{0.5, 0.5};

// The ghost crosses the picture from edge to edge, in the directions of a code.
void glideGhostAcross(Cue& cue, const Prop& picture)
{
    struct Crossing {
        Vec2 from;
        Vec2 flip;
    };
    // Each crossing starts at the middle of an edge, and its flip mirrors the ghost to suit the
    // direction.
    constexpr Crossing crossings[]{{{0.5, 0}, {1, 1}}, {{1, 0.5}, {1, 1}}, {{0, 0.5}, {-1, 1}}, {{0.5, 1}, {1, -1}}};

    Prop canvas = picture.clip("sup_%d_clip.png");
    if (!canvas)
        return;

    Prop ghost = cue.hidden("sup_%d_ghost.png").moveInto(canvas);
    ActionList glides;
    for (const Crossing& crossing : crossings) {
        // The previous crossing leaves the ghost at the far edge and perhaps mirrored, so each one
        // sets place, scale and opacity afresh. The scale is read now, while the list is built,
        // and not when the step runs, so flips do not pile up.
        Steps enter = call([ghost, start = cue.at(crossing.from), scale = crossing.flip * ghost.scale()] {
            ghost.setPosition(start).setScale(scale.x, scale.y).setOpacity(ghostOpacity);
        });
        // Twice the way to the middle ends at the opposite edge: from {0.5, 0} it is {0, 1}, which
        // leads to {0.5, 1}.
        glides.push_back(enter.moveBy(ghost, 2.0, cue.at((middle - crossing.from) * 2), Ease::inOut(1.3)));
    }
    ghost.run(stock::backActionForAnswer(ghostAnswerBack, 2.0, 0.5, glides));
}

} // namespace

void hauntPicture(Cue& cue)
{
    if (!allFlags({letterRHungFlag, letterPHungFlag}))
        return;

    rattlePicture(cue);
    const bool showsGhosts = DataManager::isShowTypeHint(cue.view()) || DataManager::isShowTypePhoto(cue.view());
    if (cue.back() == hauntedPictureBack && showsGhosts)
        glideGhostAcross(cue, cue.child("sup_%d_picture.png"));
}

void runClock(Cue& cue)
{
    if (!flag(clockRunningFlag))
        return;

    // The first three entries fade in and the last three fade out, so each half must name all
    // three pictures once; otherwise one would be left over when the round starts again.
    constexpr int order[]{2, 0, 1, 0, 2, 1};
    constexpr double beat = 0.7;
    Prop hand = cue.child("sup_%d_clip.png").child("sup_%d_hand.png");

    for (int i = 0; i < std::ssize(order); ++i) {
        const bool forwards = i < 3;
        Prop picture = cue.reused("sup_%d_picture_%d.png", order[i]).z(1);
        Steps show = forwards ? fadeIn(picture, beat) : fadeOut(picture, beat);
        // One beat of waiting stands in for the first turn of the hand, so a picture takes 0.7 +
        // 0.7 = 1.4 s here as well.
        if (cue.back() == 1) {
            cue.wait(beat).then(show);
            continue;
        }
        Steps turn = rotateBy(hand, beat, forwards ? 360 : -360);
        // The hand makes one full turn alone and a second one while the picture fades.
        cue.then(turn).together({turn, show});
        if (i == 2)
            cue.wait(0.5);
    }
    cue.wait(2.0).loop();
}

} // namespace obrin::rooms
