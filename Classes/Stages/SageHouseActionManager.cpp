// The sage's house: a cauldron that brews gold from two flasks, a crystal to hew, and a biting potion.

#include "Classes/Stages/Shared/BoxIceAndMold.h"
#include "Classes/Stages/Shared/FairyGarden.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Plays the scenes of one room, most of them by preparing pictures on the view and chaining fades,
// sounds and particles on the cue. Pouring a flask looks at the other flask's flag and either
// colours the brew or runs on into the making of gold, which also queues item 6. The smoke is
// built in one place for both the gold and the lizard. The tables below tie key words to these
// handlers and to ones from the shared headers, and the script passes them to the room.
constexpr double purplePouredFlag = 14;
constexpr double greenPouredFlag = 15;
constexpr int goldItem = 6;
constexpr int scalesBack = 231;
constexpr Vec2 middle{0.5, 0.5};

Steps smokeAction(const Prop& view)
{
    // Sizes and speeds are fractions of the view, so the cloud looks alike at any resolution. The
    // speed varies by a fifth of itself, 0.2 * 0.15 = 0.03 of the height. Puffs are born for 2.0
    // seconds and live about 2.5, so the last are gone some 4.5 seconds after the start.
    const Particles smoke{
        .file = "smoke.plist",
        .count = 300,
        .duration = 2.0,
        .position = {0.5_w, 0.5_h},
        .positionVariance = {0.2_w, 0.1_h},
        .angle = {90, 5},
        .speed = {0.15_h, 0.2 * 0.15_h},
        .life = {2.5},
        .startSize = {0.15_w},
        .endSize = {0.33_w},
        .zOrder = 1,
    };
    return emit(view, smoke);
}

// The missing piece is fitted, and its switch appears.
void fitInput(Cue& cue)
{
    Prop piece = cue.anchored("sup_%d_input.png", middle);
    Prop newSwitch = cue.hidden("sup_%d_0.png");
    // The switch is placed from this back's gadget data and not by numbers here, so it follows any
    // change to that layout.
    stock::setPositionWithMap(cue, newSwitch, backGadgetData("switchSprites", cue.back()));

    cue.put(piece, 0.7, 0.2, "kacha_4.mp3").put(newSwitch, 0.5, 0.5, mysterySound);
}

void placeWeight(Cue& cue)
{
    Prop placed = cue.hidden("anim_%d.png");
    // The scales on back 231 are drawn over the present view, and the weight is attached so that
    // it arrives with them. Nothing in this handler moves the player there.
    Prop view = cue.hidden("back_%d.png", scalesBack);
    view.shown("sup_%d_weight.png", scalesBack);
    Prop tipped = cue.hidden("anim_%d.png", scalesBack);
    Prop opened = cue.hidden("back_%d_1.png", scalesBack);

    cue.put(placed, 0.7, 0.7, "koto.mp3")
        .put(view, 1.0, 0.7, ".mp3")
        .sound("pop.mp3")
        .put(tipped, 0.5, 0.3, ".mp3")
        .put(opened, 0.5, 0.5, "box.mp3")
        .sound(mysterySound);
}

