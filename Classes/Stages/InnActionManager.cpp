// The inn: a chain to loosen, a handle to crank, a seed that shoots up, and a coin behind glass.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/HiddenFinds.h"
#include "Classes/Stages/Shared/PinsAndTruck.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double otherCoinFoundFlag = 27;
constexpr int firstCoinItem = 14;
constexpr int secondCoinItem = 16;
constexpr int panelBack = 21;
constexpr int chainBack = 32;
constexpr int plantBack = 1220;
constexpr Vec2 middle{0.5, 0.5};

void unlockChain(Cue& cue)
{
    turnKey()(cue);
    revealBack({.back = chainBack, .fade = 1.0, .sound = "chain.mp3"})(cue);
    cue.sound(mysterySound);
}

// This side is unscrewed, then the other, and the panel comes off.
void unscrewPanel(Cue& cue)
{
    const int otherBack = cue.back() == 210 ? 211 : 210;
    Prop unscrewed = cue.anchored("anim_%d.png", middle);
    Prop otherSide = cue.anchored({"back_%d.png", otherBack}, middle);
    Prop otherUnscrewed = cue.anchored({"anim_%d.png", otherBack}, middle);
    Prop panel = cue.anchored({"back_%d.png", panelBack}, middle);
    Prop opened = cue.anchored({"back_%d_1.png", panelBack}, middle);

    cue.sound("kacha_1.mp3")
        .put(unscrewed)
        .put(otherSide, 0.7, 0.7)
        .sound("kacha_1.mp3")
        .put(otherUnscrewed)
        .put(panel, 0.7, 0.7)
        .sound("goto.mp3")
        .put(opened, 0.7, 0.7)
        .sound(mysterySound);
}

// The handle goes round twice, a quarter at a time, and throws the switch.
void crankHandle(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.5, 0.7, "kacha_4.mp3");
    for (int turn = 1; turn <= 8; ++turn) {
        const int quarter = turn % 4;
        Prop handle = quarter == 0 ? cue.hidden("back_%d_1.png") : cue.hidden("anime_%d_%d.png", quarter - 1);
        cue.sound("goro.mp3", {.volume = 0.5}).put(handle, 0.35, quarter % 2 == 0 ? 0.7 : 0.3, ".mp3");
    }

    const ValueMap& switches = DataManager::getInstance()->getCustomSupplementsMap("switchSprites", cue.back(), false);
    Prop thrown = cue.hidden("sup_%d_0_1.png");
    cue.wait(0.5).sound(switches["playSE"].asString()).put(thrown, 0.7, 0.7, ".mp3").sound(mysterySound);
}

void scoopWithLadle(Cue& cue)
{
    int frame = 0;
    for (const char* frameSound : {"bubble_short.mp3", "pop.mp3", ""})
        cue.put(cue.anchored({"anime_%d_%d.png", frame++}, middle), 0.7, 0.7, frameSound);
}

void rubWithEraser(Cue& cue)
{
    Prop revealed = cue.hidden("back_%d_1.png");
    Prop eraser = cue.hidden("sup_%d_eraser.png");
    const SwipeWork rubbing{
        .path = zigzag({0.5, 0.5}, {0.1, 0}, {0, -0.3}, 8),
        .shown = {revealed},
        .sounds = "goshigoshi.mp3",
        .step = 0.18,
    };

    cue.then(stock::swipeAction(eraser, cue, rubbing)).fadeOut(eraser, 0.5).sound(mysterySound);
}

// With the piece in its place the shelf opens, and gives up a hint.
void placePiece(Cue& cue)
{
    Prop piece = cue.hidden("sup_%d_luke.png");
    Prop shelf = cue.hidden("sup_%d_shelf.png");
    Prop hint = shelf.shown("sup_%d_hint.png");

    cue.put(piece, 0.5, 1.0, "koto.mp3").sound("box.mp3").put(shelf, 0.5, 1.0, ".mp3").fadeOut(hint, 0.5);
}

void sowSeed(Cue& cue)
{
    Prop seed = cue.hidden("sup_%d_seed.png");
    Prop view = cue.hidden("back_%d.png", plantBack);
    Prop sprout = cue.hidden("anime_%d_%d.png", plantBack, 0);
    Prop shoot = cue.hidden("anime_%d_%d.png", plantBack, 1);
    Prop plant = cue.hidden("anime_%d_%d.png", plantBack, 2);

    cue.put(seed, 0.5, 1.0)
        .put(view, 1.0, 0.7)
        .sound("pop.mp3")
        .put(sprout, 0.7, 1.0)
        .sound("pop_accend.mp3")
        .put(shoot, 0.7, 0.5)
        .put(plant, 0.7, 0.5)
        .sound(mysterySound);
}

void breakGlass(Cue& cue)
{
    Prop broken = cue.anchored("back_%d_1.png", middle);
    Prop coin = broken.shown("sup_%d_coin.png");

    smashWithHammer(cue, broken, {0.9, 0.3}, "glass-break2.mp3");
    cue.wait(1.2).fadeOut(coin, 0.7);
}

void payCoins(Cue& cue)
{
    Prop paid = cue.hidden("anim_%d_%d.png", 0);
    Prop rummaging = cue.hidden("anim_%d_%d.png", 1);
    Prop served = cue.hidden("anim_%d_%d.png", 2);

    cue.put(paid, 0.7, 1.0).sound("gasagoso.mp3").put(rummaging, 0.7, 1.0).sound("pop.mp3").put(served, 0.7, 1.0);
}

void rattleSoftly(Cue& cue)
{
    Prop locked = cue.reused("sup_%d_disable.png");
    cue.then(stock::putAction(locked, "gata.mp3", 0, 0.2, 0.2, ShowType::Live)).fadeOut(locked, 0);
}

void takeCoinFromBox(Cue& cue)
{
    takeFromShelf(cue, "sup_%d_shelf.png", "sup_%d_coin.png");
    queueItem(flag(otherCoinFoundFlag) ? secondCoinItem : firstCoinItem);
}

const KeyTable backKeys{
    exact("pins", showPins),
    exact("truck", blinkTruckLights),
};

const KeyTable touchKeys{
    use("key", unlockChain),
    use("driver", unscrewPanel),
    use("handle", crankHandle),
    use("ladle", scoopWithLadle),
    use("eraser", rubWithEraser),
    use("luke", placePiece),
    use("seed", sowSeed),
    use("hammer", breakGlass),
    use("coin_1", payCoins),
    prefix("cloud", speechBubble({0.7, 0.66})),
    exact("disable", rattleSoftly),
    exact("openBox", takeCoinFromBox),
    exact("openShelf", takePictureFromShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("cards", cycleStates(4)),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct InnActionManager final : RoomScript {
    InnActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<InnActionManager> registration{"inn"};

} // namespace
} // namespace obrin::rooms
