// The witch's room: lights and a moon that tell codes, a mouth that talks, a cat, jewels, a hammer and glass, a broom,
// a plate that smokes green, a fireplace and a balloon on a propeller. The rain stops when the door opens.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Rain.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double moonShownFlag = 6;
constexpr double mouthOpenFlag = 12;
constexpr double firstJewelFlag = 16;
constexpr double secondJewelFlag = 17;
constexpr int hallBack = 1;
constexpr int jewelBack = 10;
constexpr int fireplaceBack = 13;
constexpr int catBack = 14;
constexpr int cauldronBack = 21;
constexpr int nearJewelBack = 100;
constexpr int screenBack = 114;
constexpr int moonAnswerBack = 121;
constexpr int lightsAnswerBack = 130;
constexpr int lidBack = 3211;
constexpr Vec2 middle{0.5, 0.5};
constexpr Vec2 hammerGrip{0.85, 0.22};
/// The fire of the fireplace begins at this entry of its particles; those before it burn already.
constexpr int firstFlameEntry = 4;

// The mouth opens and closes in five groups, sixteen changes in all, and is closed again at the end of each round.
Action mouthAction(const Prop& face, int back, ShowType view)
{
    constexpr int frames = 8;
    constexpr int groups[]{5, 2, 3, 2, 4};
    Steps talk = wait(0.7);
    int frame = 0;
    for (int changes : groups) {
        for (int i = 0; i < changes; ++i) {
            Prop shown = face.child("sup_%d_mouth_%d.png", back, frame);
            frame = (frame + 1) % frames;
            Prop next = face.reused("sup_%d_mouth_%d.png", back, frame);
            if (back == catBack)
                talk.sound("run_small.mp3", {.view = view, .volume = 0.2});
            talk.change(0.5, 0.5, shown, next, {}, view);
        }
        talk.wait(1.0);
    }
    return talk.wait(2.0).loop();
}

void talk(Cue& cue)
{
    if (flag(mouthOpenFlag))
        cue.run(mouthAction(cue, cue.back(), cue.view()));
}

void showMoonCode(Cue& cue)
{
    if (!flag(moonShownFlag))
        return;

    ActionList phases;
    for (int i = 0; i < 5; ++i)
        phases.push_back(flash(cue.hidden("sup_%d_moon_%d.png", i), 0.5, 0.7, 0.5));
    cue.run(stock::backActionForAnswer(moonAnswerBack, "useInput", 1.0, 0.5, phases));
}

// The two lights blink a code: one, the other, or both. The hall also has the moon and the mouth.
void showLightsCode(Cue& cue)
{
    if (allFlags({firstJewelFlag, secondJewelFlag})) {
        const Action left = flash(cue.reused("sup_%d_light_0.png"), 0.5, 0.7, 0.5);
        const Action right = flash(cue.reused("sup_%d_light_1.png"), 0.5, 0.7, 0.5);
        cue.run(
            stock::backActionForAnswer(lightsAnswerBack, "useInput", 2.0, 0.5, {left, right, together({left, right})}));
    }
    if (cue.back() == hallBack) {
        showMoonCode(cue);
        talk(cue);
    }
}

void unscrewBoard(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false))
        .wait(0.5)
        .sound("goto.mp3")
        .fadeOut(cue.child("sup_%d_board.png"), 0.5)
        .wait(0.5);
}

// The screws turn, and over in the cat's corner the mouth begins to talk. The player is left on that back.
void turnScrews(Cue& cue)
{
    Prop first = cue.hidden("sup_%d_screw_0.png");
    Prop second = cue.hidden("sup_%d_screw_1.png");
    cue.put(first, 0.5, 0.5, "key_0.mp3")
        .repeat(2,
                change(0.5, 0.3, first, second, "gear_small.mp3").wait(0.3).change(0.5, 0.3, second, first).wait(0.7))
        .fadeOut(first, 0.5)
        .wait(0.7);

    Prop corner = cue.overlay(catBack);
    Prop cat = cue.hidden("sup_%d_cat.png", catBack);
    cue.put(corner, 0.7, 0.5)
        .together({
            mouthAction(corner, catBack, ShowType::Live),
            wait(1.0).put(cat, 0.5, 0.5, "cat_0.mp3").call([] { moveSilentlyTo(catBack); }).then(cue.closingStep()),
        });
}

