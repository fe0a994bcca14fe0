/*
 * Handlers and one action that act out a stored answer, over and over. The first two functions
 * pass an answer's timing to stock::backActionForAnswer, one with no pictures and one with a flash
 * for each lamp. The two shelf handlers instead read answerDigits for the cue's id, build one
 * round on the cue step by step, and end it with loop().
 */
#include "Classes/Stages/Shared/Answers.h"

#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

Handler demonstrateWithoutPictures(double interval, double wait, long long rounds)
{
    return [=](Cue& cue) { cue.then(stock::backActionForAnswer(cue.id(), "useInput", interval, wait, {}, rounds)); };
}

Action demonstrateWithLamps(const Prop& view, const LampRow& lamps)
{
    // The flash at index i stands for digit i, so the order of this list matters.
    ActionList flashes;
    for (int i = 0; i < lamps.count; ++i)
        flashes.push_back(flash(view.hidden(lamps.pattern, i), lamps.in, lamps.hold, lamps.out));
    return stock::backActionForAnswer(lamps.answerBack, lamps.interval, lamps.wait, flashes);
}

Handler openShelfBoxesInOrder()
{
    return [](Cue& cue) {
        // The fades are collected while the boxes open one by one, then run together once the last
        // is open.
        ActionList closings;
        cue.wait(1.0);
        for (int digit : answerDigits(cue.id())) {
            Prop box = cue.reused("sup_%d_%d_1.png", digit);
            cue.sound("box_1.mp3", {.view = cue.view()}).put(box, 0.1, 0.7);
            closings.push_back(fadeOut(box, 0.5));
        }
        cue.wait(1.0).together(closings).wait(1.0).loop();
    };
}

Handler pressShelfInOrder()
{
    return [](Cue& cue) {
        cue.wait(1.0);
        for (int digit : answerDigits(cue.id())) {
            Prop pressed = cue.reused("sup_%d_m_%d.png", digit);
            // Digit 0 presses at 0.3 of the width, any other digit at 0.7.
            const Vec2 side{digit == 0 ? 0.3 : 0.7, 0.42};
            Prop finger = cue.prop(SupplementsManager::getInstance()->addFinger(cue, side, false)).setOpacity(0);

            cue.sound("gata.mp3", {.view = cue.view()})
                .together({put(pressed, 0.1, 0.1), put(finger, 0.1, 0.1)})
                .together({fadeOut(pressed, 0.1), fadeOut(finger, 0.1)})
                .wait(0.5);
        }
        cue.wait(1.0).loop();
    };
}

} // namespace obrin::rooms
