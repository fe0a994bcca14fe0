// The mushroom room: a sliding picture, a robot, three birds, and a can to water the roses with.

#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double pictureUnboltedFlag = 15;
constexpr double pictureRaisedFlag = 16;
constexpr int lightsAnswerBack = 56;

// The picture slides up; without its sound it is there at once.
Steps movePictureAction(const Prop& view, bool withSound)
{
    Steps steps;
    if (withSound)
        steps.sound("su.mp3");
    return steps.moveBy(view.child("sup_%d_picture.png"), withSound ? 0.3 : 0, view.at(0, 0.2), Ease::inOut(1.5));
}

// A light comes on when the code first names it, and goes out when it is named again.
void showLightCode(Cue& cue)
{
    cue.wait(0.5);
    for (int digit : answerDigits(lightsAnswerBack)) {
        if (Prop lit = cue.child("sup_%d_light_%d.png", digit))
            cue.fadeOut(lit, 0.5);
        else
            cue.fadeIn(cue.hidden("sup_%d_light_%d.png", digit), 0.5);
        cue.wait(0.3);
    }
    cue.wait(0.5).loop();
}

void hangPicture(Cue& cue)
{
    if (flag(pictureRaisedFlag))
        cue.then(movePictureAction(cue, false));
    else if (cue.isLive() && flag(pictureUnboltedFlag))
        cue.then(stock::supportAction(cue.hidden("sup_61_arrows.png")));
}

void slidePictureOffKey(Cue& cue)
{
    cue.child("sup_61_picture.png").z(1);
    cue.shown("sup_61_key.png");
    cue.then(movePictureAction(cue, true));
}

void growMushrooms(Cue& cue)
{
    Prop grown = cue.hidden("sup_32_mushrooms_1.png");
    cue.wait(0.5).change(0.5, 0.3, cue.child("sup_32_mushrooms_0.png"), grown, "pop.mp3");
}

// One blow of the axe brings the wrench down.
void swingAxe(Cue& cue)
{
    Prop axe = cue.anchored("sup_10_axe.png", {0.683, 0.3}).z(1);
    Prop felled = cue.hidden("back_10_1.png");
    felled.shown("sup_10_wrench.png");

    cue.put(axe, 0.5, 0.5)
        .together({moveBy(axe, 0.7, Vec2{0.2, 0.2} * cue.width()), rotateBy(axe, 0.5, 15, Ease::out(1.5))})
        .wait(0.1)
        .together({
            moveBy(axe, 0.3, Vec2{-0.5, -0.15} * cue.width(), Ease::in(1.5)),
            sound("swing_1.mp3"),
            Ease::in(1.5)(rotateBy(axe, 0.2, -120, Ease::inOut(1.5))),
        })
        .sound("down.mp3")
        .fadeIn(felled, 0.5)
        .fadeOut(axe, 0.5);
}

// With its engine in, the robot opens its eye and steps aside.
void startRobot(Cue& cue)
{
    Prop engine = cue.hidden("sup_18_engine.png");
    Prop eye = cue.hidden("sup_18_eye.png");
    Prop moved = cue.hidden("back_18_1.png");
    cue.put(engine, 0.5, 1.0, "goro").put(eye, 0.5, 0.7, "robot_move.mp3").sound("robot_step.mp3").put(moved, 0.7, 1.0);
}

void fitKnob(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_knob.png"), 0.5, 0.5, "kacha.mp3").wait(0.5);
}

void unboltPicture(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 2, true))
        .wait(0.5)
        .sound("gata.mp3")
        .then(stock::swingAction(10, 0.1, cue.child("sup_61_picture.png"), 1.5, Swing::TwoSided));
}

void wipeStainOffNumbers(Cue& cue)
{
    Prop numbers = cue.hidden("sup_31_numbers.png");
    Prop towel = cue.hidden("sup_31_towel.png");
    const PointList path = zigzag({0.5, 0.5}, {0.05, 0}, {0, 0.1}, 10);

    cue.together({
        stock::swipeAction(towel, cue, {.path = path, .sounds = "goshigoshi.mp3", .step = 0.2}),
        wait(2.4).change(0.2, 0.2, cue.child("sup_31_stain.png"), numbers),
    });
    cue.fadeOut(towel, 0.5);
}

