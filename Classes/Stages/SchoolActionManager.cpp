// The school room: a clover of four lamps that light in a code, a pencil held in a clip, two plates that open a wall,
// a stain to rub out, a clock with a paper behind its door, and a bear that thinks aloud.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"

namespace obrin::rooms {
namespace {

constexpr double cloverLitFlag = 12;
constexpr double firstPlateFlag = 20;
constexpr double secondPlateFlag = 21;

constexpr int cloverAnswerBack = 1401;
constexpr int clockBack = 120;
constexpr int wallBack = 130;

void lightClover(Cue& cue)
{
    if (!flag(cloverLitFlag))
        return;
    cue.then(demonstrateWithLamps(cue, {.answerBack = cloverAnswerBack,
                                        .pattern = "sup_%d_light_%d.png",
                                        .count = 4,
                                        .in = 0.3,
                                        .hold = 0.4,
                                        .out = 0.3,
                                        .interval = 1.0,
                                        .wait = 0.5}));
}

// The pliers pull the pencil out of its clip, and both go.
void pullPencil(Cue& cue)
{
    Prop clip = cue.child("sup_%d_clip.png");
    Prop pencil = clip.child("sup_%d_pencil.png");
    Prop pliers = cue.anchored("sup_%d_plier.png", {0.5, 0.5}).moveInto(clip);
    const auto pull = [&](Node* node) {
        return moveBy(node, 0.5, Vec2{0.2, -0.2} * cue.width(), Ease::inOut(2)).wait(0.5).fadeOut(node, 0.5);
    };

    cue.put(pliers, 0.5, 1.0, "kacha.mp3").together({pull(pencil), pull(pliers), sound("pon.mp3")});
}

void unboltPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::wrenchAction(cue, cue.back(), 4, true)).wait(0.5).fadeIn(opened, 0.5);
}

// With the other plate already in place the wall of back 130 opens on the eraser, and the player goes there.
void placePlate(Cue& cue)
{
    const int plate = cue.number();
    cue.put(cue.hidden("sup_%d_%d.png", plate), 0.7, 1.0, "koto.mp3");
    const bool otherPlateIn = (plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag));
    if (!otherPlateIn)
        return;

    queueWarp(wallBack);
    Prop wall = cue.hidden("back_130.png");
    wall.shown("sup_130_0.png");
    wall.shown("sup_130_1.png");
    Prop opened = wall.hidden("sup_130_open.png");
    opened.shown("sup_130_eraser.png");
    cue.fadeIn(wall, 0.5).wait(0.7).put(opened, 0.5, 0.5, "stone.mp3");
}

// The eraser rubs the stain away, and the hint beneath shows.
void rubOutStain(Cue& cue)
{
    Prop stain = cue.child("sup_%d_stain.png");
    Prop hint = cue.hidden("sup_%d_hint.png");
    Prop eraser = cue.hidden("sup_%d_eraser.png");
    const SwipeWork rubbing{
        .path = zigzag({0.5, 0.45}, {0.05, 0}, {0, 0.1}, 12),
        .shown = {hint},
        .hidden = {stain},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(eraser, cue, rubbing)).fadeOut(eraser, 0.5);
}

// The clock of back 120 opens, and a paper hangs inside its door.
void openClock(Cue& cue)
{
    Prop clock = cue.hidden("back_120.png").dress(clockBack);
    Prop closed = clock.child("sup_120_door_0.png");
    Prop opened = cue.hidden("sup_120_door_1.png");
    opened.shown("sup_120_paper.png");
    cue.put(clock, 0.5, 0.5).change(0.5, 0.3, closed, opened, "box_1.mp3");
}

void openPencilCase(Cue& cue)
{
    Prop opened = cue.hidden("back_14000_1.png");
    opened.shown("sup_14000_key.png");
    cue.put(opened, 0.5, 0.5, "su.mp3");
}

const KeyTable backKeys{
    exact("clover", lightClover),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("plier", pullPencil),
    use("wrench", unboltPanel),
    usePrefix("plate", placePlate),
    use("eraser", rubOutStain),
    exact("openClock", openClock),
    exact("openPencil", openPencilCase),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

const KeyTable hintKeys{
    exact("wall", flashMark("sup_10_hint.png", 0.5, 0.5, 0.5)),
    exact("board", flashMark("sup_142_hint_1.png", 0.5, 0.5, 0.5)),
    exact("paper", flashMark("paper_2_hint.png")),
};

struct SchoolActionManager final : RoomScript {
    SchoolActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<SchoolActionManager> registration{"school"};

} // namespace
} // namespace obrin::rooms