void placeSkull(Cue& cue)
{
    Prop skull = cue.hidden("sup_%d_skull.png");
    Prop stirred = cue.hidden("back_%d_1.png");

    cue.put(skull, 0.7, 1.0, "koto.mp3")
        .sound("bones.mp3", {.volume = 0.5})
        .put(stirred, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

Particles flaskStream(int flask)
{
    // Flask 0 pours purple, and any other number pours green.
    const Color4F color = flask == 0 ? Color4F{0.8, 0.4, 0.95, 1} : Color4F{0.5, 1.0, 0.4, 1};
    // With 270 as straight down, 250 leans the stream 20 degrees to the left, from its start at
    // 0.67 of the width back towards the middle. The end colour differs from the start in alpha
    // alone, so drops fade without changing hue.
    return {
        .base = ParticleBase::Water,
        .duration = 1.5,
        .position = {0.67_w, 0.62_h},
        .angle = {250, 5},
        .speed = {0.1_w},
        .startColor = color,
        .endColor = color.withAlpha(0),
    };
}

void brewGold(Cue& cue)
{
    Prop brew = cue.hidden("anim_%d_%d.png", 2);
    Prop gold = cue.hidden("sup_%d_gold.png");

    // The four branches start together. The brew's put takes 2.0 + 0.5 = 2.5 seconds, and the last
    // branch waits the same 2.5, so the gold comes up just as the brew is done.
    cue.wait(0.7)
        .together({
            smokeAction(cue),
            put(brew, 2.0, 0.5),
            sound("bubble_1.mp3"),
            wait(2.5).sound("bubble.mp3").put(gold, 1.0, 0),
        })
        .wait(0.5)
        .fadeOut(gold, 0.7);
    // This call is made at once while the chain is being built, not after the gold has faded.
    queueItem(goldItem);
}

// The first flask colours the brew; the second turns it to gold.
void pourFlask(Cue& cue)
{
    const int flask = cue.number();
    Prop upright = cue.hidden("sup_%d_frasco_%d_0.png", flask);
    Prop tilted = cue.hidden("sup_%d_frasco_%d_1.png", flask);

    cue.put(upright, 0.7, 0.7, ".mp3")
        .sound("pop_short.mp3")
        .change(0.5, 0.3, upright, tilted)
        .sound("glass-wine1.mp3")
        .emit(cue, flaskStream(flask))
        .wait(1.0);
    // Each flask asks for the other's flag. Flask 0 with flag 15 unset shows anim_%d_0 and stops
    // there; flask 1 poured later with flag 14 set goes on to brewGold. The order of the two
    // flasks does not matter.
    if ((flask == 0 && flag(greenPouredFlag)) || (flask == 1 && flag(purplePouredFlag)))
        brewGold(cue);
    else
        cue.put(cue.hidden("anim_%d_%d.png", flask), 2.0, 0.5).sound(mysterySound);
}

void dropLizard(Cue& cue)
{
    // The lizard and the new brew share this anchor, so the brew changes at the spot where the
    // lizard goes in.
    constexpr Vec2 surface{0.5, 0.3};
    Prop lizard = cue.clip("sup_%d_clip.png").anchored("sup_%d_lizard.png", surface);
    Prop brew = cue.anchored("anim_%d_3.png", surface);
    // The drop of 0.16 of the height takes 0.2 seconds and the shrinking to 0.7 takes 0.3, so the
    // group lasts 0.3. The easing wraps the whole group, which makes both start slowly.
    const Action fall = act::group({act::moveBy(0.2, cue.at(0, -0.16)), act::scaleBy(0.3, 0.7)});

    cue.put(lizard, 0.7, 0.7)
        .sound("pop_3.mp3")
        .on(lizard, act::easeIn(fall, 1.5))
        .sound("bubble.mp3")
        .wait(0.7)
        .then(smokeAction(cue))
        .sound("bubble_1.mp3")
        .put(brew, 2.0, 1.0)
        .sound(mysterySound);
}

// The crystal spins out of the view.
void hewCrystal(Cue& cue)
{
    // The same point anchors the picture and is given to the blow as its grip. If the two
    // differed, the pickaxe would not turn about its handle.
    constexpr Vec2 grip{0.6, 0.1};
    Prop pickaxe = cue.anchored("sup_%d_pickaxe.png", grip);
    // One full spin and one hop, 0.2 of the width to the left and 0.3 of the height up, both in
    // 1.0 second so that they end together.
    const Action flight =
        act::group({act::rotateBy(1.0, 360), act::jumpTo(1.0, cue.at(-0.2, 0), 0.3 * cue.height(), 1)});
    // The crystal's flight travels inside the blow as its extra action, so hammerAction decides
    // when it starts. The wait of 1.5 afterwards is longer than the flight.
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.4, 0.5},
        .smokeSpread = {0.25, 0.2},
        .angle = -30,
        .sounds = "stone-break.mp3",
        .extra = on(cue.child("sup_%d_crystal.png"), flight),
    };

    cue.then(stock::hammerAction(pickaxe, cue, blow)).wait(1.5);
}

