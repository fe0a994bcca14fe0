// The sun room: a dial of pins that are pushed in one by one, plants to water, and a rainbow painted in the dark.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/PinsAndTruck.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/WateredPlant.h"

#include <cmath>

namespace obrin::rooms {
namespace {

// Drives the sun room, where pins are pushed into a dial, arrows, knobs and buttons are fitted,
// and a rainbow is painted behind a dark curtain. Handlers build steps on a cue, and the pin
// movement is shared by taps, by the opening of the dial and by the demonstration of its answer.
// The passcode kept by the answer manager tells which pins are already in. Key tables pick the
// handler, and the script is registered as "sunroom".
constexpr int codeBack = 2;
constexpr int wallBack = 12;
constexpr int brushBack = 201;

// The direction a pin travels along its own axis; both ways cover the same distance, so one undoes
// the other.
enum class PinMove { In, Out };

// A pin clicks along its own direction.
Steps pinAction(const Prop& view, int index, ShowType type, PinMove move)
{
    Prop pin = view.child("sup_%d_clip.png").child("pin_%d", index);
    // Degrees become radians here. A pin at 0 gives the direction (0, 1) and one at 90 gives about
    // (1, 0), so the angle is counted clockwise from straight up, and moving in means going
    // against that direction.
    const double angle = pin.rotation() / 180 * 3.1415;
    // The distance is 4 percent of the view's height, so the click keeps its proportion at any
    // size.
    const double distance = (move == PinMove::In ? -0.04 : 0.04) * view.height();

    return sound("kacha.mp3", {.view = type}).moveBy(pin, 0.1, Vec2{std::sin(angle), std::cos(angle)} * distance);
}

// The second slider gets its missing button.
void fitSliderButton(Cue& cue)
{
    const auto& sliders = SupplementsManager::getInstance()->getSliderSprites();
    // The list starts at 0, so index 1 is the second slider. With fewer than two sliders a null
    // pointer is passed on. The pointer is only borrowed; the list keeps ownership.
    Prop slider = cue.prop(sliders.size() > 1 ? sliders[1].get() : nullptr);

    slider.setOpacity(0).setPicture("sup_%d_input.png");
    // The check keeps a picture of zero width out of the division. A view 300 wide and a picture
    // 600 wide give a scale of 0.5, which makes the picture span the view.
    if (slider.width() > 0)
        slider.setScale(cue.width() / slider.width());
    cue.then(snapIn(slider));
}

void fitKnob(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", {0.5, 0.5}), 0.7, 1.0, "koto.mp3");
}

void fitArrow(Cue& cue)
{
    // The word taken from the key completes the file name, so one handler serves every arrow.
    cue.then(snapIn(cue.anchored({"sup_%d_%s.png", cue.word()}, {0.5, 0.5})));
}

void cutWithNipper(Cue& cue)
{
    Prop freed = cue.hidden("back_%d_1.png");
    Prop open = cue.hidden("sup_201_nipper_0.png");
    Prop shut = cue.hidden("sup_201_nipper_1.png");
    // Only back 201 has a brush to uncover. The nipper's own pictures come from 201 on whichever
    // back it is used.
    if (cue.back() == brushBack)
        freed.shown("sup_%d_brush.png");

    cue.put(open, 0.5, 1.0)
        .sound("scissors.mp3")
        .change(0.7, 0.3, open, shut)
        .sound(mysterySound)
        .put(freed, 0.5, 0.3)
        .fadeOut(shut, 0.7);
}

// The room goes dark, a brush is heard, and the wall bears a rainbow.
void paintRainbow(Cue& cue)
{
    Prop palette = cue.hidden("sup_%d_palette.png");
    Prop wall = cue.hidden("back_%d.png", wallBack);
    Prop brush = wall.shown("sup_%d_palette_brush.png", wallBack);
    Prop hint = wall.hidden("sup_%d_palette_hint.png", wallBack);
    // The rainbow hangs on the hint, and the hint on the wall, so a single put of the hint reveals
    // both.
    hint.shown("sup_%d_rainbow.png", wallBack);
    Prop painter = cue.hidden("anim_%d.png", wallBack);
    Prop dark = cue.curtain();

    // While the curtain is up the painter and the brush are discarded and the hint is put with
    // zero times. These changes must stay between the curtain's put and its fade, or the player
    // would see them jump.
    cue.put(palette, 0.7, 0.7)
        .put(wall, 0.7, 1.0)
        .sound("pop.mp3")
        .put(painter, 0.7, 0.5)
        .put(dark, 0.7, 0.3)
        .then(stock::createSoundsSequenceAction({"brush.mp3", "brush_1.mp3"}, ShowType::Live, 0.5, 0.2, 4))
        .discard(painter)
        .discard(brush)
        .put(hint, 0, 0)
        .fadeOut(dark, 0.5)
        .sound(mysterySound);
}

// A pin goes in only once.
void pushPin(Cue& cue)
{
    // The pin's number is searched for as text in the passcode. If it is there the tap is rejected
    // and no movement is queued, since a second relative move would push the pin too far.
    if (AnswerManager::getInstance()->findStringInPascodes(std::to_string(cue.number())))
        cue.answer(false);
    else
        cue.then(pinAction(cue, cue.number(), ShowType::Live, PinMove::In));
}

void lightUpCode(Cue& cue)
{
    Prop room = cue.reused("back_%d.png", codeBack);
    Prop litRoom = cue.reused("back_%d_1.png", codeBack);
    litRoom.shown("sup_%d_code.png", codeBack);
    Prop litView = cue.hidden("back_%d_1.png");

    // The code lights up on back 2 first, and the sequence then ends on the lit picture of the
    // view that was tapped.
    cue.put(room, 1.0, 0.7).sound(mysterySound).put(litRoom, 1.0, 1.2).put(litView, 1.0, 0.7);
}

// The pins spring out one after another, and the dial opens on the nipper.
void openDial(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_nipper.png");
    // The opened dial gets its pins first, because the next line looks up pin_7 among them in
    // order to remove it.
    showPins(opened);
    opened.child("sup_%d_clip.png").child("pin_7").removeNow();

    // Each pin is chained with then, so they spring out singly, 0.1 seconds apiece, and the dial
    // opens after the last one.
    for (int pin = 0; pin < pinCount; ++pin)
        cue.then(pinAction(cue, pin, ShowType::Live, PinMove::Out));
    cue.wait(0.5).sound("box.mp3").put(opened, 0.5, 0.5);
}

void pushPinsInOrder(Cue& cue)
{
    ActionList pushes;
    // Filled from 0 upwards, so each pin's push sits in the list at the pin's own number. The
    // steps take the cue's view type instead of Live, because this is a demonstration.
    for (int pin = 0; pin < pinCount; ++pin)
        pushes.push_back(pinAction(cue, pin, cue.view(), PinMove::In));
    cue.then(stock::backActionForAnswer(cue.id(), 1.5, 0.8, pushes));
}

const KeyTable backKeys{
    exact("pins", showPins),
    exact("truck", blinkTruckLights),
};

// A pin brought as an item is fitted, while a tapped key that starts with "pin" pushes one in.
// "openPins" does not start that way and has its own entry.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("button", fitSliderButton),
    use("knob", fitKnob),
    usePrefix("arrow", fitArrow),
    usePrefix("pin", fitPin),
    use("nipper", cutWithNipper),
    use("watering", waterPlant),
    use("palette", paintRainbow),
    prefix("cloud", speechBubble({0.6, 0.63})),
    exact("disable", refuse()),
    prefix("pin", pushPin),
    exact("lightup", lightUpCode),
    exact("openPins", openDial),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
};

// "pins" moves real pins and needs its own handler; the entry for any key stands after it and
// takes the remaining answers.
const KeyTable answerKeys{
    exact("pins", pushPinsInOrder),
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

// Sets the touch log and the five tables, and leaves the repair option as the base class has it.
struct SunroomActionManager final : RoomScript {
    SunroomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<SunroomActionManager> registration{"sunroom"};

} // namespace
} // namespace obrin::rooms
