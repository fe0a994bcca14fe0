// The snow field: a fire in the snow hut, a penguin under the snow, three birds for a box, and a match for the
// snowman.

#include "Classes/Stages/Shared/MeltingSnowman.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/RosesAndBirds.h"

namespace obrin::rooms {
namespace {

// The fire burns as its back's data describes it.
void addFire(const Prop& view, int back)
{
    addBackParticles(view, back, 0);
}

// Once the fire has been lit, it burns in every view of the hut.
void keepFireInHut(Cue& cue)
{
    if (temporaryFlag("switch_sup_15_0") != 0)
        addFire(cue, cue.back());
}

// The scoop clears the snow off a penguin, who pops off.
void digOutPenguin(Cue& cue)
{
    Prop mountain = cue.child("sup_42_mountain.png");
    Prop penguin = cue.hidden("sup_42_penguin.png");
    const DigWork dig{
        .spot = {0.5, 0.575},
        .shown = {penguin},
        .hidden = {mountain},
        .zOrder = 1,
        .dirt = {1, 1, 1, 1},
    };

    cue.then(stock::scopAction(cue.back(), {0.52, 0.55}, cue, dig)).wait(0.5).sound("pop.mp3").fadeOut(penguin, 0.5);
}

void unscrewBoard(Cue& cue)
{
    Prop board = cue.child("sup_%d_board.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).wait(0.3).sound("goto.mp3").fadeOut(board, 0.5);
}

// The button comes with its pressed face on it.
void fitButton(Cue& cue)
{
    Prop button = cue.hidden("sup_%d_%d_0.png", cue.number());
    button.shown("sup_%d_%d_1.png", cue.number());
    cue.put(button, 0.5, 0.5, "kacha_1.mp3");
}

// The nippers come up from below the clip and cut the wire.
void cutWire(Cue& cue)
{
    Prop clip = cue.clip();
    Prop nippers = clip.hidden("sup_56_nipper.png");
    nippers.setPosition({nippers.position().x, 0.475 * cue.height()});
    Prop wire = cue.child("sup_56_wire.png");

    cue.put(nippers, 0.5, 0.5)
        .together({
            stock::jumpAction(0.05 * cue.height(), 0.1, nippers, 1.5),
            sound("sword_2.mp3"),
            fadeOut(wire, 0.5),
        })
        .wait(0.3);
}

void breakLid(Cue& cue)
{
    Prop lid = cue.child("sup_72_lid.png");
    Prop wreath = cue.hidden("sup_72_wreath.png");
    const HammerWork blow{
        .grip = {0.8, 0.5},
        .smokeAt = {0.5, 0.35},
        .smokeSpread = {0.6, 0.3},
        .shown = {wreath},
        .hidden = {lid},
        .angle = -90,
        .zOrder = 1,
    };

    cue.then(stock::hammerAction(cue.back(), cue, blow));
}

void lightFire(Cue& cue)
{
    addFire(cue, cue.back());
}

// The box of back 50 is brought up, and its lid gives way to the plate.
void openBox(Cue& cue)
{
    Prop view = cue.hidden("back_50.png").z(1).dress(50);
    Prop plate = view.hidden("sup_50_plate.png");

    cue.fadeIn(view, 0.3).wait(0.5).sound("box.mp3").change(0.5, 0.3, view.child("sup_50_lid.png"), plate);
}

const KeyTable backKeys{
    exact("kamakura", keepFireInHut),
};

const KeyTable touchKeys{
    use("scop", digOutPenguin),
    use("driver", unscrewBoard),
    use("key", turnKey(0)),
    usePrefix("button", fitButton),
    use("match", meltSnowman),
    use("nipper", cutWire),
    use("hammer", breakLid),
    usePrefix("stone", putNumberedPicture("sup_%d_stone_%d.png", 0.5, 0.5, "kacha.mp3")),
    usePrefix("bird", perchBirdByKeyBox),
    use("watering_1", waterRoses),
    exact("addFire", lightFire),
    exact("openbox", openBox),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("board", flashMark("sup_36_mash.png")),
};

struct SnowLandActionManager final : RoomScript {
    SnowLandActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<SnowLandActionManager> registration{"snowland"};

} // namespace
} // namespace obrin::rooms
