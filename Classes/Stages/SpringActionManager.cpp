// The spring room: rain by a waterfall, a handle that lets the water run, a brush and a towel drawn across
// pictures, a coin thrown, a bell, a keyboard button, and a balloon on a propeller.

#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Rain.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ScrollAndBooks.h"

namespace obrin::rooms {
namespace {

// Touches and used items are played out as chains of puts, fades and sounds on the Cue. A handler
// first fetches its pictures, mostly hidden, and hangs on them whatever must appear along with
// them, then queues the steps that bring them in. Two handlers look beyond the pictures: one shows
// a label held by SupplementsManager, the other reads temporary flags to decide what a screen
// displays. The key tables at the end lead to the handlers.
constexpr int tapBack = 12;
constexpr int keyboardBack = 132;
constexpr int shownLabel = 2;
// The input, the cherry and the dog are all anchored here, low in the middle of the view.
constexpr Vec2 foot{0.5, 0.2};

// The input is fitted, and the third counter appears.
void fitInput(Cue& cue)
{
    Prop input = cue.anchored("sup_%d_input.png", foot);
    const auto& labels = SupplementsManager::getInstance()->getlabelSupplements(false);
    // Index 2 needs at least three labels. With two, the test 2 < 2 fails and a null pointer is
    // passed on instead of reading past the end.
    Prop label = cue.prop(shownLabel < std::ssize(labels) ? labels[shownLabel].get() : nullptr);

    cue.put(input, 0.5, 0.7, "koto.mp3").sound(mysterySound).put(label);
}

const Particles tapWater{
    .base = ParticleBase::Water,
    .duration = 2.0,
    .position = {0.14_w, 0.4_h},
    .angle = {-90, 3},
    .speed = 0.45_h,
    .startSize = 0.05_w,
    .endSize = 0.05_w,
};

// The handle is worked twice, and the water runs.
void openTap(Cue& cue)
{
    Prop up = cue.hidden("sup_%d_handle_0.png");
    Prop down = cue.hidden("sup_%d_handle_1.png");
    // Each round ends with the handle up again, so the second starts from the same picture as the
    // first.
    cue.put(up, 0.5, 0.7, "koto.mp3")
        .repeat(2, sound("twist.mp3").change(0.7, 0.3, up, down).wait(0.3).change(0.4, 0.2, down, up).wait(0.3));

    Prop water = cue.hidden("sup_%d_water.png");
    // The still picture of the water starts to appear at 1.5 seconds, before the stream's 2.0
    // seconds are up, so the flow does not seem to break off.
    cue.together({sound("jaa.mp3").emit(cue, tapWater), wait(1.5).put(water)}).wait(0.5);

    Prop tap = cue.overlay(tapBack);
    tap.shown("sup_%d_handle.png", tapBack);
    tap.shown("sup_%d_water.png", tapBack);
    cue.put(tap, 0.7, 0.7);
}

// The brush paints four pictures onto the canvas, one after the other.
void paintPictures(Cue& cue)
{
    Prop brush = cue.hidden("sup_%d_brush.png").z(1);
    const SwipeWork strokes{
        .path = {{0.44, 0.64}, {0.3, 0.64}, {0.66, 0.57}, {0.3, 0.47}, {0.66, 0.38}, {0.3, 0.29}, {0.5, 0.2}},
        .sounds = {"brush.mp3", "brush_1.mp3"},
        .every = 1,
        .step = 0.3,
    };
    // The pictures form a chain of their own that runs beside the strokes, 1.3 seconds behind
    // their start. Queued after the strokes, they would appear only when the brush had finished.
    Steps appear = wait(1.3);
    for (int i = 0; i < 4; ++i)
        appear.put(cue.hidden("sup_%d_%d.png", i), 0.3, 0.3);

    cue.together({stock::swipeAction(brush, cue, strokes), appear}).fadeOut(brush, 0.5);
}

// The coin flies into the fountain, and a box opens on the first hint.
void throwCoin(Cue& cue)
{
    Prop coin = cue.hidden("sup_%d_coin.png");
    Prop box = cue.hidden("sup_%d_0_1.png");
    // The hint hangs on the box and so comes up with it. The bell uses the same box picture and
    // differs in the hint.
    box.shown("sup_%d_hint1.png");

    // The coin first dips by 0.02 of the height, as a hand draws back. Then the shrinking, the
    // jump and the fade all last 0.7 seconds, so it vanishes just as it lands.
    cue.put(coin)
        .moveBy(coin, 0.5, cue.at(0, -0.02), Ease::inOut(1.3))
        .sound("throw.mp3")
        .together({
            scaleBy(coin, 0.7, 0.7),
            on(coin, act::jumpBy(0.7, cue.at(0, 0.1), 0.2 * cue.height(), 1)),
            fadeOut(coin, 0.7),
        })
        .sound("coin_fall.mp3")
        .wait(1.0)
        .put(box, 0.5, 0.5, "box.mp3");
}

// The bell rings, and a box opens on the second hint.
void ringBell(Cue& cue)
{
    Prop bell = cue.hidden("sup_%d_bell.png");
    Prop box = cue.hidden("sup_%d_0_1.png");
    box.shown("sup_%d_hint2.png");
    cue.put(bell, 0.7, 1.0, "bell_1.mp3").put(box, 0.7, 0.5, "box.mp3");
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    // The towel is listed as hidden by the swipe itself, so no fade follows here as it does for
    // the brush.
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.5}, {0, -0.03}, {0.2, 0}, 10),
        .shown = {clean},
        .hidden = {towel},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(towel, cue, wipe));
}

