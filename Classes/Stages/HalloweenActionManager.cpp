// The Halloween graveyard: four lights that blink a code, a rack of bones, a rope to cut, a grave to dig and a fire.

#include "Classes/Stages/Shared/PondAndGate.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ShovelAndEarth.h"
#include "Classes/Stages/Shared/Water.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double lightsOnFlag = 30;

constexpr int lightsAnswerBack = 56;
constexpr int bonesAnswerBack = 54;
constexpr int lightCount = 4;
constexpr int boneCount = 3;
constexpr int fireBack = 38;
constexpr int batteryBoxBack = 65;
constexpr int lastBattery = 1;

// One blink of a light, made when the view has none of that name.
Steps lightAction(const Prop& view, int index)
{
    Prop light = view.reused("sup_%d_light_%d.png", index);
    return fadeIn(light, 0.3).wait(0.15).fadeOut(light, 0.3);
}

// Once they are switched on, the lights blink in the order of their code, in the previews too.
void blinkLightsInOrder(Cue& cue)
{
    if (!flag(lightsOnFlag))
        return;
    ActionList lights;
    for (int i = 0; i < lightCount; ++i)
        lights.push_back(lightAction(cue, i));
    cue.then(stock::backActionForAnswer(lightsAnswerBack, "useInput", 1.0, 0.3, lights));
}

// A bone of the rack rattles: it gives way to its second picture and comes back.
Steps boneAction(const Prop& view, int index, ShowType type)
{
    Prop resting = view.child("sup_54_%d_0.png", index);
    Prop rattled = view.reused("sup_54_%d_1.png", index);
    return sound("kata.mp3", {.view = type})
        .change(0.2, 0.1, resting, rattled)
        .wait(0.2)
        .change(0.2, 0.1, rattled, resting);
}

void rattleBone(Cue& cue)
{
    cue.then(boneAction(cue, cue.number(), ShowType::Live));
}

void rattleBonesInOrder(Cue& cue)
{
    ActionList bones;
    for (int i = 0; i < boneCount; ++i)
        bones.push_back(boneAction(cue, i, cue.view()));
    cue.then(stock::backActionForAnswer(bonesAnswerBack, "useInput", 1.0, 0.5, bones));
}

// The knife draws back, then slashes down through the rope.
void cutRope(Cue& cue)
{
    Prop knife = cue.hidden("sup_65_knife.png");
    Prop rope = cue.child("sup_%d_rope.png");
    const Action aim = together({moveBy(knife, 0.5, cue.at(0.05, 0.05)), rotateBy(knife, 0.5, -10)});
    const Action slash = together({
        moveBy(knife, 0.3, cue.at(-0.5, -0.4)),
        rotateBy(knife, 0.21, 60),
        sound("sword.mp3"),
        on(knife, act::scaleBy(0.3, 0.5, 1.0)),
    });

    cue.put(knife, 0.5, 0.5)
        .then(Ease::inOut(1.5)(aim))
        .wait(0.3)
        .then(Ease::inOut(1.5)(slash))
        .fadeOut(rope, 0.3)
        .fadeOut(knife, 0.5);
}

// The shovel digs once into the grave, and the bone in the hole is taken.
void digGrave(Cue& cue)
{
    Prop dug = cue.hidden("back_6_1.png");
    Prop bone = dug.shown("sup_6_bone.png");
    Prop shovel = cue.anchored("sup_6_scop.png", {0.6, 0.75});
    Prop cover = cue.hidden("sup_6_cover.png");

    cue.put(shovel, 0.5, 0.5)
        .then(pushShovelIn(shovel, cue))
        .fadeIn(cover, 0.5)
        .then(liftShovel(shovel, cue).then(throwEarth(cue, {0.5, 0.57})).wait(0.5).then(pushShovelIn(shovel, cue)))
        .fadeOut(cover, 0)
        .fadeIn(dug, 0.7)
        .wait(0.5)
        .fadeOut(bone, 0.5);
}

void unboltCase(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 2));
    Prop opened = cue.hidden("back_42_1.png");
    cue.sound("box_1.mp3").fadeIn(opened, 0.5).wait(0.3);
}

void waterGround(Cue& cue)
{
    Prop watered = cue.hidden("back_7_1.png");
    Prop can = cue.hidden("sup_7_watering.png");
    cue.put(can, 0.7, 1.5, "jaa.mp3").fadeOut(can, 0.5).wait(0.5).sound("pop.mp3").fadeIn(watered, 0.3);
}

