// The Easter room: a rabbit of three poses, gnomes, flies, a wing that turns, a kettle of coffee and a balloon.

#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/CandyAndCoffee.h"
#include "Classes/Stages/Shared/CubeAndMenu.h"
#include "Classes/Stages/Shared/FireplaceWall.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Animates the Easter room and pairs its handlers with keys in the tables at the end. The handlers
// for a back start endless motion: flies that appear only with their flag, and a wing drawn in one
// of two ways depending on the back. The touch handlers play one scene each, from pictures that
// are prepared first and then brought in step by step. The rabbit's sequence serves both the tap
// and the hint, which differ in the show type they pass and in the loop.
constexpr double fliesOutFlag = 12;

constexpr int wingBack = 1;
// The same number as fliesOutFlag, but this one is a back and that one a flag.
constexpr int gnomesBack = 12;
constexpr int bladesBack = 13;
constexpr int clocheBack = 1300;
constexpr int flyCount = 4;
constexpr int bladeCount = 4;

// The rabbit pops up and goes through its three poses.
Steps rabbitAction(const Prop& view, ShowType type)
{
    Prop poses[3];
    for (int pose = 0; pose < 3; ++pose)
        poses[pose] = view.reused("sup_%d_%d.png", pose).z(1);
    // The poses lie above the feet. No step fades the feet out, so they stay when the rabbit has
    // gone.
    Prop feet = view.reused("sup_%d_feet_1.png");

    return put(poses[0], 0.5, 0.5, "pop.mp3", type)
        .put(feet, 0, 0)
        .change(0.5, 0.25, poses[0], poses[1], "rope.mp3", type)
        .wait(0.5)
        .change(0.5, 0.25, poses[1], poses[2], "rope.mp3", type)
        .wait(0.5)
        .change(0.5, 0.25, poses[2], poses[0], "", type)
        .wait(0.5)
        .sound("pop.mp3", {.view = type})
        .fadeOut(poses[0], 0.5)
        .wait(0.5);
}

// Each fly flaps at its own pace, and bobs unless it is seen from afar.
void flapFlies(Cue& cue)
{
    if (!flag(fliesOutFlag))
        return;

    // The offsets are negative, so a fly sinks on the first half of its beat and climbs back on
    // the second; the sum is zero and the loop does not drift.
    double bob = -0.01;
    if (cue.back() == gnomesBack)
        bob = -0.005;
    else if (cue.back() == wingBack)
        bob = 0;
    const Vec2 rise = cue.at(0, bob);

    for (int fly = 0; fly < flyCount; ++fly) {
        Prop up = cue.reused("sup_%d_fly_%d_1.png", fly);
        Prop down = cue.reused("sup_%d_fly_%d_2.png", fly);
        // Drawn once for each fly, which then keeps its pace: a draw of 2 gives 0.1 + 2 / 20.0 =
        // 0.2 s. The divisor must stay a floating-point number, or the small draws would all
        // become 0.
        const double t = 0.1 + randomInt(0, 3) / 20.0;
        // Both frames move together though only one is seen, so that the next one is in the right
        // place when it takes over.
        up.run(together({change(t, t, up, down), moveBy(up, t, rise), moveBy(down, t, rise)})
                   .wait(0.3)
                   .together({change(t, t, down, up), moveBy(up, t, -rise), moveBy(down, t, -rise)})
                   .wait(0.3)
                   .loop());
    }
}