Handler standUp(const char* picture, std::string sound)
{
    // The handler is called long after this returns, so it keeps its own copy of the sound. Of the
    // picture it copies only the pointer, so pass a string literal or other text that lasts as
    // long.
    return [=, sound = std::move(sound)](Cue& cue) { cue.put(cue.anchored(picture, foot), 0.5, 0.7, sound); };
}

bool switchIsOn(std::string_view key)
{
    return temporaryFlag(key) != 0;
}

// The button lights the screen, which shows the marks of the switches that are on.
void pressKeyboardButton(Cue& cue)
{
    Prop button = cue.hidden("sup_%d_push.png");
    Prop screen = cue.overlay(keyboardBack);
    // The marks hang on the hint, so the last put brings them in together. With switch 1 on and
    // switch 2 off, the screen shows the 0 and 1 pictures for back 132.
    Prop hint = screen.reused("sup_%d_0_hint.png", keyboardBack);
    if (switchIsOn("switch_sup_132_1"))
        hint.reusedPicture({"sup_%d_1_hint.png", keyboardBack}, Start::Shown);
    if (switchIsOn("switch_sup_132_2"))
        hint.reusedPicture({"sup_%d_2_hint.png", keyboardBack}, Start::Shown);

    cue.sound("keyboard.mp3").flash(button, 0.5, 0.7, 0.5).put(screen, 0.7, 0.7).sound(mysterySound).put(hint);
}

const KeyTable backKeys{
    exact("waterfall", hearRainByWaterfall),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("input", fitInput),
    use("handle", openTap),
    use("brush", paintPictures),
    use("coin", throwCoin),
    use("bell", ringBell),
    use("towel", wipeWithTowel),
    use("cherry", standUp("sup_%d_2.png", "koto.mp3")),
    use("dog", standUp("sup_%d_1_1.png", "goto.mp3")),
    use("wrench", unboltBoard),
    use("boxhandle", windBox),
    exact("button", pressKeyboardButton),
    exact("cloud", speechBubble({0.62, 0.63})),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack({
                        .fade = 0.7,
                        .beforeDoor = 0.7,
                        .afterDoor = 0.7,
                        .sound = "door.mp3",
                        .readsAllDigits = true,
                    })),
};

const KeyTable itemKeys{
    exact("open", unrollScroll),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct SpringActionManager final : RoomScript {
    SpringActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::Bare;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        // This room has no hint table of its own and takes one built by a shared function.
        tables.hint = scrollBookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<SpringActionManager> registration{"spring"};

} // namespace
} // namespace obrin::rooms
