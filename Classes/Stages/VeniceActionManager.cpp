// The Venetian room: a mask whose lights turn in a code, an oar and a knife, firewood and a match for the oven, a pizza
// to bake, a net, a hammer and a hole, shelves, a pot with a ball, and a bag that a key opens.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ShelfFlagsAndPaper.h"

namespace obrin::rooms {
namespace {

constexpr double maskLightsFlag = 17;
constexpr double arrowsFlag = 38;
constexpr double ovenLitFlag = 25;
constexpr double pizzaInOvenFlag = 26;

constexpr int bakedPizzaItem = 10;

constexpr int lightsAnswerBack = 1020;
constexpr int wideMaskBack = 210;
constexpr int sinkingMaskBack = 21;

// The lights of the mask, two to a row. Where the mask is seen close, they stand wider and higher.
struct MaskLights {
    double x[6];
    double y;
};

constexpr MaskLights wideLights{{0.14, 0.21, 0.47, 0.53, 0.79, 0.86}, 0.69};
constexpr MaskLights narrowLights{{0.1, 0.115, 0.17, 0.185, 0.24, 0.25}, 0.57};

Steps turnLight(const Prop& light)
{
    return together({
        stock::flashAction(light, 0.5, 0.3, 0.3),
        rotateBy(light, 1.0, 180),
        scaleBy(light, 0.5, 1.1).wait(0.5).scaleBy(light, 0.5, 1 / 1.1),
    });
}

// The rows of lights turn in the order of the code. On back 21 each row sits a little lower than the one before.
void turnMaskLights(Cue& cue)
{
    if (!flag(maskLightsFlag))
        return;

    const MaskLights& lights = cue.back() == wideMaskBack ? wideLights : narrowLights;
    double y = lights.y;
    ActionList rows;
    for (int row = 0; row < 3; ++row) {
        if (row > 0 && cue.back() == sinkingMaskBack)
            y -= 0.002;
        ActionList pair;
        for (int side = 0; side < 2; ++side)
            pair.push_back(turnLight(cue.hidden("sup_%d_light.png").placeAt(lights.x[2 * row + side], y)));
        rows.push_back(together(pair));
    }
    cue.then(stock::backActionForAnswer(lightsAnswerBack, "useInput", 1.0, 0.3, rows));
}

void blinkArrows(Cue& cue)
{
    if (flag(arrowsFlag))
        cue.repeat(2, flash(cue.hidden("sup_%d_arrows.png"), 0.5, 0.3, 0.5));
}

// The pizza in the oven turns brown, and is taken out.
Steps bakeAction(const Prop& view)
{
    queueItem(bakedPizzaItem);
    Prop raw = view.child("sup_%d_pizza_0.png");
    Prop baked = view.hidden("sup_%d_pizza_1.png").z(1);
    return wait(0.5).change(0.7, 0.3, raw, baked, "shuuu.mp3").wait(1.0).fadeOut(baked, 0.5);
}

void cutFree(Cue& cue)
{
    Prop reaching = cue.hidden("anim_%d_0.png");
    Prop cutting = cue.hidden("anim_%d_1.png");
    Prop cut = cue.hidden("back_%d_1.png");
    cue.put(reaching, 0.5, 0.7)
        .put(cutting, 0.5, 1.5, "gasagoso.mp3")
        .sound("sword_2.mp3")
        .wait(0.5)
        .put(cut, 0.5, 0.7, mysterySound);
}

void rowWithOar(Cue& cue)
{
    Prop rowing = cue.hidden("anim_%d_2.png");
    Prop rowed = cue.hidden("back_%d_2.png");
    cue.put(rowing, 0.5, 1.0).sound("bubble.mp3").put(rowed, 0.5, 1.0).sound(mysterySound);
}

// The match is struck silently with the back's first particle entry, as it stands.
void strikeMatch(Cue& cue)
{
    Prop match = cue.hidden("sup_%d_match.png");
    const ValueMap flame = valueAt(DataManager::getInstance()->getParticleVector(false, cue.back()), 0).asMap();
    cue.then(stock::matchAction(cue, match, flame, {.sound = ""}));
    if (flag(pizzaInOvenFlag))
        cue.then(bakeAction(cue));
}

void putPizzaIn(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_pizza_0.png").z(1), 0.7, 0.5, "pop.mp3");
    if (flag(ovenLitFlag))
        cue.then(bakeAction(cue));
}

// The pizza is made up on the table: dough, two toppings and the leaves, and the hammer is found under it.
void makePizza(Cue& cue)
{
    Prop pizza = cue.hidden("sup_%d_pizza.png").z(1);
    cue.put(pizza, 0.7, 1.0, "koto.mp3");
    Prop firstTopping = cue.hidden("anim_%d_0.png");
    cue.sound("pop.mp3").put(firstTopping, 0.7, 0.5);
    Prop secondTopping = cue.hidden("anim_%d_1.png");
    Prop leaves = pizza.hidden("sup_%d_leaves.png");
    cue.sound("pop.mp3").put(secondTopping, 0.7, 0.5).put(leaves, 0.5, 0.5);

    Prop made = cue.hidden("back_%d_1.png");
    made.shown("sup_%d_pizza.png");
    made.shown("sup_%d_leaves.png");
    made.shown("sup_%d_hammer.png");
    cue.sound("bohu.mp3").put(made, 0.7, 1.0).sound(mysterySound);
}

void catchBoxInNet(Cue& cue)
{
    Prop box = cue.child("sup_%d_box.png");
    Prop netting = cue.hidden("anim_%d.png");
    cue.put(netting, 0.5, 1.0, "bubble.mp3").discard(box).fadeOut(netting, 0.7).wait(0.5);
}

// The hammer breaks a hole in the wall, with a telescope in it.
void breakWall(Cue& cue)
{
    Prop hole = cue.hidden("sup_%d_hole.png");
    Prop scope = hole.shown("sup_%d_scope.png");
    const HammerWork blow{
        .grip = {0.35, 0.2},
        .smokeAt = {0.15, 0.33},
        .smokeSpread = {0.1, 0.1},
        .shown = {hole, scope},
        .angle = -45,
        .zOrder = 0,
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(0.7).fadeOut(scope, 0.6);
}

void putShoesOn(Cue& cue)
{
    Prop shoes = cue.hidden("sup_%d_shues.png");
    Prop landed = cue.hidden("back_%d_1.png");
    cue.put(shoes, 0.5, 0.7).put(landed, 0.5, 0.7, "landing.mp3");
}

// The key goes into the bag and turns, and the bag opens.
void unlockBag(Cue& cue)
{
    Prop key = cue.child("bag_key.png");
    Prop inserted = cue.hidden("bag_key_0.png");
    Prop turned = cue.hidden("bag_key_1.png");
    Prop opened = cue.hidden("bag_open.png");
    cue.change(0.7, 0.5, key, inserted, "kacha.mp3")
        .wait(0.5)
        .change(0.7, 0.5, inserted, turned)
        .sound("key_0.mp3")
        .wait(0.5)
        .put(opened, 0.5, 0.5, "box.mp3");
}

const KeyTable backKeys{
    exact("mask", turnMaskLights),
    exact("arrow", blinkArrows),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("knife", cutFree),
    use("oar", rowWithOar),
    use("mask", putPicture("sup_%d_mask.png", 0.5, 0.5, "koto.mp3")),
    use("wood", putPicture("sup_%d_woods.png", 0.5, 0.5, "firewood.mp3")),
    use("match", strikeMatch),
    use("pizza", putPizzaIn),
    use("bake", makePizza),
    use("net", catchBoxInNet),
    use("hammer", breakWall),
    use("shues", putShoesOn),
    prefix("cloud", speechBubble({0.63, 0.66})),
    exact("openShelf", openShelfWithBox),
    exact("disable", refuse()),
    exact("openBox", openFarBox),
    exact("button", pressButton),
    exact("lightup", switchOnLight),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("oar", [](Cue& cue) { cue.put(cue.hidden("oar.png"), 0.5, 0.5, "kacha.mp3").wait(0.5); }),
    exact("bag", unlockBag),
};

const KeyTable hintKeys{
    exact("hint", flashMark()), exact("hint_item", flashItemMark()),
    exact("flags", waveFlags),  exact("stars", flashMarksInTurn({.count = 4, .before = 1.0})),
    exact("paper", foldPaper),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

struct VeniceActionManager final : RoomScript {
    VeniceActionManager()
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

const StageRegistration<VeniceActionManager> registration{"venice"};

} // namespace
} // namespace obrin::rooms
