// The ninja room: a sword tied with a rope, paper cranes for a hanging scroll, offerings for a shrine, and ninjas who
// appear in puffs of smoke.

#include "Classes/Stages/Shared/LidsCoversAndLights.h"
#include "Classes/Stages/Shared/NinjasInSmoke.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Each crane opens the scroll only when the other is already in place, and each offering fills the shrine likewise.
constexpr double firstCraneSetFlag = 21;
// Each flag is read while the other crane is being placed, never for the crane in hand.
constexpr double secondCraneSetFlag = 22;
constexpr double firstOfferingSetFlag = 30;
constexpr double secondOfferingSetFlag = 29;

constexpr int chestBack = 20;
constexpr int scrollBack = 22;
constexpr int shrineBack = 101;
constexpr int catBack = 202;
// placeCrane and placeOffering compare the cue's back with these four numbers to learn which half
// of a pair is being placed.
constexpr int firstCraneBack = 220;
constexpr int secondCraneBack = 222;
constexpr int firstOfferingBack = 1011;
constexpr int secondOfferingBack = 1012;
constexpr Vec2 middle{0.5, 0.5};

// The sword cuts the rope, and the chest of back 20 opens.
void cutRope(Cue& cue)
{
    Prop rope = cue.child("sup_%d_rope.png");
    // The anchor lies near the sword's right end, and the stroke turns the sword around that
    // point.
    Prop sword = cue.clip().anchored("sup_%d_sword.png", {0.95, 0.3});
    // The rope starts to fade at 0.1, halfway through the stroke of 0.2, so it seems to give way
    // under the blade.
    cue.put(sword, 0.7, 0.5, ".mp3")
        .sound("sword_2.mp3")
        .together({
            rotateBy(sword, 0.2, -60),
            moveBy(sword, 0.2, cue.at(0.25, -0.5)),
            wait(0.1).fadeOut(rope, 0.2),
        })
        .wait(0.5);

    // The scene moves on to another back, so its number is passed for each name; %d alone would
    // stand for the back with the rope. The lid hangs on the opened chest and appears with it.
    Prop chest = cue.hidden("back_%d.png", chestBack);
    Prop opened = cue.hidden("back_%d_1.png", chestBack);
    opened.shown("sup_%d_lid.png", chestBack);
    cue.put(chest, 0.7, 1.0).sound("su.mp3").put(opened, 0.5, 0.5).sound(mysterySound);
}

// The hanging scroll of back 22 rolls open between its two cranes.
Steps kakejikuAction(const Prop& view)
{
    Prop scroll = view.hidden("back_%d.png", scrollBack);
    // The cranes are raised because the rolling frames and the opened scroll are put in later at
    // the default order and would otherwise cover them.
    scroll.shown("sup_%d_crane_%d.png", scrollBack, 0).z(1);
    scroll.shown("sup_%d_crane_%d.png", scrollBack, 1).z(1);

    Steps steps = put(scroll, 0.7, 1.0).sound("door_1.mp3");
    // The frames anim_22_0.png and anim_22_1.png are laid over the closed scroll in turn, before
    // the opened back follows.
    for (int i = 0; i < 2; ++i)
        steps.put(scroll.hidden("anim_%d_%d.png", scrollBack, i), 0.5, 0.3);
    steps.sound("door_close.mp3");
    Prop opened = scroll.hidden("back_%d_1.png", scrollBack);
    opened.shown("sup_%d_lid.png", scrollBack);
    return steps.put(opened, 0.5, 0.3);
}

void placeCrane(Cue& cue)
{
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.5);
    // The crane in hand is known by its back, and only the other one's flag is read. At back 220
    // flag 22 must be set, at back 222 flag 21; from another back the scroll stays shut.
    const bool both = (cue.back() == firstCraneBack && flag(secondCraneSetFlag)) ||
                      (cue.back() == secondCraneBack && flag(firstCraneSetFlag));
    if (both) {
        cue.then(kakejikuAction(cue));
        // The player ends at back 22, the same back that the added steps have just shown opening.
        queueWarp(scrollBack);
    }
    // Added last, so with both cranes it sounds after the scroll has opened, and otherwise
    // straight after the crane is placed.
    cue.sound(mysterySound);
}

