// The sand room: a sleeper and his alarm clock, a message in a bottle, and things buried in the sand.

#include "Classes/Stages/Shared/PinsAndTruck.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Snoring.h"
#include "Classes/Stages/Shared/WateredPlant.h"

namespace obrin::rooms {
namespace {

// Plays the scenes of one room, each as a chain of pictures, sounds and waits queued on the cue.
// Several scenes show another back without going there, by laying its pictures over the present
// view. Blows with a hammer are described in a HammerWork and left to a shared action, while
// scenes with sand swap their pictures behind a dark curtain. The sleeper's flag is read here to
// decide on the snoring, and the tables and script at the end connect everything to the room.
constexpr double sleeperWokenFlag = 18;
constexpr int boltedBack = 11;
constexpr int sleeperBack = 12;
constexpr int lidBack = 200;
constexpr int boxBack = 210;
constexpr Vec2 middle{0.5, 0.5};

void letSleeperSnore(Cue& cue)
{
    // Once flag 18 is set this queues nothing and the sleeper's back stays quiet. The three points
    // lead up and to the left, from the middle to 0.35 across and 0.6 up.
    if (!flag(sleeperWokenFlag))
        snore(cue, "sup_12_z.png", 10, {{{0.5, 0.5}, {0.45, 0.55}, {0.35, 0.6}}});
}

void unboltBothSides(Cue& cue)
{
    // As 110 and 111 are two sides of one thing, any back but 110 leads to 110, and the handler
    // suits no other pair.
    const int otherBack = cue.back() == 110 ? 111 : 110;
    Prop unbolted = cue.hidden("anim_%d.png");
    Prop otherSide = cue.hidden("back_%d.png", otherBack);
    Prop otherUnbolted = cue.hidden("anim_%d.png", otherBack);
    // Both sides are undone before the front on back 11 is shown, first as it was and then open,
    // so the player sees what the work has changed.
    Prop front = cue.hidden("back_%d.png", boltedBack);
    Prop opened = cue.hidden("back_%d_1.png", boltedBack);

    cue.sound("kacha_2.mp3")
        .put(unbolted, 0.5, 0.7)
        .put(otherSide, 0.7, 0.7)
        .sound("kacha_2.mp3")
        .put(otherUnbolted, 0.5, 0.7)
        .put(front, 0.7, 1.0)
        .sound("goto.mp3")
        .put(opened, 0.7, 0.7)
        .sound(mysterySound);
}

// With its battery the clock rings, until the sleeper starts up and runs off.
void ringAlarmClock(Cue& cue)
{
    Prop battery = cue.hidden("sup_%d_battery.png");
    // The same back is drawn again as a fresh picture so that the clapper can hang inside it. The
    // clapper is marked as shown from the start and so appears together with the clock.
    Prop clock = cue.hidden("back_%d.png");
    Prop clapper = clock.clip("sup_%d_clip.png").anchored("sup_%d_bar.png", {0.5, 0.55}, Start::Shown);
    Prop asleep = cue.hidden("back_%d.png", sleeperBack);
    Prop startled = cue.hidden("anim_%d.png", sleeperBack);
    Prop gone = cue.hidden("back_%d_1.png", sleeperBack);

    // Turning by 25, -50 and 25 adds up to 0, so the clapper ends each swing where it began and
    // does not creep. A swing takes 0.05 + 0.1 + 0.05 = 0.2 seconds, and 13 of them take 2.6.
    Steps ring = repeat(13, rotateBy(clapper, 0.05, 25).rotateBy(clapper, 0.1, -50).rotateBy(clapper, 0.05, 25));
    // The alarm is started as a loop, so it would go on without the stopSound in this branch. The
    // sleeper comes into view after 1.5 seconds of ringing, and the bell falls silent before he
    // starts up.
    Steps wake = wait(1.5)
                     .put(asleep, 1.0, 0.7)
                     .stopSound("alarm_clock.mp3")
                     .sound("pop.mp3")
                     .put(startled, 1.0, 1.0)
                     .sound("run.mp3")
                     .put(gone, 0.7, 0.7)
                     .sound(mysterySound);
    cue.put(battery, 0.5, 1.0, "koto.mp3")
        .put(clock, 0.5, 0.7)
        .sound("alarm_clock.mp3", {.loop = true})
        .stopSound("snoring.mp3")
        .together({ring, wake});
}

// The hammer that lies ready breaks the bottle, and the paper in it is taken.
void breakBottle(Cue& cue)
{
    constexpr Vec2 grip{1.0, 0.53};
    Prop bottle = cue.hidden("sup_%d_bottle_0.png");
    Prop shards = cue.hidden("sup_%d_bottle_1.png");
    // The paper lies on the shards, so it arrives with them when the bottle breaks and can then be
    // faded out alone, leaving the shards.
    Prop paper = shards.shown("sup_%d_paper.png");
    Prop hammer = cue.anchored("sup_%d_hammer_1.png", grip);
    // Shards and bottle are handed to the blow, which swaps them as part of its own action. No
    // step of the chain below does it, so leaving either out of these lists would spoil the break.
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.5, 0.2},
        .shown = {shards},
        .hidden = {bottle},
        .angle = -40,
        .zOrder = 1,
        .sounds = "glass-break2.mp3",
    };

