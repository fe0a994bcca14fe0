/*
 * Runs a looping chain of overlapping flashes along a path, and plays a button press that reveals
 * a counter label. The lights depend on a flag read when the handler runs; the button does not.
 */
#include "Classes/Stages/Shared/PathOfLights.h"

#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double lightsOnFlag = 17;
constexpr int lightSteps = 17;
constexpr int counterLabel = 2;

// The run goes 0 to 9, back to 2, on from 10 to 14, and ends at 0.
int lightAtStep(int step)
{
    if (step == 10)
        return 2;
    if (step == 16)
        return 0;
    return step > 10 ? step - 1 : step;
}

} // namespace

void runLightsAlongPath(Cue& cue)
{
    if (!flag(lightsOnFlag))
        return;

    ActionList flashes;
    for (int step = 0; step < lightSteps; ++step) {
        Prop light = cue.hidden("sup_%d_light_%d.png", lightAtStep(step));
        // Each flash takes 1.25 seconds but starts 0.35 after the last, so neighbours overlap. The
        // seventeenth starts at 5.6 seconds and ends at 6.85, and only then does the loop begin
        // again.
        flashes.push_back(wait(0.35 * step).flash(light, 0.5, 0.25, 0.5));
    }
    cue.together(flashes).loop();
}

void pressCounterButton(Cue& cue)
{
    const auto& labels = SupplementsManager::getInstance()->getlabelSupplements(false);
    // With fewer than three labels a null goes in, rather than a read past the end of the list.
    Prop label = cue.prop(counterLabel < std::ssize(labels) ? labels[counterLabel].get() : nullptr);

    cue.put(cue.hidden("sup_%d_button.png"), 0.5, 0.5, "koto.mp3").sound(mysterySound).put(label);
}

} // namespace obrin::rooms
