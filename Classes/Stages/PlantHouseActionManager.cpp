// The plant house: fish that swim across, a dolphin that blows rings, balloon fish, a rudder, bears, flowers, a saw
// and a broom.

#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/BandageLid.h"
#include "Classes/Stages/Shared/CutAvocado.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Rudder.h"
#include "Classes/Stages/Shared/SeaCreatures.h"

namespace obrin::rooms {
namespace {

// Used by the "balloonfish" entry of touchKeys, which reveals this back.
constexpr int balloonFishBack = 1320;

// "balloonfish" is a key here and in touchKeys, with a different handler in each; the table
// decides which of them runs.
const KeyTable backKeys{
    exact("fishes", swimFishesAcross),
    exact("dolphin", blowBubbleRings),
    exact("balloonfish", puffBalloonFish),
    exact("rudder", showRudder),
};

// The button is pressed, and its counter appears.
void pressButton(Cue& cue)
{
    // Only the first label is used. The empty check matters because front() on an empty list is
    // undefined, and get() hands over a plain pointer without giving up ownership.
    const auto& labels = SupplementsManager::getInstance()->getlabelSupplements(false);
    Prop counter = cue.prop(labels.empty() ? nullptr : labels.front().get());
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.5, "kacha_4.mp3").sound(mysterySound).put(counter);
}

// The knife cuts the bears free one after another, and the last walks off.
void freeBears(Cue& cue)
{
    Prop first = cue.hidden("sup_%d_bear_0.png");
    Prop second = cue.hidden("sup_%d_bear_1.png");
    Prop third = cue.hidden("sup_%d_bear_2.png");
    Prop freed = cue.hidden("back_%d_1.png");

    // No step takes an earlier bear picture away; each new one is laid over the last, and the
    // freed view comes over them all. The two cuts, each with its 0.7 pause, fill 1.4 seconds
    // before the third picture.
    cue.put(first, 0.7, 1.0, ".mp3")
        .sound("pop.mp3")
        .put(second, 0.7, 0.5, ".mp3")
        .repeat(2, sound("cut_lemon.mp3").wait(0.7))
        .sound("walk1.mp3")
        .put(third, 0.7, 0.5, ".mp3")
        .put(freed, 0.7, 0.7)
        .sound(mysterySound);
}

// The watering pot pours over the old flowers, which give way to new ones.
void waterFlowers(Cue& cue)
{
    // The old flowers are already part of the view and are looked up, while the new ones are added
    // hidden. The pouring gets both and makes the exchange.
    Prop old = cue.child("sup_%d_flower_0.png");
    Prop grown = cue.hidden("sup_%d_flower_1.png");
    Prop pot = cue.anchored("sup_%d_pot.png", {0.5, 0.5});
    Prop view = cue.node();
    // The callback that adjusts the water may run after this function has returned, so it captures
    // the view by value and holds no reference to the cue.
    const PourWork pouring{
        .spout = {0.565, 0.553},
        .angle = 200,
        .speed = 0.1,
        .shown = {grown},
        .hidden = {old},
        .sound = "pop.mp3",
        .adjustWater =
            [view](ParticleSystem* water) {
                // Spreads the drops a little up and down but not sideways.
                adjustParticles(water, view, {.positionVariance = {0, 0.01_h}});
            },
    };

    cue.then(stock::wateringAction(pot, cue, pouring)).sound(mysterySound);
}

void pullBar(Cue& cue)
{
    Prop pulled = cue.anchored("anim_%d_0.png", {0.5, 0.5});
    Prop loosened = cue.anchored("anim_%d_1.png", {0.5, 0.5});
    Prop opened = cue.anchored("back_%d_1.png", {0.5, 0.5});

    // Each sound is queued ahead of the picture it belongs to, so the cork is heard before the
    // loosened bar is seen.
    cue.put(pulled, 0.7, 1.0, "rope.mp3")
        .sound("cork.mp3")
        .put(loosened, 0.7, 0.5, ".mp3")
        .sound("goto.mp3")
        .put(opened, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

// Twelve strokes of the saw cut through the wood in front of the book.
void sawThrough(Cue& cue)
{
    // The sawn view is there from the start, and the old wood and the cover are laid on top of it
    // so that nothing seems changed. Fading those two uncovers the cut. The book is made before
    // the wood and so lies behind it.
    Prop sawn = cue.shown("back_%d_1.png");
    Prop book = sawn.shown("sup_%d_book.png");
    Prop wood = sawn.shown("back_%d.png");
    Prop saw = sawn.anchored("sup_%d_saw.png", {0.5, 0.5});
    Prop cover = sawn.shown("sup_%d_cover.png");

    Steps strokes;
    // Even strokes go right and odd ones left by the same 0.1, so an even count brings the saw
    // back to its starting column. Twelve strokes take 1.8 seconds and lower it by 0.24 in all.
    for (int i = 0; i < 12; ++i)
        strokes.moveBy(saw, 0.15, cue.at(i % 2 == 0 ? 0.1 : -0.1, -0.02));

    // The wood begins to fade at 1.5 seconds, during the last two strokes, and is gone at 2.0,
    // just after the saw stops at 1.8. The book goes last, once the saw is out of the way.
    cue.put(saw, 0.7, 0.7, ".mp3")
        .sound("saw.mp3")
        .together({strokes, wait(1.5).together({fadeOut(wood, 0.5), fadeOut(cover, 0.5)})})
        .sound("firewood_4.mp3")
        .fadeOut(saw, 0.7)
        .wait(0.7)
        .fadeOut(book, 0.7);
}

// The shovel digs twice, and the key in the ground is taken.
void digUpKey(Cue& cue)
{
    Prop dug = cue.hidden("back_%d_1.png");
    // The key is a child of the dug ground, so it comes into view with the hole and needs no step
    // of its own until it fades.
    Prop key = dug.shown("sup_%d_key.png");
    Prop shovel = cue.anchored("sup_%d_shovel.png", {0.65, 0.75});
    const DigWork digging{
        .spot = {0.57, 0.57},
        .shown = {dug},
        .hidden = {shovel},
        .zOrder = 1,
        .dirt = {0.7, 0.3, 0.3, 1.0},
        .fade = 0.7,
        .times = 2,
    };

    cue.then(stock::scopAction(cue.back(), shovel, cue, digging)).wait(0.5).fadeOut(key, 0.7);
}

// The planted picture is not removed; the blooming one is laid over it.
void plantFlowers(Cue& cue)
{
    Prop planted = cue.hidden("sup_%d_flower_0.png");
    Prop bloomed = cue.hidden("sup_%d_flower_1.png");
    cue.put(planted, 0.7, 1.0, "goto.mp3").sound("pop_accend.mp3").put(bloomed, 1.0, 1.0, ".mp3").sound(mysterySound);
}

// Three sweeps of the broom, and the floor is clean.
void sweepFloor(Cue& cue)
{
    Prop swept = cue.hidden("back_%d_1.png");
    // Anchored at the top of its handle, so the broom swings from there and its lower end sweeps
    // the floor.
    Prop broom = cue.anchored("sup_%d_broom.png", {0.5, 1.0}).placeX(0.3);

    Steps sweeps;
    // Each round swings first and then moves on by 0.2, so three rounds carry the broom 0.6 to the
    // right of where it was placed.
    for (int i = 0; i < 3; ++i) {
        sweeps.sound("broom.mp3")
            .then(stock::swingAction(20, 0.15, broom, 1.3, Swing::TwoSided))
            .moveBy(broom, 0.25, cue.at(0.2, 0));
    }

    // The clean floor starts to show one second into the sweeping, not after it, so the dirt seems
    // to go under the broom. The broom fades only when both have finished.
    cue.put(broom, 0.7, 0.7, ".mp3")
        .together({wait(1.0).put(swept, 1.0, 0), sweeps})
        .fadeOut(broom, 0.5)
        .sound(mysterySound);
}

void takeShovel(Cue& cue)
{
    Prop taken = cue.shown("back_%d_1.png");
    Prop shovel = taken.shown("sup_%d_shovel.png");
    cue.sound("box.mp3").put(taken, 0.5, 0.7).fadeOut(shovel, 0.7);
}

// revealBack takes named settings, and those left out keep their defaults: "openKey" names
// contents to show, while "balloonfish" names none.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("button", pressButton),
    use("knife", freeBears),
    use("pot", waterFlowers),
    use("bar", pullBar),
    use("saw", sawThrough),
    use("shovel", digUpKey),
    use("flowerpot", plantFlowers),
    use("broom", sweepFloor),
    prefix("cloud", speechBubble({0.68, 0.65})),
    exact("disable", refuse()),
    exact("getShovel", takeShovel),
    exact("openLid", liftLidOffBandage),
    exact("openKey",
          withMystery(revealBack({.back = 1210, .before = 0.5, .sound = "box_1.mp3", .contents = "sup_%d_key.png"}))),
    exact("balloonfish", withMystery(revealBack({.back = balloonFishBack, .before = 0.3, .sound = "pop.mp3"}))),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),
    exact("rotation", turnPicture(180)), exact("hints", flashMarksInTurn({.count = 4, .hold = 0.7})),
    exact("cards", cycleSwitchStates()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
    exact("avocado", cutAvocado),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

// Sets a repair mode besides its tables, and assigns no answer table, so that slot stays as
// RoomScript leaves it.
struct PlantHouseActionManager final : RoomScript {
    PlantHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

// The same names for tables and registration appear in other rooms without clashing, since the
// unnamed namespace keeps them private to this one.
const StageRegistration<PlantHouseActionManager> registration{"planthouse"};

} // namespace
} // namespace obrin::rooms
