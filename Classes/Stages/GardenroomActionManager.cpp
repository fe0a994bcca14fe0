// The garden room: a tap that sets water running, birds that come to it, and leaves that fall in the order of a code.

#include "Classes/Core/ReplaceType.h"
#include "Classes/Stages/Shared/BoxIceAndMold.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Ties the key words of the room to functions that append timed steps to a Cue; the script at the
// end hands the tables over by kind of event. Progress is read from numbered flags, and the
// functions here test them but do not set them. All running water comes from addWaterAction:
// runWater uses it for a view that is entered, showBirds reaches it through runWater, and openTap
// adds it to a spout that has just appeared. fillBucket depends on the clip names that
// addWaterAction uses, so those names must stay in step.
constexpr double leavesFallFlag = 6;
constexpr double waterRunsFlag = 17;
constexpr double firstButtonFittedFlag = 24;
constexpr double secondButtonFittedFlag = 25;

constexpr int windowBack = 13;
constexpr int flowerBack = 111;
constexpr int leafAnswerBack = 140;
constexpr int spoutBack = 221;
constexpr Vec2 middle{0.5, 0.5};

/// The water as it is seen and heard from one back.
struct Stream {
    // Position, spread, size and speed are relative to the view, so one stream fits views of
    // different size. A volume of 0 means that addWaterAction starts no sound.
    LengthPair position;
    LengthPair spread;
    Length size;
    Length speed;
    double volume;
};

Stream streamOn(int back)
{
    // The farther the water, the smaller and slower it is: on the window back a drop is 0.005 of
    // the width, in the default case 0.05, ten times as much. The default also serves the spout,
    // back 221, which openTap asks for by number.
    switch (back) {
    case 22:
        return {{0.71_w, 0.39_h}, {0.01_w, 0.05_h}, 0.03_w, 0.2_h, 0.05};
    case 2:
        return {{0.93_w, 0.39_h}, {0.005_w, 0.03_h}, 0.01_w, 0.1_h, 0};
    case windowBack:
        return {{0.23_w, 0.48_h}, {0.002_w, 0}, 0.005_w, 0.07_h, 0};
    default:
        return {{0.5_w, 0.31_h}, {0.03_w, 0.1_h}, 0.05_w, 0.3_h, 0.1};
    }
}

// The back is passed separately from the view, because openTap draws the water of back 221 while
// the player is still on another back.
Steps addWaterAction(int back, const Prop& view, ShowType type)
{
    const Stream stream = streamOn(back);
    const Particles water{
        .base = ParticleBase::Water,
        .duration = -1,
        .position = stream.position,
        .positionVariance = stream.spread,
        .angle = {270, 2},
        .speed = {stream.speed},
        .life = {1.5},
        .startSize = {stream.size, 0.1 * stream.size},
        .endSize = {stream.size, 0.1 * stream.size},
    };

    // The step runs after this function has returned, so the lambda keeps copies of the stream,
    // the particles and the view. The clip is also asked for at that later moment, which is why
    // showBirds makes it beforehand.
    return call([=] {
        // Sound needs both a volume above 0 and a live view; any other show type gets the picture
        // of the water without the loop.
        if (stream.volume > 0 && type == ShowType::Live)
            playNow("jaa_short.mp3", {.loop = true, .volume = stream.volume, .noOverlap = true});
        addParticles(view.clip({"sup_%d_clip.png", back}), water, view);
    });
}

void runWater(Cue& cue)
{
    // On back 13 the running water is not enough: the switch there must also stand at 1. On the
    // other backs the flag alone decides.
    if (flag(waterRunsFlag) && (cue.back() != windowBack || temporaryFlag("switch_sup_13_0") == 1))
        cue.run(addWaterAction(cue.back(), cue, cue.view()));
}

void showBirds(Cue& cue)
{
    // Nothing is queued before the water runs, not even the loop, so the birds do not appear on a
    // dry tap.
    if (!flag(waterRunsFlag))
        return;

    if (cue.back() == 2 || cue.back() == 22) {
        // The water's clip is made ahead of its step, so that it lies under the birds.
        cue.clip("sup_%d_clip.png");
        // The flag is tested again inside, which does no harm here, since it has just been found
        // set.
        runWater(cue);
    }
    cue.wait(0.7);
    // Each of the four birds comes twice in this fixed order, and bird 2 comes twice running.
    for (int bird : {1, 2, 2, 0, 1, 3, 0, 3})
        cue.flash(cue.reused("sup_%d_bird_%d.png", bird), 0.5, 0.5, 0.5);
    cue.wait(0.7).loop();
}

// Positions are fractions of the view. There are three columns, so digits 0, 1 and 2 of the code
// name a place to fall from.
struct LeafFall {
    double columns[3];
    double top;
    /// How far a leaf sinks in four swings, in widths of the view.
    double drop;
    double scale;
};

