/*
 * Builds one action for each group of ninjas and has the code choose among them. In a group the
 * sound, the ninjas and their smoke start together.
 */
#include "Classes/Stages/Shared/NinjasInSmoke.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

#include <vector>

namespace obrin::rooms {
namespace {

constexpr double catSatisfiedFlag = 34;
constexpr const char* code = "201102";

// The puff is centred on the given fraction of the width, and its dark grey turns transparent as
// it spreads.
Particles smokePuff(double x)
{
    return {
        .file = "smoke.plist",
        .count = 200,
        .duration = 0.5,
        .position = {x * 1.0_w, 0.45_h},
        .positionVariance = {0.12_w, 0.05_h},
        .angle = {90, 10},
        .speed = {0.15_h, 0.015_h},
        .gravity = {0, 0.02_h},
        .life = {1.5, 0.25},
        .startSize = {0.05_w},
        .endSize = {0.2_w},
        .startColor = {0.1, 0.1, 0.1, 1},
        .endColor = {0.1, 0.1, 0.1, 0},
    };
}

} // namespace

void showNinjaCode(Cue& cue)
{
    // Until the flag is set the cue stays empty.
    if (!flag(catSatisfiedFlag))
        return;

    // Where the ninjas of each digit stand, across the view.
    const std::vector<std::vector<double>> rows{{0.5}, {0.4, 0.6}, {0.3, 0.5, 0.7}};
    ActionList groups;
    // A digit is an index into the rows: the code's opening 2 brings three ninjas, the 0 after it
    // a single one in the middle.
    for (const std::vector<double>& row : rows) {
        ActionList group{sound("dron.mp3")};
        for (double x : row) {
            Prop ninja = cue.hidden("sup_%d_ninja.png").placeX(x);
            group.push_back(flash(ninja, 0.5, 1.0, 0.5));
            group.push_back(emit(cue, smokePuff(x)));
        }
        groups.push_back(together(group));
    }
    cue.then(stock::backActionForAnswer(code, 1.5, 1.0, groups));
}

} // namespace obrin::rooms