// The jewel is set. Once its partner is in place too, the player is taken to the jewels' back.
void setJewel(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_jewel.png"), 0.5, 0.5, "koto.mp3");

    const bool isNear = cue.back() == nearJewelBack;
    if (!flag(isNear ? secondJewelFlag : firstJewelFlag))
        return;

    Prop jewels = cue.overlay(jewelBack);
    jewels.shown("sup_%d_jewel_%d.png", jewelBack, isNear ? 0 : 1);
    cue.put(jewels, 0.7, 0.5).sound(mysterySound);
    queueWarp(jewelBack);
}

// The glass breaks, and the brush behind it is taken.
void breakGlass(Cue& cue)
{
    Prop broken = cue.hidden("back_%d_1.png");
    Prop brush = broken.shown("sup_%d_brush.png");
    const HammerWork blow{
        .grip = hammerGrip,
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.3, 0.3},
        .shown = {broken},
        .angle = -55,
        .sounds = "glass-break4.mp3",
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(1.3).fadeOut(brush, 0.6);
}

// The hammer knocks the letter loose.
void knockLetterLoose(Cue& cue)
{
    Prop letter = cue.child("sup_%d_E.png");
    const Action shake = together({
        stock::swingAction(10, 0.1, letter, 1.2, Swing::TwoSided),
        stock::swingAction(cue.at(0.02, 0), 0.1, letter, 1.2, Swing::TwoSided),
    });
    const HammerWork blow{.grip = hammerGrip, .angle = -50, .sounds = "swing_1.mp3", .extra = shake};
    cue.then(stock::hammerAction(lidBack, cue, blow)).wait(0.5).sound("koto.mp3").fadeOut(letter, 0.5);
}

void brushOffStain(Cue& cue)
{
    Prop hint = cue.hidden("sup_%d_hint.png");
    Prop stain = cue.child("sup_%d_stain.png");
    Prop brush = cue.hidden("sup_%d_brush.png");
    const SwipeWork strokes{
        .path = zigzag({0, 0.525}, {0.05, 0}, {0, -0.1}, 8),
        .shown = {hint},
        .hidden = {stain},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(brush, cue, strokes)).wait(0.3).fadeOut(brush, 0.7);
}

// The leaves are swept aside, and a stone lies under them.
void sweepLeaves(Cue& cue)
{
    Prop stone = cue.anchored("sup_%d_stone.png", {0.5, 0.6});
    Prop broom = cue.anchored("sup_%d_broom.png", {0.5, 0.65});
    Prop leaves = cue.child("sup_%d_leaves.png");
    const Steps stroke = sound("broom.mp3")
                             .then(stock::swingAction(15, 0.2, broom, 1.3, Swing::TwoSided))
                             .moveBy(broom, 0.5, cue.at(0.1, 0));

    cue.put(broom).repeat(2, stroke).change(0.5, 0.3, leaves, stone).fadeOut(broom, 0.5);
}

const Particles greenSmoke{
    .file = "smoke.plist",
    .count = 100,
    .duration = 2.0,
    .position = {0.5_w, 0.57_h},
    .positionVariance = {0.2_w, 0.1_h},
    .speed = {0.2_h, 0.1_h},
    .gravity = {0, 0.1_h},
    .life = {2.0, 0.5},
    .startSize = {0.1_w, 0.05_w},
    .endSize = {0.3_w, 0.05_w},
    .startColor = {0.3, 0.8, 0.3, 1.0},
    .endColor = {0.3, 0.8, 0.3, 0},
};

