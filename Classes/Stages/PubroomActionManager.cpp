// The pub: five lights that blink in turn, a cocktail that is shaken and poured, darts, a shelf, a knife for the tapes,
// a screwdriver, a bag of feed and a lid over what the pub hides.

#include "Classes/Stages/Shared/LidsCoversAndLights.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SeedBag.h"

namespace obrin::rooms {
namespace {

// The glass and the handle each have a flag of their own. placeGlass and fitHandle test theirs
// after laying down the picture, and the one that finds it set starts the cocktail.
constexpr double handlePoursFlag = 21;
constexpr double glassPoursFlag = 22;
constexpr double lightsOnFlag = 27;

constexpr int cocktailItem = 5;
constexpr int barBack = 140;
// Passed in where pictures of the shaker are shown from another back; the numbers below serve
// their own views in the same way.
constexpr int shakerBack = 1400;
constexpr int tapesBack = 20;
constexpr int shelfBack = 113;
constexpr int coverBack = 133;
constexpr int boxBack = 205;
constexpr int dartsBack = 210;
constexpr Vec2 middle{0.5, 0.5};

/// The lights in the order they blink; light i shows state i.
constexpr const char* lightStates[]{"0", "1_0", "3_0", "2", "1_1"};

// The lights blink one after another, without end. In a hint each carries its number.
Steps lightsAction(const Prop& view, bool withNumbers)
{
    // Only builds the steps and hands them back; nothing blinks until the caller queues them. They
    // loop without end, so nothing queued after them would get its turn.
    Steps blinks = wait(0.7);
    // The index gives the place in the order and the table gives the picture: at i = 2 the light
    // is state 3_0 and its hint number is 2. std::ssize is signed, which keeps the comparison with
    // an int clean.
    for (int i = 0; i < std::ssize(lightStates); ++i) {
        Prop light = view.hidden("sup_%d_light_%s.png", lightStates[i]);
        // The number is a child of its light and appears and fades with it, so it needs no steps
        // of its own.
        if (withNumbers)
            light.shown("sup_%d_hint_%d.png", i);
        blinks.flash(light, 0.5, 0.5, 0.5);
    }
    return blinks.wait(0.7).loop();
}

// A short burst, not a steady stream: it lasts one second and falls straight down, with an angle
// of 270. Only the alpha changes from start to end, so the drops keep their colour as they fade.
const Particles cocktail{
    .base = ParticleBase::Water,
    .duration = 1.0,
    .position = {0.48_w, 0.45_h},
    .positionVariance = {0.005_w, 0},
    .angle = {270, 2},
    .speed = {0.03_h},
    .startSize = {0.05_w},
    .endSize = {0.05_w},
    .startColor = {0.3, 0.1, 0.1, 1},
    .endColor = {0.3, 0.1, 0.1, 0},
};

// The shaker is shaken and the cocktail poured at the bar. The player is given the glass there, at back 140.
Steps cocktailAction(const Prop& view, int back)
{
    // These two calls take effect as soon as this function is called, not when the steps are
    // played. Call it only when the cocktail is really to be poured, as both callers do by testing
    // a flag first.
    queueItem(cocktailItem);
    queueWarp(barBack);

    Steps pouring;
    // From the bar, the shaker's view has to be brought in before the shaking; from any other back
    // the steps begin with the shaking itself.
    if (back == barBack)
        pouring.put(view.hidden("back_%d_1.png", shakerBack), 0.7, 0.7);

    Prop shaking = view.hidden("anim_%d.png", shakerBack);
    pouring.repeat(2, sound("twist.mp3").flash(shaking, 0.5, 0.3, 0.5).wait(0.5)).wait(0.5);

    // The bar is furnished by hand with the handle and the empty glass, whatever was placed last.
    // The full glass waits hidden above the empty one.
    Prop bar = view.hidden("back_%d.png", barBack);
    bar.shown("sup_%d_handle.png", barBack);
    Prop glass = bar.shown("sup_%d_glass.png", barBack);
    Prop fullGlass = bar.hidden("sup_%d_glass_1.png", barBack);
    Prop stream = bar.clip({"sup_%d_clip.png", barBack});

    // The one-second wait matches the length of the pour. The empty glass fades before the full
    // one; the other way round, it would show again just as the drink is taken.
    return pouring.put(bar, 0.7, 0.7)
        .sound("jobojobo.mp3")
        .emit(stream, cocktail, bar)
        .wait(1.0)
        .put(fullGlass, 1.0, 0)
        .fadeOut(glass, 0.7)
        .fadeOut(fullGlass, 0.7);
}

void fitBattery(Cue& cue)
{
    Prop lit = cue.hidden("back_%d_1.png");
    // Raised by one so that it stays in front of the lit view, which is put in after it.
    Prop battery = cue.anchored("sup_%d_battery.png", middle).z(1);
    cue.put(battery, 0.7, 1.0, "koto.mp3").sound("pop.mp3").put(lit, 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The knife cuts down through the tapes, and back 20 is seen without them.
void cutTapes(Cue& cue)
{
    Prop cutting = cue.hidden("anim_%d_0.png");
    // The knife hangs inside a clip picture, so it is seen only within that shape as it slides
    // down.
    Prop knife = cue.clip("sup_%d_clip.png").anchored("sup_%d_knife.png", middle);
    Prop tapes = cue.hidden("back_%d.png", tapesBack);
    Prop cut = tapes.hidden("back_%d_1.png", tapesBack);
    // Dressing the view adds the pictures that belong to back 20, the tapes among them, so it has
    // to come before the lookup. The tapes are taken out at once, not as a step, and so are gone
    // before the view appears.
    tapes.dress(tapesBack).child("sup_%d_tapes.png", tapesBack).removeNow();

    cue.put(knife, 0.7, 0.5)
        .sound("cutter.mp3")
        .moveBy(knife, 0.7, cue.at(0, -0.6), Ease::inOut(1.3))
        .put(cutting)
        .put(tapes, 1.0, 1.0)
        .sound("su.mp3")
        .put(cut, 0.7, 0.7)
        .sound(mysterySound);
}

void pourBottle(Cue& cue)
{
    Prop pouring = cue.hidden("anim_%d.png");
    Prop changed = cue.hidden("back_%d_1.png");
    cue.put(pouring, 0.5, 1.0, "goto.mp3").sound("su.mp3").put(changed, 0.5, 0.7).sound(mysterySound);
}

void fitButton(Cue& cue)
{
    Prop pressed = cue.hidden("back_%d_1.png");
    pressed.shown("sup_%d_1.png");
    cue.put(pressed, 0.5, 0.7, "kacha_4.mp3").sound(mysterySound);
}

void placeGlass(Cue& cue)
{
    // The glass is laid down whatever the flag says; the pouring, if it follows, is queued behind
    // it.
    cue.put(cue.hidden("sup_%d_glass.png"), 0.7, 0.7, "koto.mp3");
    if (flag(glassPoursFlag))
        cue.then(cocktailAction(cue, cue.back()));
}

void fitHandle(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 0.7, "kacha_4.mp3");
    if (flag(handlePoursFlag))
        cue.then(cocktailAction(cue, cue.back()));
}

// The second handle opens the box of back 205.
void fitBoxHandle(Cue& cue)
{
    // The first picture belongs to the back where the handle is fitted and leaves its number to
    // the cue. The other two name back 205, so the view moves from the handle to the box it opens.
    Prop turned = cue.anchored("anim_%d.png", middle);
    Prop box = cue.anchored({"anim_%d.png", boxBack}, middle);
    Prop opened = cue.anchored({"back_%d_1.png", boxBack}, middle);
    cue.put(turned, 0.7, 0.7, "kacha_4.mp3")
        .put(box, 0.7, 0.7, ".mp3")
        .sound("box_1.mp3")
        .put(opened, 0.7, 0.7)
        .sound(mysterySound);
}

void unscrewPanel(Cue& cue)
{
    Prop driver = cue.clip("sup_%d_clip.png").anchored("sup_%d_driver.png", middle);
    Prop opened = cue.hidden("back_%d_1.png");
    // The panel's opened view is queued after the driver's turning and a pause, so the rattle ends
    // before the box is heard.
    cue.put(driver, 0.7, 0.7, ".mp3")
        .sound("gatagata.mp3", {.volume = 0.5})
        .then(stock::swingAction(cue.at(0, 0.01), 0.1, driver, 1.2, Swing::OneSided, 3))
        .wait(0.7)
        .sound("box_1.mp3")
        .put(opened, 0.7, 0.7)
        .sound(mysterySound);
}

void throwDarts(Cue& cue)
{
    Prop board = cue.hidden("back_%d.png", dartsBack);
    Prop hit = cue.hidden("back_%d_1.png", dartsBack);
    cue.put(board, 1.0, 1.0).sound("pop.mp3").put(hit, 0.7, 0.7).sound(mysterySound);
}

void openShelf(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png", shelfBack);
    // The key is a child of the opened shelf and comes into view together with it.
    opened.shown("sup_%d_key.png", shelfBack);
    cue.wait(0.3).sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

const KeyTable backKeys{
    exact("lights",
          [](Cue& cue) {
              // Until the flag is set nothing is queued, and the lights stay dark. The hint
              // further down does not ask for this flag.
              if (flag(lightsOnFlag))
                  cue.then(lightsAction(cue, false));
          }),
};

// "handle" and "handle_1" are separate items with separate handlers: the first may start the
// cocktail, the second opens the box.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("battery", fitBattery),
    use("knife", cutTapes),
    use("bottle", pourBottle),
    use("button", fitButton),
    use("glass", placeGlass),
    use("handle", fitHandle),
    use("handle_1", fitBoxHandle),
    use("driver", unscrewPanel),
    use("feed", strewSeeds),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("darts", throwDarts),
    exact("openShelf", openShelf),
    exact("openCover", liftCover),
    exact("lighton", lightUpView),
    exact("openLid", openLidOnFind),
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
    exact("hints", flashMarksInTurn({.count = 4, .hold = 0.7})),
    exact("cards", cycleStates(4)),
    exact("lights",
          [](Cue& cue) {
              // The blinking never ends by itself, so whatever is still running is stopped first;
              // otherwise an earlier round could go on beside the new one, out of step.
              cue.stopActions();
              cue.then(lightsAction(cue, true));
          }),
};

// One handler serves every answer key, so a new answer needs no entry here unless it is to be
// shown differently.
const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

// Assigns no table for the backs of items, unlike the two rooms above that have a compass.
struct PubroomActionManager final : RoomScript {
    PubroomActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<PubroomActionManager> registration{"pubroom"};

} // namespace
} // namespace obrin::rooms
