/*
 * Animates fish, bubble rings and balloon fish. The fish swim in a plain loop, while the other two
 * wait for a flag and then hand a list of single beats to a player that orders them by an answer.
 * A beat's place in the list is its value in the code, so the lists must stay in picture order.
 */
#include "Classes/Stages/Shared/SeaCreatures.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Actions/Actions.h"

namespace obrin::rooms {

namespace {

constexpr double ringsFlag = 22;
constexpr double balloonFishFlag = 25;

constexpr int ringsAnswerBack = 20200;
constexpr int balloonFishAnswerBack = 1020;
/// The balloon fish are heard only on this back.
constexpr int balloonFishBack = 1320;

} // namespace

void swimFishesAcross(Cue& cue)
{
    const double width = cue.width();
    const double height = cue.height();

    ActionList fishes;
    for (int i = 0; i < 6; ++i) {
        Prop fish = cue.shown("sup_%d_fishes_%d.png", i).placeX(1.5);
        // Even fish hop upwards and odd ones downwards, so that the shoal does not move as one.
        const double hop = 0.005 * height * (i % 2 == 0 ? 1 : -1);
        const Action across = Ease::inOut(1.5)(act::jumpBy(6.0, {-width, 0}, hop, 3));
        // In a view 400 wide, a fish goes from 600 to 200, hops there, goes on to -200 and is put
        // back at 600. That is three parts of 6 seconds, and the loop adds 2 more.
        fishes.push_back(on(fish, act::sequence({
                                      across,
                                      act::jumpBy(6.0, {0, 0}, hop, 3),
                                      across,
                                      act::place({1.5 * width, height / 2}),
                                  })));
    }
    cue.together(fishes).wait(2.0).loop();
}

void blowBubbleRings(Cue& cue)
{
    if (!flag(ringsFlag))
        return;

    Prop clip = cue.clip("sup_%d_clip.png");
    ActionList rings;
    for (int i = 0; i < 3; ++i) {
        Prop ring = clip.shown("sup_%d_bubblering_%d.png", i);
        // The full scale and the start are read before the ring is squeezed and moved, as both are
        // needed to grow it and to put it back.
        const double scale = ring.scale();
        ring.placeX(0.39);
        const Vec2 start = ring.position();
        ring.setScale(0.01 * scale, 0.1 * scale);

        const Action grow = together({
            scaleTo(ring, 2.5, scale),
            moveBy(ring, 2.5, cue.at(0.5, 0)),
            sound("bubble.mp3", {.view = cue.view()}),
            wait(1.25).fadeOut(ring, 1.25),
        });
        // A code may call for the same ring again, so size, place and opacity all go back at once.
        // Without this, the next round would begin large, far off and faded out.
        const Action reset =
            act::group({act::scaleTo(0, 0.01 * scale, 0.1 * scale), act::place(start), act::fadeTo(0, 255)});
        rings.push_back(step(Ease::out(2.5)(grow)).on(ring, reset));
    }
    cue.then(stock::backActionForAnswer(ringsAnswerBack, "switchSprites", 1.5, 0.5, rings));
}

void puffBalloonFish(Cue& cue)
{
    if (!flag(balloonFishFlag))
        return;

    // Chosen once for the view, since the back does not change between the fish.
    const char* puff = cue.back() == balloonFishBack ? "balloon.mp3" : "";
    ActionList fishes;
    for (int i = 0; i < 4; ++i) {
        Prop fish = cue.hidden("sup_%d_fish_%d.png", i);
        // Sound and flash form one beat, so they stay together wherever the code puts them.
        fishes.push_back(together({flash(fish, 0.3, 0.7, 0.3), sound(puff, {.view = cue.view()})}));
    }
    cue.then(stock::backActionForAnswer(balloonFishAnswerBack, "useInput", 1.0, 0.5, fishes));
}

} // namespace obrin::rooms
