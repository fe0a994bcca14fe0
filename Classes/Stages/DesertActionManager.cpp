// The desert: snakes that rise from their holes until a burning stick drives them off, rippling water, branches to
// cut, a tree to fell, sand to wipe away, a bucket on a rope and a fence.

#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Scene/Node.h"

namespace obrin::rooms {
namespace {

// Builds the desert's animations, with key tables that pair each key with a function filling a
// Cue. Most functions create their pictures hidden and append timed steps, while flag changes and
// warps made directly take effect as the cue is built. The snakes span two functions: raiseSnakes
// starts a tagged loop on the view, and driveOffSnakes later stops it by that tag and takes over
// the same heads. The two must therefore agree on the tag, the clip and the picture names.
constexpr double firstSnakeFlag = 1;
constexpr double secondSnakeFlag = 2;
constexpr double snakesGoneFlag = 9;
constexpr double secondJewelFlag = 17;
constexpr double firstJewelFlag = 18;

/// The snakes rise under this tag, so that the burning stick can stop them.
constexpr int snakeActionTag = 1;

constexpr int snakeBack = 31;
constexpr int jewelBack = 41;

// The order in which the snakes rise grows as the room goes on.
std::vector<int> snakeOrder()
{
    // Without flags the order is 1 1. The first flag makes it 0 1 1 0, the second alone 1 2 1 2,
    // and both together 0 2 1 1 0 2. The first flag has to be handled first for that last result.
    std::vector<int> order{1, 1};
    if (flag(firstSnakeFlag)) {
        order.insert(order.begin(), 0);
        order.push_back(0);
    }
    if (flag(secondSnakeFlag)) {
        // Inserting at the second place is valid because the order holds at least two entries from
        // the start.
        order.insert(order.begin() + 1, 2);
        order.push_back(2);
    }
    return order;
}

// Until they are driven off, the snakes put their heads out of their holes one after another.
void raiseSnakes(Cue& cue)
{
    if (flag(snakesGoneFlag))
        return;

    const Vec2 rise = cue.at(0, 0.15);
    Prop holes = cue.clip("sup_%d_clip.png");
    Steps snakes = wait(1.0);
    for (int snake : snakeOrder()) {
        // A snake appears more than once in the order. The second time its head is found again, so
        // it is neither drawn twice nor lowered twice, and both turns move the same picture.
        Prop head = holes.childNamed({"sup_%d_snake_%d_0.png", snake});
        if (!head) {
            head = holes.shown("sup_%d_snake_%d_0.png", snake);
            head.setPosition(head.position() - rise);
        }
        // Every rise is undone by an equal fall, so the heads end each round where they started.
        // One turn takes 2.5 seconds, so the shortest order, with a second of rest at either end,
        // loops every 7.
        snakes.moveBy(head, 0.5, rise)
            .sound("snake.mp3", {.view = cue.view()})
            .wait(1.0)
            .moveBy(head, 0.5, -rise)
            .wait(0.5);
    }
    snakes.wait(1.0).loop();
    // The loop runs on the view's node itself rather than through the cue, because only there can
    // it be given the tag by which it is stopped.
    if (Node* view = cue)
        view->run(snakes, snakeActionTag);
}

void rippleWater(Cue& cue)
{
    // Back 51 ripples half as strongly again as the others.
    const double amplitude = cue.back() == 51 ? 0.015 : 0.01;
    stock::createWave3DSprite(cue, cue.name("sup_%d_water.png"), 5.0, {0.05, 0.05}, 3, amplitude, endless);
}

const KeyTable backKeys{
    exact("snakes", raiseSnakes),
    exact("water", rippleWater),
};

void digWithScoop(Cue& cue)
{
    Prop dug = cue.hidden("back_12_1.png");
    Prop scoop = cue.anchored("sup_12_scop.png", {0.7, 0.5});
    const DigWork digging{
        .spot = {0.65, 0.4},
        .shown = {dug},
        .hidden = {scoop},
        .zOrder = 1,
        .dirt = {0.8, 0.3, 0.3, 1.0},
        .fade = 0.5,
        .times = 2,
    };

    cue.then(stock::scopAction(12, scoop, cue, digging)).sound(mysterySound);
}

// The knife is raised, slashes down, and the three branches spin away.
void cutBranches(Cue& cue)
{
    Prop knife = cue.hidden("sup_11_knife.png").placeAt(0.65, 0.65);

    ActionList branches;
    for (int i = 0; i < 3; ++i) {
        Prop branch = cue.child("sup_11_branch_%d.png", i);
        // Branches 0 and 2 fly to the left and branch 1 to the right, starting 0.1 seconds apart.
        // Each turns once around during its one-second jump and lands a full view width away, at
        // its starting height.
        const double side = i % 2 == 0 ? -1 : 1;
        branches.push_back(wait(i * 0.1).together({
            rotateBy(branch, 1.0, 360),
            on(branch, act::jumpBy(1.0, cue.at(side, 0), 0.5 * cue.height(), 1)),
        }));
    }

    // The groups follow one another, each as long as its longest member. The branches stand in a
    // group of their own, so they stay put until the 0.3 second slash is over.
    cue.fadeIn(knife, 0.4)
        .wait(0.7)
        .together({moveBy(knife, 1.0, cue.at(0, 0.1)), rotateBy(knife, 0.5, 15, Ease::out(1.5))})
        .together({
            moveBy(knife, 0.3, cue.at(-0.2, -0.6), Ease::in(1.5)),
            sound("sword.mp3"),
            rotateBy(knife, 0.3, -180, Ease::in(1.5)),
        })
        .together(branches)
        .fadeOut(knife, 0.7);
}

void lightStick(Cue& cue)
{
    constexpr int matchBack = 52;
    Prop stick = cue.child("sup_52_stick.png");
    cue.then(stock::matchAction(cue, matchBack, backParticleData(matchBack, 0)))
        .wait(0.7)
        .fadeOut(stick, 0.5)
        .wait(0.5);
}

// The burning stick stops the snakes, which sink back and crawl away.
void driveOffSnakes(Cue& cue)
{
    const double offsets[] = {-0.3, 0.15, 0.3};
    Prop stick = cue.hidden("sup_31_stick.png");
    Prop fleeing = cue.clip("sup_31_clip_1.png");
    Prop holes = cue.child("sup_31_clip.png");
    Prop view = cue.node();

    ActionList snakes;
    for (int i = 0; i < 3; ++i) {
        // These are the heads raiseSnakes put into the clip, found by their picture names.
        Prop raised = holes.child("sup_31_snake_%d_0.png", i);
        Prop crawling = fleeing.hidden("sup_31_snake_%d_1.png", i);
        // The loop can be cut off with a head at any height, so this move goes to a fixed point
        // instead of by an offset. Only the first snake hisses, or three sounds would start at
        // once.
        snakes.push_back(moveTo(raised, 0.5, cue.center())
                             .wait(0.5)
                             .change(1.0, 0.7, raised, crawling)
                             .sound(i == 0 ? "snake.mp3" : "")
                             .moveBy(crawling, 1.0, cue.at(offsets[i], -0.5))
                             .fadeOut(crawling, 0.5));
    }

    // The loop has to stop before the snakes are moved, or its own moves would pull at the same
    // heads. The view is held by value and checked again because the step runs later, when the
    // node may be gone.
    cue.together({fadeIn(stick, 0.5), emitEntry(stick, snakeBack, 0)})
        .wait(0.5)
        .call([view] {
            if (Node* node = view)
                node->stopAction(snakeActionTag);
        })
        .wait(0.5)
        .together(snakes)
        .together({fadeOut(stick, 0.5), call([stick] { stopEmitter(stick, "fire.plist"); })});
}

void stopFirstLiveEmitter()
{
    // Nothing is said about which emitter this is beyond its being first in the list. A duration
    // of 0 ends its output, and an empty list or a null first entry is passed over.
    if (const auto emitters = liveParticles(); !emitters.empty() && emitters.front())
        adjustParticles(emitters.front(), nullptr, {.duration = 0});
}

// The hammer breaks the stone, and what rose from it stops.
void breakStone(Cue& cue)
{
    Prop hammer = cue.anchored("sup_12_hammer.png", {0.66, 0.6});
    const double reach = 0.05 * cue.width();

    // The two moves cancel out, so the hammer strikes back at its starting point. The break sound
    // and the stopping of the emitter follow directly on the swing, which keeps them in time with
    // the blow.
    cue.fadeIn(hammer, 0.5)
        .wait(0.5)
        .on(hammer, act::sequence({
                        act::group({act::rotateBy(0.3, 10), act::moveBy(0.3, {reach, reach})}),
                        act::wait(0.2),
                        stock::createSoundAction("swing_0.mp3"),
                        act::group({act::rotateBy(0.2, -55), act::moveBy(0.2, {-reach, -reach})}),
                        stock::createSoundAction("stone-break.mp3"),
                        act::call(stopFirstLiveEmitter),
                        act::rotateBy(0.3, 25),
                        act::wait(0.3),
                        act::fadeOut(0.5),
                    }))
        .wait(0.5);
}

// The jewel that the key numbers is set in. The right one opens the way to the switch.
void setJewel(Cue& cue)
{
    const int jewel = cue.number();
    cue.put(cue.hidden("sup_45_diamond_%d.png", jewel), 0.5, 0.5, "koto.mp3");
    // Each jewel is tested against a flag of its own. If that flag is not set, the jewel is still
    // put in place and nothing else happens.
    if ((jewel == 0 && flag(firstJewelFlag)) || (jewel == 1 && flag(secondJewelFlag))) {
        // These two calls are not steps. They run while the cue is being built, before the jewel
        // has been seen to fade in.
        setTemporaryFlag("switch_sup_41_1", 1);
        WarpManager::getInstance()->pushWarp(jewelBack, ReplaceType::Default);
    }
}

// The axe swings, and the tree falls away.
void fellTree(Cue& cue)
{
    Prop axe = cue.anchored("sup_25_axe.png", {0.65, 0.25});
    Prop tree = cue.child("sup_25_tree.png");
    const double width = cue.width();

    // Both parts of each axe move are measured by the width, so its path keeps its slant whatever
    // the shape of the view. The tree has faded after 0.5 seconds, at the top of its one-second
    // jump, so it is never seen to land.
    cue.fadeIn(axe, 0.4)
        .wait(0.5)
        .together({moveBy(axe, 1.0, {0.1 * width, 0.1 * width}), rotateBy(axe, 0.5, 15, Ease::out(1.5))})
        .wait(0.1)
        .together({
            moveBy(axe, 0.3, {-0.4 * width, -0.1 * width}, Ease::in(1.5)),
            sound("swing_0.mp3"),
            rotateBy(axe, 0.1, -120, Ease::in(1.5)),
            rotateBy(tree, 1.0, -30),
            sound("sword.mp3"),
            on(tree, act::jumpBy(1.0, cue.at(-1, 0), 0.5 * cue.height(), 1)),
            fadeOut(tree, 0.5),
        })
        .fadeOut(axe, 0.7);
}

// The towel zigzags down, and the sand is wiped away.
void wipeSand(Cue& cue)
{
    // The path must hold at least one point, since its first one places the towel.
    const PointList path = zigzag({0.7, 0.45}, {0, -0.05}, {-0.2, 0}, 7);
    Prop towel = cue.hidden("sup_64_towel.png").placeAt(path.front());

    Steps wiping = sound("goshigoshi.mp3");
    // The towel already lies on point 0, so the strokes begin with point 1.
    for (std::size_t i = 1; i < path.size(); ++i)
        wiping.moveTo(towel, 0.15, cue.at(path[i]), Ease::in(1.0));
    wiping.wait(0.5).fadeOut(towel, 0.3);

    // The sand begins to fade at 0.75 seconds, the time of five strokes of 0.15, and is gone at
    // 0.9.
    cue.fadeIn(towel, 0.4).wait(0.7).together({wiping, wait(0.75).fadeOut(cue.child("sup_64_sand.png"), 0.15)});
}

void stirPot(Cue& cue)
{
    Prop pot = cue.hidden("sup_51_pot.png");
    cue.put(pot, 0.5, 1.0, "bubble.mp3").fadeOut(pot, 0.5);
}

// Far off, the bucket is let down on its rope.
void lowerBucket(Cue& cue)
{
    Prop view = cue.hidden("back_6.png").dressWithoutGadgets(6);
    // The bucket belongs to the distant view, not to the one the player touched, so it moves and
    // fades with that view.
    Prop bucket = view.hidden("sup_6_bucket.png");
    cue.fadeIn(view, 0.5).wait(0.5).sound("pop.mp3").fadeIn(bucket, 0.7);
}

void openDoor(Cue& cue)
{
    Prop open = cue.hidden("sup_40_open.png");
    cue.wait(0.3).sound("gogogo.mp3").fadeIn(open, 0.2).wait(0.3);
}

// Far off, the fence sinks into the sand.
void openFence(Cue& cue)
{
    Prop view = cue.overlay(5);
    Prop standing = view.child("sup_5_fence_0.png");
    Prop sinking = view.hidden("sup_5_fence_1.png");
    // The standing fence gives way to the sinking one, which then fades as well and leaves the gap
    // open.
    cue.fadeIn(view, 0.5)
        .wait(0.5)
        .change(1.0, 0.5, standing, sinking, "weeen.mp3")
        .wait(0.5)
        .fadeOut(sinking, 0.5)
        .wait(0.5);
}

// The plain clear key leaves by the door, while longer keys that begin with it lead through to
// another back. For the jewels, setJewel reads the number from the rest of the key.
const KeyTable touchKeys{
    use("scop", digWithScoop),
    use("knife", cutBranches),
    use("match", lightStick),
    use("stick", driveOffSnakes),
    use("hammer", breakStone),
    usePrefix("jewel", setJewel),
    use("axe", fellTree),
    use("towel", wipeSand),
    use("pot", stirPot),
    exact("rope", lowerBucket),
    exact("openDoor", openDoor),
    exact("openFence", openFence),
    exact("clear", leaveByDoor("gacha.mp3", {.fade = 1.0})),
    prefix("clear", leaveThroughBack({.afterDoor = 0.7})),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hints", flashMarksInTurn({.count = 6, .hold = 0.7})),
};

struct DesertActionManager final : RoomScript {
    DesertActionManager()
    {
        repair = Repair::OnFirstUse;
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

// The tables stand above this object because objects at this level in one file are initialised
// from top to bottom, so they are ready when it is constructed.
const StageRegistration<DesertActionManager> registration{"desert"};

} // namespace
} // namespace obrin::rooms
