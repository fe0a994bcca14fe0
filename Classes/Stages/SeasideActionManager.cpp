// The seaside room: a harbour with bobbing fish, starfish lights and ship's wheels, an eel in its bottles, a deck
// brush, a tap that sprays, gears, a cork, and glass cases and shelves that open.

#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/FishAndStarfish.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ShelfFlagsAndPaper.h"

namespace obrin::rooms {
namespace {

// Plays the scenes of one room by preparing pictures and queueing steps on the cue, with tools
// such as scissors, knife, eraser and brush each given a short scene. The two ship's wheels share
// one builder, which makes them turn without end on a back or come to rest when they are stopped.
// That builder also puts the wheels into the harbour view, so it must run even when nothing turns.
// Many keys in the tables lead to handlers from the shared headers, and the script at the end
// passes the tables on.
constexpr double wheelsStoppedFlag = 1;
constexpr int harbourBack = 2;
constexpr int wheelsBack = 24;
constexpr int glassBack = 102;

// On the harbour one picture serves for both wheels; elsewhere the back has a picture for each.
Steps rudderAction(const Prop& view, int back, bool withSound)
{
    Prop wheels[2];
    // In the harbour the wheels are added here, one picture placed twice at 0.43 and 0.5 of the
    // height. On any other back they are looked up as children, so that view must already hold
    // them when this is called.
    if (back == harbourBack) {
        wheels[0] = view.shown("sup_%d_rudder.png", harbourBack).placeAt(0.93, 0.43);
        wheels[1] = view.shown("sup_%d_rudder.png", harbourBack).placeAt(0.93, 0.5);
    } else {
        wheels[0] = view.child("sup_%d_rudder_%d.png", back, 0);
        wheels[1] = view.child("sup_%d_rudder_%d.png", back, 1);
    }

    ActionList turns;
    for (const Prop& wheel : wheels) {
        if (withSound) {
            turns.push_back(rotateBy(wheel, 2.0, 360));
            turns.push_back(rotateBy(wheel, 3.0, 360, Ease::out(1.5)));
        } else {
            // Without sound the turning has no end, at one round every 2.0 seconds, so steps
            // chained after it would not get their turn.
            turns.push_back(repeat(endless, rotateBy(wheel, 2.0, 360)));
        }
    }
    // The sound is added outside the loop, so it plays once and not once for each wheel.
    if (withSound)
        turns.push_back(sound("doorknob.mp3"));
    return together(turns);
}

void showWheels(Cue& cue)
{
    // This must come before the flag is tested. Building the action is what adds the wheels to the
    // harbour, so an early return on the flag would leave the harbour without wheels once they
    // have stopped.
    const Steps turning = rudderAction(cue, cue.back(), false);
    if (!flag(wheelsStoppedFlag))
        cue.then(turning);
}

// The eel goes into the bottle, where the slider says.
void putEelInBottle(Cue& cue)
{
    const int bottleNumber = cue.number();
    // The eel's place is read from the slider entry with the bottle's number, so the eel appears
    // where that slider stands in the layout data.
    const double place = backGadgetData("sliderSprites", cue.back(), bottleNumber)["pos_x"].asDouble();
    logInfo("ind:%d %f", bottleNumber, place);
    Prop bottle = cue.anchored({"sup_%d_bottle_%d.png", bottleNumber}, {0.5, 0.5});
    // The eel is attached to the bottle and fades in with it. Only its x is set from the data; its
    // height stays as it was.
    bottle.shown("sup_%d_eel.png").placeX(place);

    cue.put(bottle, 0.5, 0.5, "koto.mp3");
}

void cutWithScissors(Cue& cue)
{
    Prop open = cue.hidden("sup_%d_scissors_0.png");
    Prop shut = cue.hidden("sup_%d_scissors_1.png");
    Prop cut = cue.hidden("back_%d_1.png");

    cue.put(open)
        .together({change(0.1, 0.1, open, shut), sound("sword_2.mp3")})
        .wait(0.2)
        .fadeIn(cut, 0.5)
        .sound("goto.mp3")
        .wait(0.5);
}

void slitCloth(Cue& cue)
{
    // The knife is made inside the clip and not on the view itself, so it shows only where the
    // clip lets it.
    Prop knife = cue.clip("sup_%d_clip.png").hidden("sup_%d_knife.png").placeY(0.55);
    Prop opening = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");

    // From 0.55 of the height the knife sinks to the centre in 0.3 seconds, then cuts 0.15 of the
    // width to the right. The cloth opens only after the knife has faded, first half way and then
    // fully.
    cue.put(knife, 0.7, 0.2)
        .moveTo(knife, 0.3, cue.center())
        .sound("cut_cloth.mp3")
        .moveBy(knife, 0.5, cue.at(0.15, 0), Ease::inOut(1.5))
        .wait(0.3)
        .fadeOut(knife, 0.5)
        .put(opening, 0.5, 0.3, "bohu.mp3")
        .put(opened, 0.5, 0.3, "bohu.mp3");
}

void rubOut(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop eraser = cue.anchored("sup_%d_eraser.png", {0.5, 0.5});
    // The eraser is in the hidden list, so the swipe itself takes it away and no fade has to
    // follow. The clean view is handed over in the same manner.
    const SwipeWork rub{
        .path = zigzag({0.5, 0.5}, {0.105, 0}, {0, -0.25}, 8),
        .shown = {clean},
        .hidden = {eraser},
        .sounds = {"goshigoshi.mp3"},
        .every = 0,
        .step = 0.2,
    };

    cue.then(stock::swipeAction(eraser, cue, rub));
}

void scrubDeck(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop brush = cue.anchored("sup_%d_brush.png", {0.3, 0.9});

    cue.put(brush);
    // Each pass moves the brush on by 0.35 of the width, so two strokes cover 0.7. The brush is
    // not brought back in between, and more strokes would need a shorter step to stay in view.
    for (int stroke = 0; stroke < 2; ++stroke) {
        cue.together({
                         moveBy(brush, 0.8, cue.at(0.35, 0)),
                         stock::swingAction(-30, 0.4, brush, 1.5, Swing::OneSided, 1),
                         sound("sa.mp3"),
                     })
            .wait(0.2);
    }
    cue.sound(mysterySound).put(clean, 0.5, 0).fadeOut(brush, 0.5);
}

// The water falls straight down, as 270 points to the bottom, with a spread of 2 degrees. Start
// and end size are equal, so the jet keeps its width.
const Particles spray{
    .base = ParticleBase::Water,
    .count = 400,
    .duration = 2.0,
    .position = {0.5_w, 0.215_h},
    .positionVariance = {0.02_w, 0},
    .angle = {270, 2},
    .speed = {0.1_h},
    .startSize = {0.02_w},
    .endSize = {0.02_w},
};

// The handle goes on the tap and is turned to and fro, and water sprays.
void turnTap(Cue& cue)
{
    Prop handle = cue.hidden("sup_%d_handle_0.png");
    Prop turned = cue.hidden("sup_%d_handle_1.png");
    Prop water = cue.hidden("sup_%d_water.png");

    cue.put(handle, 0.5, 0.5, "goro.mp3")
        .sound("twist.mp3")
        .change(0.5, 0.2, handle, turned)
        .wait(0.3)
        .sound("twist.mp3")
        .change(0.5, 0.2, turned, handle)
        .wait(0.3)
        .call([view = cue.node()] {
            // Sound and spray share one step so that they start together. The lambda keeps the
            // node and not the cue, since the cue is only a reference and the step runs later. The
            // wait of 2.0 that follows equals the spray's duration, so the standing water appears
            // as the jet ends.
            playNow("jaa.mp3");
            addParticles(view, spray);
        })
        .wait(2.0)
        .put(water);
}

// The stain remover lifts the gear out of the muck.
void cleanGear(Cue& cue)
{
    Prop dirty = cue.hidden("sup_%d_gear_0.png").placeY(0.55);
    Prop clean = cue.hidden("sup_%d_gear_1.png");
    // The cover is added after both gears and so lies over them, which lets the dirty gear sink
    // behind it.
    cue.shown("sup_%d_cover.png");

    cue.put(dirty, 0.5, 0.7)
        .moveTo(dirty, 0.3, cue.center(), Ease::in(1.5))
        .sound("bubble.mp3")
        .then(stock::swingAction(cue.at(0, 0.02), 0.1, dirty, 1.2, Swing::OneSided))
        .change(1.0, 0.5, dirty, clean)
        .wait(0.7)
        .together({fadeOut(clean, 0.7), moveBy(clean, 0.7, cue.at(0, 0.1))});
}

void pullCork(Cue& cue)
{
    // The cork is already part of the view and is looked up, while the opener is brought in. A
    // single picture then replaces both, so they vanish in the same moment.
    Prop cork = cue.child("sup_%d_cork.png");
    Prop opener = cue.reused("sup_%d_opener_0.png");
    cue.put(opener, 0.5, 1.0, ".mp3");
    Prop pulled = cue.reused("sup_%d_opener_1.png");
    cue.changeAll(0.5, 0.3, {cork, opener}, {pulled}, "cork.mp3").wait(0.7).fadeOut(pulled, 0.5);
}

void openGlassCase(Cue& cue)
{
    // The plain back of 102 is the open case, so the anim picture stands in for the stage before
    // it. The knife is attached to the open view and appears with it.
    Prop opening = cue.hidden("anim_%d.png", glassBack);
    cue.put(opening, 0.7, 0.7);
    Prop opened = cue.hidden("back_%d.png", glassBack);
    opened.shown("sup_%d_knife.png", glassBack);
    cue.sound("box_1.mp3").put(opened, 0.5, 0.5);
}

// The wheels of back 24 are seen turning twice round and coming to rest.
void stopWheels(Cue& cue)
{
    // The view has to be dressed before rudderAction is called, because that looks for the two
    // wheels among its children. Fade and turning run together, so the wheels are already moving
    // as the view comes up.
    Prop view = cue.hidden("back_%d.png", wheelsBack).dressWithoutGadgets(wheelsBack);
    cue.together({put(view, 0.7, 0.5), rudderAction(view, wheelsBack, true)});
}

const KeyTable backKeys{
    exact("fish", bobFish),
    exact("starfish", blinkStarfish),
    exact("rudders", showWheels),
};

// The knob needs no function of its own, as putPicture makes a handler from a picture name, times
// and a sound. "openShelf" and "openShelf2" are both exact keys, so the shorter does not catch the
// longer.
const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("eel", putEelInBottle),
    use("scissors", cutWithScissors),
    use("knife", slitCloth),
    use("eraser", rubOut),
    use("deckbrush", scrubDeck),
    use("handle", turnTap),
    use("stain", cleanGear),
    usePrefix("gear", fitGear),
    use("opener", pullCork),
    use("knob", putPicture("sup_%d_knob.png", 0.5, 0.5, "doorknob.mp3")),
    exact("openShelf", openShelfWithBox),
    exact("disable", refuse()),
    exact("openBox", openFarBox),
    exact("openGlass", openGlassCase),
    exact("button", pressButton),
    exact("stopRudders", stopWheels),
    exact("lightup", switchOnLight),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

// "handle" is a key in the touch table as well. There it works the tap, while here it is used on
// an item.
const KeyTable itemKeys{
    exact("handle", attachHandle()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("flags", waveFlags),
    exact("paper", foldPaper),
    exact("stars", flashMarksInTurn({.pattern = "sup_%d_hint_%d.png", .count = 4, .before = 1.0})),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

struct SeasideActionManager final : RoomScript {
    SeasideActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// The registration comes after the tables and the script, and objects in one file are set up in
// that order, so the tables are filled before it is made.
const StageRegistration<SeasideActionManager> registration{"seaside"};

} // namespace
} // namespace obrin::rooms
