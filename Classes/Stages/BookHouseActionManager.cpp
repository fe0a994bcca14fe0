// The book house: a signal that blinks a code, a telephone call, a falling picture and a shelf that opens on a trunk.

#include "Classes/Stages/Shared/Chores.h"
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"
#include "Classes/Stages/Shared/ParcelByBike.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SignalLamps.h"

namespace obrin::rooms {
namespace {

// Answers the keys of the book house with animations, many of them a tool that works on the view
// and leaves it changed. Touch, item, hint, back and answer keys are looked up in separate tables,
// which the script's constructor installs for the registered stage. The functions prepare props,
// then chain steps on the Cue they are given; positions and sizes are fractions of the view. The
// one flag read here decides whether a sound is played, and no function here sets it.
constexpr double glassSeenFlag = 16;

constexpr int pictureBack = 22;
constexpr int glassBack = 2310;

// Two short strokes and a long one brush the dust away.
void brushOff(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop brush = cue.hidden("sup_%d_brush.png");
    // The curve is relative to where the brush is when it starts. The two short strokes have by
    // then carried it by (-0.10, -0.04), so changing them shifts the long stroke too.
    const act::Bezier sweep{cue.at(0.03, 0.15), cue.at(0.39, -0.04), cue.at(0.02, -0.05)};
    cue.put(brush, 0.7, 0.5, ".mp3")
        .sound("brush.mp3")
        .moveBy(brush, 0.2, cue.at(-0.05, -0.1))
        .wait(0.1)
        .moveBy(brush, 0.1, cue.at(-0.05, 0.06))
        .wait(0.1)
        .sound("brush.mp3")
        .together({on(brush, act::bezierBy(0.5, sweep)), wait(0).put(clean)})
        .fadeOut(brush, 0.5)
        .sound(mysterySound);
}

// Through the glass something shows that is a mystery only the first time.
void lookThroughGlass(Cue& cue)
{
    // The view shown is that of back 2310 whatever back the glass is used on. The flag is merely
    // read, so until it is set elsewhere the sound comes at every look.
    cue.put(cue.hidden("back_%d.png", glassBack), 0.7, 0.7, "pop.mp3");
    if (!flag(glassSeenFlag))
        cue.sound(mysterySound);
}

void sweepFloor(Cue& cue)
{
    Prop swept = cue.anchored("back_%d_1.png", {0.5, 0.5});
    Prop broom = cue.anchored("sup_%d_broom.png", {0.6, 0.7}).placeX(0.33);
    // One stroke is a swing and a move of 0.25 to the right. Three of them take the broom from
    // 0.33 to 1.08 of the width, just past the right edge, so the whole floor is crossed before it
    // fades.
    const Steps stroke = sound("broom.mp3")
                             .then(stock::swingAction(-30, 0.15, broom, 1.3, Swing::TwoSided))
                             .moveBy(broom, 0.2, cue.at(0.25, 0));
    // The swept floor starts to appear after 1.5 seconds, while the broom is still at work, and
    // takes 1.0 second.
    cue.put(broom, 0.5, 0.7)
        .together({repeat(3, stroke), wait(1.5).put(swept, 1.0, 0)})
        .fadeOut(broom, 0.5)
        .sound(mysterySound);
}

// The order sheet is held to the fire, and its hidden writing comes out.
void heatOrderSheet(Cue& cue)
{
    // Both sheets share one anchor, so the heated one covers the plain one exactly as it fades in.
    // The plain sheet is discarded before the heated one fades out; otherwise it would show
    // through again.
    Prop sheet = cue.anchored("sup_%d_sheet_0.png", {0.5, 0.5});
    Prop heated = cue.anchored("sup_%d_sheet_1.png", {0.5, 0.5});
    cue.put(sheet, 0.7, 0.5).sound("fire_1.mp3").wait(0.5).put(heated, 2.0, 0.5).discard(sheet).fadeOut(heated, 0.7);
}

void breakWithHammer(Cue& cue)
{
    // The broken view is not put by this function but handed to the hammer action in its shown
    // list.
    Prop broken = cue.hidden("back_%d_1.png");
    const HammerWork blow{
        .grip = {0.9, 0.4},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.5, 0.3},
        .shown = {broken},
        .angle = -45,
        .zOrder = 0,
        .sounds = "stone-break.mp3",
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(0.7).sound(mysterySound);
}

// The flask pours as it goes along the view and back.
void pourFromFlask(Cue& cue)
{
    Prop wet = cue.hidden("back_%d_1.png");
    Prop flask = cue.hidden("sup_%d_frasco.png").placeAt(0.75, 0.72);
    cue.put(flask, 0.5, 0.3);
    // A second copy of the flask lies inside the first at z 1, so that the water, which is emitted
    // into the flask, runs out from behind the glass rather than over it.
    flask.shown("sup_%d_frasco.png").z(1);

    // The stream points straight down and travels with the flask. Its 4 seconds cover nearly all
    // of the way there and back, which takes 2.0 + 0.3 + 2.0 = 4.3, so a change to the moves calls
    // for a new duration.
    const Particles pouring{
        .base = ParticleBase::Water,
        .duration = 4,
        .position = {0.5_w, 0.5_h},
        .angle = {270, 2},
        .speed = 0.2_w,
        .startSize = {0.05_w, 0.02 * 0.05_w},
        .endSize = {1.5 * 0.05_w, 0.02 * 1.5 * 0.05_w},
    };
    // The flask goes from 0.75 to 0.09 of the width and back. The wet view starts to appear at 2.0
    // seconds, just as the flask reaches the far end, and takes the 2.0 seconds that follow.
    const Steps along = moveBy(flask, 2.0, cue.at(-0.66, 0), Ease::inOut(1.2))
                            .wait(0.3)
                            .moveBy(flask, 2.0, cue.at(0.66, 0), Ease::inOut(1.2))
                            .fadeOut(flask, 0.7);
    // The sound is wrapped in a call so that it starts when this step is reached; played directly,
    // it would start while the steps are still being put together.
    cue.call([] { playNow("jobojobo.mp3"); })
        .emit(flask, pouring)
        .together({wait(2.0).put(wet, 2.0, 0), along})
        .sound(mysterySound);
}

// The picture of back 22 drops into its frame.
void dropPicture(Cue& cue)
{
    Prop view = cue.overlay(pictureBack);
    Prop frame = view.clip({"sup_%d_clip.png", pictureBack});
    // The picture belongs to the clip, so whatever part of it lies outside the clip's shape stays
    // unseen until it drops into the frame.
    Prop picture = frame.anchored({"sup_%d_picture.png", pictureBack}, {0.62, 0.7}, Start::Shown);
    // The resting place has to be read before the picture is raised by 0.2 of the view's height,
    // as the fall ends at exactly this point. Raising it before the view fades in keeps the jump
    // upwards from being seen.
    const Vec2 place = picture.position();
    picture.setPosition(place + Vec2{0, 0.2 * view.height()});

    cue.wait(0.3)
        .put(view, 0.7, 0.7)
        .moveTo(picture, 0.3, place, Ease::in(1.5))
        .sound("goto.mp3")
        .wait(0.7)
        .sound(mysterySound);
}

const KeyTable backKeys{
    exact("signal", blinkSignalLamps),
};

// As plain clear also fits the prefix clear, keep its exact entry ahead of the prefix one.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("brush", brushOff),
    use("glass", lookThroughGlass),
    use("broom", sweepFloor),
    use("ordersheet_0", heatOrderSheet),
    use("hammer", breakWithHammer),
    use("frasco", pourFromFlask),
    prefix("cloud", speechBubble({0.68, 0.65})),
    exact("disable", refuse()),
    exact("openLid", openLidOnCoin),
    exact("fall", dropPicture),
    exact("telephone", callForDelivery),
    exact("openShelf", openShelfOnTrunk),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

// The key brush is in the touch table as well: used on a view the brush sweeps dust, while here,
// as an item, it is wetted. Separate tables keep the two apart.
const KeyTable itemKeys{
    exact("openBox", liftLidOfItemBox),
    exact("brush", wetBrush),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),
    exact("rotation", turnPicture(180)), exact("hints", flashMarksInTurn({.count = 5})),
    exact("cards", cycleCountedStates),  exact("books", slideTwoBooksIntoLine),
};

const KeyTable answerKeys{
    exact("handles", demonstrateWithoutPictures(1.5, 0.7)),
};

struct BookHouseActionManager final : RoomScript {
    BookHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Must stay below the tables, which are initialised in order of definition.
const StageRegistration<BookHouseActionManager> registration{"bookhouse"};

} // namespace
} // namespace obrin::rooms
