// The New Year room: a fountain with two spouts, a doll whose eyes are painted in, and a pair of oranges.

#include "Classes/Stages/Shared/DriverAndSpotlight.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/RosesAndBirds.h"
#include "Classes/Stages/Shared/TalkingBear.h"
#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {
namespace {

// Builds the room's animations by appending steps to a Cue, and binds each animation to an event
// key in the tables further down. The constructor hands those tables to RoomScript, and the
// registration enters the script under the name "newyear". Progress is kept in numbered flags that
// the functions here read but do not set: the fountain and the paired lights add nothing to their
// cue until their flags are set. The touch on a particle source and the two hints end in the same
// helper, but just the touch looks at a flag first.
constexpr double fountainOnFlag = 3;
constexpr double firstOrangeFlag = 23;
constexpr double secondOrangeFlag = 24;
constexpr int fountainAnswerBack = 1300;
constexpr int orangesBack = 11;

/// A back that gives off particles when it is tapped, until its flag is set.
struct ParticleSource {
    int back;
    // Once this flag is set, stirParticles adds nothing more for the source. The hints use the
    // back alone and do not consult it.
    double spentFlag;
};

constexpr ParticleSource firstSource{12, 7};
constexpr ParticleSource secondSource{150, 21};

// Entry 0 of the back's particle list is used for touches and hints alike, so reordering that list
// changes both.
void addParticle(const Prop& view, int back)
{
    addBackParticles(view, back, 0);
}

// The spouts share height, colour and scale, and differ in x and angle alone. playFountain passes
// 180 at 0.29 of the width and 360 at 0.71, so the two jets point away from each other.
Particles spoutJet(Length x, double angle)
{
    return waterJet({x, 0.4925_h}, angle, 1.0, {0.2, 0.2, 0.8, 1.0});
}

// Water spouts to the left and the right in the order of a code.
void playFountain(Cue& cue)
{
    if (!flag(fountainOnFlag))
        return;

    Prop clip = cue.clip("sup_%d_cover.png");
    ActionList spouts;
    // A spout is known to backActionForAnswer just by its place in this list, left first and right
    // second. Swapping the two jets would swap what the code plays.
    for (const Particles& jet : {spoutJet(0.29_w, 180), spoutJet(0.71_w, 360)})
        spouts.push_back(sound("jaa.mp3", {.view = cue.view()}).emit(clip, jet, cue).wait(2.0));
    cue.wait(0.5).then(stock::backActionForAnswer(fountainAnswerBack, 1.0, 1.0, spouts));
}

void flashLightPairs(Cue& cue)
{
    // Both oranges have to be in place. Otherwise the cue stays empty and no light pictures are
    // created.
    if (!allFlags({firstOrangeFlag, secondOrangeFlag}))
        return;

    struct LightPair {
        int first, second;
    };
    cue.wait(0.3);
    // The order of the pairs is the message. The second pair, {2, 1}, lights sup_%d_light_0_2.png
    // together with sup_%d_light_1_1.png.
    for (LightPair pair : {LightPair{0, 0}, {2, 1}, {1, 2}}) {
        Prop first = cue.hidden("sup_%d_light_0_%d.png", pair.first);
        Prop second = cue.hidden("sup_%d_light_1_%d.png", pair.second);
        cue.together({flash(first, 0.3, 0.5, 0.3), flash(second, 0.3, 0.5, 0.3)});
    }
    // This pause keeps the last pair of one round from running straight into the first pair of the
    // next.
    cue.wait(0.5).loop();
}

// The blow exchanges two pictures: the lid already in the view is listed as hidden and the brush
// as shown. The names carry 1312 outright instead of %d, so the function fits that one back.
void smashLidOffBrush(Cue& cue)
{
    const HammerWork blow{
        .grip = {0.7, 0.6},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.5, 0.2},
        .shown = {cue.hidden("sup_1312_brush.png")},
        .hidden = {cue.child("sup_1312_lid.png")},
        .angle = -70,
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow));
}

