/*
 * Draws a dial of up to eight pins from the flags, animates a pin being fitted, and blinks a code
 * on the truck's lights. The still dial and the fitting must agree on clip, name and angle, so
 * that a pin looks the same once the view is drawn anew.
 */
#include "Classes/Stages/Shared/PinsAndTruck.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double truckSolvedFlag = 11;
constexpr double leftPinFittedFlag = 19;
constexpr double rightPinFittedFlag = 20;
constexpr double bottomPinTakenFlag = 21;
constexpr int truckAnswerBack = 131;

// Degrees by pin number. `fitPin` repeats the -45 and 45 of pins 1 and 2, so change them together.
constexpr double pinAngles[pinCount]{0, -45, 45, -90, 90, -135, 135, -180};

// Pins 1 and 2 are absent until fitted, pin 7 is present until taken, and the others are always
// there.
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

Action snapIn(const Prop& part)
{
    return stock::putAction(part, "kacha_4.mp3", 0.5, 0.7, 0.3, ShowType::Live);
}

void fitPin(Cue& cue)
{
    const int index = cue.number();
    Prop pin = cue.clip("sup_%d_clip.png").anchored("sup_%d_pin.png", {0.5, 0.5});
    // The name matches the one `showPins` gives, so the pin can be found in the same way whichever
    // of the two made it.
    cue.then(snapIn(pin.named({"pin_%d", index}).setRotation(index == 1 ? -45 : 45)));
}

void blinkTruckLights(Cue& cue)
{
    if (flag(truckSolvedFlag))
        return;

    ActionList blinks;
    for (int light = 0; light < 2; ++light)
        blinks.push_back(flash(cue.reused("sup_%d_light_%d.png", light), 0.7, 1.0, 0.7));
    // The blinks are listed by light number, 0 and 1, and the answer of back 131 sets their order.
    cue.then(stock::backActionForAnswer(truckAnswerBack, 1.5, 0.5, blinks));
}

} // namespace obrin::rooms
