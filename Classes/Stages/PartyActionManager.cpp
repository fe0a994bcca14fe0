// The party room: a pierrot in a box, a toy train, presents, and a balloon with a propeller.

#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Each function here takes a Cue, looks up or creates the pictures it needs, then chains timed
// steps on the cue: show, move, swap, fade, sound. The key tables near the end tie words to these
// functions and to shared ones, and the manager's constructor hands the tables to RoomScript.
// Progress in the game is read through flags, which this code tests but does not set. Several
// scenes end by putting back_%d_1.png over the view, the changed look of the same back.
constexpr double pierrotWoundFlag = 7;
// The order of the pierrots comes from the answer of this back, whichever back is on show, so
// changing that answer changes the animation too.
constexpr int pierrotAnswerBack = 204;

struct PierrotPlace {
    Vec2 anchor;
    /// In heights of the view.
    double jump;
};

// The values are tuned to the pictures of each back. Backs 22 and 2 have their own, and any other
// back gets the large jump of half the view's height.
PierrotPlace pierrotPlaceOn(int back)
{
    if (back == 22)
        return {{0.38, 0.29}, 0.05};
    if (back == 2)
        return {{0.82, 0.43}, 0.012};
    return {{0.5, 0.2}, 0.5};
}

// Pierrots pop out of the box in the order of a code. From across the room they all look alike.
void popPierrots(Cue& cue)
{
    // Until this flag is set nothing is queued, and the box stays still.
    if (!flag(pierrotWoundFlag))
        return;

    const PierrotPlace place = pierrotPlaceOn(cue.back());
    const Vec2 jump = cue.at(0, place.jump);
    const char* springSound = cue.back() == 222 ? "spring.mp3" : "";
    Prop box = cue.clip("sup_%d_clip.png");

    cue.wait(0.7);
    for (int digit : answerDigits(pierrotAnswerBack)) {
        // Back 2 uses picture 1 for every digit, so there the order cannot be read from the
        // pierrots, only their number.
        const Name name{"sup_%d_1_%d.png", cue.back() == 2 ? 1 : digit};
        Prop pierrot = box.childNamed(name);
        // A digit that repeats in the code, or any digit on back 2, finds the pierrot made earlier
        // and uses it again. Only a new one is squashed to 0.8 and set one jump below its place.
        if (!pierrot) {
            pierrot = box.anchored(name, place.anchor, Start::Shown).scaled(1, 0.8);
            pierrot.setPosition(pierrot.position() - jump);
        }

        // The moves are relative, so each turn must end where it began. The height goes from 0.8
        // to 0.8 * 1.25 = 1.0 on the way up and back to 1.0 * 0.8 = 0.8 on the way down, and the
        // position gains and then loses one jump. If one factor changes without the other, the
        // pierrot grows or shrinks with every loop.
        cue.together({
                         moveBy(pierrot, 0.3, jump, Ease::in(1.5)),
                         on(pierrot, act::scaleBy(0.3, 1.0, 1.25)),
                         sound(springSound, {.view = cue.view()}),
                     })
            .then(stock::createBounceAction(pierrot, 0.2, 0.05, pierrot.scale(), Squash::TallFirst))
            .wait(0.8)
            .together({moveBy(pierrot, 0.3, -jump), on(pierrot, act::scaleBy(0.3, 1.0, 0.8))})
            .wait(0.7);
    }
    cue.wait(1.0).loop();
}

// Crumbs are thrown downwards and pulled on by gravity. Emission lasts 0.3 seconds and a crumb
// lives 0.5, so the last is gone after 0.8. Falling straight down, one covers 0.125 * 0.5 + 0.75 *
// 0.5 * 0.5 / 2, about 0.16 of the height. Start and end colours and sizes match, so crumbs vanish
// without fading.
const Particles crumbs{
    .base = ParticleBase::PlainFile,
    .file = "particle_shower.plist",
    .texture = "particle_circle.png",
    .blend = ParticleBlend::Additive,
    .count = 100,
    .duration = 0.3,
    .position = {0.5_w, 0.5_h},
    .positionVariance = {0.025_w, 0.01_w},
    .angle = {-90, 45},
    .speed = {0.125_h, 0},
    .gravity = {0, -0.75_h},
    .life = {0.5, 0},
    .startSize = {0.005_w, 0.001_w},
    .endSize = {0.005_w, 0.001_w},
    .startColor = {0.4, 0.2, 0.2, 1.0},
    .endColor = {0.4, 0.2, 0.2, 1.0},
};

