/*
 * Stages the ghosts by flags: each display checks its own flag and adds nothing while its
 * condition fails. The two coded displays hand a list of actions to a shared answer action, one on
 * the cue and one on the picture. Banishing works on the ghost already in the view.
 */
#include "Classes/Stages/Shared/GhostsAndCharm.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Scene/Node.h"

namespace obrin::rooms {
namespace {

constexpr double ghostBanishedFlag = 3;
constexpr double pictureHungFlag = 7;
constexpr double ghostsAwakeFlag = 14;

constexpr int ghostsAnswerBack = 1301;
constexpr int turnsAnswerBack = 1323;
constexpr int ghostsBack = 14;

} // namespace

void hauntDoor(Cue& cue)
{
    if (temporaryFlag(cue.name("switch_sup_%d_0")) == 0 || flag(ghostBanishedFlag))
        return;

    Prop ghost = cue.hidden("sup_%d_ghost.png");
    // With cascading off, the fade to 150 below applies to the ghost alone and is not passed on to
    // its children.
    if (ghost)
        static_cast<Node*>(ghost)->setCascadeOpacity(false);

    cue.wait(0.7)
        .sound("ghost.mp3", {.view = cue.view()})
        .fadeTo(ghost, 0.5, 150)
        .together({
            stock::jumpAction(0.02 * cue.height(), 1.5, ghost, 1.2, endless),
            repeat(endless, stock::createBounceAction(ghost, 1.5, 0.05, ghost.scale())),
        });
}

void turnPictureInOrder(Cue& cue)
{
    if (!flag(pictureHungFlag))
        return;

    Prop picture = cue.child("sup_%d_picture.png");
    const ActionList turns{
        rotateBy(picture, 0.5, -90, Ease::inOut(1.5)),
        rotateBy(picture, 0.5, 90, Ease::inOut(1.5)),
    };
    // This runs on the picture itself, so it goes on beside the endless flashes that the cue may
    // be playing.
    picture.run(stock::backActionForAnswer(turnsAnswerBack, "useInput", 0.7, 0.7, turns));
}

void flashGhostsInOrder(Cue& cue)
{
    if (flag(ghostsAwakeFlag)) {
        ActionList flashes;
        for (int i = 0; i < 3; ++i)
            flashes.push_back(flash(cue.hidden("sup_%d_ghost_%d.png", i), 0.5, 0.5, 0.5));
        cue.wait(0.7).then(stock::backActionForAnswer(ghostsAnswerBack, "useInput", 1.0, 0.5, flashes, endless));
    }
    // This stands outside the test above because the picture has a flag of its own and can turn
    // while the ghosts still sleep.
    if (cue.back() == ghostsBack)
        turnPictureInOrder(cue);
}

void banishGhost(Cue& cue)
{
    Prop ghost = cue.child("sup_%d_ghost.png");
    // The charm is a child of the ghost and is placed within it. It gets its own fade-out below,
    // as the ghost may not pass its opacity on.
    Prop charm = ghost.hidden("sup_%d_huda.png").placeY(0.65);
    cue.together({scaleBy(charm, 1.0, 0.8), fadeIn(charm, 0.5)})
        .sound("pop_4.mp3")
        .wait(0.7)
        .sound("shuuun.mp3", {.volume = 2.0})
        .together({fadeOut(ghost, 1.0), fadeOut(charm, 1.0)});
}

} // namespace obrin::rooms
