// The Nordic room: a stew, a kettle, a sauna, a cuckoo clock, and lights and birds that spell out codes.

#include "Classes/Stages/Shared/CubeAndKey.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {
namespace {

// Turns touches, hints and answers into chains of steps on a Cue, with tables that map each key to
// the function building its chain. Many scenes start in a close-up and finish on another back, so
// they lay that back's pictures over the current view, with numbers taken from a constant,
// parentBack or closeUpOf. The lights and birds replay codes stored with fixed answer backs, once
// their flags are set. The springs use one action both for the player's touch and for the
// demonstration of their answer.
constexpr double eyesLitFlag = 21;
constexpr double birdsAwakeFlag = 25;

constexpr int wideViewBack = 2;
constexpr int birdsAnswerBack = 202;
constexpr int clockBack = 210;
constexpr int birdsBack = 2100;
constexpr int eyesAnswerBack = 21010;

// Three birds show in the order of a code. They are heard only from close by.
void callBirds(Cue& cue)
{
    if (!flag(birdsAwakeFlag))
        return;

    const char* coo = cue.back() == birdsBack ? "pigeon.mp3" : "";
    ActionList birds;
    // The birds are told apart by their place in this list, so bird i must stay at index i for the
    // code to show the right one.
    for (int i = 0; i < 3; ++i)
        birds.push_back(sound(coo, {.view = cue.view()}).flash(cue.hidden("sup_%d_bird_%d.png", i), 0.5, 0.5, 0.5));
    cue.run(stock::backActionForAnswer(birdsAnswerBack, "switchSprites", 1.2, 0.3, birds));
}

// Two eyes blink a code. From across the room the birds are seen beside them.
void blinkEyes(Cue& cue)
{
    // The code is read from this fixed answer back and not from the cue's own, so the close view
    // and the wide one blink the same digits.
    constexpr LampRow eyes{
        .answerBack = eyesAnswerBack,
        .pattern = "sup_%d_light_%d.png",
        .count = 2,
        .in = 0.5,
        .hold = 0.3,
        .out = 0.5,
        .interval = 1.2,
        .wait = 0.3,
    };
    if (!flag(eyesLitFlag))
        return;

    cue.then(demonstrateWithLamps(cue, eyes));
    // callBirds tests its own flag, so the eyes may blink here without birds. The reverse cannot
    // happen through this function, as it has already returned if the eyes are unlit.
    if (cue.back() == wideViewBack)
        callBirds(cue);
}

// The mitten lifts the hot lid off the stew.
void liftLid(Cue& cue)
{
    // The stew is shown at once but lies under the lid, so lifting the lid is all it takes to
    // uncover it.
    cue.shown("sup_%d_stew.png");
    Prop lid = cue.child("sup_%d_lid.png");
    // The mitten is built on the lid and is carried along when the lid moves, so it has no move of
    // its own.
    Prop mitten = lid.hidden("sup_%d_mitten.png");

    cue.put(mitten, 0.7, 0.7)
        .sound("pop.mp3")
        .emitEntry(cue, cue.back(), 0)
        .moveBy(lid, 0.7, cue.at(0, 0.15), Ease::inOut(1.4))
        .fadeOut(lid, 0.7)
        .sound(mysterySound);
}

void insertCoin(Cue& cue)
{
    // The coin goes in at the close-up, but the result is shown on the back one step out.
    const int back = parentBack(cue.back());
    Prop coin = cue.anchored("anim_%d.png", {0.5, 0.5});
    Prop view = cue.hidden("back_%d.png", back);
    // Built on the wider view, so it has to be put in after that view.
    Prop opened = view.hidden("back_%d_1.png", back);

    cue.put(coin, 0.7, 0.5, "coin_insert.mp3")
        .sound("coin_fall.mp3")
        .fadeOut(coin, 0.5)
        .wait(0.7)
        .put(view, 1.0, 0.7)
        .put(opened, 1.0, 0.7, "gacha_3.mp3")
        .sound(mysterySound);
}

// Start and end colours differ just in opacity, 0.8 against 0, so the drops fade away without
// changing their tint. They leave to the left at 200, slightly downwards, and gravity bends them
// further.
const Particles tea{
    .base = ParticleBase::Water,
    .blend = ParticleBlend::Normal,
    .duration = 2,
    .position = {0.54_w, 0.6_h},
    .angle = {200, 20},
    .speed = 0.05_w,
    .gravity = {0, -0.5_w},
    .life = 0.65,
    .startSize = {0.02_w, 0.005_w},
    .endSize = 0.02_w,
    .startColor = {0.8, 0.5, 0.5, 0.8},
    .endColor = {0.8, 0.5, 0.5, 0},
};

void pourTea(Cue& cue)
{
    Prop filled = cue.hidden("back_%d_1.png");
    Prop kettle = cue.hidden("sup_%d_kettle.png").z(1);

    // The stream lasts 2. The full cup starts to show after 1.5 and is complete at 2.5, so it
    // fills while tea is still falling, and the kettle leaves after the stream has ended.
    cue.put(kettle, 0.7, 0.3)
        .sound("jobojobo.mp3")
        .emit(cue, tea)
        .wait(1.5)
        .fadeIn(filled, 1.0)
        .emitEntry(cue, cue.back(), 0)
        .fadeOut(kettle, 0.7)
        .sound(mysterySound);
}

// The horse takes its place on the second switch.
void placeHorse(Cue& cue)
{
    // Index 1 is the second switch. Its position is read from the back's data, so the horse
    // follows if the switch is moved there.
    const ValueMap& spot = backGadgetData("switchSprites", cue.back(), 1);
    Prop horse = cue.hidden("sup_%d_horse_0.png").placeAt(spot["pos_x"].asDouble(), spot["pos_y"].asDouble());
    cue.put(horse, 0.7, 0.7, "koto.mp3");
}

// The bird is set down, the view steps back, and a box opens.
void placeBird(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop placed = cue.hidden("anim_%d.png");
    // The wider view is built on the placed bird, and both stages of the box on that view. Each
    // picture therefore needs the one before it to be showing.
    Prop view = placed.hidden("anim_%d_0.png", back);
    Prop opening = view.hidden("anim_%d_1.png", back);
    Prop opened = view.hidden("back_%d_1.png", back);

    cue.put(placed, 0.7, 0.7, "koto.mp3")
        .put(view, 1.0, 0.5)
        .sound("box.mp3")
        .put(opening, 0.7, 0.5)
        .put(opened, 0.5, 0.5);
}

// A close-up's number is its back's number with a zero added, so 210 gives 2100. This holds only
// for backs numbered that way; the step outwards goes through parentBack.
int closeUpOf(int back)
{
    return back * 10;
}

void fitSpiralSpring(Cue& cue)
{
    const int back = closeUpOf(cue.back());
    Prop fitted = cue.anchored("anim_%d.png", {0.5, 0.5});
    // The picture belongs to the close-up, so both its name and dress get that number and not the
    // current back's.
    Prop closeUp = cue.anchored({"back_%d.png", back}, {0.5, 0.5}).dress(back);
    cue.put(fitted, 0.7, 0.7, "kacha_3.mp3").put(closeUp, 0.7, 0.7).sound(mysterySound);
}

void fitHandle(Cue& cue)
{
    Prop fitted = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.put(fitted, 0.7, 0.7, "kacha_3.mp3").sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The drops move with the ladle and are measured on it, but fall at the view's pace.
Particles dropsFrom(const Prop& ladle)
{
    // For a ladle 200 points wide and 100 high, the drops start at (84, 61) and are 4 points in
    // size. Their speed is given in the view's height instead, so it does not depend on the ladle.
    const Length width = inPoints(ladle.width());
    return {
        .base = ParticleBase::Water,
        .duration = 2,
        .position = {0.42 * width, 0.61 * inPoints(ladle.height())},
        .positionVariance = {0.01 * width, 0.005 * width},
        .angle = {270, 10},
        .speed = {0.1_h, 0.01_h},
        .life = 0.6,
        .startSize = 0.02 * width,
        .endSize = 0.02 * width,
    };
}

// The spread of 0.45 around the centre covers the view from 0.05 to 0.95 in both directions, and
// the large puffs close the gaps.
const Particles steam{
    .base = ParticleBase::Smoke,
    .count = 100,
    .duration = 2,
    .position = {0.5_w, 0.5_h},
    .positionVariance = {0.45_w, 0.45_h},
    .angle = 90,
    .speed = 0.05_w,
    .life = 2,
    .startSize = 0.2_w,
    .endSize = 0.6_w,
};

// This acts at once and returns no steps, so ladleWater wraps it in a call to have it happen at
// the right moment.
void raiseSteam(const Prop& view)
{
    playNow("steam.mp3");
    logInfo("white out smoke");
    addParticles(view, steam);
    logInfo("add white out smoke");
}

// Water is ladled over the stones, and steam whites out the view.
void ladleWater(Cue& cue)
{
    Prop ladle = cue.anchored("sup_%d_ladle.png", {0.5, 0.5});
    Prop bucket = cue.hidden("anim_%d.png");
    Prop steamedUp = cue.hidden("back_%d_1.png");
    // The sprite is white here in spite of the function's name. It covers the change of picture
    // later on.
    Node* haze = stock::createBlackSprite(cue, true, colors::white, true);

    // The drops are emitted on the ladle, so they swing with it. The steamed-up back is put in
    // while the haze is clearing, which hides the switch between the two pictures.
    cue.put(bucket, 0.7, 0.7, "pop.mp3")
        .change(0.7, 0.5, bucket, ladle)
        .sound("jobojobo.mp3")
        .emit(ladle, dropsFrom(ladle), cue)
        .then(stock::swingAction(cue.at(0.1, 0), 0.5, ladle, 1.3, Swing::TwoSided))
        .call([view = cue.node()] { raiseSteam(view); })
        .together({fadeTo(haze, 2.0, 200, Ease::out(1.5)), fadeOut(ladle, 0.5)})
        .wait(0.5)
        .together({fadeOut(haze, 1.0), put(steamedUp, 0.5, 0.5)})
        .sound(mysterySound);
}

// A full turn leaves the spring as it was, so it can be wound again without a reset. The view type
// is a parameter because a touch passes Live and the demonstration passes the cue's own.
Steps springAction(const Prop& picture, int index, ShowType view)
{
    return sound("gear_small.mp3", {.view = view})
        .rotateBy(picture.child("spring_%d", index), 0.3, 360, Ease::inOut(1.3));
}

void windSpring(Cue& cue)
{
    cue.then(springAction(cue, cue.number(), ShowType::Live));
}

void openClock(Cue& cue)
{
    // The clock's pictures are named by its own back, 210, so the scene looks the same from
    // whichever back the key is sent.
    Prop closed = cue.hidden("back_%d_1.png", clockBack);
    Prop opened = cue.hidden("back_%d_2.png", clockBack);
    cue.wait(0.5).put(closed, 0.7, 0.7).sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The box springs open on a bird.
void openBirdBox(Cue& cue)
{
    const int back = closeUpOf(cue.back());
    Prop inside = cue.hidden("back_%d.png", back);
    // The bird is set inside before the box is shown, so it is there the moment the box opens.
    inside.shown("sup_%d_bird.png", back);
    cue.wait(0.5).sound("ban.mp3").put(inside, 0.7, 0.7).sound(mysterySound);
}

void windSpringsInOrder(Cue& cue)
{
    // The list follows the springs' numbers, 0 and then 1, which is how the answer refers to them.
    const ActionList springs{springAction(cue, 0, cue.view()), springAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(cue.id(), 1.0, 0.5, springs));
}

const KeyTable backKeys{
    exact("eyes", blinkEyes),
    exact("bird", callBirds),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("mitten", liftLid),
    use("coin", insertCoin),
    use("kettle", pourTea),
    use("horse", placeHorse),
    use("bird", placeBird),
    use("horn", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "goto.mp3"))),
    use("spiralspring", fitSpiralSpring),
    use("handle", fitHandle),
    use("bucket", ladleWater),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    prefix("spring", windSpring),
    exact("clock", openClock),
    exact("openBox", openBirdBox),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable answerKeys{
    exact("spring", windSpringsInOrder),
};

struct NordicActionManager final : RoomScript {
    NordicActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        // The item and hint tables come ready-made from shared functions, so their keys are not
        // listed among the tables above.
        tables.item = deviceAndKeyItemKeys();
        tables.hint = patternAndCubeHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<NordicActionManager> registration{"nordic"};

} // namespace
} // namespace obrin::rooms
