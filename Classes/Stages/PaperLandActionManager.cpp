// The land of paper: balloons that bounce a code, rings on the water, and a bar that slides from notch to notch.

#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/CupCrankAndScale.h"
#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Also one of the flags that startBlower lists by bare number, {10, 11, 12}, so a new number has
// to be set in both places.
constexpr double lightsPoweredFlag = 11;
constexpr double balloonsBlownFlag = 14;

constexpr int balloonAnswerBack = 122;
constexpr int waterAnswerBack = 1000;
constexpr int lightsAnswerBack = 1420;
constexpr int pondBack = 111;
constexpr int blowerBack = 120;

// Here a step whose node is missing is left out, and takes no time.
Action aimedAt(const Prop& node, const Action& action)
{
    return node ? act::on(node, action) : Action();
}

// Pattern 2 is the pair 0 and 3, and pattern 3 the pair 1 and 2. Any other index gives all four
// balloons, as with the 1 that startBlower passes.
std::vector<int> balloonsOfPattern(int index)
{
    if (index == 2)
        return {0, 3};
    if (index == 3)
        return {1, 2};
    return {0, 1, 2, 3};
}

// In heights of the view: the farther away, the less they seem to rise.
double balloonLiftOn(int back)
{
    if (back == 1)
        return 0.01;
    return back == 12 ? 0.05 : 0.2;
}

// The balloons of a pattern rise and drop. Close up, the air that lifts them is seen and heard.
Steps balloonAction(const Prop& view, int index, int back, ShowType type)
{
    constexpr double rise = 1.5;
    const Vec2 lift = view.at(0, balloonLiftOn(back));
    // The rise takes 1.5, the pause 0.5 and the drop 0.375, so one bounce lasts 2.375. The drop is
    // the exact opposite of the lift, which brings the balloon back to its place, ready for the
    // next bounce.
    const Action bounce = act::sequence({
        act::easeInOut(act::moveBy(rise, lift), 2.0),
        act::wait(rise / 3),
        act::easeInOut(act::moveBy(rise / 4, -lift), 1.2),
    });

    ActionList parts;
    if (back == blowerBack)
        parts.push_back(sound("wind_short.mp3", {.view = type}));
    for (int number : balloonsOfPattern(index)) {
        Prop balloon = view.child("sup_%d_balloon_%d.png", back, number);
        parts.push_back(aimedAt(balloon, bounce));
        if (back == blowerBack) {
            balloon.z(1);
            // The balloon's number doubles as the index of its particle entry, so the entries of
            // back 120 must stand in the order of the balloons.
            parts.push_back(emitEntry(view, back, number));
        }
    }
    return together(parts);
}

// Up to three rings spread, one after the other.
Steps waterAction(const Prop& view, int count, ShowType type)
{
    const bool isCloseUp = view.back() == pondBack;
    Prop water = view.clip("sup_%d_clip.png");
    // The rings are made once per view and afterwards found by name. dripInOrder calls this four
    // times on the same view, and without the test each call would add three more rings.
    if (!water.firstChild()) {
        for (int i = 0; i < 3; ++i)
            water.anchored("sup_%d_ring.png", {0.5, isCloseUp ? 0.453 : 0.276}).named({"ring_%d", i});
    }

    ActionList ripples;
    for (int i = 0; i < count; ++i) {
        Prop ring = water.child("ring_%d", i);
        // The ring is shrunk before it is made visible, so it never flashes up at full size. The
        // waits are 0, 0.3 and 0.6, so with three rings the last one starts at 0.6 and has spread
        // by 1.6.
        Steps ripple = scaleTo(ring, 0, 0.01).wait(0.3 * i).fadeIn(ring, 0);
        if (isCloseUp)
            ripple.sound("pochan.mp3", {.view = type});
        // The scale is read here, while the steps are being built and the shrink above has not yet
        // run, so it is still the ring's full size. The ring fades over the second half of its
        // spread.
        ripple.together({scaleTo(ring, 1.0, ring.scale()), wait(0.5).fadeOut(ring, 0.5)}).scaleTo(ring, 0, 0.01);
        ripples.push_back(aimedAt(ring, ripple));
    }
    return together(ripples);
}

void bounceBalloonsInOrder(Cue& cue)
{
    if (!flag(balloonsBlownFlag))
        return;

    ActionList patterns;
    for (int index = 0; index < 4; ++index)
        patterns.push_back(balloonAction(cue, index, cue.back(), cue.view()));
    cue.then(stock::backActionForAnswer(balloonAnswerBack, "switchSprites", 1.0, 0.5, patterns));
}

void dripInOrder(Cue& cue)
{
    ActionList drips;
    // The position in the list is the number of rings: entry 0 shows none and entry 3 shows three.
    // The empty entry has to stay, or the others would move down by one.
    for (int count = 0; count < 4; ++count)
        drips.push_back(waterAction(cue, count, cue.view()));
    cue.then(stock::backActionForAnswer(waterAnswerBack, "labelSupplements", 1.0, 0.5, drips));
}

