#include "Classes/Stages/Shared/PinsAndTruck.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double truckSolvedFlag = 11;
constexpr double leftPinFittedFlag = 19;
constexpr double rightPinFittedFlag = 20;
constexpr double bottomPinTakenFlag = 21;
constexpr int truckAnswerBack = 131;

constexpr double pinAngles[pinCount]{0, -45, 45, -90, 90, -135, 135, -180};

bool isOnDial(int pin)
{
    if (pin == 1)
        return flag(leftPinFittedFlag);
    if (pin == 2)
        return flag(rightPinFittedFlag);
    return pin != 7 || !flag(bottomPinTakenFlag);
}

} // namespace

void showPins(const Prop& view)
{
    Prop dial = view.clip("sup_%d_clip.png");
    for (int pin = 0; pin < pinCount; ++pin) {
        if (isOnDial(pin))
            dial.shown("sup_%d_pin.png").named({"pin_%d", pin}).setRotation(pinAngles[pin]);
    }
}

void blinkTruckLights(Cue& cue)
{
    if (flag(truckSolvedFlag))
        return;

    ActionList blinks;
    for (int light = 0; light < 2; ++light)
        blinks.push_back(flash(cue.reused("sup_%d_light_%d.png", light), 0.7, 1.0, 0.7));
    cue.then(stock::backActionForAnswer(truckAnswerBack, 1.5, 0.5, blinks));
}

} // namespace obrin::rooms