// On back 1 the wing goes through its six pictures while the marks step round their ring.
void beatWing(Cue& cue)
{
    // The flies run on their own pictures and not in this cue's steps, so they do not hold up the
    // wing.
    flapFlies(cue);
    for (int round = 0; round < 2; ++round) {
        // The 24 steps are one ring of marks and four rounds of the wing. The first goes from wing
        // 1 to 2 and mark 19 to 20, the last from wing 0 to 1 and mark 18 to 19. Each round
        // therefore ends where it began, and the second round and the loop join on without a jump.
        for (int i = 19; i <= 42; ++i) {
            Prop wing = cue.reused("sup_%d_wing_%d.png", i % 6);
            Prop nextWing = cue.reused("sup_%d_wing_%d.png", (i + 1) % 6);
            Prop mark = cue.reused("sup_%d_hint_%d.png", i % 24);
            Prop nextMark = cue.reused("sup_%d_hint_%d.png", (i + 1) % 24);
            // Wing 1 is the first picture to fade out, so it has to be visible beforehand.
            if (i == 19)
                wing.setOpacity(255);
            cue.wait(0.5).changeAll(0.5, 0.5, {wing, mark}, {nextWing, nextMark});
        }
    }
    cue.wait(2.0).loop();
}

// Elsewhere four blades turn round their hub.
void turnBlades(Cue& cue)
{
    const bool isNear = cue.back() == bladesBack;
    Prop hub = cue.clip();
    ActionList turns;
    for (int k = 0; k < bladeCount; ++k) {
        // An anchor above 1 lies beyond the blade's top edge, so the blades circle a common point
        // instead of spinning on themselves.
        Prop blade = hub.anchored("sup_%d_wing.png", {0.5, isNear ? 1.1 : 2.0}, Start::Shown);
        blade.setPosition(blade.position() + cue.at(0, isNear ? 0.1 : -0.2));
        blade.scaled(isNear ? 1.0 : 1.25);
        blade.shown("sup_%d_mark_%d.png", k);
        // The blades start at 41, 131, 221 and 311 degrees, a quarter turn apart.
        blade.setRotation(90 * k + 41);
        turns.push_back(rotateBy(blade, 3.0, -90));
    }
    // Eight quarter turns are two full circles, so after 24 s the blades stand as they did at the
    // start, ready for the loop.
    cue.repeat(8, together(turns)).wait(2.0).loop();
}

void turnWing(Cue& cue)
{
    if (cue.back() == wingBack)
        beatWing(cue);
    else
        turnBlades(cue);
}

// A chain falls to the left or to the right.
Steps fall(const Prop& chain, int index, double height)
{
    // The turn goes round the chain's anchor, which cutChains has to move to the outer end first.
    // The chain drops by half the given height meanwhile.
    return together({
        moveBy(chain, 0.5, {0, -height / 2}, Ease::in(1.3)),
        rotateBy(chain, 0.5, index == 0 ? 90 : -90),
    });
}

void cutChains(Cue& cue)
{
    Prop left = cue.reusedPicture("sup_%d_chain_0.png", Start::Shown);
    Prop right = cue.reusedPicture("sup_%d_chain_1.png", Start::Shown);
    // The pivots lie just outside the pictures, left of the left chain and right of the right one,
    // so the inner ends swing down.
    stock::transformToAnchorSprite(cue, left, {-0.1, 0.54});
    stock::transformToAnchorSprite(cue, right, {1.1, 0.45});
    Prop open = cue.hidden("sup_%d_cutter_0.png");
    Prop shut = cue.hidden("sup_%d_cutter_1.png");

    cue.put(open, 0.5, 0.5)
        .together({
            change(0.1, 0.1, open, shut),
            sound("sword_2.mp3"),
            fall(left, 0, cue.height()),
            fall(right, 1, cue.height()),
        })
        .fadeOut(shut, 0.5)
        .wait(0.7);
}

// The plant is watered, and four flies come to it.
void waterPlant(Cue& cue)
{
    Prop watered = cue.hidden("back_%d_1.png");
    Prop can = cue.hidden("sup_%d_can.png");
    const PourWork pour{
        .spout = {0.58, 0.48},
        .angle = 200,
        .speed = 0.2,
        .move = {-0.4, 0},
        .shown = {watered},
        .sound = "pop.mp3",
    };
    cue.then(stock::wateringAction(can, cue, pour)).wait(0.5).sound("pop.mp3");

    // These are the frames that flapFlies starts from, but here they only appear, all at once, and
    // do not flap.
    ActionList flies;
    for (int fly = 0; fly < flyCount; ++fly)
        flies.push_back(put(cue.hidden("sup_%d_fly_%d_1.png", fly), 0.3, 0));
    cue.together(flies);
}

