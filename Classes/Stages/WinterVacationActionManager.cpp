// The winter vacation: two crystals that glow in turn, a scroll, a coffin, and a knob frozen in ice.

#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SteakAndCoffin.h"

namespace obrin::rooms {
namespace {

// Plays the winter vacation's scenes, in which touches, hints and backs lead through key tables to
// handlers that add steps to a cue. Two flags tell which crystals are in place: both must be set
// before the crystals glow out their code, and placing one looks at the other's flag to decide
// whether both light up. One shared function builds the glow for both cases and fits it to the
// back in view. Lighting the fire also changes which back the player is on.
constexpr double leftCrystalFlag = 15;
constexpr double rightCrystalFlag = 16;
constexpr int crystalAnswerBack = 10002;
constexpr int distantCrystalsBack = 21;
constexpr int hummingCrystalsBack = 212;
constexpr int windowBack = 120;

// Places are fractions of the view's width and height, one for the near view and one for the
// distant one. The fourth colour value is the opacity the glow starts with.
struct Crystal {
    Vec2 place;
    Vec2 distantPlace;
    Color4F color;
};

constexpr Crystal leftCrystal{{0.23, 0.52}, {0.47, 0.39}, {0.2, 0.0, 0.75, 0.85}};
constexpr Crystal rightCrystal{{0.77, 0.52}, {0.61, 0.39}, {0.8, 0.1, 0.1, 0.85}};

// One crystal glows once.
Steps crystalAction(const Cue& cue, const Crystal& crystal)
{
    // On back 21 the left crystal glows at (0.47, 0.39) with a size of 0.04 of the width; on other
    // backs it glows at (0.23, 0.52) with 0.15.
    const bool isDistant = cue.back() == distantCrystalsBack;
    const Vec2 place = isDistant ? crystal.distantPlace : crystal.place;
    const Length size = isDistant ? 0.04_w : 0.15_w;
    // The end colour keeps the crystal's hue with zero opacity, so a particle fades out as it
    // grows, near to from 0.15 to 0.18 of the width.
    const Particles glow{
        .file = "fire.plist",
        .blend = ParticleBlend::Normal,
        .duration = 0.5,
        .position = {place.x * 1.0_w, place.y * 1.0_h},
        .positionVariance = {0.001_w, 0.001_w},
        .angle = {asLoaded, 360},
        .speed = 0.005_w,
        .gravity = {0, 0},
        .life = {1.0, 0.3},
        .startSize = size,
        .endSize = 1.2 * size,
        .startColor = crystal.color,
        .endColor = {crystal.color.r, crystal.color.g, crystal.color.b, 0},
    };

    Steps steps;
    if (cue.back() == hummingCrystalsBack)
        steps.sound("ufo_short.mp3", {.view = cue.view(), .volume = 0.7});
    // Particles are sent out for 0.5 and live about 1.0, so a wait of 1.5 lets one glow die down
    // before the next step.
    return steps.emit(cue, glow).wait(1.5);
}

void glowCrystalsInOrder(Cue& cue)
{
    if (!allFlags({leftCrystalFlag, rightCrystalFlag}))
        return;
    // The answer of back 10002 picks from this list by position, so left must stay first and right
    // second.
    cue.then(stock::backActionForAnswer(crystalAnswerBack, 2.0, 0.5,
                                        {crystalAction(cue, leftCrystal), crystalAction(cue, rightCrystal)}));
}

void attachKnob(Cue& cue)
{
    cue.put(cue.reused("sup_%d_knob.png"), 0.5, 0.7, "koto.mp3");
}

// With the second crystal in place, both light up.
void placeCrystal(Cue& cue)
{
    const int crystal = cue.number();
    cue.put(cue.hidden("sup_%d_crystal_%d.png", crystal), 0.7, 0.7, "goto.mp3");
    // The flag tested is the partner's: crystal 0 looks for flag 16 and crystal 1 for flag 15.
    // Without it the cue ends once the crystal is put.
    if ((crystal == 0 && flag(rightCrystalFlag)) || (crystal == 1 && flag(leftCrystalFlag)))
        cue.sound(mysterySound).together({crystalAction(cue, leftCrystal), crystalAction(cue, rightCrystal)}).wait(0.7);
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    // The towel is itself in the hidden list, so no later step has to fade it out.
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.525}, {0.1, 0}, {0, -0.1}, 7),
        .shown = {clean},
        .hidden = {towel},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };
    cue.then(stock::swipeAction(towel, cue, wipe)).sound(mysterySound).wait(0.3);
}

constexpr Vec2 middle{0.5, 0.5};

// The steam sets out upwards while the negative gravity slows its rise, and it doubles in size on
// the way.
const Particles steam{
    .base = ParticleBase::PlainFile,
    .file = "smoke.plist",
    .count = 60,
    .duration = 1.5,
    .position = {0.5_w, 0.55_h},
    .positionVariance = {0.15_w, 0.01_h},
    .angle = {90, 5},
    .speed = 0.33_w,
    .gravity = {0, -0.07_h},
    .life = 1.5,
    .startSize = 0.15_w,
    .endSize = 0.3_w,
};