// With both eyes painted in, the doll rolls aside.
void paintEyes(Cue& cue)
{
    Prop leftEye = cue.hidden("sup_1400_eye_0.png");
    Prop rightEye = cue.hidden("sup_1400_eye_1.png");
    Prop brush = cue.hidden("sup_1400_brush.png");
    Prop view = cue.hidden("back_140.png");
    // The painted eyes hang on the view from the start, so they appear together with it.
    view.shown("sup_140_eyes.png");
    Prop moved = cue.hidden("back_140_1.png");
    // One dab serves both eyes. It names no position, so the brush's move between the two groups
    // is what brings the second stroke to the other eye.
    Steps dab = together({stock::jumpAction(0.02 * cue.height(), 0.1, brush, 1.5, 2), sound("brush.mp3")});

    cue.put(brush, 0.7, 0.5)
        .together({dab, fadeIn(leftEye, 0.5)})
        .wait(0.5)
        .moveBy(brush, 0.5, cue.at(0.2, 0))
        .together({dab, fadeIn(rightEye, 0.5)})
        .wait(0.5)
        .fadeOut(brush, 0.5)
        .put(view, 0.7, 0.5)
        .sound("goro.mp3")
        .fadeIn(moved, 0.7);
}

// The coin is tossed into the box, which opens on an orange.
void tossCoin(Cue& cue)
{
    Prop coin = cue.anchored("sup_152_coin.png", {0.5, 0.6});
    Prop opened = cue.hidden("sup_152_open.png");
    // The orange hangs on the opened box, so the last step reveals both at once.
    opened.shown("sup_152_orange.png");

    // The coin dips a little before it jumps. Its fade waits 0.5 and takes 0.2, so it is gone at
    // 0.7, just as the jump ends; change the jump's time and the fade must follow.
    cue.put(coin, 0.5, 0.5)
        .moveBy(coin, 0.5, cue.at(0, -0.05), Ease::out(1.5))
        .wait(0.2)
        .sound("pop_3.mp3")
        .together({
            scaleBy(coin, 0.7, 0.5),
            on(coin, act::jumpBy(0.7, cue.at(0, 0.1), 0.2 * cue.height(), 1)),
            wait(0.5).fadeOut(coin, 0.2),
        })
        .sound("chalin.mp3")
        .wait(1.0)
        .sound("su.mp3")
        .put(opened, 0.5, 0.5);
}

// With the second orange in place, the player steps back to see both.
void placeOrange(Cue& cue)
{
    const int orange = cue.number();
    cue.put(cue.hidden("sup_%d_orange.png"), 0.5, 0.3, "po.mp3");
    // Only the other orange's flag is tested, so it does not matter whether the flag of the one in
    // hand is set yet. Placing orange 0 needs flag 24, placing orange 1 needs flag 23.
    const bool isSecond = (orange == 0 && flag(secondOrangeFlag)) || (orange == 1 && flag(firstOrangeFlag));
    if (!isSecond)
        return;

    Prop view = cue.hidden("back_11.png");
    view.shown("sup_11_orange_0.png");
    view.shown("sup_11_orange_1.png");
    cue.fadeIn(view, 0.7).sound("spotlight_0.mp3");
    // The warp goes to the same back whose picture has just been faded in, so the player ends
    // where the animation leaves off.
    queueWarp(orangesBack);
}

void unscrewPanel(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false));
    // These steps join the cue behind the driver's, so the panel's picture changes after the
    // unscrewing.
    cue.sound("goto.mp3").fadeIn(cue.hidden("back_1430_1.png"), 0.5);
}

void stirParticles(Cue& cue)
{
    for (const ParticleSource& source : {firstSource, secondSource}) {
        // One key serves both sources, so the back decides which is meant. Backs 12 and 150
        // differ, so at most one source answers a tap.
        if (cue.back() == source.back && !flag(source.spentFlag))
            addParticle(cue, source.back);
    }
}

const KeyTable backKeys{
    exact("water", playFountain),
    exact("lighting", flashLightPairs),
};

// "driver" and "clear" each occur twice. Through use, the driver unscrews the panel, while the
// prefix entry picks up one of its parts; the exact "clear" is the slow door, listed ahead of the
// general prefix.
const KeyTable touchKeys{
    use("button", putPicture("back_1300_1.png", 0.7, 0.3, "kacha.mp3")),
    use("key", turnKey(0)),
    use("hammer", smashLidOffBrush),
    use("brush", paintEyes),
    use("coin", tossCoin),
    usePrefix("orange", placeOrange),
    use("driver", unscrewPanel),
    use("watering_1", waterRoses),
    exact("addParticle", stirParticles),
    prefix("driver", takeDriverPart),
    exact("lighting", switchOnSpotlight),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("driver", turnItemInto("driver.png", "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("particle", [](Cue& cue) { addParticle(cue, firstSource.back); }),
    exact("particle_1", [](Cue& cue) { addParticle(cue, secondSource.back); }),
};

struct NewYearActionManager final : RoomScript {
    NewYearActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<NewYearActionManager> registration{"newyear"};

} // namespace
} // namespace obrin::rooms
