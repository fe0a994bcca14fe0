// The machine room: gears, steam, two meters, a lift, and a robot that breaks the door open.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingMan.h"
#include "Engine/Graphics/ParticleSystem.h"

#include <cmath>

namespace obrin::rooms {
namespace {

// Turns string keys into queued animation steps and flag changes for one room. Two tables near the
// end map keys to handlers, one set for a back on show and one for touches, and the constructor
// hands both to the room script. A handler gets a Cue, picks up or adds its pictures and chains
// steps on it. Handlers share progress only through flags: turning the dials writes the temporary
// flags that opening the meter reads, and the steam flag drives both the puffs and the filling of
// the bucket.
constexpr double eyesLitFlag = 2;
constexpr double steamOnFlag = 8;
constexpr double bucketFilledFlag = 9;
constexpr double meterReadyFlag = 10;
constexpr double markerSolvedFlag = 14;
constexpr int fullBucketItem = 3;
constexpr int bucketBack = 10;
constexpr int dialPositions = 8;

void blinkEyes(Cue& cue)
{
    if (!flag(eyesLitFlag))
        return;
    // One number is passed for two placeholders; the cue supplies the other.
    const Prop eyes[]{cue.hidden("sup_%d_eye_%d.png", 0), cue.hidden("sup_%d_eye_%d.png", 1)};

    cue.wait(1.0);
    // The order is the message: eye 1, eye 0 twice, eye 1 twice, eye 0 twice, eye 1. Reordering it
    // changes what the player reads.
    for (int index : {1, 0, 0, 1, 1, 0, 0, 1}) {
        const Prop& eye = eyes[index];
        // Each blink ends dark and is followed by a full second, so two blinks of the same eye in
        // a row still count as two.
        cue.fadeIn(eye, 0.5).fadeTo(eye, 0.2, 220).fadeIn(eye, 0.2).fadeOut(eye, 0.25).wait(1.0);
    }
    // Together with the second after the last blink this leaves at least three dark seconds,
    // against one between blinks, which shows where the sequence begins.
    cue.wait(2.0).loop();
}

// The red marker darts out and back in the directions of a code.
void moveMarker(Cue& cue)
{
    if (flag(markerSolvedFlag))
        return;
    constexpr Vec2 up{0, 1}, left{-1, 0}, right{1, 0}, down{0, -1};
    // Whole units only: a width of 750 gives 37.5 and so 37.
    const double reach = std::trunc(0.05 * cue.width());
    Prop marker = cue.child("sup_6_red.png");

    cue.wait(1.0);
    for (Vec2 direction : {left, up, right, down, left, up}) {
        // Out and back use the same vector with opposite signs, so the marker ends each move where
        // it began and does not drift as the loop repeats.
        cue.sound("robot_move.mp3", {.view = cue.view()})
            .moveBy(marker, 0.7, direction * reach, Ease::inOut(1.5))
            .wait(0.2)
            .moveBy(marker, 0.7, -direction * reach, Ease::inOut(1.5))
            .wait(0.5);
    }
    cue.wait(2.0).loop();
}

void showBigGear(Cue& cue)
{
    // The gear is a child of the clip picture, not of the cue itself.
    Prop gear = cue.clip("sup_%d_clip.png").shown("sup_%d_biggear.png");
    // The gear turns about its pivot, which lies at a different point of the picture on backs 33,
    // 30 and 1. Any other back keeps the pivot the picture came with.
    if (cue.back() == 33)
        gear.pivotAt({0.5, 0.416});
    else if (cue.back() == 30)
        gear.pivotAt({0.3885, 0.42});
    else if (cue.back() == 1)
        gear.pivotAt({0.8105, 0.419});

    // One full turn takes ten seconds. The endless turn goes through run and is not chained to the
    // cue's steps, so a caller can still queue its own.
    if (otherFlag("gear") == 1)
        cue.run(rotateBy(gear, 10.0, 360).loop());
}

void showGearAndLitScreen(Cue& cue)
{
    showBigGear(cue);
    // At gear value 2 the big gear stands still, since it turns only at 1. The lit screen also
    // needs the elevator flag at 1, so either flag alone changes nothing here.
    if (otherFlag("gear") == 2 && otherFlag("elevator") == 1) {
        cue.shown("sup_1_gear_1.png");
        cue.shown("sup_1_screen_1.png");
    }
}

void lightScreenInHints(Cue& cue)
{
    // Only the two hint views get the lit screen; in any other view this adds nothing.
    if (cue.view() == ShowType::HintPreview || cue.view() == ShowType::HintDialog)
        cue.shown("sup_9_screen.png");
}

Particles steamPuff(Length x)
{
    // The plist gives the base and these fields override it. Emission lasts 0.5 seconds and a
    // particle lives about as long, so a puff is gone after roughly one second, within the 1.5
    // seconds that puffSteam waits before the next.
    return {
        .base = ParticleBase::PlainFile,
        .file = "smoke.plist",
        .count = 50,
        .duration = 0.5,
        .position = {x, 0.55_h},
        .positionVariance = {0, 0},
        .angle = {90, 10},
        .speed = 0.15_w,
        .gravity = {0, 0.03_w},
        .life = 0.5,
        .startSize = {0.03_w, 0.015_w},
        .endSize = 0.06_w,
        .startSpin = {asLoaded, 30},
        .endSpin = {30, 30},
        .startColor = {1, 1, 1, 0.6},
    };
}

// The two pipes puff in the order of a code.
void puffSteam(Cue& cue)
{
    if (!flag(steamOnFlag))
        return;
    constexpr Length left = 0.555_w, right = 0.96_w;

    cue.wait(1.0);
    // Left and right are told apart by position alone, so the order of this list is the code. The
    // first puff comes from the left, the next two from the right.
    for (Length pipe : {left, right, right, left, left, left, right, left})
        cue.sound("steam.mp3", {.view = cue.view()}).emit(cue, steamPuff(pipe)).wait(1.5);
    cue.wait(2.0).loop();
}

void showGearAndSteam(Cue& cue)
{
    showBigGear(cue);
    puffSteam(cue);
}

void openDoorToBucket(Cue& cue)
{
    Prop view = cue.overlay(13);
    Prop open = cue.hidden("sup_13_open.png");
    // The bucket hangs on the open door's picture, so it comes into view with it.
    open.shown("sup_13_bucket.png");
    cue.put(view, 1.0, 0.5).sound("weeen.mp3").put(open, 0.7, 0.5);
}

void attachTapHandle(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_11_handle_0.png"), 1.0, 0.5, "kacha.mp3").wait(1.0);
}

void placeBucket(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_10_bucket.png"), 0.5, 0.5, "pop.mp3");
}

void fillBucket(Cue& cue)
{
    // The warp, the item and the flag are queued together. turnTap checks the flag before calling
    // this, so once it is set a further turn of the tap gives no second bucket.
    queueWarp(bucketBack);
    queueItem(fullBucketItem);
    queueFlag(bucketFilledFlag);

    Prop view = cue.overlay(bucketBack);
    Prop bucket = view.child("sup_10_bucket.png");
    Prop stream = view.hidden("sup_10_water_0.png");
    // The water is a child of the bucket, while the stream belongs to the view around it.
    Prop water = bucket.hidden("sup_10_water_1.png");
    cue.put(view, 0.7, 0.5)
        .sound("jaa.mp3")
        .put(stream, 0.5, 0.7)
        .change(0.7, 0.5, stream, water)
        .wait(0.3)
        .fadeOut(bucket, 0.5);
}

void turnTap(Cue& cue)
{
    playNow("twist.mp3");
    Prop resting = cue.child("sup_11_handle_0.png");
    Prop first = cue.hidden("sup_11_handle_1.png");
    Prop second = cue.hidden("sup_11_handle_2.png");
    // The handle goes 0, 1, 2 and back to 0, so the picture that was there at the start is there
    // again for the next turn. The two passing pictures are then discarded.
    cue.change(0.3, 0.2, resting, first)
        .change(0.3, 0.2, first, second)
        .change(0.3, 0.2, second, resting)
        .together({discard(first), discard(second)});

    // Filling needs the steam on and the bucket not yet filled. In the other cases the tap turns
    // and only the sound of water is heard.
    if (!flag(bucketFilledFlag) && flag(steamOnFlag))
        fillBucket(cue);
    else
        cue.sound("jaa.mp3");
    cue.wait(0.5);
}

// Drops start upwards at 0.65 of the height per second against a pull of 1.0, so a typical one
// peaks after 0.65 seconds, about 0.21 of the height above its start at 0.4, and then falls until
// it fades.
const Particles splash{
    .base = ParticleBase::PlainFile,
    .file = "particle_shower.plist",
    .texture = "particle_fire.png",
    .blend = ParticleBlend::Additive,
    .count = 200,
    .duration = 0.75,
    .position = {0.5_w, 0.4_h},
    .positionVariance = {0.05_w, 0},
    .angle = {90, 10},
    .speed = {0.65_h, 0.065_h},
    .gravity = {0, -1.0_h},
    .life = {1.0, 0.25},
    .startSize = {0.04_w, 0.02_w},
    .endSize = {0.08_w, 0.02_w},
    .startColor = {0.5, 0.5, 1, 1},
    .endColor = {0.5, 0.5, 1, 0},
};

// The water washes the stain off a hint.
void throwWater(Cue& cue)
{
    playNow("pa.mp3");
    Prop full = cue.hidden("sup_3_bucket_0.png");
    // Raised to z 1 so that the hint, which is added after it, does not cover it.
    Prop tipped = cue.hidden("sup_3_bucket_1.png").z(1);
    Prop hint = cue.hidden("sup_3_hint.png");
    // Built here but not queued: tipBucket receives it as the part to play with the pour. The
    // stain gives way one second after the splash starts, when its 0.75 seconds of emission are
    // over.
    const Steps washOff = emit(cue, splash).wait(1.0).change(1.0, 0.2, cue.child("sup_3_stain.png"), hint);

    cue.then(tipBucket(cue, full, tipped, 1.0, washOff)).wait(0.3);
}

void unscrew(Cue& cue)
{
    playNow("pa.mp3");
    cue.then(stock::driverAction(8, PointList{{0.5, 0.315}}, cue));
}

// The hand comes off on the third turn, and only that turn counts as a success.
void twistHand(Cue& cue)
{
    constexpr int turnsToLoosen = 3;
    // The count lives in a temporary flag because each touch is a separate call. It is compared
    // for equality, so turns 1 and 2 answer false, 3 answers true and a later one would answer
    // false again.
    const int turns = temporaryFlag("hand") + 1;
    setTemporaryFlag("hand", turns);

    playNow("twist.mp3");
    Prop hand = cue.child("sup_15_hand_0.png");
    // Each side ends on the resting hand, so the next touch, or the fall below, starts from that
    // picture.
    for (int side : {1, 2}) {
        Prop twisted = cue.hidden("sup_15_hand_%d.png", side);
        cue.change(0.2, 0.1, hand, twisted).change(0.2, 0.1, twisted, hand);
    }
    // The fade starts 0.2 seconds into the move and is over at 0.7, so the hand is out of sight
    // before its one-second slide ends.
    if (turns == turnsToLoosen)
        cue.wait(0.5).sound("pa.mp3").together({moveBy(hand, 1.0, cue.at(0.04, -0.05)), wait(0.2).fadeOut(hand, 0.5)});
    cue.answer(turns == turnsToLoosen);
}

void attachHand(Cue& cue)
{
    playNow("pa.mp3");
    Prop hand = cue.hidden("sup_5_hand.png");
    Prop view = cue.overlay(6);
    cue.put(hand, 0.5, 0.5, "kacha.mp3").wait(1.0).sound("door.mp3").put(view, 0.5, 0.3);
}

// What is in the air flies on.
void stopFirstEmitter()
{
    // front() needs a list that is not empty. With a duration of 0 the system stops emitting but
    // is not removed.
    if (const auto systems = liveParticles(); !systems.empty())
        systems.front()->settings().duration = 0;
}

void stopSteam(Cue& cue)
{
    Prop view = cue.overlay(2);
    // The emitter is looked up when this step runs, after the view has come in, not when the cue
    // is built. The two seconds let the last steam clear before the view fades.
    cue.put(view).call(stopFirstEmitter).wait(2.0).fadeOut(view, 0.5);
}

void loosenBolt(Cue& cue)
{
    playNow("pa.mp3");
    Prop wrench = cue.hidden("sup_12_wrench.png");
    Prop opened = cue.hidden("back_23.png");
    // Taken from the width for both axes, so the wrench jolts along a true diagonal: 3.2 units
    // each way at a width of 640.
    const double jolt = 0.005 * cue.width();

    cue.fadeIn(wrench, 0.5)
        .fadeOut(cue.child("sup_12_bolt.png"), 0.3)
        .sound("kacha_2.mp3")
        .repeat(2, stock::swingAction(Vec2{jolt, jolt}, 0.2, wrench, 1.5, Swing::OneSided))
        .fadeOut(wrench, 0.5)
        .wait(0.5)
        .sound("pop.mp3")
        .fadeIn(opened, 0.5);
}

// advanceDial and openMeter both build their keys here, so they cannot drift apart. Dial 0 gives
// "rotate_sup_8_0".
std::string dialKey(int dial)
{
    return formatText("rotate_sup_8_%d", dial);
}

void advanceDial(Cue& cue)
{
    const std::string key = dialKey(cue.number());
    // Wraps from 7 to 0. The value is stored at once and not in a queued step, so a touch that
    // comes while the pressed picture still shows counts from the new position.
    setTemporaryFlag(key, (temporaryFlag(key) + 1) % dialPositions);

    playNow("kacha_2.mp3");
    Prop pressed = cue.hidden("sup_21_%d.png", cue.number());
    cue.put(pressed, 0, 0.1).discard(pressed);
}

void openDevice(Cue& cue)
{
    cue.wait(0.5).sound("kacha.mp3").put(cue.hidden("back_17.png"), 0.2, 0.3);
}

// The lever turns the signal green, and the dolly rolls in.
void callDolly(Cue& cue)
{
    playNow("pa.mp3");
    Prop lever = cue.hidden("sup_17_bar_0.png");
    Prop pulled = cue.hidden("sup_17_bar_1.png");
    Prop view = cue.overlay(13);
    // The bar is in place from the start, because the lever has already been pulled when this view
    // fades in.
    view.shown("sup_13_bar.png");
    Prop green = view.hidden("sup_13_green.png");
    Prop rolling = view.hidden("sup_13_dolly_1.png");
    Prop arrived = view.hidden("sup_13_dolly_2.png");

    cue.put(lever, 0.5, 0.5, "kacha.mp3")
        .change(0.5, 0.3, lever, pulled, "gacha_1.mp3")
        .wait(0.3)
        .put(view, 0.5, 0.3)
        .change(0.7, 0.5, view.child("sup_13_red.png"), green, "pop.mp3")
        .wait(0.5)
        .change(0.5, 0.3, view.child("sup_13_dolly_0.png"), rolling, "train.mp3")
        .wait(0.5)
        .change(0.5, 0.3, rolling, arrived)
        .wait(0.5)
        .fadeOut(view, 0.5)
        .wait(0.5);
}

void openMeter(Cue& cue)
{
    // Dial 0 must stand at 4 and dial 1 at 1, with the meter ready. As the dials wrap at eight, 12
    // steps of dial 0 from zero do as well as 4.
    if (temporaryFlag(dialKey(0)) == 4 && temporaryFlag(dialKey(1)) == 1 && flag(meterReadyFlag)) {
        cue.sound("gacha.mp3").fadeIn(cue.overlay(bucketBack), 1.0);
        cue.chime();
        return;
    }
    // A refusal shows the picture briefly and answers false, so the touch does not count as a
    // success.
    Prop locked = cue.shown("sup_9_disable.png");
    cue.sound("doc.mp3").wait(0.2).discard(locked);
    cue.answer(false);
}

// On back 13 the gear starts a screen.
void fitGear(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_%d_gear.png"), 1.0, 0.5, "goro.mp3");
    if (cue.back() == 13) {
        Prop view = cue.overlay(8);
        // Shown, not hidden, since the gear has just been fitted by the time this view appears;
        // only its screen still has to light up.
        view.shown("sup_8_gear.png");
        cue.put(view, 1.0, 1.0).sound("robot_start.mp3").fadeIn(view.hidden("sup_8_screen.png"), 1.0);
    }
    cue.wait(0.5);
}

void startScreen(Cue& cue)
{
    Prop view = cue.overlay(2);
    Prop screen = cue.hidden("sup_2_screen.png");
    cue.put(view).sound("robot_start.mp3").fadeIn(screen, 0.5);
}

// The lift is under way.
Steps shakeBack(const Prop& view)
{
    // The sound and the shaking start together. The swing is measured on the given view, two
    // hundredths of its height.
    return together({sound("gogogo.mp3"), stock::swingAction(view.at(0, 0.02), 0.1, view, 1.0, Swing::OneSided, 10)});
}

// Returns the steps without queueing them, so attachLiftLever can put the lever on first and
// rideLift can add its flag change afterwards.
Steps pullLiftLever(const Prop& view, const Prop& from, const Prop& to)
{
    return change(0.7, 0.3, from, to, "gacha_1.mp3").wait(0.5).then(shakeBack(view));
}

void attachLiftLever(Cue& cue)
{
    playNow("pa.mp3");
    Prop lever = cue.hidden("sup_17_bar_1.png");
    Prop pulled = cue.hidden("sup_17_bar_0.png");
    cue.put(lever, 1.0, 1.0, "kacha.mp3").then(pullLiftLever(cue, lever, pulled));
}

void rideLift(Cue& cue)
{
    // This is the floor the lift is going to, not the one it is on. With the elevator flag at 0 it
    // is 1, so the lever changes from picture 1 to picture 0; any other value reverses that.
    const int floor = otherFlag("elevator") != 0 ? 0 : 1;
    Prop lever = cue.child("sup_17_bar_%d.png", floor);
    Prop pulled = cue.hidden("sup_17_bar_%d.png", 1 - floor);
    // The flag changes only after the lever and the shaking, so until then readers see the old
    // floor. The floor is captured by value because this function has returned by then.
    cue.then(pullLiftLever(cue, lever, pulled)).call([floor] { setOtherFlag("elevator", floor); });
}

// The robot wakes, walks to the door and forces it.
void startRobot(Cue& cue)
{
    playNow("pa.mp3");
    Prop engine = cue.hidden("sup_18_engine.png");
    Prop view = cue.overlay(15);
    Prop robot = view.child("sup_15_robo_0.png");
    // The engine is shown at once, since it was fitted in the step before this view. It and the
    // eye are children of the standing robot and do not belong to the walking or pushing picture.
    robot.shown("sup_15_engine.png");
    Prop eye = robot.hidden("sup_15_eye.png");
    Prop walking = cue.hidden("sup_15_robo_1.png");
    Prop pushing = cue.hidden("sup_15_robo_2.png");
    Prop open = cue.hidden("sup_15_open.png");

    cue.put(engine, 0.5, 0.5, "goro.mp3")
        .put(view)
        .sound("robot_start.mp3")
        .put(eye)
        .change(0.7, 0.5, robot, walking, "robot_step.mp3")
        .wait(0.5)
        .change(0.7, 0.5, walking, pushing, "robot_step.mp3")
        .sound("gogogo.mp3")
        .together({
            stock::swingAction(cue.at(0, 0.005), 0.1, pushing, 1.0, Swing::OneSided, 10),
            repeat(8, stock::createBounceAction(view, 0.1, 0.005)),
        })
        .wait(0.5)
        .change(1.0, 0.7, pushing, open, "door.mp3")
        .wait(1.0);
    cue.endTitle();
}

const KeyTable backKeys{
    exact("lights", blinkEyes),          exact("eye", moveMarker),
    exact("gear", showBigGear),          exact("back_1", showGearAndLitScreen),
    exact("back_9", lightScreenInHints), exact("back_30", showGearAndSteam),
    exact("steam", puffSteam),
};

// "clear" appears twice: the exact entry takes the bare key and leaves by the door, the prefix
// entry takes keys that go on after it.
const KeyTable touchKeys{
    exact("cloud", letManSpeak),
    exact("openDoor", openDoorToBucket),
    exact("key", turnKey(0)),
    exact("putHandle", attachTapHandle),
    exact("putBucket", placeBucket),
    exact("twist", turnTap),
    exact("bucket", throwWater),
    exact("driver", unscrew),
    exact("hand", twistHand),
    exact("putHand", attachHand),
    exact("stopSteam", stopSteam),
    exact("wrench", loosenBolt),
    prefix("meter", advanceDial),
    exact("openDevice", openDevice),
    exact("putBar", callDolly),
    exact("openMeter", openMeter),
    exact("putGear", fitGear),
    exact("screen", startScreen),
    exact("putElebar", attachLiftLever),
    exact("changeBar", rideLift),
    exact("putEngine", startRobot),
    exact("clear", leaveByJoltingDoor("gacha.mp3")),
    prefix("clear", leaveThroughBack()),
};

// Keeps no state of its own; progress is in the flags, which is why the handlers can be free
// functions.
struct MachineryActionManager final : RoomScript {
    MachineryActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
    }
};

// Stands below the tables because objects in one file are initialised in order, and the
// constructor reads them.
const StageRegistration<MachineryActionManager> registration{"machinery"};

} // namespace
} // namespace obrin::rooms