// The last of the three birds opens the box with the key.
void perchBird(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bird_%d.png", cue.number()), 0.5, 0.5, "koto.mp3");
    if (!completesSet(cue.number(), {22, 23, 24}))
        return;

    setTemporaryFlag("switch_sup_39_0", 1);
    Prop box = cue.hidden("sup_39_0_1.png");
    box.shown("sup_39_key.png");
    cue.put(box, 0.3, 0.5, "su.mp3");
}

/// What the tap's jet and the can's spray have in common.
Particles water()
{
    return {
        .base = ParticleBase::PlainFile,
        .file = "particle_shower.plist",
        .texture = "particle_fire.png",
        .blend = ParticleBlend::Additive,
        .speed = {0.125_w, 0.33 * 0.125_w},
        .gravity = {0, -0.5_h},
        .startColor = {0.5, 0.5, 1.0, 1.0},
        .endColor = {0.5, 0.5, 1.0, 0.0},
    };
}

Particles tapJet()
{
    Particles jet = water();
    jet.count = 200;
    jet.duration = 2.0;
    jet.position = {0.5_w, 0.5_h};
    jet.angle = {270, 5};
    jet.life = {0.75, 0.25};
    jet.startSize = {0.02_w, 0.01_w};
    jet.endSize = {0.04_w, 0.02_w};
    return jet;
}

Particles canSpray()
{
    Particles spray = water();
    spray.count = 250;
    spray.duration = 1.5;
    spray.position = {0.35_w, 0.55_h};
    spray.positionVariance = {0.025_w, 0};
    spray.angle = {245, 15};
    spray.life = {0.5, 0.25};
    spray.startSize = {0.015_w, 0.005_w};
    spray.endSize = {0.03_w, 0.01_w};
    return spray;
}

// Two turns of the handle, and the tap fills the can.
void fillWateringCan(Cue& cue)
{
    Prop handle = cue.hidden("sup_68_handle.png");
    Prop tap = cue.hidden("back_67.png").dressWithoutGadgets(67);
    tap.shown("sup_67_handle.png");
    Prop clip = tap.clip("sup_67_clip.png");

    cue.put(handle, 0.5, 0.5, "kapo.mp3")
        .wait(0.5)
        .repeat(2, sound("twist.mp3").rotateBy(handle, 0.3, 180, Ease::inOut(1.5)).wait(0.5))
        .wait(0.5)
        .put(tap, 0.7, 0.5)
        .sound("jaa.mp3")
        .emit(clip, tapJet(), tap)
        .wait(3.0)
        .fadeOut(tap.child("sup_67_watering.png"), 0.5);
}

void waterRoses(Cue& cue)
{
    Prop leaves = cue.hidden("sup_46_leafs.png");
    Prop roses = cue.hidden("sup_46_roses.png");
    Prop can = cue.hidden("sup_46_watering.png");
    Prop clip = can.clip("sup_46_clip.png");

    cue.put(can, 0.7, 0, "jaa.mp3")
        .emit(clip, canSpray(), can)
        .moveBy(can, 2.0, cue.at(0.45, 0), Ease::inOut(1.5))
        .wait(0.5)
        .fadeOut(can, 0.5)
        .change(0.7, 0.7, leaves, roses, "pop.mp3");
}

const KeyTable backKeys{
    exact("light", showLightCode),
    exact("picture", hangPicture),
};

const KeyTable touchKeys{
    exact("openPicture", slidePictureOffKey),
    exact("grow", growMushrooms),
    exact("clear", leaveBySlowDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
    use("axe", swingAxe),
    use("engine", startRobot),
    use("knob", fitKnob),
    use("wrench", unboltPicture),
    use("key", turnKey(0)),
    usePrefix("button", putNumberedPicture("sup_%d_%d_0.png", 0.5, 0.5, "kacha.mp3")),
    use("towel", wipeStainOffNumbers),
    usePrefix("bird", perchBird),
    use("handle", fillWateringCan),
    use("watering_1", waterRoses),
};

const KeyTable hintKeys{
    exact("board", flashMark("sup_36_mash.png")),
};

struct MushroomActionManager final : RoomScript {
    MushroomActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<MushroomActionManager> registration{"mushroom"};

} // namespace
} // namespace obrin::rooms