constexpr LeafFall farFall{{0.4, 0.5, 0.6}, 0.9, 0.4, 0.6};
constexpr LeafFall nearFall{{0.25, 0.5, 0.75}, 0.8, 0.7, 1.0};

// The leaf rocks its way down, and is back at the top at once.
Steps flutterDown(const Prop& leaf, double drop)
{
    // One swing takes 0.75 seconds, turns the leaf and lowers it by a quarter of the drop.
    const auto swing = [&](double degrees) {
        return together({rotateBy(leaf, 0.75, degrees), moveBy(leaf, 0.75, {0, -drop / 4}, Ease::inOut(1.5))});
    };
    // Four pairs make eight swings, so the whole fall is twice the drop: 0.4 widths gives 0.8, in
    // 6 seconds. The turns cancel out in pairs. Position and rotation are read now, while the
    // steps are being built, so they hold the place at the top and not where the fall ends.
    return repeat(4, swing(50).then(swing(-50))).moveTo(leaf, 0, leaf.position()).rotateTo(leaf, 0, leaf.rotation());
}

// A leaf falls each second, in the column of its digit.
void dropLeaves(Cue& cue)
{
    if (!flag(leavesFallFlag))
        return;

    // Back 11 shows the leaves from afar, closer together, smaller and with a shorter fall.
    const LeafFall& fall = cue.back() == 11 ? farFall : nearFall;
    Prop clip = cue.clip("sup_%d_clip.png");
    ActionList leaves;
    for (int column : answerDigits(leafAnswerBack)) {
        Prop leaf;
        // A digit of 3 or more has no column. Its leaf stays empty, but an entry is still added
        // below, so the leaves after it keep their second.
        if (column < std::ssize(fall.columns))
            leaf = clip.shown("sup_110_leaf.png").placeAt(fall.columns[column], fall.top);
        // This tilt must be set before flutterDown is called, because that reads the rotation to
        // return to. From -25 the leaf rocks to 25 and back.
        leaf.setRotation(-25).scaled(fall.scale);
        // The size of the list is read before the leaf is added, so the first leaf waits 0 seconds
        // and the fourth waits 3.
        leaves.push_back(wait(static_cast<double>(leaves.size())).then(flutterDown(leaf, fall.drop * cue.width())));
    }
    // With no digits there is nothing to play, and a loop over nothing is not started.
    if (!leaves.empty())
        cue.together(leaves).loop();
}

void unscrewCover(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false));
    cue.sound("goto.mp3").put(cue.hidden("back_%d_1.png"), 0.7, 1.0, mysterySound);
}

void sprayFromBottle(Cue& cue)
{
    // The mist leaves the right side towards the left, while gravity pulls it back to the right
    // and slightly down, so it slows as it spreads. It is emitted for 1.5 seconds, less than the
    // 2.0 waited below before the bottle fades.
    const Particles mist{
        .base = ParticleBase::Smoke,
        .count = 400,
        .duration = 1.5,
        .position = {0.8_w, 0.6_h},
        .positionVariance = {0, 0},
        .angle = {180, 25},
        .speed = {0.5_w},
        .gravity = {0.2_w, -0.05_h},
        .startSize = {0.01_w, 0},
        .endSize = {0.2_w, 0.33 * 0.2_w},
    };
    Prop sprayed = cue.hidden("back_%d_1.png");
    Prop bottle = cue.hidden("sup_%d_bottle.png");

    cue.put(bottle, 0.7, 0.5, ".mp3")
        .sound("spray.mp3")
        .emit(cue, mist)
        .wait(2.0)
        .fadeOut(bottle, 0.5)
        .put(sprayed, 1.0, 0.5, ".mp3")
        .sound(mysterySound);
}

// The handle is twisted twice, and the player is left at the spout, where the water now runs.
void openTap(Cue& cue)
{
    // All four pictures share this pivot, so a change to it moves the point they are anchored at
    // together.
    constexpr Vec2 pivot{0.6, 0.1};
    Prop fitted = cue.anchored("back_%d_1.png", pivot);
    Prop twisted = cue.anchored("anim_%d.png", pivot);
    // These pictures belong to back 221, not to the back being touched, so the number is given
    // outright. The filled one is a child of the spout and lies within it.
    Prop spout = cue.anchored({"anim_%d.png", spoutBack}, pivot);
    Prop filled = spout.anchored({"back_%d_1.png", spoutBack}, pivot);

    // The spout has to be put before the water is added, because the water's clip is made inside
    // the spout.
    cue.put(fitted, 0.5, 0.7, "goro.mp3")
        .repeat(2, sound("twist.mp3").fadeIn(twisted, 0.5).wait(0.5).fadeOut(twisted, 0.5).wait(0.5))
        .put(spout, 1.0, 0.7)
        .then(addWaterAction(spoutBack, spout, ShowType::Live))
        .wait(1.0)
        .put(filled, 1.0, 0.7)
        .sound(mysterySound);
    // This is a direct call and not a step of the cue, so it is made as soon as the steps have
    // been put together.
    moveSilentlyTo(spoutBack);
}

