// The boutique: a tailor's shop, where cloths are watered, mopped, sprayed and ironed, a needle is threaded, and
// bears come out at the pull of a tassel.

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/LidsCoversAndLights.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Plays the room's animations when the player touches something, uses an item, or asks for a hint
// or an answer. The script at the end hands five key tables to its base; they pair a key with a
// handler, which appends steps to the Cue it receives and returns before they play. Pictures are
// made while the cue is built, and a later one lies above an earlier one, so the order of creation
// matters as much as the order of steps. Work that must wait for its moment, such as starting
// particles, sits in call lambdas. Saved flags choose between variants of a scene.
constexpr double lightsOnFlag = 30;
constexpr double needleInBoxFlag = 33;

constexpr int lightsAnswerItem = 10;
constexpr int threadItem = 11;
constexpr int needleItem = 13;
constexpr int lightsBack = 100;
constexpr int keyShelfBack = 113;
constexpr int machineBack = 311;
constexpr int cardsBack = 2002;
constexpr Vec2 middle{0.5, 0.5};

// The two lights blink the code of item 10: a 0 on the first, a 1 on the second.
void blinkLights(Cue& cue)
{
    // Until flag 30 is set the cue stays untouched, so a dark room gives nothing of the code away.
    if (!flag(lightsOnFlag))
        return;

    ActionList blinks;
    // A light's place in the list is the digit it stands for, so the pushes must keep this order.
    // A code of 0110 would flash light 0, light 1, light 1 and light 0.
    for (int i = 0; i < 2; ++i)
        blinks.push_back(flash(cue.hidden("sup_%d_light_%d.png", i), 0.3, 0.5, 0.3));
    // The code comes from the answer data of item 10, so the lights follow that data and no copy
    // of it is kept here.
    const std::string code = DataManager::getInstance()->getAnswerString(lightsAnswerItem, "useInput", true);
    cue.then(stock::backActionForAnswer(code, 1.0, 0.5, blinks));
}

// An angle of 200 degrees points left and a little down, and the negative vertical gravity bends
// the stream further down. Start and end colour differ just in alpha, so the drops fade without
// changing tint.
const Particles potWater{
    .base = ParticleBase::Water,
    .count = 50,
    .duration = 1.0,
    .position = {0.56_w, 0.52_h},
    .angle = {200, 3},
    .speed = {0.07_w, 0.035_w},
    .gravity = {0, -0.5_h},
    .life = {0.4},
    .startSize = {0.03_w, 0.006_w},
    .endSize = {0.03_w},
    .startColor = {1, 0.7, 0.7, 1},
    .endColor = {1, 0.7, 0.7, 0},
};

// The pot pours, and the cloth that it waters steams.
void waterCloth(Cue& cue)
{
    // The wet cloth is made before the pot, so the pot stays in front while the cloth changes
    // behind it.
    Prop watered = cue.anchored("back_%d_1.png", middle);
    Prop pot = cue.anchored("sup_%d_pot.png", middle);

    cue.put(pot, 0.7, 0.7, ".mp3")
        .call([pot] {
            // Runs when the pot is in place, long after this function has returned, which is why
            // the pot is captured by value. The stream lasts 1.0 second but the wait after it is
            // 0.5, so the cloth starts to change while water is still falling.
            playNow("jobojobo.mp3");
            addParticles(pot, potWater);
        })
        .wait(0.5)
        .together({put(watered, 1.0, 0.3), emitEntry(cue, cue.back(), 0)})
        .fadeOut(pot, 0.5)
        .sound(mysterySound);
}

void mopFloor(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop mop = cue.anchored("sup_%d_mop.png", middle);
    cue.put(mop, 0.7, 0.5);

    // The clean floor is handed over as the picture to reveal, so it needs no put of its own. The
    // mop is already on screen from the put above, hence showTool is false.
    const SwipeWork strokes{
        .path = zigzag({0.2, 0.6}, {0.1, 0}, {0, -0.35}, 8),
        .shown = {clean},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
        .showTool = false,
    };
    cue.then(stock::swipeAction(mop, cue, strokes)).fadeOut(mop, 0.5).sound(mysterySound);
}

const Particles spray{
    .base = ParticleBase::Smoke,
    .count = 300,
    .duration = 1.5,
    .position = {0.69_w, 0.645_h},
    .positionVariance = {0, 0},
    .angle = {200, 20},
    .speed = {0.4_w},
    .gravity = {0.15_w, -0.05_h},
    .startSize = {0.01_w, 0},
    .endSize = {0.2_w, 0.066_w},
};

void sprayCloth(Cue& cue)
{
    Prop cloth = cue.hidden("sup_%d_cloth_1.png");
    Prop bottle = cue.hidden("sup_%d_spraybottle.png");

    cue.put(bottle, 0.7, 0.5, ".mp3")
        .call([view = cue.node()] {
            // The lambda holds the node by value because the cue reference must not be used once
            // the handler is done. The wait of 2.0 seconds outlasts the 1.5 seconds of spraying,
            // so the bottle does not fade in mid-spray.
            playNow("spray.mp3");
            addParticles(view, spray);
        })
        .wait(2.0)
        .fadeOut(bottle, 0.5)
        .put(cloth, 1.0, 0.5, ".mp3")
        .sound(mysterySound);
}