// The shrine of back 101 receives both offerings, and its candle is lit.
Steps yashiroAction(const Prop& view)
{
    Prop shrine = view.hidden("back_%d.png", shrineBack);
    // Raised so that both offerings stay visible when the lit shrine is laid over the dark one.
    shrine.shown("sup_%d_dango.png", shrineBack).z(1);
    shrine.shown("sup_%d_oval.png", shrineBack).z(1);
    Prop lit = shrine.hidden("back_%d_1.png", shrineBack);
    lit.shown("sup_%d_candle.png", shrineBack);

    // The flame is attached while the lit picture is still hidden, so the two appear together. The
    // call runs after this function has returned, which is why it holds its own copy of the prop.
    return put(shrine, 0.7, 1.0)
        .sound("su.mp3")
        .call([lit] {
            // The emitter may come back null, and its mode is touched only if there is one.
            if (ParticleSystem* flame = addBackParticles(lit, shrineBack, 0))
                flame->settings().mode = EmitterMode::Gravity;
        })
        .put(lit, 0.5, 0.3);
}

// The player is left standing at the shrine.
void placeOffering(Cue& cue)
{
    cue.put(cue.hidden("back_%d_1.png"), 0.5, 0.7);
    // The same test as for the cranes: at back 1011 flag 29 must be set, at back 1012 flag 30.
    const bool both = (cue.back() == firstOfferingBack && flag(secondOfferingSetFlag)) ||
                      (cue.back() == secondOfferingBack && flag(firstOfferingSetFlag));
    if (both) {
        // The move is a step of the cue, so it waits until the candle is lit. A direct call here
        // would run while the steps are still being built.
        cue.then(yashiroAction(cue)).call([] { moveSilentlyTo(shrineBack); });
    }
    cue.sound(mysterySound);
}

void releaseCat(Cue& cue)
{
    cue.put(cue.hidden("back_%d_1.png"), 0.5, 0.7, "koto.mp3");
    // The cat is placed on its room before the room is shown, so the two come into view as one
    // picture.
    Prop room = cue.hidden("back_%d.png", catBack);
    room.shown("sup_%d_cat.png", catBack);
    cue.put(room, 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The candle burns the scroll's seal.
void lightCandle(Cue& cue)
{
    Prop lit = cue.anchored("back_%d_1.png", middle);
    // The scroll hangs on the lit picture and comes in with it, after the flame has started on the
    // view.
    lit.shown("sup_%d_makimono.png");
    cue.sound("goto.mp3").emitEntry(cue, cue.back(), 0).put(lit, 1.0, 0.7).sound(mysterySound);
}

// The sword slips out from under the rope of the scroll.
void drawSwordFromScroll(Cue& cue)
{
    Prop scroll = cue.hidden("makimono_up.png");
    // The clip is made before the rope is added, so the sword inside it lies beneath the rope.
    Prop clip = scroll.clip();
    Prop rope = scroll.shown("makimono_rope.png");
    Prop sword = clip.anchored("makimono_sword.png", {0.75, 1.0});

    // The sword slides by the scroll's full width while it turns. The rope begins to fade at 0.1
    // and is gone at 0.4, shortly after the stroke of 0.3 ends.
    cue.put(scroll, 0.7, 0.7)
        .put(sword, 0.7, 0.7)
        .sound("sword_2.mp3")
        .together({
            moveBy(sword, 0.3, {scroll.width(), 0}),
            rotateBy(sword, 0.3, -20),
            wait(0.1).fadeOut(rope, 0.3),
        })
        .wait(0.7);
}

const KeyTable backKeys{
    exact("cat", showNinjaCode),
};

// "dango" and "oval" lead to the same function, which tells them apart by the back and not by the
// item. A new offering therefore needs its own back and flag there.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("sword", cutRope),
    use("crane", placeCrane),
    use("dango", placeOffering),
    use("oval", placeOffering),
    use("cat", releaseCat),
    use("candle", lightCandle),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openBox", openBoxOnKey),
    exact("openCover", liftCover),
    exact("lighton", lightUpView),
    exact("openLid", openLidOnFind),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
    exact("sword", [](Cue& cue) { cue.sound("kapo.mp3").put(cue.hidden("sword.png"), 0.7, 0.7); }),
    exact("makimono", drawSwordFromScroll),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("hints", flashMarksInTurn({.count = 4, .hold = 0.7})),
    exact("cards", cycleStates(4)),
};

// One demonstration serves all keys of this table, so an answer added to the room needs no entry
// of its own unless it should look different.
const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct NinjaActionManager final : RoomScript {
    NinjaActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<NinjaActionManager> registration{"ninja"};

} // namespace
} // namespace obrin::rooms
