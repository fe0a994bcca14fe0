// The valley: stone plates, a rope to cut, a gate, smoke and two fires, and some cleaning to be done.

#include "Classes/Stages/Shared/Chores.h"
#include "Classes/Stages/Shared/MarksAndBooks.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SmokeAndFires.h"

namespace obrin::rooms {
namespace {

// Plays the valley's scenes as sequences of steps queued on a cue. Each touch handler prepares its
// pictures first and then chains fades, waits and sounds, so the order of the chain is the order
// on the screen. Key tables pair key strings with these handlers or with shared ones, and the room
// script takes the tables over when it is constructed. The plate flags are only read here: they
// decide whether a plate is merely laid down or completes the pair.
constexpr double firstPlateFlag = 13;
constexpr double secondPlateFlag = 14;

constexpr int gateBack = 11;
constexpr int ropeBack = 22;
constexpr int plateBack = 111;

void breakStone(Cue& cue)
{
    Prop broken = cue.hidden("back_%d_1.png");
    const HammerWork blow{
        .grip = {0.59, 0.25},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.55, 0.35},
        .shown = {broken},
        .angle = -45,
        .sounds = "stone-break1.mp3",
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(0.7).sound(mysterySound);
}

// With both plates in place, the player steps back.
void placePlate(Cue& cue)
{
    const int plate = cue.number();
    // Each plate asks about the other one's flag. Plate 0 with flag 14 unset lays its own picture
    // and returns; with flag 14 set, both tests fail and the finished back is shown instead.
    if (plate == 0 && !flag(secondPlateFlag)) {
        cue.put(cue.hidden("sup_%d_plate_0.png"), 0.5, 0.5, "stone.mp3");
        return;
    }
    if (plate == 1 && !flag(firstPlateFlag)) {
        cue.put(cue.hidden("sup_%d_plate_1.png"), 0.5, 0.5, "stone.mp3");
        return;
    }
    cue.put(cue.hidden("back_%d_1.png"), 0.5, 0.5, "stone.mp3").sound(mysterySound);
    // Reached only by the plate that completes the pair, because both earlier branches return.
    queueWarp(parentBack(cue.back()));
}

// From anywhere else, the rope's own view fades in first.
void cutRope(Cue& cue)
{
    Prop view = cue.node();
    if (cue.back() != ropeBack) {
        view = cue.overlay(ropeBack);
        cue.put(view, 1.0, 0.7);
    }
    // The names are filled with 22 instead of the current back, so a cut made from back 11 still
    // finds sup_22_rope.png, inside the overlay. On back 22 itself the view is the cue's own node.
    Prop rope = view.child("sup_%d_rope.png", ropeBack);
    Prop sword = cue.anchored({"sup_%d_sword.png", ropeBack}, {0.6, 0.2});
    const KnifeWork slash{
        .pull = {0.2, 0.2},
        .thrust = {-0.4, -0.6},
        .pullTurn = 10,
        .thrustTurn = -80,
        .hidden = {rope, sword},
    };
    cue.put(sword).then(stock::knifeAction(cue, sword, slash)).wait(1.0).sound(mysterySound);
}

// The triangle fits, and a plate comes to light.
void placeTriangle(Cue& cue)
{
    Prop fitted = cue.hidden("back_%d_1.png");
    Prop opened = cue.hidden("back_%d_1.png", plateBack);
    // The plate is added to the opened view before that view fades in, so the two appear together.
    opened.shown("sup_%d_plate.png", plateBack);
    cue.put(fitted, 0.7, 0.7, "stone.mp3").put(opened, 1.0, 0.7).sound(mysterySound);
}

void strikeMatch(Cue& cue)
{
    Prop lit = cue.hidden("back_%d_1.png");
    Prop match = cue.hidden("sup_%d_match.png");
    // The lit picture goes in as an extra of the match action, so it is not queued separately
    // afterwards.
    cue.then(stock::matchAction(cue, match, backParticleData(cue.back(), 0), {.extra = put(lit)})).wait(0.5);
}

void openGate(Cue& cue)
{
    // The gate's overlay is raised to z 2, and the opened picture, lid and rope hang inside it, so
    // they are all drawn with it whatever back the player is on.
    Prop view = cue.overlay(gateBack).z(2);
    Prop opened = view.hidden("back_%d_1.png", gateBack);
    opened.shown("sup_%d_lid_bridge.png", gateBack);
    opened.shown("sup_%d_rope.png", gateBack);
    cue.wait(0.6).put(view, 1.0, 0.7).sound("gogogo.mp3").put(opened, 1.2, 0.7).sound(mysterySound);
}

const KeyTable backKeys{
    exact("fingers", flashGuidingArrows),
    exact("lights", chaseLights),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("hammer", breakStone),
    use("lever", putPicture("back_%d_1.png", 0.7, 0.7, "gacha_1.mp3")),
    usePrefix("plate", placePlate),
    use("sword", cutRope),
    use("triangle", placeTriangle),
    use("match", strikeMatch),
    use("carpetcleaner", rollOffLint),
    use("bucket_1", scrubInTheDark),
    use("spraybottle", sprayClean),
    prefix("cloud", speechBubble({0.64, 0.68})),
    exact("disable", refuse()),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("openGate", openGate),
    exact("stopSmoke", stopSmokeFadingInWith(".mp3")),
    prefix("fire", lightFireFadingInWith(".mp3")),
    exact("clear", &Cue::endTitle),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0)),
    exact("brush", wetBrush),
};

struct ValleyActionManager final : RoomScript {
    ValleyActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = marksAndBooksHintKeys();
    }
};

const StageRegistration<ValleyActionManager> registration{"valley"};

} // namespace
} // namespace obrin::rooms