    // The hammer already lying in the view is exchanged for one anchored at its grip, as the swing
    // has to turn about that point.
    cue.put(bottle, 0.7, 0.7, "goto.mp3")
        .change(0.7, 0.5, cue.child("sup_%d_hammer_0.png"), hammer, "pop.mp3")
        .wait(0.5)
        .then(stock::hammerAction(hammer, cue, blow))
        .wait(0.8)
        .fadeOut(paper, 0.7);
}

// The digging is heard in the dark, and brings a bucket to light.
void digInSand(Cue& cue)
{
    Prop hole = cue.hidden("sup_%d_sand_1.png");
    hole.shown("sup_%d_bucket.png");
    Prop digging = cue.anchored("anim_%d.png", middle);
    // Raised to z 1, the curtain covers pictures at the default height, whatever is added below
    // it.
    Prop dark = cue.curtain().z(1);

    // The order hides the change: while the curtain is up the digging and the old sand are removed
    // and the hole comes in with a fade of 0. Only then does the curtain lift.
    cue.put(digging, 0.7, 1.0, ".mp3")
        .put(dark, 0.7, 0.5, ".mp3")
        .then(stock::createSoundsSequenceAction({"dig.mp3", "za_1.mp3"}, ShowType::Live, 0.7, 0.2, 2))
        .discard(digging)
        .discard(cue.child("sup_%d_sand_0.png"))
        .fadeIn(hole, 0)
        .fadeOut(dark, 1.0)
        .sound(mysterySound);
}

void layOutStarfishes(Cue& cue)
{
    Prop bucket = cue.anchored("sup_%d_bucket.png", middle);
    Prop starfishes = cue.hidden("sup_%d_starfishes.png");
    Prop dark = cue.curtain().z(1);

    // The starfishes come in behind the curtain and the bucket goes before it lifts, so the player
    // sees the result and not the exchange.
    cue.put(bucket, 0.7, 0.7)
        .put(dark, 0.7, 0.2, ".mp3")
        .sound("gasagoso.mp3")
        .fadeIn(starfishes, 1.5)
        .discard(bucket)
        .fadeOut(dark, 0.7)
        .sound(mysterySound);
}

void cutWithScissors(Cue& cue)
{
    Prop open = cue.anchored("anim_%d_0.png", middle);
    Prop shut = cue.anchored("anim_%d_1.png", middle);
    Prop freed = cue.anchored("back_%d_1.png", middle);

    cue.put(open, 0.7, 0.7).sound("scissors.mp3").put(shut, 0.7, 0.7, ".mp3").put(freed, 0.7, 0.7);
}

