// The sweets shop: cat figures, a capsule machine that takes coins, and a scale for candies.

#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/CandyAndCoffee.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Scripts the stage registered as "chocola". The tables at the end tie key words to handlers, and
// a handler builds its pictures on the Cue it is given and queues timed steps for them, so nearly
// all the logic lies in the order in which steps are queued. Putting a candy on the scale is
// shared between a touch and a hint, which differ in whether the candy is taken off again.
// Handlers that loop belong to the back and hint tables, while those for touches run through once.
constexpr double firstCandyDroppedFlag = 5;
constexpr double secondCandyDroppedFlag = 5.1;
constexpr int lightsAnswerBack = 101;
constexpr int coinBoxBack = 104;
constexpr int outletBack = 111;
constexpr int knifeBoxBack = 133;
constexpr int screwedCapsule = 1;

// Tells putCandy how to end: with the candy left on the scale and the needle swung, or with both
// put back as they were.
enum class Candy { Stays, IsTakenBack };

// The needle shows what the candy weighs.
Steps putCandy(const Prop& view, int number, Candy fate, ShowType type)
{
    // The resting needle is already part of the view and is looked up, while the other two
    // pictures start hidden and wait for their step. The candy number selects both of them, so
    // candy 2 goes with needle 2.
    Prop resting = view.child("sup_%d_needle.png");
    Prop swung = view.hidden("sup_%d_needle_%d.png", number);
    Prop candy = view.hidden("sup_%d_candy_%d.png", number);
    const Steps creak = sound("gear_small.mp3", {.view = type});

    Steps steps = put(candy, 0.5, 0.3).then(creak).change(0.5, 0.5, resting, swung);
    // The same change runs with its two needles swapped, which leaves the resting needle in view
    // for the next candy to start from.
    if (fate == Candy::IsTakenBack)
        steps.wait(1.5).fadeOut(candy, 0.5).then(creak).change(0.5, 0.5, swung, resting);
    return steps;
}

void flashLightsInOrder(Cue& cue)
{
    // Until both candies have been dropped nothing is queued, not even the loop, so the lights
    // stay still.
    if (!allFlags({firstCandyDroppedFlag, secondCandyDroppedFlag}))
        return;

    cue.wait(1.0);
    // The order comes from the answer of back 101, not from this function. Digits 3, 1, 2 would
    // flash light 3 first, then 1, then 2.
    for (int digit : answerDigits(lightsAnswerBack))
        cue.flash(cue.child("sup_%d_light_%d.png", digit), 0.5, 0.5, 0.5);
    // The wait queued at the top is part of each round, so it also separates the last light from
    // the first one of the next round.
    cue.loop();
}

void fitHandle(Cue& cue)
{
    Prop handle = cue.hidden("sup_%d_handle.png");
    Prop opening = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.put(handle, 0.5, 1.0, "koto.mp3").sound("kapa.mp3").put(opening, 0.7, 0.3).put(opened, 0.7, 0.3);
}

void placeBlackCat(Cue& cue)
{
    Prop cat = cue.hidden("sup_%d_cat_black.png");
    Prop opened = cue.hidden("sup_%d_open.png");
    // The hint hangs on the opened picture before that is put, so the two come into view together.
    opened.shown("sup_%d_hint.png");
    cue.put(cat, 0.5, 0.8, "koto.mp3").sound("box.mp3").put(opened, 0.7, 0.5);
}

void insertCoinAndCrank(Cue& cue)
{
    // The coin starts one drop away from the centre and moves by that same drop, so it lands
    // exactly on the centre. With a view 1000 high the drop is -50: the coin starts 50 above the
    // centre and falls 50. As a child of the clip it shows just where the clip lets it.
    const Vec2 drop = cue.at(0, -0.05);
    Prop coin = cue.clip("sup_%d_clip.png").hidden("sup_%d_coin.png").setPosition(cue.center() - drop);
    Prop handle = cue.child("sup_%d_handle_0.png");
    Prop turned = cue.hidden("sup_%d_handle_1.png");

    // The second change takes away the turned handle and the coin together and brings the first
    // handle back, so the machine ends as it began and can take another coin.
    cue.put(coin)
        .moveBy(coin, 0.5, drop, Ease::in(1.2))
        .sound("coin_insert.mp3")
        .wait(0.5)
        .change(0.7, 0.3, handle, turned, "gear.mp3")
        .wait(0.5)
        .changeAll(0.7, 0.3, {turned, coin}, {handle}, "gear.mp3")
        .wait(0.5);
}

// Each coin buys a capsule of its own, which drops into the outlet.
void buyCapsule(Cue& cue)
{
    // These steps are queued first, so the outlet appears after the crank has turned.
    insertCoinAndCrank(cue);

    const Vec2 drop = cue.at(0, -0.15);
    Prop outlet = cue.overlay(outletBack);
    // The number in the key picks the capsule: a key ending in 2 gives capsule 2. It hangs in the
    // outlet's clip, so it comes into view with the outlet.
    Prop capsule =
        outlet.clip({"sup_%d_clip.png", outletBack}).shown("sup_%d_capsule_%d.png", outletBack, cue.number());
    // Raises the capsule by 0.15 before anything is shown; the move below then brings it back to
    // the place its picture had.
    capsule.setPosition(capsule.position() - drop);

    cue.put(outlet, 0.7, 0.5)
        .moveBy(capsule, 0.3, drop, Ease::in(1.2))
        .sound("koto.mp3")
        .then(stock::swingAction(cue.at(0, 0.005), 0.1, capsule, 1.1, Swing::OneSided))
        .wait(0.7)
        .fadeOut(capsule, 0.5);
}