void breakOpen(Cue& cue)
{
    Prop hammer = cue.hidden("sup_%d_hammer.png");
    Prop broken = cue.hidden("back_%d_1.png");
    // The key appears with the broken picture it belongs to, and is the only part to fade out
    // afterwards.
    Prop key = broken.shown("sup_%d_key.png");
    const HammerWork blow{
        .grip = {0.9, 0.5},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.2, 0.2},
        .shown = {broken},
        .angle = -60,
        .zOrder = 1,
        .sounds = "stone-break.mp3",
    };
    cue.then(stock::hammerAction(hammer, cue, blow)).wait(1.0).fadeOut(key, 0.5);
}

void cutOpen(Cue& cue)
{
    Prop whole = cue.reusedPicture("sup_%d_0.png", Start::Shown);
    // The cut is shown by the knife's action and lies with the whole picture until both give way
    // to the opened one.
    Prop cut = cue.reused("sup_%d_1.png");
    Prop opened = cue.reused("sup_%d_2.png");
    cue.then(stock::knifeAction(cue, cue.back(), {-0.4, -0.4}, {cut}, {}))
        .wait(0.5)
        .changeAll(0.7, 0.3, {whole, cut}, {opened});
}

void pushRabbit(Cue& cue)
{
    cue.then(rabbitAction(cue, ShowType::Live));
}

void openCloche(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png", clocheBack);
    cue.sound("kapa.mp3").put(opened, 0.7, 1.0);
}

void showRabbitPoses(Cue& cue)
{
    // Passes on the cue's own show type, where pushRabbit plays the sequence as live, and adds
    // pauses so that the loop can be followed.
    cue.wait(0.5).then(rabbitAction(cue, cue.view())).wait(1.0).loop();
}

// The dish fills and empties: picture 1 comes, gives way to 2, and 2 goes.
void fillDish(Cue& cue)
{
    Prop first = cue.hidden("sup_%d_0_%d.png", 1);
    // With nullptr on one side nothing fades out, or below nothing comes in. The dish thus ends as
    // empty as it began, which lets it loop.
    cue.wait(0.7).change(0.7, 0.3, nullptr, first).wait(1.0);
    Prop second = cue.hidden("sup_%d_0_%d.png", 2);
    // Picture 1 is found again by name, which works because it was added to the cue above.
    cue.change(0.7, 0.3, cue.child("sup_%d_0_%d.png", 1), second).wait(1.0);
    cue.change(0.7, 0.3, cue.child("sup_%d_0_%d.png", 2), nullptr).wait(1.0).loop();
}

const KeyTable backKeys{
    exact("fly", flapFlies),
    exact("wing", turnWing),
};

// Handlers that are not defined above come from the Shared headers. The exact key clear stands
// before the prefix that it also fits.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("cutter", cutChains),
    use("can", waterPlant),
    use("hammer", breakOpen),
    use("knife", cutOpen),
    usePrefix("white", putNumberedPicture("sup_%d_cat_%d_1.png", 0.5, 0.8, "koto.mp3")),
    usePrefix("candy", dropCandy),
    use("eraser", eraseStain),
    use("kettle", pourCoffee),
    use("wrench", unboltLid),
    exact("push", pushRabbit),
    exact("gnome", wakeGnomes),
    prefix("cube", showCubeFace),
    exact("openCloche", openCloche),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("key", putPicture("key4.png", 0.5, 0.5, "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),       exact("hint_item", flashItemMark()),
    exact("rabbit", showRabbitPoses), exact("dish", fillDish),
    exact("menu", flashMenu),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

// Besides handing over the tables it sets repair and touchLog, which the dome room leaves alone.
struct EasterActionManager final : RoomScript {
    EasterActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<EasterActionManager> registration{"easter"};

} // namespace
} // namespace obrin::rooms
