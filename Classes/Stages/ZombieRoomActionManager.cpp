// The zombie room: a haunted picture, a mummy who likes wine, tipping skulls and a metronome.

#include "Classes/Stages/Shared/GhostAndClock.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Snoring.h"
#include "Classes/Stages/Shared/SteakAndCoffin.h"

namespace obrin::rooms {
namespace {

// hangLetter reads the flag of the other letter, so R looks at 17 and P at 16.
constexpr double letterRHungFlag = 16;
constexpr double letterPHungFlag = 17;
constexpr int closetBack = 13;
constexpr int ghostBack = 14;
// The metronome is an item, so the back whose answer it ticks has to be named here.
constexpr int metronomeAnswerBack = 111;
constexpr int balloonsBack = 120;
// On a scale of 0 to 255 this is 40 percent, so the room shows through the ghost.
constexpr int ghostOpacity = 102;
constexpr Vec2 middle{0.5, 0.5};

// This sleeper is heard in the previews too.
void letSleeperSnore(Cue& cue)
{
    SnoreLetters letters;
    // The loop takes its length from SnoreLetters, so a picture numbered from 0 is needed for
    // every letter that type holds.
    for (int i = 0; i < std::ssize(letters); ++i)
        letters[i] = cue.hidden("sup_%d_z_%d.png", i);
    snore(cue, sound("snoring.mp3", {.loop = true, .volume = 0.6, .noOverlap = true}), letters);
}

// An angle of 220 degrees, give or take 5, sends the stream to the left and down, and gravity
// bends it further. It ends by itself after 1.5 s.
const Particles wineStream{
    .base = ParticleBase::Water,
    .duration = 1.5,
    .position = {0.6_w, 0.62_h},
    .angle = {220, 5},
    .speed = {0.1_h},
    .gravity = {0, -0.5_h},
    .startSize = {0.04_w},
    .endSize = {0.048_w},
    .startColor = {199, 211, 133, 255},
};

// The mummy drinks, turns tipsy and runs off.
void letMummyDrink(Cue& cue)
{
    Prop room = cue.overlay(closetBack);
    Prop standing = room.child("sup_%d_mummy_0.png", closetBack);
    Prop drinking = room.anchored({"sup_%d_mummy_1.png", closetBack}, middle);
    Prop running = room.anchored({"sup_%d_mummy_2.png", closetBack}, middle);
    // The blush is a child of the standing mummy. It is switched on while the drinking picture is
    // up, so it is already there when the standing one returns.
    Prop blush = standing.anchored({"sup_%d_drunk.png", closetBack}, middle);

    cue.put(room, 0.7, 0.7)
        .change(0.7, 0.3, standing, drinking, "drink.mp3")
        .wait(1.0)
        .fadeIn(blush, 0)
        .change(0.7, 0.3, drinking, standing, "pop.mp3")
        .wait(1.0)
        .change(0.7, 0.3, standing, running, "run.mp3")
        .wait(0.7)
        .fadeOut(running, 0.5)
        .sound(mysterySound);
}

void pourWine(Cue& cue)
{
    Prop bottle = cue.anchored("sup_%d_bottle.png", middle);
    Prop wine = cue.anchored("sup_%d_wine.png", middle);

    // The stream is no step of its own, so a call starts it; the clip bounds where it can be seen.
    // It runs for 1.5 s and the wine picture sets in after 1.0 s, so the glass fills while the
    // bottle still pours.
    cue.put(bottle, 0.5, 0.7, ".mp3")
        .sound("glass-wine1.mp3")
        .call([view = cue.node()] { addParticles(view.clip("sup_%d_clip.png"), wineStream, view); })
        .wait(1.0)
        .put(wine, 1.0, 0.5);
    // Adds to the same cue, so the mummy's scene follows the pouring and must stay last.
    letMummyDrink(cue);
}

void tryWrongKey(Cue& cue)
{
    Prop inserted = cue.reused("sup_%d_disable_0.png");
    Prop jammed = cue.reused("sup_%d_disable_1.png");

    // The changes take no time, so the key jumps to the jammed picture and back, 0.3 s apart, like
    // a jiggle. It then fades out and leaves the view as it was.
    cue.put(inserted, 0.3, 0.5, "koto.mp3")
        .change(0, 0, inserted, jammed, "doc.mp3")
        .wait(0.3)
        .change(0, 0, jammed, inserted)
        .wait(0.3)
        .fadeOut(inserted, 0.3);
}

void inflateBalloons(Cue& cue)
{
    Prop pump = cue.reused("sup_%d_inflator_0.png");
    Prop pressed = cue.reused("sup_%d_inflator_1.png");
    // The balloons, the risen picture and the opening are children of this view, so the last fade
    // takes them away with it and the pump's own view is back.
    Prop view = cue.hidden("back_%d.png", balloonsBack);
    Prop balloons = view.hidden("anim_%d_balloons.png", balloonsBack);
    Prop risen = view.hidden("back_%d_1.png", balloonsBack);
    Prop opening = view.reused("sup_%d_0_1.png", balloonsBack);

    cue.put(pump, 0.5, 1.0, "koto.mp3")
        .repeat(3, sound("inflator.mp3").put(pressed).fadeOut(pressed, 0.5))
        .together({put(view, 0.7, 0.7), fadeIn(opening, 0.7)})
        .discard(pump)
        .sound("pop.mp3")
        .put(balloons, 0.7, 0.7)
        .sound(mysterySound)
        .put(risen, 0.7, 0.7)
        .fadeOut(view, 0.5);
}

void unlockCloset(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back()));