// Two shakes of the bag, and the birds leave their box for the crumbs.
void feedBirds(Cue& cue)
{
    Prop bag = cue.hidden("sup_%d_anime_feed.png");
    Prop fedBirds = cue.hidden("sup_%d_birds_1.png");
    // A tilt and a small shift run side by side to make one shake. The steps are built once, and
    // the repeat below plays them twice with sound and crumbs.
    Steps shake = together({
        stock::swingAction(-10, 0.2, bag, 1.2),
        stock::swingAction(cue.at(-0.01, 0.05), 0.2, bag, 1.2, Swing::OneSided),
    });

    cue.put(bag, 0.5, 0.5)
        .moveTo(bag, 0.5, cue.at(0.5, 0.4), Ease::inOut(1.5))
        .repeat(2, shake.sound("sa.mp3").emit(bag, crumbs).wait(1.0))
        .wait(0.5)
        .fadeOut(bag, 0.5)
        .changeAll(0.5, 0.3, {cue.child("sup_%d_birds_0.png"), cue.child("sup_%d_box_bird.png")}, {fedBirds},
                   "piyo.mp3");
}

void crankGears(Cue& cue)
{
    Prop up = cue.hidden("sup_%d_handle_0.png");
    Prop down = cue.hidden("sup_%d_handle_1.png");
    Prop opened = cue.hidden("back_%d_1.png");

    // A round goes from up to down and back to up, so the second round starts from the picture the
    // first one left. Two rounds play the gear sound four times.
    cue.put(up, 0.5, 0.7, "koto.mp3")
        .repeat(2, change(0.7, 0.3, up, down, "gear.mp3").change(0.7, 0.3, down, up, "gear.mp3").wait(0.7))
        .put(opened, 0.7, 0.7, "box.mp3");
}

void cutOpen(Cue& cue)
{
    Prop cutLine = cue.hidden("sup_%d_cutline.png");
    Prop knife = cue.hidden("sup_%d_knife.png");
    Prop halves = cue.hidden("sup_%d_1.png");
    Prop opened = cue.hidden("back_%d_1.png");

    // The cut line stays after the knife has faded, and is then swapped for the halves before the
    // changed back covers the view.
    cue.put(knife, 0.5, 0.5)
        .put(cutLine, 0.1, 0.1)
        .sound("cut_lemon.mp3")
        .moveBy(knife, 0.7, cue.at(0, -0.165), Ease::in(1.3))
        .fadeOut(knife, 0.5)
        .wait(0.5)
        .change(0.5, 0.5, cutLine, halves, "pop.mp3")
        .wait(0.5)
        .put(opened, 0.7, 0.3);
}

// The bear steps down onto the box and runs off.
void letBearDown(Cue& cue)
{
    // The bear is also drawn on the overlay of back 11, and that copy is removed as well, or it
    // would still be seen there.
    cue.overlay(11).child("sup_11_bear.png").removeNow();
    Prop stepping = cue.hidden("sup_%d_bear_1.png");
    Prop landed = cue.hidden("sup_%d_bear_2.png");

    // Each new pose is put on before the old one is discarded, so there is no moment without a
    // bear.
    cue.put(stepping, 0.7, 0.5)
        .discard(cue.child("sup_%d_bear_0.png"))
        .put(landed, 1.0, 0.5, "landing.mp3")
        .discard(stepping)
        .sound("run.mp3")
        .fadeOut(landed, 0.7);
}

// The ribbon falls, and the lid lifts off the hint.
void cutRibbon(Cue& cue)
{
    Prop hint = cue.hidden("sup_%d_hint.png");
    Prop scissors = cue.hidden("sup_%d_scissors.png");
    Prop opened = cue.hidden("back_%d_1.png");

    cue.put(scissors, 1.0, 0.5)
        .sound("scissors.mp3")
        .then(stock::swingAction(cue.at(-0.05, 0), 0.1, scissors, 1.2, Swing::OneSided))
        .fadeOut(cue.child("sup_%d_ribbon.png"), 0.3)
        .wait(0.7)
        .change(0.5, 0.5, cue.child("sup_%d_lid.png"), hint, "box.mp3")
        .wait(0.7)
        .put(opened, 0.7, 0.3);
}