void flashLightsInOrder(Cue& cue)
{
    if (!flag(lightsPoweredFlag))
        return;

    ActionList flashes;
    // The pictures are numbered from 1 but the list from 0, so light 1 is entry 0.
    for (int light = 1; light <= 3; ++light)
        flashes.push_back(flash(cue.hidden("sup_%d_light_0_%d.png", light), 0.5, 0.7, 0.7));
    cue.then(stock::backActionForAnswer(lightsAnswerBack, 1.0, 0.5, flashes));
}

void flashBarArrows(Cue& cue)
{
    if (flag(balloonsBlownFlag) && cue.isLive())
        cue.repeat(5, flash(cue.hidden("sup_%d_arrows.png").z(1), 1.0, 0.5, 1.0));
}

void placeSpoon(Cue& cue)
{
    Prop spoon = cue.anchored("sup_%d_spoon.png", {0.5, 0.5});
    Prop opened = cue.hidden("sup_%d_open.png");
    cue.put(spoon, 0.5, 0.5, "koto.mp3").sound("goto.mp3").put(opened, 0.5, 0.7);
}

void pullOutNeedle(Cue& cue)
{
    Prop clip = cue.child("sup_%d_clip.png");
    Prop pliers = clip.hidden("sup_%d_pench.png");
    Prop needle = clip.child("sup_%d_needle.png");
    // One action serves both the needle and the pliers, so they slide and fade as if joined. It
    // lasts 0.7 + 0.5 + 0.7 = 1.9.
    const Action slide =
        act::sequence({act::easeOut(act::moveBy(0.7, cue.at(0.4, -0.01)), 1.5), act::wait(0.5), act::fadeOut(0.7)});

    cue.put(pliers, 0.5, 0.7, "koto.mp3").together({sound("po.mp3"), aimedAt(needle, slide), aimedAt(pliers, slide)});
}

// The balloon bursts in the dark, and leaves a button.
void popBalloon(Cue& cue)
{
    Prop needle = cue.hidden("sup_%d_needle.png");
    Prop view = cue.overlay(12);
    // The view of back 12 is altered before any step runs, so it already has the button in place
    // of the balloon when it fades in.
    view.child("sup_12_balloon.png").removeNow();
    view.shown("sup_12_button.png");
    Prop dark = cue.curtain();
    // Both parts are scaled by the width, so the needle moves at 45 degrees whatever the shape of
    // the view.
    const Vec2 drawBack = Vec2{0.1, 0.1} * cue.width();

    // The dark takes 1.0 to close in, and the thrust runs from 0.7 to 1.0, so both end together
    // and the bang comes in full darkness. The changed view fades in before the dark lifts.
    cue.put(needle, 0.5, 0.5)
        .moveBy(needle, 0.3, drawBack, Ease::inOut(1.3))
        .wait(0.3)
        .together({fadeIn(dark, 1.0), wait(0.7).moveBy(needle, 0.3, -drawBack)})
        .sound("pan.mp3")
        .fadeIn(view, 0.7)
        .fadeOut(dark, 0.7);
}

// A button is fitted, and its counter appears on it.
void fitButton(Cue& cue)
{
    const int index = cue.number();
    const auto& labels = SupplementsManager::getInstance()->getlabelSupplements(false);
    Prop button = cue.hidden("sup_%d_button_%d.png", index);
    // An index outside the list gives an empty prop instead of a read past the end. The size is
    // taken with std::ssize, which is signed, so the comparison with an int stays sound.
    Prop label = cue.prop(index >= 0 && index < std::ssize(labels) ? labels[index].get() : nullptr).z(1);

    cue.together({put(button, 0.5, 0.5, "koto.mp3"), put(label, 0.5, 0.5)});
}

// The lemon is drawn away from the middle of the view, the paper towards it.
void drawOverBlade(Cue& cue)
{
    const bool isPaper = cue.word() == "paper";
    const Vec2 stroke = cue.at(-0.4, 0.05);
    Prop piece = cue.hidden("sup_%d_%s.png", cue.word());
    Prop cover = cue.hidden("sup_%d_%s_cover.png", cue.word()).z(1);
    if (isPaper) {
        // Starting one stroke back makes the paper end at the middle: 0.4 to the right and 0.05
        // below it at first, then moved by (-0.4, 0.05). The cover gets the same start and the
        // same move, so the two stay aligned.
        piece.setPosition(cue.center() - stroke);
        cover.setPosition(cue.center() - stroke);
    }

    cue.put(piece, 0.5, 0)
        .put(cover)
        .together({
            moveBy(piece, 1.0, stroke, Ease::inOut(1.5)),
            moveBy(cover, 1.0, stroke, Ease::inOut(1.5)),
            wait(0.5).sound(isPaper ? "paper-tear.mp3" : "cut_lemon.mp3"),
        })
        .wait(0.3)
        .together({fadeOut(piece, 0.5), fadeOut(cover, 0.5)});
}

