/*
 * Runs the snoring birds, the dandelions and the signboard of a garden. Play flags decide whether
 * the first two do anything: the snoring stops once its flag is set, and the dandelions wait for
 * theirs. They then play out the answer of back 2220 as a hint, one clock at a time, with loose
 * seeds flying from the clock being blown.
 */
#include "Classes/Stages/Shared/FairyGarden.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Classes/Stages/Shared/Snoring.h"
#include "Engine/Base/Random.h"

namespace obrin::rooms {
namespace {

constexpr double birdsWokenFlag = 30;
constexpr double windCalledFlag = 33;
constexpr int dandelionAnswerBack = 2220;

// One set of measures per view of the same four clocks; the order of `clocks` must match the
// numbers in the picture names.
struct DandelionBed {
    Vec2 clocks[4];
    /// How far the seeds drift, in widths of the view.
    double drift;
    double seedScale;
};

constexpr DandelionBed farBed{{{0.3, 0.69}, {0.45, 0.69}, {0.62, 0.69}, {0.77, 0.69}}, 0.1, 0.7};
constexpr DandelionBed nearBed{{{0.06, 0.54}, {0.3, 0.54}, {0.5, 0.54}, {0.72, 0.54}}, 0.15, 1.0};

void puffSeeds(const Prop& view, const DandelionBed& bed, Vec2 clock)
{
    for (int i = 0; i < 3; ++i) {
        Prop seed = view.shown("sup_3_fluff.png").scaled(bed.seedScale).placeAt(clock);
        // Seeds drift left and up, both measured in widths. On the far bed a draw of 3 gives 3 / 5
        // * 0.1, or 6% of the width; on the near bed it gives 9%.
        const Vec2 drift = Vec2{-randomInt(1, 3) / 5.0, randomInt(1, 3) / 5.0} * bed.drift * view.width();
        const int tilt = randomInt(0, 10);

        // Each seed is discarded after its 0.7 s, or spent seeds would pile up on the view with
        // every puff.
        seed.run(together({rotateBy(seed, 0.7, randomSign() * tilt), fadeOut(seed, 0.7), moveBy(seed, 0.7, drift)})
                     .discard(seed));
    }
}

} // namespace

void snoreInNest(Cue& cue)
{
    if (flag(birdsWokenFlag))
        return;

    const SnoreLetters letters = snore(cue, "sup_30_z.png", 10, {{{0.6, 0.55}, {0.75, 0.625}, {0.9, 0.7}}});
    // The letters get the names z0, z1 and so on, so that they can be found again by name.
    for (int i = 0; i < snoreCount; ++i)
        letters[i].named({"z%d", i});
}

void blowDandelions(Cue& cue)
{
    if (!flag(windCalledFlag))
        return;

    const DandelionBed& bed = cue.back() == 3 ? farBed : nearBed;
    ActionList blows;
    for (int i = 0; i < 4; ++i) {
        Prop clock = cue.child("sup_%d_fluff_%d_0.png", i);
        Prop blown = cue.hidden("sup_%d_fluff_%d_1.png", i);
        // The lambda runs long after this function has returned, so it holds the node, the bed and
        // the index by value.
        Steps puff = wait(0.2).call([view = cue.node(), bed, i] { puffSeeds(view, bed, bed.clocks[i]); });
        // The seeds leave 0.2 s into the 0.3 s change, and the clock then turns whole again, ready
        // in case the answer repeats a digit.
        blows.push_back(together({change(0.3, 0.1, clock, blown), puff}).change(0.3, 0.1, blown, clock));
    }
    cue.then(stock::backActionForAnswer(dandelionAnswerBack, 1.0, 0.5, blows));
}

void joinSignboard(Cue& cue)
{
    // Back 1011 gives up half 0; elsewhere it is half 1 of back 1321.
    Prop half = cue.descendant(cue.back() == 1011 ? "sup_1011_signboard_0.png" : "sup_1321_signboard_1.png");
    Prop layer = cue.itemLayer("anime_signboard.png");
    Prop whole = layer.firstChild().hidden("signboard.png");

    // The half fades from the view before the item layer shows, and the whole board then comes in
    // over the picture on that layer.
    cue.fadeOut(half, 0.5).wait(0.7).showItem(layer).wait(0.7).put(whole, 0.5, 1.0, "firewood.mp3");
}

} // namespace obrin::rooms