// The train shows at three stops along its track; the last carries the hint.
void runToyTrain(Cue& cue)
{
    Prop train = cue.hidden("sup_%d_0.png");
    cue.put(train, 0.5, 0.7, "koto.mp3").sound("train.mp3", {.volume = 0.5});

    for (int stop = 1; stop <= 3; ++stop) {
        // The lookup of stop - 1 relies on the picture made in the pass before, or above the loop
        // for stop 1. At stop 2, for example, it finds sup_%d_1.png.
        train = cue.hidden("sup_%d_%d.png", stop);
        cue.change(0.7, 0.5, cue.child("sup_%d_%d.png", stop - 1), train).wait(0.7).fadeOut(train, 0.5).wait(0.7);
    }
    // After the loop the variable names the picture of stop 3, so the hint is attached to that
    // one.
    cue.fadeOut(train.shown("sup_%d_hint.png"), 0.5);
}

// The tongs draw the thing towards the player and let it down.
void pullWithTongs(Cue& cue)
{
    constexpr Vec2 top{0.5, 1.0};
    Prop lowered = cue.anchored("sup_%d_1.png", top);
    // The held thing gets the same top-centre pivot as the tongs and the lowered picture. Scaled
    // about other points, the thing and the tongs would drift apart as they grow.
    Prop held = cue.child("sup_%d_0.png").pivotAt(top);
    Prop tongs = cue.anchored("sup_%d_thong.png", top);
    Prop opened = cue.hidden("back_%d_1.png");
    // Both nodes get identical steps: 0.7 seconds of growing by 1.2, then 1.0 second of moving
    // down a quarter of the view's height.
    const auto pull = [&](Node* node) {
        return scaleBy(node, 0.7, 1.2).moveBy(node, 1.0, cue.at(0, -0.25), Ease::inOut(1.5));
    };

    cue.put(tongs, 1.0, 0.5)
        .sound("kacha_1.mp3")
        .together({pull(held), pull(tongs)})
        .changeAll(0.7, 0.7, {held, tongs}, {lowered}, "goto.mp3")
        .wait(0.5)
        .fadeIn(opened, 0.7);
}

// With both papers in place, the room changes.
void readPaper(Cue& cue)
{
    const int paper = cue.attachedNumber();
    cue.put(cue.hidden("sup_%d_hint%d.png", paper), 0.7, 0.3, "paper_round.mp3");

    // The paper just used is known by its number, so only the other one is looked up: flag 29 for
    // paper 1, flag 28 for paper 2. The papers can therefore come in either order, and the room
    // changes on the second.
    if ((paper == 1 && flag(29)) || (paper == 2 && flag(28)))
        cue.wait(0.5).sound(mysterySound).put(cue.hidden("back_%d_1.png"), 0.7, 0.7);
}

const KeyTable backKeys{
    exact("pierrot", popPierrots),
};

// The word clear has two rows: the exact key leaves by the door, while longer keys that begin with
// it leave through the back.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("feed", feedBirds),
    use("handle", crankGears),
    use("knife", cutOpen),
    use("box", letBearDown),
    use("scissors", cutRibbon),
    use("toy", runToyTrain),
    use("thong", pullWithTongs),
    usePrefix("hint", readPaper),
    use("wrench", unboltBoard),
    use("boxhandle", windBox),
    exact("openLid", revealBack({.back = 1403,
                                 .sound = "kapa.mp3",
                                 .contents = "sup_%d_cookie.png",
                                 .changedFade = 0.5,
                                 .changedHold = 0.5})),
    exact("cloud", speechBubble({0.62, 0.63})),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("packing", putPicture("box5.png", 0.5, 0.5, "box.mp3")),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

// The hint table comes from a shared function, while the other four are defined above.
struct PartyActionManager final : RoomScript {
    PartyActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = bookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

// Building this object links the name party to the script. Globals in one source file are built
// from top to bottom, so it has to stay below the key tables that the script's constructor reads.
const StageRegistration<PartyActionManager> registration{"party"};

} // namespace
} // namespace obrin::rooms
