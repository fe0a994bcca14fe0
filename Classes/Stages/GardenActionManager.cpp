// The garden: a clock with three buttons and a pigeon, three birds by a drawer, seeds and holes, a tap and two
// watering cans, a scoop, a match for the tape, ivy and a rope to cut, a pencil, a screwed plate and knobs.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/RosesAndBirds.h"
#include "Classes/Stages/Shared/ShovelAndEarth.h"
#include "Classes/Stages/Shared/TapAndCan.h"
#include "Classes/Stages/Shared/Water.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr int clockBack = 64;
constexpr int tapeBack = 33;
constexpr int seedBoxBack = 51;

// The buttons show only inside the clock face.
void buildClockButtons(Cue& cue)
{
    Prop face = cue.clip("sup_%d_clip.png");
    for (int button = 0; button < 3; ++button)
        face.shown("sup_%d_%d.png", button);
}

// One of the clock's buttons is pressed in, and springs back.
Steps clockAction(const Prop& view, int index, ShowType type)
{
    Prop button = view.child("sup_64_clip.png").child("sup_64_%d.png", index);
    const Vec2 press = view.at(0, 0.04);
    return sound("tissue.mp3", {.view = type})
        .moveBy(button, 0.2, -press, Ease::inOut(1.5))
        .wait(0.1)
        .moveBy(button, 0.2, press, Ease::inOut(1.5));
}

// The buttons are pressed in the order of the clock's code, over and over.
void demonstrateClock(Cue& cue)
{
    ActionList presses;
    for (int button = 0; button < 3; ++button)
        presses.push_back(clockAction(cue, button, cue.view()));
    cue.wait(1.0).then(stock::backActionForAnswer(clockBack, "useInput", 1.0, 0.5, presses, endless));
}

/// Every system that is a child of the view stops emitting; what is in the air dies out.
void stopParticles(const Prop& view)
{
    for (const Prop& child : view.children()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(static_cast<Node*>(child)))
            adjustParticles(system, nullptr, {.duration = 0});
    }
}

// The match sets the tape alight, and it burns away.
void burnTape(Cue& cue)
{
    Prop tape = cue.child("sup_33_tape.png");
    Prop view = cue.node();
    const auto kindle = [view] {
        for (double lean : {12.5, -12.5}) {
            if (ParticleSystem* flame = addBackParticles(view, tapeBack, 1))
                flame->setRotation(lean);
        }
    };

    cue.then(stock::matchAction(cue, tapeBack, backParticleData(tapeBack, 0), {.sound = "fire_1.mp3"}))
        .call(kindle)
        .wait(2.5)
        .together({fadeOut(tape, 1.0), call([view] { stopParticles(view); })})
        .sound(mysterySound);
}

// The scoop digs twice, throwing up dirt, and leaves a hole.
void digHole(Cue& cue)
{
    Prop hole = cue.hidden("sup_38_hole.png");
    Prop scoop = cue.anchored("sup_38_scop.png", {0.55, 0.6});
    Prop cover = cue.hidden("sup_38_cover.png");
    const Vec2 reach = Vec2{0.1, 0.1} * cue.width();
    const Steps digIn = together({rotateBy(scoop, 0.5, -30, Ease::inOut(1.5)), moveBy(scoop, 0.5, reach)});

    cue.put(scoop, 0.5, 0.5)
        .then(digIn)
        .fadeIn(cover, 0.5)
        .together({rotateBy(scoop, 0.25, 30, Ease::in(2)), moveBy(scoop, 0.25, -reach)})
        .then(throwEarth(cue, {0.5, 0.5}))
        .wait(0.5)
        .then(digIn)
        .fadeOut(cover, 0)
        .fadeIn(hole, 0.7)
        .wait(0.5)
        .fadeOut(scoop, 0.5);
}

// The seed goes into the hole, which is filled.
void sowSeed(Cue& cue)
{
    Prop seed = cue.hidden("sup_%d_%s.png", cue.word());
    Prop hole = cue.child("sup_%d_hole.png");
    cue.put(seed, 0.5, 0.5).wait(0.5).together({fadeOut(seed, 0.5), sound("sa.mp3"), fadeOut(hole, 0.5)});
}

// Watered, the seed comes up and grows.
void waterSeedling(Cue& cue)
{
    Prop sprout = cue.hidden("sup_38_plant_0.png");
    Prop plant = cue.hidden("sup_38_plant_1.png");
    Prop bed = cue.clip("sup_38_clip.png");
    Prop can = cue.hidden("sup_38_watering.png");

    cue.put(can, 0.7, 0, "jaa.mp3")
        .emit(bed, wateringCanSpray({0.55_w, 0.5_h}, 0.01_w, {210, 5}), cue)
        .wait(2.5)
        .put(sprout, 0.5, 0, "po.mp3")
        .fadeOut(can, 0.5)
        .change(0.7, 0.7, sprout, plant, "pop.mp3")
        .wait(0.3);
}