void plugInCable(Cue& cue)
{
    Prop cable = cue.hidden("sup_%d_cable.png");
    Prop view = cue.overlay(10);
    view.shown("sup_10_cable.png");
    cue.put(cable, 0.5, 0.7, "box_1.mp3").put(view, 0.5, 0.5);
}

void fitBar(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bar_0.png"), 0.5, 0.3, "goro.mp3").wait(0.3);
}

void placeDoll(Cue& cue)
{
    logInfo("toy anim");
    cue.put(cue.hidden("sup_%d_doll_%d_1.png", cue.number()), 0.5, 0.5, "koto.mp3");
}

void cutRope(Cue& cue)
{
    Prop rope = cue.child("sup_%d_rope.png");
    Prop view = cue.hidden("back_12.png").dressWithoutGadgets(12);
    // The rope is looked up among the pictures that the dressing lays on the view, so this has to
    // come after it. The rope of the current back is a separate picture, handed to the knife
    // action below.
    view.child("sup_12_rope.png").removeNow();

    cue.then(stock::knifeAction(cue, cue.back(), {0, -0.3}, {}, {rope})).wait(0.5).put(view);
}

// One of two boxes opens, on a balloon or on a key.
void openLid(Cue& cue)
{
    // Back 1120 opens the box of back 112, where the lid gives way to a balloon; from any other
    // back it is the box of back 110, with the key.
    const bool holdsBalloon = cue.back() == 1120;
    const int back = holdsBalloon ? 112 : 110;
    Prop view = cue.overlay(back);
    Prop lid = view.child("sup_%d_lid.png", back);
    Prop contents = view.hidden("sup_%d_%s.png", back, holdsBalloon ? "balloon" : "key");

    cue.wait(0.3).put(view, 0.5, 0.5).change(0.5, 0.3, lid, contents, "box.mp3");
}

// The button does nothing until the blower has all it needs.
void startBlower(Cue& cue)
{
    Prop button = cue.hidden("sup_%d_button.png");
    // Queued ahead of the test, so the button is seen and heard to go down even when one of the
    // three flags is missing. In that case the answer is false and no blower view is queued.
    cue.put(button, 0.3, 0.3, "keyboard.mp3").fadeOut(button, 0.5);
    if (!allFlags({10, 11, 12})) {
        cue.answer(false);
        return;
    }

    Prop view = cue.overlay(blowerBack);
    // Pattern 1 lifts all four balloons, and since the back is 120 the wind and the particles come
    // with them.
    cue.put(view, 0.5, 0.5).then(balloonAction(view, 1, blowerBack, ShowType::Live)).fadeOut(view, 0.5);
}

void takeCable(Cue& cue)
{
    cue.sound("box_1.mp3").then(aimedAt(cue.child("sup_%d_cable.png"), act::fadeOut(0.5)));
}

void fillBucket(Cue& cue)
{
    Prop bucket = pourWaterIntoBucket(cue);
    cue.then(aimedAt(bucket, act::fadeOut(0.7)));
}

const KeyTable backKeys{
    exact("balloon", bounceBalloonsInOrder),
    exact("water", dripInOrder),
    exact("lights", flashLightsInOrder),
    exact("bar", flashBarArrows),
};

// Several words stand here twice, once under use or usePrefix and once as a plain key: bar fits
// the bar but also slides it, and cup, button, balloon and openLid's neighbours must be kept apart
// in the same way. The lemon and the paper share one method, which tells them apart by the word.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("spoon", placeSpoon),
    usePrefix("balloon", putNumberedPicture("sup_%d_balloon_%d.png", 0.5, 0.5, "pop_short.mp3")),
    use("pench", pullOutNeedle),
    use("needle", popBalloon),
    usePrefix("button", fitButton),
    use("lemon", drawOverBlade),
    use("paper", drawOverBlade),
    use("cable", plugInCable),
    use("bar", fitBar),
    usePrefix("toy", placeDoll),
    use("nuts", weighNuts),
    use("handle", turnCrankOpen),
    use("knife", cutRope),
    use("cup", placeCupOverScrew),
    use("bucket", hangBucket),
    exact("openLid", openLid),
    exact("cup", putPicture("back_%d_1.png", 0.7, 0.5, "koto.mp3")),
    exact("button", startBlower),
    exact("get_cable", takeCable),
    prefix("bar", slideBar),
    exact("balloon", releaseBalloon()),
    exact("water", fillBucket),
    exact("clear", leaveByDoor("door.mp3", {.before = 0.5})),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("toy", foldToy),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("paper", flashMark("paper_hint.png")),
};

const KeyTable answerKeys{
    exact("bar", slideBarInOrder),
};

struct PaperLandActionManager final : RoomScript {
    PaperLandActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<PaperLandActionManager> registration{"paper"};

} // namespace
} // namespace obrin::rooms