void fitSliderKnob(Cue& cue)
{
    constexpr int bareSlider = 2;
    Prop knob = cue.hidden("sup_%d_slider.png");
    // Without slider data for this back the knob keeps the place its picture gives it; otherwise
    // only its x changes.
    if (const ValueMap& slider = backGadgetData("sliderSprites", cue.back(), bareSlider); !slider.empty())
        knob.placeX(slider["pos_x"].asDouble());
    cue.put(knob, 0.5, 0.5, "koto.mp3");
}

void cutRope(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("sword_2.mp3")
        .fadeOut(cue.child("sup_%d_rope.png"), 0.7)
        .wait(0.7)
        .sound("box.mp3")
        .put(opened, 0.7, 0.5);
}

void weighCandy(Cue& cue)
{
    // The touch leaves the scale empty again, so the candies can be weighed one after another.
    cue.then(putCandy(cue, cue.number(), Candy::IsTakenBack, ShowType::Live));
}

void openLidOnKey(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_open.png");
    opened.shown("sup_%d_key.png");
    cue.sound("box.mp3").put(opened);
}

// One handler serves several backs. Back 133 opens on a knife and back 104 on a coin; on other
// backs the box opens with nothing added. The contents must be attached before the put, so that
// they appear with the open box.
void openBox(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    if (cue.back() == knifeBoxBack)
        opened.shown("sup_%d_knife.png");
    else if (cue.back() == coinBoxBack)
        opened.shown("sup_%d_coin.png");
    cue.sound("box.mp3").put(opened);
}

void liftCloche(Cue& cue)
{
    // The picture is always the one of back 1300, whichever back the cue is on.
    cue.sound("kapa.mp3").put(cue.hidden("back_%d_1.png", 1300), 0.7, 1.0);
}

void unscrewCapsule(Cue& cue)
{
    Prop straight = cue.hidden("capsule_screw_0.png");
    Prop turned = cue.hidden("capsule_screw_1.png");

    // The fixed screw gives way to a straight one, which alternates with the turned picture and
    // then fades, leaving the capsule free to open.
    cue.change(1.0, 0.7, cue.child("capsule_screw.png"), straight, "koto.mp3")
        .wait(0.7)
        .change(0.7, 0.3, straight, turned, "key_0.mp3")
        .wait(0.5)
        .change(0.7, 0.3, turned, straight, "key_0.mp3")
        .fadeOut(straight, 0.5);
}

// Capsule 1 is unscrewed first; the others go straight to their open picture, such as
// capsule_2_open.png for number 2.
void openCapsule(Cue& cue)
{
    if (cue.number() == screwedCapsule)
        unscrewCapsule(cue);
    cue.put(cue.hidden("capsule_%d_open.png", cue.number()), 0.5, 0.5, "kapo.mp3").wait(0.5);
}

// The returned handler keeps the pattern as a bare pointer, so the text must outlive it; the
// string literals in the hint table do. Pictures count from 0, so a count of 4 flashes numbers 0
// to 3.
Handler flashMarksWithPauses(const char* pattern, int count)
{
    return [=](Cue& cue) {
        cue.wait(0.5);
        for (int i = 0; i < count; ++i)
            cue.flash(cue.hidden(pattern, i), 0.5, 1.0, 0.5).wait(0.5);
        cue.loop();
    };
}

// The first state, the second, and then neither.
void cycleDish(Cue& cue)
{
    cue.wait(0.7);
    // An empty Prop stands for no picture. The three passes go from nothing to state 1, from 1 to
    // 2, and from 2 to nothing, so the loop can start again from an empty dish. The lookup of the
    // previous state relies on the pass before having created it.
    for (int state = 1; state <= 3; ++state) {
        Prop previous = state > 1 ? cue.child("sup_%d_0_%d.png", state - 1) : Prop();
        Prop next = state < 3 ? cue.hidden("sup_%d_0_%d.png", state) : Prop();
        cue.change(0.7, 0.3, previous, next).wait(1.0);
    }
    cue.loop();
}

void showCandyOnScale(Cue& cue)
{
    // Uses the cue's own view type instead of a fixed one, and leaves the needle swung so that the
    // weight can be read.
    cue.then(putCandy(cue, cue.number(), Candy::Stays, cue.view()));
}

const KeyTable backKeys{
    exact("lights", flashLightsInOrder),
};

// The word "clear" alone leaves by the door, while a longer key that starts with it, such as
// "clear1", goes through the back.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("handle", fitHandle),
    use("black", placeBlackCat),
    usePrefix("white", putNumberedPicture("sup_%d_cat_%d_1.png", 0.5, 0.8, "koto.mp3")),
    usePrefix("coin", buyCapsule),
    use("slider", fitSliderKnob),
    use("knife", cutRope),
    usePrefix("candy", dropCandy),
    use("eraser", eraseStain),
    use("kettle", pourCoffee),
    use("wrench", unboltLid),
    usePrefix("scale", weighCandy),
    exact("openLid", openLidOnKey),
    exact("replace", openBox),
    exact("openCloche", liftCloche),
    exact("openBoard",
          revealBack(
              {.back = 131, .hold = 0.5, .sound = "goto.mp3", .contents = "sup_%d_stain.png", .changedHold = 0.5})),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    prefix("capsule", openCapsule),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("paper", flashMarksWithPauses("paper_%d.png", 4)),
    exact("dish", cycleDish),
    exact("menu", flashMarksWithPauses("sup_%d_hint_%d.png", 6)),
    prefix("candy", showCandyOnScale),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct ChocolaActionManager final : RoomScript {
    ChocolaActionManager()
    {
        // Tables that are not assigned here keep what RoomScript gives them.
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ChocolaActionManager> registration{"chocola"};

} // namespace
} // namespace obrin::rooms