void meltIce(Cue& cue)
{
    Prop ice = cue.anchored("sup_%d_ice.png", middle);
    Prop knob = cue.anchored("sup_%d_knob.png", middle);

    // The wait of 1.5 matches the steam's duration. Particles sent out last are still in the air
    // when the ice changes to the knob, which softens the swap.
    cue.then(stock::putAction(ice, "goto.mp3", 0.7, 0.5, 0.5, ShowType::Live))
        .sound("shuuu.mp3")
        .emit(cue, steam)
        .wait(1.5)
        .change(1.0, 0.5, ice, knob)
        .wait(1.0)
        .fadeOut(knob, 0.7);
}

void placeHead(Cue& cue)
{
    Prop head = cue.anchored("sup_%d_head.png", middle);
    Prop changed = cue.anchored("back_%d_1.png", middle);
    cue.put(head, 0.5, 0.7, "pop.short.mp3").sound(mysterySound).put(changed, 1.0, 0.5);
}

// The fire is seen from farther back, where the player then stays.
void lightFire(Cue& cue)
{
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0)));
    Prop view = cue.hidden("back_%d.png", windowBack).z(1);
    Prop light = view.hidden("sup_%d_light.png", windowBack);

    // The far fire starts 0.5 into the view's fade of 1.0, so it is already burning when the view
    // is fully there.
    cue.wait(0.7)
        .together({wait(0.5).emitEntry(view, windowBack, 0), put(view, 1.0, 0.5)})
        .sound(mysterySound)
        .put(light);
    // Runs as the handler runs and not as a queued step, so it stays below the lines that read the
    // back the match was struck on.
    moveSilentlyTo(windowBack);
}

// The button shows where its switch will be.
void fitButton(Cue& cue)
{
    // Place and turn come from the same data as the back's switch number 1, so the picture follows
    // if that data is changed.
    const ValueMap& place = backGadgetData("switchSprites", cue.back(), 1);
    Prop fitted = cue.anchored("back_%d_1.png", middle);
    Prop button = fitted.hidden("sup_%d_0.png")
                      .setRotation(place["rotation"].asDouble())
                      .placeAt(place["pos_x"].asDouble(), place["pos_y"].asDouble());
    cue.put(fitted, 0.5, 0.7, "koto.mp3").sound(mysterySound).put(button, 0.7, 0.5);
}

void cutBamboo(Cue& cue)
{
    // Memo and bamboo are children of the stump, which is shown from the start, so they are in
    // place before the sword swings.
    Prop stump = cue.shown("back_%d_1.png");
    Prop memo = stump.shown("sup_%d_memo.png");
    Prop bamboo = stump.shown("sup_%d_bamboo.png");
    Prop sword = cue.hidden("sup_%d_sword.png");
    const KnifeWork slash{.pull = {0.1, 0.1}, .thrust = {-0.8, -0.8}, .pullTurn = 5, .thrustTurn = -90};
    // The hop and the fade both take 0.5, so the bamboo is gone just as it lands, a tenth of the
    // view to the left and below.
    Steps fall = together({
        on(bamboo, act::jumpBy(0.5, cue.at(-0.1, -0.1), 0.1 * cue.height(), 1)),
        fadeOut(bamboo, 0.5),
    });

    // The fall waits 1.1 so that the slash comes first; it is over 1.6 after the sword starts.
    cue.put(sword).together({stock::knifeAction(cue, sword, slash), wait(1.1).then(fall)}).wait(1.0).fadeOut(memo, 0.7);
}

void openScroll(Cue& cue)
{
    Prop view = cue.reused("back_20.png");
    Prop opening = view.reused("anim_20.png");
    Prop opened = view.reused("back_20_1.png");
    // The key hangs on the opened scroll, so it appears and fades with it.
    opened.reusedPicture("sup_20_key.png", Start::Shown);
    view.dress(20);

    // The closed scroll must not show through while the view fades.
    const auto forgetClosedScroll = [view] { view.setPicture("back_20_1.png"); };
    // The view's own picture is swapped only once the opened scroll covers it, so the change goes
    // unseen, and it must come before the fade.
    cue.put(view, 1.0, 0.7)
        .sound("door.mp3")
        .put(opening, 0.7, 0.7)
        .sound("door_close.mp3")
        .put(opened, 0.7, 0.7)
        .discard(opening)
        .call(forgetClosedScroll)
        .fadeOut(view, 0.7);
}

const KeyTable backKeys{
    exact("crystal", glowCrystalsInOrder),
    exact("window", rattlePicture),
};

// A crystal's key carries its number after the prefix, and placeCrystal reads it through the cue
// to choose the picture and the flag.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("knob", attachKnob),
    usePrefix("crystal", placeCrystal),
    use("towel", wipeWithTowel),
    use("ice", meltIce),
    use("head", placeHead),
    use("match", lightFire),
    use("button", fitButton),
    use("sword", cutBamboo),
    use("handle", [](Cue& cue) { turnHandleTwice(cue); }),
    prefix("cloud", speechBubble({0.65, 0.66})),
    exact("disable", refuse()),
    exact("openScroll", openScroll),
    exact("pictures", shiftPictures),
    exact("openDoor", openAutomaticDoor),
    exact("openLid", openCardLid()),
    exact("openCoffin", openCoffin()),
    exact("apple", noteApple),
    exact("board", slideBoard),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("sword", putPicture("sword_2.png", 0.5, 0.7, "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct WinterVacationActionManager final : RoomScript {
    WinterVacationActionManager()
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

const StageRegistration<WinterVacationActionManager> registration{"wintervacation"};

} // namespace
} // namespace obrin::rooms
