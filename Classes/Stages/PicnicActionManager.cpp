// The picnic: a box of tools to put to use, four birds, a row of lanterns, and a balloon with a propeller.

#include "Classes/Stages/Shared/LockedBox.h"
#include "Classes/Stages/Shared/MarketStalls.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr int nailedBoxBack = 121;
constexpr int hangingRopeBack = 1310;

// The pliers draw the nail, and the box opens on a key.
void pullNail(Cue& cue)
{
    Prop nail = cue.child("sup_%d_clip.png").child("sup_%d_kugi.png");
    Prop pliers = cue.hidden("sup_%d_pench.png");
    const auto pull = [&](Node* node) { return moveBy(node, 0.8, cue.at(-0.8, -0.075), Ease::in(2)); };

    cue.put(pliers, 0.5, 0.7).together({pull(pliers), pull(nail), sound("box.mp3")}).wait(0.7);
    revealBack({.back = nailedBoxBack,
                .fade = 0.5,
                .sound = "goto.mp3",
                .contents = "sup_%d_key_0.png",
                .changedFade = 0.5,
                .changedHold = 0.5})(cue);
}

void removeScrews(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 4, cue, false)).wait(0.5).put(opened, 0.5, 0.5, "goto.mp3");
}

// A rope that hangs drops out of the view; any other falls apart and frees what it tied.
void cutRope(Cue& cue)
{
    Prop knife = cue.hidden("sup_%d_knife.png");
    Prop rope = cue.child("sup_%d_rope.png");

    cue.put(knife);
    if (cue.back() == hangingRopeBack) {
        const KnifeWork slash{.pull = {-0.05, 0.05}, .thrust = {0.75, -0.5}, .pullTurn = 5, .thrustTurn = -5};
        const Steps drop = wait(1.1).moveBy(rope, 0.5, cue.at(0, -1), Ease::in(1.5));
        cue.together({stock::knifeAction(cue, knife, slash), drop}).wait(0.8);
    } else {
        const KnifeWork cut{.pull = {0, 0.05}, .thrust = {0, -0.25}, .pullTurn = 5, .thrustTurn = -5, .hidden = {rope}};
        cue.then(stock::knifeAction(cue, knife, cut)).wait(0.5).put(cue.hidden("back_%d_1.png"));
    }
}

// The stone breaks, and the card in it is taken.
void breakStone(Cue& cue)
{
    Prop broken = cue.hidden("back_%d_1.png");
    Prop card = broken.shown("sup_%d_card.png");
    const HammerWork blow{
        .grip = {0.675, 0.4},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.25, 0.125},
        .shown = {broken},
        .angle = -30,
        .zOrder = 1,
        .sounds = {"hit.mp3", "stone-break.mp3"},
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(0.7).fadeOut(card, 0.5);
}

// The birds chirp and stay, each bobbing at its own pace.
void ruffleBirds(Cue& cue)
{
    ActionList bobs{sound("piyo.mp3")};
    for (int i = 0; i < perchedBirdCount; ++i) {
        Prop bird = cue.child("sup_%d_bird_%d.png", i);
        bobs.push_back(stock::createBounceAction(bird, 0.2 + 0.05 * randomInt(0, 2), 0.075));
    }
    cue.together(bobs);
}

// The mark moves on by a quarter of the dial, and flashes there.
void advanceClockMark(Cue& cue)
{
    cue.removeChildren();
    Prop mark = cue.hidden("sup_%d_hint.png");
    cue.wait(0.5)
        .put(mark, 0.7, 1.0)
        .rotateBy(mark, 0.7, 90)
        .fadeOut(mark, 0.5)
        .then(flash(mark, 0.5, 1.0, 0.5).loop());
}

const KeyTable backKeys{
    exact("lanterns", blinkLanterns),
};

const KeyTable touchKeys{
    use("key", unlockBox),
    use("pench", pullNail),
    use("driver", removeScrews),
    use("knife", cutRope),
    use("hammer", breakStone),
    use("watering", waterPlants),
    usePrefix("candy", placeCandy),
    exact("bird_disable", ruffleBirds),
    exact("bird", startleBirds),
    exact("lanterns", hangLanterns),
    prefix("button", blinkButton),
    exact("drawer", refuse()),
    exact("get_cable", takeCable),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("clock", advanceClockMark),
    exact("apple", alternateTwoStates()),
};

const KeyTable answerKeys{
    exact("handle", beatHandleCode),
};

struct PicnicActionManager final : RoomScript {
    PicnicActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = lockedBoxItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<PicnicActionManager> registration{"picnic"};

} // namespace
} // namespace obrin::rooms