// The plate is set by the cauldron; the liquid boils off in green smoke and leaves a box.
void setPlate(Cue& cue)
{
    Prop plate = cue.anchored("sup_%d_plate.png", middle);
    cue.put(plate, 0.7, 0.5, "koto.mp3");

    Prop cauldron = cue.hidden("back_%d.png", cauldronBack);
    Prop liquid = cauldron.shown("sup_%d_liquid.png", cauldronBack);
    cauldron.shown("sup_%d_plate.png", cauldronBack);
    moveSilentlyTo(cauldronBack);
    Prop box = cauldron.hidden("sup_%d_box_0.png", cauldronBack);

    cue.put(cauldron)
        .sound("bubble_1.mp3")
        .wait(0.5)
        .together({wait(1.0).change(1.0, 1.0, liquid, box), sound("shuuu.mp3").emit(cauldron, greenSmoke)})
        .wait(2.0);
}

// The crystal is set, and the view changes within it.
void setCrystal(Cue& cue)
{
    Prop crystal = cue.hidden("sup_%d_crystal.png");
    Prop changed = crystal.hidden("back_%d_1.png");
    cue.put(crystal, 0.5, 1.0, "goto.mp3").sound(mysterySound).put(changed, 1.0, 0.5);
}

void openLidByHandle(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_handle.png");
    cue.put(opened, 0.7, 0.7, "goto.mp3");
}

void pushButton(Cue& cue)
{
    Prop button = cue.child("sup_%d_button.png");
    Prop screen = cue.overlay(screenBack);
    cue.sound("keyboard.mp3").flash(button, 0.5, 0.5, 0.5).wait(0.7).put(screen, 0.7, 0.5).sound(mysterySound);
}

// The fire is lit, and the player is left at the fireplace.
void lightFireplace(Cue& cue)
{
    Prop fireplace = cue.reused("back_%d.png", fireplaceBack).dress(fireplaceBack);
    Prop burning = cue.reused("back_%d_1.png", fireplaceBack);
    moveSilentlyTo(fireplaceBack);

    const Steps kindle = call([burning] {
        const int entries =
            static_cast<int>(DataManager::getInstance()->getParticleVector(false, fireplaceBack).size());
        for (int entry = firstFlameEntry; entry < entries; ++entry)
            addBackParticles(burning, fireplaceBack, entry);
    });
    cue.put(fireplace, 0.7, 1.0).sound("gogogo.mp3").together({put(burning, 1.0, 0.7), kindle});
}

void fitLetter(Cue& cue)
{
    cue.put(cue.anchored("sup_%d_E.png", middle), 0.7, 0.5, "koto.mp3");
}

void wobbleLetter(Cue& cue)
{
    Prop letter = cue.child("sup_%d_E.png");
    cue.sound("gata.mp3", {.volume = 0.5}).then(stock::swingAction(10, 0.1, letter, 1.2, Swing::TwoSided));
}

const KeyTable backKeys{
    exact("lights", showLightsCode),
    exact("moon", showMoonCode),
    exact("mouth", talk),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("driver", unscrewBoard),
    use("screw", turnScrews),
    use("jewel", setJewel),
    use("hammer", breakGlass),
    use("hammer_1", knockLetterLoose),
    use("brush", brushOffStain),
    use("E", fitLetter),
    use("broom", sweepLeaves),
    use("plate", setPlate),
    use("crystal", setCrystal),
    use("box", rattleBox),
    exact("openLid", openLidByHandle),
    exact("push", pushButton),
    exact("fireplace", lightFireplace),
    exact("openLid_1", putPicture({"back_%d.png", lidBack}, 0.5, 0.5, "goto.mp3")),
    exact("E", wobbleLetter),
    exact("cloud", speechBubble({0.62, 0.63})),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBackOutOfRain()),
};

const KeyTable itemKeys{
    exact("driver", putPicture("driver.png", 1.0, 0.7, "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashMark("scroll_hint.png")),
    exact("tooth", flashMark("sup_%d_arrow.png")),
    exact("apple", alternateTwoStates()),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct WitchActionManager final : RoomScript {
    WitchActionManager()
    {
        touchLog = TouchLog::Bare;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<WitchActionManager> registration{"witch"};

} // namespace
} // namespace obrin::rooms