// The running water is moved into a clip that ends at the bucket.
void fillBucket(Cue& cue)
{
    Prop empty = cue.anchored("anim_%d_0.png", middle);
    Prop full = cue.anchored("anim_%d_1.png", middle);
    Prop stream = cue.child("sup_%d_clip.png");
    // Water that openTap started sits inside the spout's picture, anim_221.png, not directly in
    // the view, so the clip is looked for there second.
    if (!stream)
        stream = cue.child("anim_%d.png").child("sup_%d_clip.png");
    Prop intoBucket = cue.clip("sup_%d_clip_1.png");

    // The move waits for its step and carries copies of both props. It takes the first child of
    // the old clip, which addWaterAction filled with the particles, so the same stream goes on
    // instead of a new one being started.
    cue.call([stream, intoBucket] { stream.firstChild().moveInto(intoBucket); })
        .put(empty, 0.7, 0.7)
        .put(full, 0.7, 0.7);
}

void pourWater(Cue& cue)
{
    Prop pouring = cue.anchored("anim_%d.png", middle);
    Prop changed = cue.anchored("back_%d_2.png", middle);
    cue.put(pouring, 0.7, 0.5).sound("goro.mp3").put(changed, 0.7, 0.5).sound(mysterySound);
}

void fitKnob(Cue& cue)
{
    Prop knob = cue.anchored("anim_%d.png", middle);
    Prop opened = cue.anchored("back_%d_1.png", middle);
    cue.put(knob, 0.7, 0.7, "kacha_4.mp3").sound("goto.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void fitButton(Cue& cue)
{
    constexpr int bothButtons = 3;
    const int place = cue.number();
    // The button is the last when the flag of the other place is already set. Place 2 with flag 24
    // set gives picture 3, with both buttons; without it, picture 2. The flag of the place itself
    // is not looked at.
    const bool isLast = (place == 1 && flag(secondButtonFittedFlag)) || (place == 2 && flag(firstButtonFittedFlag));
    Prop fitted = cue.anchored({"back_%d_%d.png", isLast ? bothButtons : place}, middle);
    Prop dial = cue.hidden("sup_%d_c.png");
    // The dial's place comes from the data of this back's gadget, looked up by button, and must be
    // set before the dial is shown below.
    stock::setPositionWithMap(cue, dial, backGadgetData("rotateSprites", cue.back(), place));

    cue.put(fitted, 0.5, 0.3, "kacha_4.mp3").put(dial, 0.7, 0.7, "pop.mp3").sound(mysterySound);
}

void cutOpen(Cue& cue)
{
    Prop cutter = cue.anchored("anim_%d_0.png", middle);
    Prop cut = cue.anchored("anim_%d_1.png", middle);
    Prop opened = cue.anchored("back_%d_1.png", middle);
    cue.put(cutter, 0.7, 1.0, ".mp3").sound("sword_2.mp3").put(cut, 0.7, 0.7).put(opened, 0.7, 0.7);
}

// The flower opens on a button.
void openFlower(Cue& cue)
{
    Prop bud = cue.hidden("back_%d_1.png", flowerBack);
    Prop bloom = cue.hidden("back_%d_2.png", flowerBack);
    // The button is a child of the bloom, so it comes into view together with it.
    bloom.shown("sup_%d_button.png", flowerBack);
    cue.wait(0.3).put(bud, 1.0, 0.7).sound("pop.mp3").put(bloom, 0.7, 0.5).sound(mysterySound);
}

void growMushrooms(Cue& cue)
{
    cue.wait(0.7).sound("pop_accend.mp3").put(cue.hidden("back_%d_1.png"), 0.7, 0.5, mysterySound);
}

const KeyTable backKeys{
    exact("birds", showBirds),
    exact("leaf", dropLeaves),
    exact("water", runWater),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("driver", unscrewCover),
    usePrefix("mushroom", putNumberedPicture("sup_%d_%d_0.png", 0.7, 0.7, ".mp3")),
    use("bottle", sprayFromBottle),
    use("handle", openTap),
    use("bucket", fillBucket),
    use("water", pourWater),
    use("knob", fitKnob),
    usePrefix("button", fitButton),
    use("cutter", cutOpen),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openFlower", openFlower),
    exact("mushrooms", growMushrooms),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("cards", cycleStates(4)),
    exact("picture", flashMarksInTurn({.count = 8, .before = 1.0})),
};

// One entry answers for every key, so a new answer back needs no line of its own here.
const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct GardenroomActionManager final : RoomScript {
    GardenroomActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        // Unlike the other tables, this one is not built here but comes ready from the shared box,
        // ice and mold code.
        tables.item = boxIceAndMoldItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<GardenroomActionManager> registration{"gardenroom"};

} // namespace
} // namespace obrin::rooms
