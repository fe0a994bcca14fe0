// The islands: a monkey on a rope, sand to dig, a bottle to break, boots that put out a fire, a robot woken by a
// battery, a clock that turns the day to night, and screws that turn in the order of a code.

#include "Classes/Stages/Shared/ChimingKey.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ShieldAndScope.h"
#include "Classes/Stages/Shared/ShovelAndEarth.h"
#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {
namespace {

constexpr double nightFlag = 15;

constexpr int screwsBack = 22;
constexpr int sandBack = 8;
constexpr int bottleBack = 52;
constexpr int reelBack = 42;
constexpr int robotBack = 55;
constexpr int bigRobotBack = 58;
constexpr int handleFrames = 4;
constexpr Vec2 monkeyFeet{0.465, 0.7};

// At night the backs are darker, the reel's two the most.
void tintForNight(const Prop& view, int back)
{
    if (!flag(nightFlag))
        return;
    const bool darkest = back == reelBack || back == 43;
    view.curtain().z(1).setOpacity(darkest ? 100 : 50);
}

void darkenAtNight(Cue& cue)
{
    tintForNight(cue, cue.back());
}

// A screw of back 22 turns once and is back at rest.
Steps screwAction(const Prop& view, int screw, ShowType type)
{
    Prop resting = view.child("sup_22_%d_0.png", screw);
    Prop turned = view.reused("sup_22_%d_1.png", screw);
    return sound("gigigi.mp3", {.view = type}).change(0.3, 0.15, resting, turned).change(0.3, 0.15, turned, resting);
}

void turnScrew(Cue& cue)
{
    cue.then(screwAction(cue, cue.number(), ShowType::Live)).wait(0.2);
}

void demonstrateScrews(Cue& cue)
{
    cue.shown("sup_22_0.png");
    cue.shown("sup_22_1.png");
    cue.wait(1.0);
    for (int screw : answerDigits(screwsBack))
        cue.then(screwAction(cue, screw, cue.view())).wait(0.5);
    cue.wait(0.5);
}

void hangBanana(Cue& cue)
{
    Prop rope = cue.child("sup_31_rope.png");
    Prop banana = cue.hidden("sup_31_banana.png");
    cue.change(1.0, 1.0, rope, banana).wait(0.3);
}

// The scoop digs the sand away: on back 8 from a key, which is taken, elsewhere from the bottle, which stays.
void digSand(Cue& cue)
{
    const bool atBottle = cue.back() == bottleBack;
    const bool atKey = cue.back() == sandBack;
    Prop scoop = cue.anchored("sup_%d_scop.png", atBottle ? Vec2{0.5, 0.6} : Vec2{0.5, 0.5});
    Prop cover = cue.hidden("sup_%d_cover.png");
    Prop found = cue.hidden(atKey ? "sup_8_key.png" : "sup_52_bottle.png");
    Prop sand = cue.child("sup_8_sand_0.png");

    cue.fadeIn(scoop, 0.5)
        .wait(0.3)
        .then(pushShovelIn(scoop, cue))
        .fadeIn(cover, 0.5)
        .then(liftShovel(scoop, cue)
                  .then(throwEarth(cue, {0.55, atBottle ? 0.52 : 0.425}))
                  .wait(1.0)
                  .then(pushShovelIn(scoop, cue)))
        .together({change(0.5, 0.5, sand, found), fadeOut(cover, 0.5)})
        .wait(0.5)
        .fadeOut(scoop, 0.5);
    if (atKey)
        cue.fadeOut(found, 0.5);
    else
        cue.chime();
}

// The hammer swings once and breaks the bottle, and its paper is taken.
void breakBottle(Cue& cue)
{
    const Vec2 swing = Vec2{0.05, 0.05} * cue.width();
    const Particles splinters{
        .base = ParticleBase::PlainFile,
        .file = "smoke.plist",
        .count = 150,
        .duration = 0.5,
        .position = {0.5_w, 0.5_h},
        .positionVariance = {0.2_w, 0.1_h},
        .angle = {90, 270},
        .speed = 0.5 * 0.1_w,
        .gravity = {0, 0.1_w},
        .life = 1.5,
        .startSize = {0.1_w, 0.5 * 0.1_w},
        .endSize = 2 * 0.1_w,
        .endSpin = {30, 30},
        .startColor = {1.0, 1.0, 1.0, 0.6},
    };
    Prop bottle = cue.child("sup_52_bottle.png");
    Prop paper = cue.hidden("sup_52_paper.png");
    Prop hammer = cue.anchored("sup_52_hammer.png", {0.8, 0.575});

    const Steps blow = together({rotateBy(hammer, 0.3, 10), moveBy(hammer, 0.3, swing)})
                           .wait(0.2)
                           .sound("swing_0.mp3")
                           .together({rotateBy(hammer, 0.2, -90), moveBy(hammer, 0.2, -swing)})
                           .sound("glass-break4.mp3")
                           .emit(cue, splinters)
                           .together({
                               change(0.7, 0.7, bottle, paper),
                               rotateBy(hammer, 0.3, 25).wait(0.3).fadeOut(hammer, 0.5),
                           });
    cue.fadeIn(hammer, 0.5).wait(0.5).then(blow).wait(1.0).fadeOut(paper, 0.5);
}

// The handle turns twice round, the reel of back 42 winds in, and the boots come up out of the water.
void windReel(Cue& cue)
{
    Prop handle = cue.hidden("sup_43_handle_0.png");
    Steps winding;
    for (int round = 0; round < 2; ++round) {
        winding.sound("reel.mp3");
        for (int frame = 0; frame < handleFrames; ++frame) {
            Prop next = cue.reused("sup_43_handle_%d.png", (frame + 1) % handleFrames);
            winding.change(0.3, 0.3, cue.child("sup_43_handle_%d.png", frame), next);
        }
    }

    Prop reel = cue.hidden("back_42_1.png").dress(reelBack);
    reel.shown("sup_42_handle.png");
    Prop slack = reel.child("sup_42_yarn_0.png");
    Prop wound = reel.hidden("sup_42_yarn_1.png");
    Prop boots = wound.shown("sup_42_boots.png");
    tintForNight(reel, reelBack);

    cue.put(handle, 0.5, 0.5, "pisi.mp3")
        .sound("reel.mp3")
        .together({
            winding,
            wait(1.2)
                .fadeIn(reel, 1.0)
                .wait(1.0)
                .change(0.3, 0.3, slack, wound, "bashaa.mp3")
                .wait(1.0)
                .fadeOut(boots, 1.0),
        });
}

const Particles bootWater = pouredWater(100, {0.52_w, 0.55_h}, 0);

// The fire that the view was built with stops; what is already in the air burns out.
void putOutFire()
{
    if (const auto fires = liveParticles(); !fires.empty())
        adjustParticles(fires.front(), nullptr, {.duration = 0});
}

// The boots tip over and pour out the water, and the fire goes out from the key.
void pourFromBoots(Cue& cue)
{
    Prop boots = cue.anchored("sup_53_boots.png", {0.33, 0.5}).z(1).setRotation(-90);
    Prop key = cue.child("sup_53_key.png");
    cue.fadeIn(boots, 0.5)
        .wait(0.5)
        .rotateBy(boots, 0.7, 90, Ease::inOut(1.5))
        .sound("jaa.mp3")
        .emit(cue, bootWater)
        .wait(3.0)
        .together({fadeOut(boots, 0.5), rotateBy(boots, 0.5, -45)})
        .call(putOutFire)
        .wait(0.5)
        .fadeOut(key, 0.5);
}

// The battery wakes the robot of back 55; the big one on back 58 walks off with the floor shaking.
void wakeRobot(Cue& cue)
{
    const int robot = cue.back() == bigRobotBack ? 1 : 0;
    Prop battery = cue.hidden("sup_%d_battery.png");
    Prop eye = cue.hidden("sup_%d_eye.png");
    cue.put(battery, 0.5, 0.5, "goro.mp3").wait(1.0).sound("robot_start.mp3").fadeIn(eye, 0.5);

    Prop robots = cue.overlay(robotBack);
    robots.child("sup_55_hole_%d.png", robot).removeNow();
    Prop standing = robots.child("sup_55_robot_%d_0.png", robot);
    standing.shown("sup_55_battery_%d.png", robot);
    Prop walking = cue.hidden("sup_55_robot_%d_1.png", robot);
    cue.fadeIn(robots, 1.0).wait(1.0).change(0.5, 0.5, standing, walking, "robot_step.mp3");

    if (robot == 1) {
        Prop gone = cue.hidden("back_55_1.png");
        cue.sound("gogogo.mp3")
            .then(stock::swingAction(cue.at(0, 0.005), 0.1, cue, 1.2, Swing::OneSided, 10))
            .wait(0.5)
            .sound("doon.mp3")
            .fadeIn(gone, 0.5)
            .wait(1.0);
        cue.fadeIn(cue.hidden("back_58_1.png"), 0.5);
    } else {
        Prop opened = cue.hidden("back_56_1.png");
        opened.shown("sup_56_paper.png");
        opened.shown("sup_56_robot_1.png");
        cue.wait(1.0).fadeIn(opened, 0.5);
    }
    cue.chime();
}

void fitArms(Cue& cue)
{
    Prop arms = cue.hidden("sup_27_0.png");
    arms.shown("sup_27_cover.png");
    cue.put(arms, 0.5, 0.3, "kacha.mp3");
}

// The monkey will not let go of its rope: both bounce on its feet.
void shakeMonkey(Cue& cue)
{
    Prop monkey = cue.child("sup_31_monkey.png").pivotAt(monkeyFeet);
    Prop rope = cue.child("sup_31_rope.png").pivotAt(monkeyFeet);
    playNow("pop.mp3");
    cue.together({stock::createBounceAction(monkey, 0.2, 0.05), stock::createBounceAction(rope, 0.2, 0.05)}).wait(0.2);
}

void hangRope(Cue& cue)
{
    playNow("jump.mp3");
    cue.fadeIn(cue.hidden("sup_5_rope.png"), 0.5).wait(0.3);
}

// The hands race round while the view darkens and lightens again.
void windClock(Cue& cue)
{
    Prop hourHand = cue.child("sup_22_0.png");
    Prop minuteHand = cue.child("sup_22_1.png");
    Prop dusk = cue.curtain().z(1);
    cue.wait(0.5)
        .sound("timer.mp3")
        .together({
            rotateBy(hourHand, 4.0, 240),
            rotateBy(minuteHand, 4.0, 1230),
            wait(1.0).fadeIn(dusk, 1.0).wait(3.0).fadeOut(dusk, 1.0),
        });
}

void openShell(Cue& cue)
{
    cue.wait(0.5).put(cue.hidden("back_27.png"), 0.5, 0.5, "kapo.mp3");
}

const KeyTable backKeys{
    exact("night", darkenAtNight),
};

const KeyTable touchKeys{
    use("banana", hangBanana),
    use("key", turnKeyWithChime()),
    use("scop", digSand),
    usePrefix("screw", putNumberedPicture("sup_22_%d_0.png", 0.5, 0.2, "kacha.mp3")),
    use("hammer", breakBottle),
    use("handle", windReel),
    use("boots", pourFromBoots),
    use("battery", wakeRobot),
    use("scope", putPicture("sup_84_scope.png", 0.5, 0.5, "kacha.mp3")),
    use("arms", fitArms),
    exact("disableMonkey", shakeMonkey),
    exact("rope", hangRope),
    prefix("screw", turnScrew),
    exact("clock", windClock),
    exact("openShell", openShell),
    exact("shield", openShield()),
    exact("openScope", revealScope()),
    exact("clear", [](Cue& cue) { cue.endTitle(); }),
    prefix("clear", leaveThroughBack()),
};

const KeyTable answerKeys{
    exact("screw", demonstrateScrews),
};

struct IslandsActionManager final : RoomScript {
    IslandsActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<IslandsActionManager> registration{"islands"};

} // namespace
} // namespace obrin::rooms