// The hat goes on, and the curtain gives way to the crosses.
void putOnHat(Cue& cue)
{
    Prop hat = cue.hidden("sup_46_hat.png");
    Prop crosses = cue.hidden("sup_46_crosses.png");
    Prop curtain = cue.child("sup_46_carten.png");
    cue.put(hat, 0.5, 0.5).wait(0.5).change(0.5, 0.3, curtain, crosses, "sa.mp3");
}

// The last battery lights up the box of back 65.
void fitBattery(Cue& cue)
{
    const int battery = cue.number();
    cue.put(cue.hidden("sup_66_battery_%d.png", battery), 0.5, 0.5, "kacha.mp3");
    if (battery != lastBattery)
        return;
    Prop box = cue.hidden("back_65.png").dressWithoutGadgets(batteryBoxBack);
    box.shown("sup_65_battery_1.png");
    cue.fadeIn(box, 0.7).wait(0.5);
}

// Every fire on the view stops, also those drawn in a batch.
void stopFires(const Prop& view)
{
    for (const Prop& child : view.children()) {
        Node* node = child;
        if (auto* fire = dynamic_cast<ParticleSystem*>(node))
            adjustParticles(fire, nullptr, {.duration = 0});
        if (dynamic_cast<ParticleBatchNode*>(node)) {
            for (const Prop& batched : child.children())
                adjustParticles(dynamic_cast<ParticleSystem*>(static_cast<Node*>(batched)), nullptr, {.duration = 0});
        }
    }
}

// The match lights two fires, the carpet burns away from the hint, and the fires die down.
void lightFire(Cue& cue)
{
    Prop carpet = cue.child("sup_38_carpet.png");
    Prop hint = cue.hidden("sup_38_hint.png");
    cue.then(stock::matchAction(cue, fireBack, backParticleData(fireBack, 0)))
        .call([view = cue.node()] {
            playNow("huo.mp3");
            addBackParticles(view, fireBack, 1);
        })
        .wait(2.5)
        .together({change(0.7, 0.5, carpet, hint), call([view = cue.node()] { stopFires(view); })});
}

void openGraveyardGate(Cue& cue)
{
    Prop gateView = cue.overlay(20);
    Prop closed = gateView.child("sup_20_gate_0.png");
    Prop opened = gateView.hidden("sup_20_gate_1.png");
    cue.fadeIn(gateView, 0.5).wait(0.5).change(0.5, 0.5, closed, opened, "zuzuzu.mp3");
}

const Particles pouringWater = waterJet({0.5_w, 0.55_h}, 270, 2.0);

// On back 70 the can pours, and the water stays inside the basin's shape.
void pourWater(Cue& cue)
{
    Prop basin = cue.hidden("back_70.png").dressWithoutGadgets(70);
    Prop can = basin.child("sup_70_watering.png");
    Prop inside = basin.clip("sup_70_clip.png");
    cue.fadeIn(basin, 0.7).wait(0.5).sound("jaa.mp3").emit(inside, pouringWater, basin).wait(3.0).fadeOut(can, 0.5);
}

void openGrave(Cue& cue)
{
    Prop grave = cue.hidden("back_25.png").dressWithoutGadgets(25);
    Prop opened = cue.hidden("sup_25_open.png");
    opened.shown("sup_25_knife.png");
    cue.fadeIn(grave, 0.5).wait(0.5).sound("box_1.mp3").fadeIn(opened, 0.5);
}

const KeyTable backKeys{
    exact("light", blinkLightsInOrder),
};

const KeyTable touchKeys{
    use("knife", cutRope),
    use("scop", digGrave),
    use("wrench", unboltCase),
    usePrefix("bone", putNumberedPicture("sup_54_%d_0.png", 0.5, 0.5, "koto.mp3")),
    use("watering", waterGround),
    use("hat", putOnHat),
    usePrefix("battery", fitBattery),
    use("match", lightFire),
    use("hand", grabUrchin),
    use("urchin", burstBalloon),
    use("paper", soakPaper),
    use("handle", putPicture("sup_11_handle.png", 0.5, 0.5, "goro.mp3")),
    exact("openGate", openGraveyardGate),
    prefix("bone", rattleBone),
    exact("water", pourWater),
    exact("openGrave", openGrave),
    exact("daruma", toppleDaruma),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable answerKeys{
    exact("bone", rattleBonesInOrder),
};

struct HalloweenActionManager final : RoomScript {
    HalloweenActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<HalloweenActionManager> registration{"halloween"};

} // namespace
} // namespace obrin::rooms
