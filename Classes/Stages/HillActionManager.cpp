// The hill: a ghost behind the door and a paper charm, ghosts and a picture that tell codes, a wrench for two bolted
// views, an old door with a wheel, a slider and a dial, a fire and a steak that bring a bear, and a balloon.

#include "Classes/Gadgets/RotateSprite.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/GhostsAndCharm.h"
#include "Classes/Stages/Shared/LockedBox.h"
#include "Classes/Stages/Shared/MarketStalls.h"
#include "Classes/Stages/Shared/PictureAndSteak.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// The match waits for the steak's flag and the steak for the fire's: whichever comes second brings the bear.
constexpr double steakLaidFlag = 10;
constexpr double fireLitFlag = 11;

constexpr int boltedBack = 1110;
constexpr int otherBoltedBack = 1111;
constexpr int gadgetIndex = 1;

// Smoke rises, and the bear comes.
Steps bearAction(const Prop& view, int back)
{
    Prop bear = view.hidden("sup_%d_bear.png", back);
    return sound("shuuu.mp3")
        .call([view, back] { addBackParticles(view, back, 1); })
        .wait(2.0)
        .sound("pop_short.mp3")
        .put(bear, 1.0, 0.5);
}

void wipeStain(Cue& cue)
{
    Prop stain = cue.child("sup_%d_stain.png");
    Prop clean = cue.hidden("sup_%d_hint.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.5}, {0.05, 0}, {0, -0.05}, 8),
        .shown = {clean},
        .hidden = {stain},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(towel, cue, wipe)).fadeOut(towel, 0.5);
}

// Any child of the view may be a bolt. The bolts come off one by one, unseen, as the wrench takes them; a number
// without a bolt's picture is passed over, and takes no time.
Steps unboltAll(const Prop& view)
{
    Steps steps;
    const int count = static_cast<int>(view.children().size());
    for (int i = 0; i < count; ++i) {
        Prop bolt = view.child("sup_%d_bolt_%d.png", i);
        if (bolt)
            steps.sound("kacha_2.mp3").fadeOut(bolt, 0.5).wait(0.5);
    }
    return steps;
}

// Both bolted views come loose at once, and back 111 opens.
void unboltViews(Cue& cue)
{
    cue.then(unboltAll(cue));

    const int other = cue.back() == boltedBack ? otherBoltedBack : boltedBack;
    Prop view(cue.overlay(other), other);
    cue.put(view, 0.5, 0.5).then(unboltAll(view));

    Prop opening = cue.hidden("back_111.png");
    Prop opened = opening.hidden("back_111_1.png");
    cue.put(opening, 0.5, 0.5).sound("gata.mp3").put(opened, 0.5, 0.5);
}

void fitWheel(Cue& cue)
{
    Prop wheel = cue.anchored("sup_%d_wheel.png", {0.5, 0.5});
    cue.put(wheel, 0.5, 0.5, "goto.mp3");

    Prop door = cue.hidden("back_122.png");
    door.shown("sup_122_wheel.png");
    cue.put(door, 0.7, 0.5);
    Prop opening = cue.hidden("anim_122.png");
    cue.put(opening, 0.5, 0.5, "olddoor_1.mp3");
    Prop opened = cue.hidden("back_122_1.png");
    cue.put(opened);
}

// A new knob lines up with where the slider stands; only across, for it runs along the middle.
void fitSliderKnob(Cue& cue)
{
    Prop knob = cue.hidden("sup_%d_slider.png");
    const auto& sliders = SupplementsManager::getInstance()->getSliderSprites();
    if (gadgetIndex < std::ssize(sliders)) {
        const SliderSprite& slider = *sliders[gadgetIndex];
        knob.setAnchor(slider.anchor()).setPosition({slider.position().x, knob.position().y});
    }
    cue.put(knob, 0.5, 1.0, "koto.mp3");
}

// A new face sits where the dial is, whichever way the dial is turned.
void fitDialFace(Cue& cue)
{
    Prop fitted = cue.hidden("back_%d_1.png");
    Prop face = fitted.shown("sup_%d_0.png");
    const auto& dials = SupplementsManager::getInstance()->getRotateSprites(false);
    if (gadgetIndex < std::ssize(dials)) {
        const RotateSprite& dial = *dials[gadgetIndex];
        face.setAnchor(dial.anchor()).setPosition(dial.position());
    }
    cue.put(fitted, 0.5, 1.0, "koto.mp3");
}

// The fire is lit within the hearth; with the steak already laid out the bear comes.
void lightHearth(Cue& cue)
{
    const ValueMap fire = backParticleData(cue.back(), 0);
    Prop hearth = cue.clip("sup_%d_clip.png");
    Prop match = cue.reused("sup_%d_match.png");

    cue.then(stock::matchAction(cue, match, fire, {.target = hearth})).wait(1.5);
    if (flag(steakLaidFlag))
        cue.then(bearAction(cue, cue.back()));
}

// The steak is laid out; with the fire already lit the bear comes.
void layOutSteak(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_steak.png"), 0.5, 0.5);
    if (flag(fireLitFlag))
        cue.then(bearAction(cue, cue.back()));
}

// Seen from its face or from the side, the needle spins seven times round and points where it began.
void spinCompassNeedle(Cue& cue)
{
    Prop needle = cue.child("compass_needle.png");
    stock::transformToAnchorSprite(cue, needle, {0.496, 0.47});

    cue.wait(0.5);
    for (double turn : {90, 180, 270, 90, 90})
        cue.rotateBy(needle, 0.3, turn + 360).sound("pisi.mp3", {.view = cue.view()}).wait(0.7);
    cue.loop();
}

const KeyTable backKeys{
    exact("ghostDoor", hauntDoor),
    exact("ghosts", flashGhostsInOrder),
    exact("picture", turnPictureInOrder),
    exact("handle", flashHandleArrows),
};

const KeyTable touchKeys{
    use("key", unlockBox),
    use("towel", wipeStain),
    use("wrench", unboltViews),
    use("wheel", fitWheel),
    use("button", fitSliderKnob),
    use("button_1", fitDialFace),
    use("match", lightHearth),
    use("steak", layOutSteak),
    use("huda", banishGhost),
    usePrefix("candy", placeCandy),
    exact("openPicture", openHangingPicture),
    exact("openSteak", uncoverSteak),
    prefix("button", blinkButton),
    exact("cup", putPicture("back_%d_1.png", 0.7, 0.5, "koto.mp3")),
    exact("get_cable", takeCable),
    exact("balloon", releaseBalloon()),
    exact("clear", [](Cue& cue) { cue.endTitle(); }),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", spinCompassNeedle),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("rotate", turnOnSide),
    exact("stone", flashMarksInTurn({.count = 3, .before = 0})),
};

const KeyTable answerKeys{
    exact("handle", beatHandleCode),
};

struct HillActionManager final : RoomScript {
    HillActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = lockedBoxItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<HillActionManager> registration{"hill"};

} // namespace
} // namespace obrin::rooms
