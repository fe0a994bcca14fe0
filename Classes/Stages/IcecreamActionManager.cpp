// The ice-cream parlour: a doll that moves to a code, two cherries, the plates of an ice puzzle, and a ball that is
// shot into the sky.

#include "Classes/Stages/Shared/CannonAndRope.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/PuzzlePlateAndCode.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double secondCherryFlag = 7;
constexpr double firstCherryFlag = 8;
constexpr double dollAwakeFlag = 16;
constexpr std::initializer_list<double> plateFlags{27, 28, 29};

constexpr int dollCodeBack = 1000;
constexpr int clockDollBack = 212;

// The doll acts out its code. On the back with the clock it blinks to the ticking instead.
void moveDollInOrder(Cue& cue)
{
    if (!flag(dollAwakeFlag))
        return;

    Prop doll = cue.child("sup_%d_doll_1.png");
    ActionList moves;
    for (int i = 0; i < 3; ++i) {
        Prop pose = cue.hidden("sup_%d_doll_anim_%d.png", i);
        if (cue.back() == clockDollBack)
            moves.push_back(together({flash(pose, 0.7, 0.7, 0.7), sound("clock.mp3", {.view = cue.view()})}));
        else
            moves.push_back(change(0.7, 0.5, doll, pose).wait(0.7).change(0.7, 0.5, pose, doll));
    }
    cue.then(stock::backActionForAnswer(dollCodeBack, "switchSprites", 1.5, 0.0, moves));
}

// The spoon scoops the cherry off.
void scoopCherry(Cue& cue)
{
    Prop scooping = cue.hidden("anim_%d.png");
    cue.put(scooping, 0.7, 0.7, "pop.mp3").discard(cue.child("sup_%d_cherry.png")).fadeOut(scooping, 0.7).wait(0.5);
}

bool completesCherryPair(int cherry)
{
    return (cherry == 1 && flag(firstCherryFlag)) || (cherry == 2 && flag(secondCherryFlag));
}

// With both cherries on, the box opens on a key, and its switch counts as opened.
void placeCherry(Cue& cue)
{
    const int cherry = cue.number();
    cue.put(cue.hidden("sup_%d_cherry_%d.png", cherry).z(1), 0.5, 0.7, "pop.mp3");
    if (!completesCherryPair(cherry))
        return;

    Prop opened = cue.hidden("sup_%d_0_1.png");
    opened.shown("sup_%d_key.png");
    cue.sound("box_1.mp3").put(opened, 0.7, 0.7, ".mp3").sound(mysterySound);
    setTemporaryFlag(cue.name("switch_sup_%d_0"), 1);
}

void fillScoop(Cue& cue)
{
    Prop scoop = cue.hidden("sup_%d_scoop.png");
    Prop filled = scoop.hidden("back_%d_2.png");
    cue.put(scoop, 0.7, 0.7, "pop.mp3").put(filled, 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The last of the three plates takes the player one view out. A plate that is not one of the three completes nothing.
void placePuzzlePlate(Cue& cue)
{
    const int plate = cue.number();
    cue.put(cue.hidden("sup_%d_plate_%d.png", plate), 0.5, 0.7, "kacha_3.mp3");
    if (completesSet(plate, plateFlags)) {
        cue.sound(mysterySound);
        queueWarp(parentBack(cue.back()));
    }
}

void startMachine(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back);
    Prop working = view.hidden("sup_%d_anim.png", back);
    Prop done = view.hidden("back_%d_1.png", back);
    cue.wait(0.5).put(view, 1.0, 0.7).sound("weeen.mp3").put(working, 0.7, 1.0).put(done, 0.7, 0.7).sound(mysterySound);
}

void cutWatermelon(Cue& cue)
{
    Prop cut = cue.hidden("watermelon_anim_0.png");
    Prop opened = cue.hidden("watermelon_anim_1.png");
    cue.then(stock::putAction(cut, "knife.mp3", 0.7, 1.0, 0.3, ShowType::Live)).put(opened, 0.7, 1.0, "pop.mp3");
}

const KeyTable backKeys{
    exact("doll", moveDollInOrder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("spoon", scoopCherry),
    usePrefix("cherry", placeCherry),
    use("scoop", fillScoop),
    usePrefix("ice_puzzle", placePuzzlePlate),
    use("puzzle", placePlateShowingPuzzle),
    use("handle", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "kacha_3.mp3"))),
    use("sword", cutRopeFreeingBall),
    use("ball", fireCannon),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openBox", openUnlockedBox),
    exact("machine", startMachine),
    exact("device", switchOnDevice),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle(NeedleMissing::AddsNothing)),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "ice_box.png", "ice_box_open.png")),
    exact("watermelon", cutWatermelon),
    exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct IcecreamActionManager final : RoomScript {
    IcecreamActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = codeAndBucketHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<IcecreamActionManager> registration{"icecream"};

} // namespace
} // namespace obrin::rooms