void breakStone(Cue& cue)
{
    constexpr Vec2 grip{0.8, 0.36};
    // The broken stone is a picture of the whole view and covers the old one, so the blow is given
    // nothing to hide.
    Prop broken = cue.anchored("back_%d_1.png", middle);
    Prop paper = broken.shown("sup_%d_paper.png");
    Prop hammer = cue.anchored("sup_%d_hammer.png", grip);
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.5, 0.53},
        .smokeSpread = {0.15, 0.15},
        .shown = {broken},
        .angle = -45,
        .zOrder = 1,
        .sounds = "stone-break.mp3",
    };

    cue.put(hammer, 0.7, 0.2).then(stock::hammerAction(hammer, cue, blow)).wait(0.7).fadeOut(paper, 0.7);
}

void placeMouse(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 0.7, "goto.mp3");
}

void openBox(Cue& cue)
{
    // The plain back of 210 already shows the box open, so the closed state has to come from the
    // anim picture, which goes up first.
    Prop closed = cue.hidden("anim_%d.png", boxBack);
    Prop opened = cue.hidden("back_%d.png", boxBack);

    cue.put(closed, 0.7, 0.7).sound("box.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void liftLidOffBall(Cue& cue)
{
    // The open view is made before the closed one and so lies beneath it. It can then be switched
    // on with put(opened, 0, 0) unseen, and fading out the closed picture looks like the lid
    // coming off. Making them in the other order would lose this.
    Prop opened = cue.hidden("back_%d.png", lidBack);
    opened.shown("sup_%d_ball.png", lidBack);
    Prop closed = cue.hidden("anim_%d.png", lidBack);

    cue.put(closed, 0.7, 0.7).put(opened, 0, 0).sound("kapo.mp3").fadeOut(closed, 0.7).wait(0.5).sound(mysterySound);
}

void flashShellsInTurn(Cue& cue)
{
    cue.wait(0.5);
    // Each shell takes 0.5 + 0.5 + 0.5 = 1.5 seconds, so with the pause in front a round lasts 0.5
    // + 6 * 1.5 = 9.5 seconds. The pause belongs to the chain and marks where the order starts
    // over.
    for (int shell = 0; shell < 6; ++shell)
        cue.flash(cue.hidden("sup_%d_%d.png", shell), 0.5, 0.5, 0.5);
    cue.loop();
}

const KeyTable backKeys{
    exact("snoring", letSleeperSnore),
    exact("truck", blinkTruckLights),
};

// Small cases are written in place: "delay" does nothing but keep the cue busy for 0.2 seconds,
// and "openDoor" is described by fields and not by a function. The bare "clear" leaves by the
// door, while longer keys that begin with it go through a back.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("wrench", unboltBothSides),
    use("battery", ringAlarmClock),
    use("bottle", breakBottle),
    use("shovel", digInSand),
    use("bucket", layOutStarfishes),
    use("scissors", cutWithScissors),
    use("hammer", breakStone),
    use("mouse", placeMouse),
    usePrefix("pin", fitPin),
    use("watering", waterPlant),
    prefix("cloud", speechBubble({0.57, 0.61})),
    exact("disable", refuse()),
    exact("delay", [](Cue& cue) { cue.wait(0.2); }),
    exact("openDoor", revealBack({.back = 13,
                                  .sound = "olddoor.mp3",
                                  .contents = "sup_%d_hammer.png",
                                  .changedFade = 0.5,
                                  .changedHold = 0.5})),
    exact("openBox", openBox),
    exact("openLid", liftLidOffBall),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),      exact("hint_item", flashItemMark()),  exact("rotation", turnAndFlashMark(180)),
    exact("shells", cycleStates(5)), exact("shells_1", flashShellsInTurn),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

// Repair is left as RoomScript sets it, since this constructor assigns the touch log and the five
// tables and nothing else.
struct SandroomActionManager final : RoomScript {
    SandroomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<SandroomActionManager> registration{"sandroom"};

} // namespace
} // namespace obrin::rooms
