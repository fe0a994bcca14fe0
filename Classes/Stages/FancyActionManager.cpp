// The fancy room: roses and windows that blink codes, a glass shoe, a sparkling stick, a mouse, a bear who runs for
// honey, moon buttons and a coffin with an apple.

#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SteakAndCoffin.h"
#include "Classes/Stages/Shared/WindowsAndMoons.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double rosesFlag = 29;
constexpr int rosesAnswerBack = 1302;
// setShoe needs this number spelled out because it builds the view of another back than the one
// being touched.
constexpr int glassBack = 23;
// A zero-based place in the list of labels, so the list needs at least four entries for the button
// to have a counter.
constexpr int buttonLabel = 3;
constexpr Vec2 middle{0.5, 0.5};

// Once they bloom, the roses blink a code.
void blinkRoses(Cue& cue)
{
    // With no steps added, the back simply stays still until the flag is set.
    if (!flag(rosesFlag))
        return;
    cue.then(demonstrateWithLamps(cue, {.answerBack = rosesAnswerBack,
                                        .pattern = "sup_%d_rose_%d_1.png",
                                        .count = 5,
                                        .in = 0.5,
                                        .hold = 0.7,
                                        .out = 0.5,
                                        .interval = 1.5,
                                        .wait = 0.7}));
}

// The button goes in, and its counter appears.
void fitButton(Cue& cue)
{
    // Bound by reference, so the list is not copied. The prop below is made from a plain pointer,
    // and the list keeps ownership of the label.
    const auto& labels = SupplementsManager::getInstance()->getlabelSupplements(false);
    // A list of three or fewer labels gives a null pointer instead of a read past its end.
    // std::ssize is signed, so the comparison with an int mixes no signed and unsigned values.
    Prop label = cue.prop(buttonLabel < std::ssize(labels) ? labels[buttonLabel].get() : nullptr);

    cue.put(cue.anchored("back_%d_1.png", middle), 0.5, 0.7, "koto.mp3").sound(mysterySound).put(label);
}

void setRose(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.5, 1.0, "koto.mp3").sound(mysterySound);
}

// The shoe is set down, and the glass of back 23 opens.
void setShoe(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.5, 1.0, "koto.mp3");

    Prop view = cue.anchored({"back_%d.png", glassBack}, middle);
    // The opened picture is looked up within the view, not the cue, because it has to appear on
    // top of the view once that is up.
    Prop opened = view.anchored({"back_%d_1.png", glassBack}, middle);
    view.shown("sup_%d_glass.png", glassBack);
    view.dress(glassBack);

    cue.put(view, 1.0, 0.8).sound("gacha_1.mp3").put(opened, 0.7, 0.5).sound(mysterySound);
}

void sparkle(const Prop& view)
{
    const Particles galaxy{
        .file = "particle_galaxy.plist",
        .position = {0.5_w, 0.5_h},
        .startSize = {0.15_w},
        .endSize = {0.2 * 0.15_w},
    };
    // addParticles can return null, so the result is tested before use. The radius is set on the
    // finished system, to a quarter of the view's width, and only its main value changes while the
    // spread stays as it was.
    if (ParticleSystem* stars = addParticles(view, galaxy))
        stars->settings().startRadius.value = 0.25 * view.width();
}

// The stick is waved, and sparkles bring about the change.
void waveStick(Cue& cue)
{
    Prop changed = cue.hidden("back_%d_1.png");
    Prop stick = cue.anchored("sup_%d_stick.png", {0.67, 0.225});

    // The four strands start at the same moment: two swings that add up to one wave, the sparkles
    // at 0.6 seconds and the changed back at 2.4. The stick fades only when the longest strand is
    // over. The sparkles are made inside a call so that they appear at their time and not while
    // the steps are being built, and the node is captured by copy because the call outlives this
    // function.
    cue.put(stick, 0.7, 0.5)
        .together({
            stock::swingAction(30, 0.3, stick, 1.3, Swing::TwoSided),
            stock::swingAction(Vec2{0.1, 0.1} * cue.width(), 0.3, stick, 1.3, Swing::OneSided),
            wait(0.6).sound("shine_2.mp3").call([view = cue.node()] { sparkle(view); }),
            wait(2.4).put(changed, 1.0, 0.5, mysterySound),
        })
        .fadeOut(stick, 0.5);
}