// One stroke of the iron: back a little, then well forwards.
Steps ironStroke(const Prop& view, const Prop& iron)
{
    // Both moves are relative: -0.2 and then +0.4 of the view's width leave the iron 0.2 further
    // on after 1.5 seconds.
    const Steps glide =
        moveBy(iron, 0.5, view.at(-0.2, 0), Ease::out(1.5)).moveBy(iron, 1.0, view.at(0.4, 0), Ease::inOut(1.5));
    return together({sound("iron.mp3"), glide}).wait(0.2);
}

void ironCloth(Cue& cue)
{
    Prop cloth = cue.hidden("sup_%d_cloth_2.png");
    Prop iron = cue.hidden("sup_%d_iron.png");
    // One stroke is built and played twice. As its moves are relative, the second begins where the
    // first ended, and the iron finishes 0.4 of the width from its start.
    const Steps stroke = ironStroke(cue, iron);

    // The ironed cloth fades in during the second stroke; its 1.5 seconds match the 0.5 + 1.0 of
    // the glide.
    cue.put(iron, 0.5, 0.7, ".mp3")
        .then(stroke)
        .together({put(cloth, 1.5, 0), stroke})
        .fadeOut(iron, 0.7)
        .sound(mysterySound);
}

// The handle turns twice, and the machine of back 311 starts.
void turnHandle(Cue& cue)
{
    Prop handle = cue.anchored("sup_%d_0.png", middle);
    cue.then(stock::putAction(handle, "goro.mp3", 0.7, 0.7, 0.5, ShowType::Live));
    Prop turned = cue.anchored("sup_%d_1.png", middle);
    // A turn shows the turned handle over the upright one and fades it out again, so it ends as it
    // began and can be repeated.
    const Steps turn = sound("twist.mp3", {.volume = 0.5}).put(turned, 0.5, 0.5, ".mp3").fadeOut(turned, 0.5).wait(0.5);
    cue.repeat(2, turn);

    Prop machine = cue.anchored({"back_%d.png", machineBack}, middle);
    cue.put(machine, 0.7, 0.7, ".mp3").sound("weeen.mp3");
    // The frames are not faded out; a later one simply covers those before it.
    for (int i = 0; i < 3; ++i)
        cue.put(cue.anchored({"anime_%d_%d.png", machineBack, i}, middle), 0.7, 0.3);
    cue.wait(0.7);

    // Made last, so that it lies above the machine.
    Prop handleAgain = cue.anchored("sup_%d_0.png", middle);
    cue.put(handleAgain, 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The scissors cut in the dark; when the light returns the cloth is cut.
void cutCloth(Cue& cue)
{
    cue.put(cue.anchored({"sup_%d_%s.png", cue.word()}, middle), 0.5, 0.5, ".mp3");
    Prop cut = cue.anchored({"anime_%d_%d.png", 0}, middle);
    // The curtain is made after the cut cloth and so hides it. That lets the cloth appear with a
    // fade of 0 seconds, unseen until the curtain lifts.
    Prop dark = cue.curtain();

    cue.put(dark, 0.7, 0.5)
        .repeat(4, sound("scissors.mp3", {.volume = 1.0}).wait(0.3))
        .put(cut, 0, 1.2)
        .fadeOut(dark, 0.7)
        .wait(0.5)
        .sound(mysterySound);
}

// The needle is threaded, then sews in the dark.
void sewWithNeedle(Cue& cue)
{
    Prop threaded = cue.anchored("anime_%d_1.png", middle);
    Prop needle = cue.anchored({"sup_%d_%s.png", cue.word()}, middle);
    cue.put(needle, 0.5, 0.5, ".mp3").put(threaded, 0.5, 0.5, "pop.mp3");

    Prop sewn = cue.anchored("anime_%d_2.png", middle);
    Prop folded = cue.anchored("anime_%d_3.png", middle);
    Prop finished = cue.anchored("anime_%d_4.png", middle);
    // Made after the three sewing stages, the curtain covers them. Only the sewn stage is put on
    // in the dark, at once; folding and finishing are shown after the light is back.
    Prop dark = cue.curtain();

    cue.put(dark, 0.7, 0.5)
        .repeat(4, sound("sew.mp3", {.volume = 2.0}).wait(0.5))
        .put(sewn, 0, 1.2)
        .fadeOut(dark, 0.7)
        .wait(0.7)
        .sound("pop.mp3")
        .put(folded, 0.7, 0.5)
        .put(finished, 0.7, 0.5)
        .sound(mysterySound);
}

// At each pull another bear comes out, and the last runs off.
void pullTassel(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bear_0.png"), 0.7, 1.0, ".mp3");
    Prop second = cue.hidden("sup_%d_bear_1.png");
    cue.sound("pop.mp3").put(second, 0.7, 0.7, ".mp3");
    Prop third = cue.hidden("sup_%d_bear_2.png");
    cue.sound("sa.mp3").put(third, 0.7, 1.0, ".mp3");
    Prop running = cue.hidden("sup_%d_bear_4.png");
    cue.sound("run.mp3").put(running, 0.7, 0.3, ".mp3");
    // The changed view is made last and lies above the bears, which are not faded out one by one.
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The needle, shown large when it comes from the view, is threaded twice.
Steps createNeedleAction(const Prop& view, bool withCloseUp)
{
    // Nothing plays here: the steps are returned for the caller to queue. takeThread asks for the
    // close-up, while openBox passes its open box as the view and goes without.
    Steps steps;
    Prop parent = view;
    if (withCloseUp) {
        Prop layer = view.itemLayer("needle_0.png");
        // From here on the needle pictures are added to the picture inside the layer, not to the
        // view behind it.
        parent = layer.firstChild();
        steps.showItem(layer).wait(0.7);
    }
    Prop threaded = parent.hidden("needle_1.png");
    Prop tied = parent.hidden("needle_2.png");
    return steps.sound("pop.mp3").put(threaded, 0.7, 0.5).sound("pop.mp3").put(tied, 0.7, 0.5);
}

// The thread is taken off the first switch and put through the needle.
void takeThread(Cue& cue)
{
    cue.fadeOut(liveSwitch().firstChild(), 0.7).then(createNeedleAction(cue, true));
}

void openKeyShelf(Cue& cue)
{
    Prop shelf = cue.hidden("back_%d_1.png", keyShelfBack);
    // The key is a child of the shelf picture and already shown, so it comes into sight together
    // with the shelf.
    shelf.shown("sup_%d_key.png", keyShelfBack);
    cue.wait(0.3).sound("box_1.mp3").put(shelf, 0.7, 0.7).sound(mysterySound);
}

// The box holds the thread, or, once the needle has been put in it, the needle.
void openBox(Cue& cue)
{
    Prop closed = cue.hidden("box.png");
    Prop open = cue.hidden("box_open.png");
    cue.put(closed, 0.7, 0.7).sound("box_1.mp3").put(open, 0.7, 0.7);

    // The flag is read and the item queued while the cue is being built, not when the box has
    // opened on screen.
    if (flag(needleInBoxFlag)) {
        queueItem(needleItem);
        cue.then(createNeedleAction(open, false));
    } else {
        queueItem(threadItem);
    }
}

// The button lights the room: the close-up fades, and back 100 shows its two lights.
void pressButton(Cue& cue)
{
    Prop pressed = cue.hidden("button_anim.png");
    cue.sound("keyboard.mp3").put(pressed, 0.7, 0.5).fadeOut(pressed, 0.5);

    // The room is shown on the main sprite, behind the close-up, so these pictures do not belong
    // to the cue's own view.
    Prop main = cue.prop(SupplementsManager::getMainSprite());
    Prop room = main.hidden("back_%d.png", lightsBack);
    // Without a pop-up there is nothing to fade, and an empty action takes the place of the fade.
    const Action closeUpFades = cue.popUp() ? cue.popUp()->fadeOutAll(0.7) : Action();
    cue.together({closeUpFades, put(room, 1.0, 0.7)}).sound(mysterySound);
    // The lights are children of the main sprite and are made after the room, so they lie above
    // it. Their flashes are queued one after the other.
    for (int i = 0; i < 2; ++i)
        cue.flash(main.hidden("sup_%d_light_%d.png", lightsBack, i), 0.5, 0.5, 0.5);
    // The glimpse of back 100 ends here, and the main view shows again what it showed before.
    cue.fadeOut(room, 0.7);
}

void cycleCards(Cue& cue)
{
    // Pictures left from an earlier round go first, before the cycling adds its own.
    cue.removeChildren();
    cycleStates(cue, backGadgetData("switchSprites", cardsBack)["count"].asInt());
}

const KeyTable backKeys{
    exact("lights", blinkLights),
};

// The prefix "clear" would also match the plain key, so the exact entry that leaves by the door
// stands before it.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("pot", waterCloth),
    use("mop", mopFloor),
    use("spraybottle", sprayCloth),
    use("iron", ironCloth),
    use("handle", turnHandle),
    use("scissors", cutCloth),
    use("needle", sewWithNeedle),
    use("tassel", pullTassel),
    prefix("cloud", speechBubble({0.63, 0.5})),
    exact("disable", refuse()),
    exact("getThread", takeThread),
    exact("openShelf", openKeyShelf),
    exact("openCover", liftCover),
    exact("lighton", lightUpView),
    exact("openLid", openLidOnFind),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openBox),
    exact("button", pressButton),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("hints", flashMarksInTurn({.count = 4, .hold = 0.7})),
    exact("switches", cycleCards),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct BoutiqueActionManager final : RoomScript {
    BoutiqueActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Constructing this object at start-up ties the name "boutique" to the script class.
const StageRegistration<BoutiqueActionManager> registration{"boutique"};

} // namespace
} // namespace obrin::rooms