void fillBottle(Cue& cue)
{
    Prop empty = cue.anchored("sup_%d_bottle_0.png", middle);
    Prop full = cue.anchored("sup_%d_bottle_1.png", middle);
    cue.put(empty, 0.7, 0.7).change(0.7, 0.7, empty, full).sound("bubble.mp3").wait(0.7).fadeOut(full, 0.7);
}

// The bottle is emptied from left to right, and what it wets goes up in smoke.
void pourPotion(Cue& cue)
{
    // The drops are placed freely, so those already poured stay on their own course while the
    // bottle moves on. The 2.0 seconds of pouring match the bottle's move, and a change to one
    // needs the other changed as well.
    const Particles potion{
        .base = ParticleBase::Water,
        .blend = ParticleBlend::Normal,
        .placing = ParticlePlacing::Free,
        .count = 70,
        .duration = 2.0,
        .position = {0.5_w, 0.5_h},
        .angle = {270, 5},
        .speed = {0.05_w},
        .life = {1.5, 0.5},
        .startSize = {0.05_w, 0.005_w},
        .endSize = {0.075_w, 0.0075_w},
        .startColor = {0.1, 0.1, 0.1, 0.5},
        .endColor = {0.1, 0.1, 0.1, 0},
    };
    const Particles fumes{.base = ParticleBase::Smoke, .duration = 1.5, .position = {0.5_w, 0.33_h}};
    Prop eaten = cue.anchored("back_%d_1.png", middle);
    // From 0.1 of the width the move of 0.8 takes the bottle to 0.9, nearly the full breadth of
    // the view.
    Prop bottle = cue.anchored("sup_%d_bottle.png", middle).placeAt(0.1, 0.75);

    cue.put(bottle, 0.7, 0.5)
        .sound("glass-wine1.mp3")
        .emit(bottle, potion)
        .moveBy(bottle, 2.0, cue.at(0.8, 0), Ease::inOut(1.3))
        .wait(0.5)
        .together({put(eaten, 2.0, 0.5), sound("shuuu.mp3").emit(cue, fumes)})
        .fadeOut(bottle, 0.7)
        .sound(mysterySound);
}

void openShelf(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_shelf_0.png");
    Prop emptied = cue.hidden("sup_%d_shelf_1.png");
    cue.wait(0.3).sound("box.mp3").put(opened, 0.5, 0.5).put(emptied, 0.7, 0.5);
}

const KeyTable backKeys{
    exact("bird", snoreInNest),
    exact("dandelion", blowDandelions),
};

// "bottle" fills the bottle and "bottle_1" pours it out, each a whole key of its own, while the
// flasks share one prefix rule and are told apart by the number in the key.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("input", fitInput),
    use("weight", placeWeight),
    use("skull", placeSkull),
    usePrefix("frasco", pourFlask),
    use("lizard", dropLizard),
    use("pickaxe", hewCrystal),
    use("bottle", fillBottle),
    use("bottle_1", pourPotion),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openShelf", openShelf),
    exact("board", joinSignboard),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("cards", cycleStates(4)),
    exact("vermik", flashMarksInTurn({.pattern = "item_%d_hint_%d.png", .count = 6, .before = 1.0})),
};

// One rule answers whatever key arrives, so a new answer needs no entry here.
const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

// The item table comes ready made from a shared header, so this room has none of its own. The
// other four are the tables above.
struct SageHouseActionManager final : RoomScript {
    SageHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = boxIceAndMoldItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<SageHouseActionManager> registration{"sagehouse"};

} // namespace
} // namespace obrin::rooms