// The mouse peeks out, and runs off.
void letMouseOut(Cue& cue)
{
    Prop changed = cue.anchored("back_%d_1.png", middle);
    Prop peeking = cue.anchored("anim_%d_0.png", middle);
    Prop running = cue.anchored("anim_%d_1.png", middle);

    // The changed back goes in no time once the peeking mouse is up. When the mouse then fades, it
    // uncovers the back as it was before, and the run starts from there after 0.8 seconds.
    cue.put(changed, 0.7, 1.0)
        .sound("pop.mp3")
        .put(peeking, 0.7, 0.5)
        .fadeOut(changed, 0)
        .fadeOut(peeking, 0.5)
        .wait(0.8)
        .sound("pop.mp3")
        .put(running, 0.7, 0.7);
}

// The match lights one candle on the left and one on the right, and the chocolate becomes a cake.
void lightCandles(Cue& cue)
{
    Prop chocolate = cue.child("sup_%d_choco.png");
    Prop cake = cue.hidden("sup_%d_cake.png");
    // The match starts at 0.12 of the width and later moves to 0.88, the mirrored place, at the
    // same height.
    Prop match = cue.anchored("sup_%d_match.png", middle).placeX(0.12);

    // The first lighting must not fade the match out, since the same picture goes on to the second
    // candle, where the default applies. The two flames use particle entries 0 and 1 of this back,
    // so the back needs both.
    cue.then(stock::matchAction(cue, match, backParticleData(cue.back(), 0), {.fadeOut = false}))
        .moveTo(match, 0.7, {0.88 * cue.width(), match.position().y})
        .then(stock::matchAction(cue, match, backParticleData(cue.back(), 1)))
        .sound(mysterySound)
        .change(1.0, 0.5, chocolate, cake)
        .wait(0.5);
}

// The bear smells the honey and runs off with it.
void temptBear(Cue& cue)
{
    Prop bear = cue.child("sup_%d_bear_0.png");
    Prop starting = cue.hidden("sup_%d_bear_anime_0.png");
    Prop running = cue.hidden("sup_%d_bear_anime_1.png");

    // Each picture is discarded only after the next one is up, so the bear never vanishes between
    // two poses.
    cue.put(starting, 0.7, 1.0, ".mp3")
        .discard(bear)
        .sound("run.mp3")
        .put(running, 0.7, 0.5, ".mp3")
        .discard(starting)
        .fadeOut(running, 1.0)
        .sound(mysterySound)
        .wait(0.5);
}

const KeyTable backKeys{
    exact("rose", blinkRoses),
    exact("window", blinkWindows),
};

// Keys are compared as text, so "shue" and "mouce" have to stay spelled exactly like the names
// that the touches send.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("button", fitButton),
    use("rose", setRose),
    use("shue", setShoe),
    use("stick", waveStick),
    use("mouce", letMouseOut),
    use("match", lightCandles),
    use("honey", temptBear),
    prefix("cloud", speechBubble({0.66, 0.6})),
    exact("disable", refuse()),
    prefix("moon", pressMoon),
    exact("openShelf", openScissorsShelf),
    exact("openCoffin", openCoffin()),
    exact("apple", noteApple),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBoxBriskly(0.5, 0.5)),
};

// The "letter" hint flashes five marks in turn from its own numbered pictures, after a wait of one
// second.
const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("letter", flashMarksInTurn({.pattern = "letter_hint_%d.png", .count = 5, .before = 1.0})),
    exact("lamp", flashLampCode),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

// Setting up the room is only a matter of filling these tables. A new function does nothing until
// a key in one of them leads to it.
struct FancyActionManager final : RoomScript {
    FancyActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<FancyActionManager> registration{"fancy"};

} // namespace
} // namespace obrin::rooms