    // The two closet pictures each carry their own steps, so the steps stay in sight when the
    // opened one covers the opening one.
    Prop room = cue.hidden("back_%d.png", closetBack);
    Prop opening = room.hidden("anim_%d.png", closetBack);
    opening.shown("sup_%d_steps.png", closetBack);
    Prop opened = room.hidden("back_%d_1.png", closetBack);
    opened.shown("sup_%d_steps.png", closetBack);

    cue.put(room, 0.7, 0.7).sound("door_1.mp3").put(opening, 0.7, 0.7).sound(mysterySound).put(opened);
}

void scrubWithSponge(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop sponge = cue.hidden("sup_%d_sponge.png");
    // The work names the picture to bring out and the one to take away; swipeAction does both
    // along with the movement.
    const SwipeWork scrub{
        .path = zigzag({0.5, 0.5}, {0.1, 0}, {0, -0.3}, 7),
        .shown = {clean},
        .hidden = {sponge},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };

    cue.then(stock::swipeAction(sponge, cue, scrub)).sound(mysterySound).wait(0.3);
}

void setUpSteps(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 0.3, "goto.mp3");
}

void releaseGhost(Cue& cue)
{
    queueWarp(ghostBack);
    Prop room = cue.overlay(ghostBack);
    // The letter hung by this touch is added to the overlay by hand, under the word that the touch
    // brought.
    room.shown("sup_%d_%s.png", ghostBack, cue.word());
    Prop opened = cue.hidden("back_%d_1.png", ghostBack);
    Prop ghost = cue.hidden("sup_%d_ghost.png", ghostBack);
    // The fades and the wait add up to 0.7 + 0.6 + 0.7 = 2.0 s, the length of the curve, so the
    // ghost is gone just as it arrives. Change one and the other must follow.
    Steps flight = together({
        sound("ghost.mp3"),
        fadeTo(ghost, 0.7, ghostOpacity).wait(0.6).fadeOut(ghost, 0.7),
        on(ghost, act::bezierTo(2.0, {cue.at(0.5, 0.5), cue.at(0.4, 0.7), cue.at(0.2, 0.6)})),
    });

    // The easing wraps the whole flight, so fading and movement speed up together and stay in
    // step.
    cue.put(room, 0.7, 0.7).sound("olddoor_1.mp3").put(opened, 0.5, 0.3).then(act::easeIn(flight, 1.5));
}

// The second of the two letters calls up the ghost.
void hangLetter(Cue& cue)
{
    cue.put(cue.anchored({"sup_%d_%s.png", cue.word()}, middle), 0.7, 0.7, "koto.mp3");
    // With P already hung, hanging R finds flag 17 set and frees the ghost; the first letter finds
    // the other's flag unset and ends here. The order of the two does not matter.
    if (flag(cue.word() == "R" ? letterPHungFlag : letterRHungFlag))
        releaseGhost(cue);
}

void windScrew(Cue& cue)
{
    Prop screw = cue.hidden("sup_%d_key_0.png");
    Prop turned = cue.hidden("sup_%d_key_1.png");
    Prop view = cue.overlay(balloonsBack);

    // The screw stays on while the turned picture comes and goes over it twice. The overlay then
    // shows what the winding did at the balloons.
    cue.put(screw, 0.5, 0.5, "koto.mp3")
        .repeat(2, put(turned, 0.5, 0.5, "key_2.mp3").fadeOut(turned, 0.5).sound("key_0.mp3").wait(0.5))
        .fadeOut(screw, 0.5)
        .put(view, 1.0, 0.7)
        .sound(mysterySound);
}