// On back 51 the key opens the box of seeds, and the bird on it flies off.
void unlockSeedBox(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back()));
    if (cue.back() != seedBoxBack)
        return;

    Prop opened = cue.hidden("back_51_1.png");
    opened.shown("sup_51_seed.png");
    Prop bird = opened.shown("sup_51_bird.png");
    cue.sound("olddoor.mp3").fadeIn(opened, 0.5).wait(0.5).sound("crow.mp3").fadeOut(bird, 0.5);
}

// The knife sweeps across the view to `toX` (in widths of the view), and what it cuts falls away.
Steps slash(const Prop& view, const Prop& knife, const Prop& cut, double toX, double seconds)
{
    const Vec2 end{toX * view.width(), knife.position().y};
    return put(knife, 0.5, 0.5)
        .together({moveTo(knife, seconds, end, Ease::inOut(1.5)), sound("sword.mp3")})
        .fadeOut(cut, 0.3)
        .fadeOut(knife, 0.3);
}

void cutIvy(Cue& cue)
{
    Prop knife = cue.hidden("sup_%d_knife.png").placeX(-0.1).z(1);
    Prop ivy = cue.child("sup_%d_ivy.png");
    cue.then(slash(cue, knife, ivy, 1.5, 0.5));
}

void cutRope(Cue& cue)
{
    Prop knife = cue.hidden("sup_%d_knife.png");
    Prop rope = cue.child("sup_%d_rope.png");
    cue.then(slash(cue, knife, rope, 1.0, 0.3));
}

// A seed is set down, and a bird comes for it.
void lureBird(Cue& cue)
{
    Prop seed = cue.hidden("sup_%d_seed.png");
    Prop bird = cue.hidden("sup_21_bird.png");
    cue.put(seed, 0.5, 0.5).wait(0.5).together({fadeIn(bird, 0.7), sound("crow.mp3")}).wait(0.5);
}

// The pencil zigzags over the paper, and the line that it brings out stays.
void rubWithPencil(Cue& cue)
{
    Prop line = cue.hidden("sup_52_hint.png");
    Prop pencil = cue.hidden("sup_52_pencil.png");
    const PointList path = zigzag({0.5, 0.35}, {0.075, 0}, {0, 0.15}, 10);

    cue.together({
                     stock::swipeAction(pencil, cue, {.path = path, .sounds = "pen.mp3", .step = 0.2}),
                     wait(2.4).fadeIn(line, 0.2),
                 })
        .fadeOut(pencil, 0.5);
}

void unscrewPlate(Cue& cue)
{
    Prop plate = cue.child("sup_%d_plate.png");
    Prop screw = cue.child("sup_%d_screw.png");
    cue.wait(0.3).sound("kacha_2.mp3").fadeOut(screw, 0.5).wait(0.5).fadeOut(plate, 0.5).wait(0.5);
}

// The clock opens, and the pigeon flies out.
void openClock(Cue& cue)
{
    Prop opened = cue.hidden("sup_64_open.png");
    Prop pigeon = opened.shown("sup_64_bird.png");
    cue.wait(0.3).sound("kacha.mp3").fadeIn(opened, 0.3).wait(0.5).sound("pigeon.mp3").fadeOut(pigeon, 0.3).wait(0.5);
}

void rattleShelf(Cue& cue)
{
    Prop locked = cue.hidden("sup_39_disable.png");
    cue.put(locked, 0.1, 0.2, "doc.mp3").discard(locked);
}

const KeyTable backKeys{
    exact("clock", buildClockButtons),
};

const KeyTable touchKeys{
    use("match", burnTape),
    use("scop", digHole),
    use("seed", sowSeed),
    use("watering", waterSeedling),
    use("key", unlockSeedBox),
    use("knife", cutIvy),
    use("seed_1", lureBird),
    use("pen", rubWithPencil),
    use("driver", unscrewPlate),
    use("knife_1", cutRope),
    use("knobs", putPicture("sup_%d_knobs.png", 0.5, 0.5, "kapo.mp3")),
    usePrefix("bird", perchBirdByKeyBox),
    use("handle", fillWateringCan),
    use("watering_1", waterRoses),
    use("key_2", turnKey(0)),
    prefix("clock", [](Cue& cue) { cue.then(clockAction(cue, cue.number(), ShowType::Live)); }),
    exact("openClock", openClock),
    exact("disableShelf", rattleShelf),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
};

const KeyTable answerKeys{
    exact("clock", demonstrateClock),
};

struct GardenActionManager final : RoomScript {
    GardenActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<GardenActionManager> registration{"garden"};

} // namespace
} // namespace obrin::rooms
