/*
 * Lays out the repeating motion of the fish and the lights, and the placing of a gear. Fish and
 * lights are fetched as reused props, while the gear is a new picture that fades in once.
 */
#include "Classes/Stages/Shared/FishAndStarfish.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Base/Random.h"

namespace obrin::rooms {
namespace {

constexpr double starfishLitFlag = 17;
constexpr int distantFishBack = 11;
constexpr int fishCount = 8;

} // namespace

void bobFish(Cue& cue)
{
    const Vec2 bob = cue.at(0, cue.back() == distantFishBack ? 0.001 : 0.002);
    ActionList bobs;
    for (int i = 0; i < fishCount; ++i) {
        Prop fish = cue.reusedPicture({"sup_%d_fish_%d.png", i}, Start::Shown);
        // The small random share keeps the fish out of step: a draw of 3 gives 3 * 0.1 / 10 + 0.3
        // = 0.33 s.
        const double seconds = randomInt(0, 5) * 0.1 / 10 + 0.3;
        bobs.push_back(stock::swingAction(bob, seconds, fish, 1.5, Swing::TwoSided, endless, 0));
    }
    cue.together(bobs);
}

void blinkStarfish(Cue& cue)
{
    if (!flag(starfishLitFlag))
        return;

    // The order of this list is the order of the blinking. Each pair fills the last two
    // placeholders, so {2, 0} names the light ending in "2_0".
    constexpr Vec2 cells[] = {{0, 1}, {0, 0}, {1, 1}, {2, 0}, {1, 0}};
    cue.wait(0.5);
    for (Vec2 cell : cells) {
        Prop light = cue.reused("sup_%d_light_%d_%d.png", static_cast<int>(cell.x), static_cast<int>(cell.y));
        cue.flash(light, 0.5, 0.7, 0.5);
    }
    cue.wait(1.0).loop();
}

void fitGear(Cue& cue)
{
    const int gear = cue.number();
    Prop fitted = cue.hidden("sup_%d_gear_%d.png", gear);
    fitted.shown("sup_%d_%d_1.png", gear);
    cue.put(fitted, 0.5, 0.5, "koto.mp3");
}

} // namespace obrin::rooms