void placeApple(Cue& cue)
{
    cue.put(cue.anchored("sup_%d_apple.png", middle), 0.5, 0.7, "koto.mp3");
}

void openOpenerShelf(Cue& cue)
{
    Prop shelf = cue.reused("sup_%d_0_1.png");
    // The opener is a child that starts shown, so it appears with the shelf and needs no step.
    shelf.reusedPicture("sup_%d_opener.png", Start::Shown);
    cue.sound("box.mp3").put(shelf, 0.5, 0.5);
}

Steps skullAction(const Prop& view, int index, ShowType type)
{
    Prop skull = view.child("sup_%d_skull_%d.png", index);
    // Even skulls swing by -30 and odd ones by 30. The view type goes to the sound, so a touch and
    // a replayed answer can share this action.
    return sound("doorknob.mp3", {.view = type}).then(stock::swingAction(index % 2 == 0 ? -30 : 30, 0.15, skull, 1.3));
}

void tipSkull(Cue& cue)
{
    cue.then(skullAction(cue, cue.number(), ShowType::Live));
}

// The needle ticks a code to the left and the right.
void tickMetronome(Cue& cue)
{
    Prop needle = cue.child("metronome_clip.png").child("metronome_needle.png");
    ActionList ticks;
    // The order counts: -20 becomes entry 0 of the list and 20 entry 1, and backActionForAnswer
    // gets them by position.
    for (double angle : {-20, 20}) {
        ticks.push_back(
            together({sound("clock_hand.mp3", {.view = cue.view()}), stock::swingAction(angle, 0.3, needle, 1.3)}));
    }
    cue.then(stock::backActionForAnswer(metronomeAnswerBack, 1.5, 0.5, ticks));
}

void uncorkBottle(Cue& cue)
{
    Prop cork = cue.child("bottle_clip.png").child("bottle_cork.png");
    // The opener's screwed-in picture is a child of the cork, so one move lifts both.
    Prop screwedIn = cork.hidden("bottle_opener_1.png");

    cue.change(0.7, 0.7, cue.child("bottle_opener.png"), screwedIn, "koto.mp3")
        .wait(1.0)
        .sound("cork.mp3")
        .moveBy(cork, 0.1, cork.at(0, 0.1), Ease::out(1.5))
        .wait(0.5);
}

void tipSkullsInOrder(Cue& cue)
{
    // Skull 0 must come first, as its place in the list stands for its number.
    const ActionList tips{skullAction(cue, 0, cue.view()), skullAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(cue.id(), 1.5, 0.8, tips));
}

const KeyTable backKeys{
    exact("sleep", letSleeperSnore),
    exact("ghost", hauntPicture),
    exact("clock", runClock),
};

// The word "apple" is listed twice: as an item in use it places the apple, as a plain key it runs
// noteApple. R and P share hangLetter, which tells them apart by the cue's word. The handle needs
// a lambda because turnHandleTwice also takes a sound.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("bottle", pourWine),
    use("wrongkey", tryWrongKey),
    use("inflator", inflateBalloons),
    use("closet_key", unlockCloset),
    use("sponge", scrubWithSponge),
    use("steps", setUpSteps),
    use("R", hangLetter),
    use("P", hangLetter),
    use("screw", windScrew),
    use("apple", placeApple),
    use("cutlery", serveSteak),
    use("handle", [](Cue& cue) { turnHandleTwice(cue, ".mp3"); }),
    prefix("cloud", speechBubble({0.65, 0.66})),
    exact("disable", refuse()),
    exact("openShelf", openOpenerShelf),
    exact("pictures", shiftPictures),
    exact("openDoor", openAutomaticDoor),
    exact("openLid", openCardLid()),
    prefix("skull", tipSkull),
    exact("openCoffin", openCoffin()),
    exact("apple", noteApple),
    exact("board", slideBoard),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("metronome", tickMetronome),
};

const KeyTable itemKeys{
    exact("openBottle", uncorkBottle),
    exact("openBox", openItemBoxBriskly(0.5, 0.5)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("lamp", flashLampCode),
};

// anyKey fits "skull" too, so the entry made for the skulls stands ahead of it.
const KeyTable answerKeys{
    exact("skull", tipSkullsInOrder),
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct ZombieRoomActionManager final : RoomScript {
    ZombieRoomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Keep this below the tables, which are initialised first only because they are defined first.
const StageRegistration<ZombieRoomActionManager> registration{"zombieroom"};

} // namespace
} // namespace obrin::rooms
