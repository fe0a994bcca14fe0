// The carrot room: two bells, two birds, a patch to dig, and a slot machine that pays out on the third coin.

#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Stages/Shared/BirdsAndAxe.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/PastryCounter.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Plays the carrot room's scenes by adding steps to a Cue, chosen through six key tables that the
// script at the end gives to its base. The coin scene depends on two saved flags: they tell how
// many coins are already in, and the last coin goes on to the jackpot. Scenes that change a wider
// view look up the parent back and show it over the close-up. Touching a bell and showing the bell
// answer share one action, so both look and sound alike.
constexpr double firstCoinFlag = 30;
constexpr double secondCoinFlag = 31;

constexpr int bellsBack = 1310;

// The second bell appears where the back's data will show it from now on.
void hangBell(Cue& cue)
{
    const ValueVector& pictures = DataManager::getInstance()->getBackData(bellsBack)["supplements_custom"].asVector();
    // Index 1 is the second entry, the bell being hung; taking its place from the data keeps the
    // animation and the later view in agreement.
    const ValueMap& entry = valueAt(pictures, 1).asMap();
    // The entry's display conditions are skipped, so the bell is made whether or not they hold
    // yet.
    Prop bell = cue.prop(AnchorSprite::create(entry, cue, {}, ShowType::Live, AnchorSprite::Conditions::Skip));
    // This picture is not made by hidden, so its opacity is set to 0 by hand to give the fade
    // something to do.
    cue.put(bell.setOpacity(0).moveInto(cue), 0.7, 0.7, "goto.mp3");
}

void digUp(Cue& cue)
{
    Prop dug = cue.hidden("anim_%d.png");
    Prop found = cue.hidden("back_%d_1.png");
    Prop shovel = cue.hidden("sup_%d_shovel.png").placeX(0.8);
    // The shovel is listed among the pictures to hide, so the dig itself takes it away and no fade
    // follows.
    const DigWork digging{
        .spot = {0.6, 0.48},
        .shown = {dug},
        .hidden = {shovel},
        .zOrder = 1,
        .dirt = {0.7, 0.3, 0.2, 1.0},
        .fade = 1.0,
    };

    cue.then(stock::scopAction(cue.back(), shovel, cue, digging))
        .wait(0.5)
        .sound("pop.mp3")
        .put(found, 0.7, 0.5)
        .sound(mysterySound);
}

void unboltBox(Cue& cue)
{
    // Three views follow one another: the unbolted close-up, the parent as it was, and the parent
    // with the box open. They are made in that order, so the later covers the earlier.
    const int back = parentBack(cue.back());
    Prop unbolted = cue.hidden("back_%d_1.png");
    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = cue.hidden("back_%d_1.png", back);

    cue.sound("kacha_2.mp3")
        .put(unbolted, 0.7, 1.0)
        .put(view, 0.7, 0.7)
        .put(opened, 0.7, 0.7, "goto.mp3")
        .sound(mysterySound);
}

void cutOutCoin(Cue& cue)
{
    constexpr Vec2 grip{0.9, 0.4};
    Prop raised = cue.anchored("anim_%d_0.png", grip);
    Prop lowered = cue.anchored("anim_%d_1.png", grip);
    Prop cut = cue.hidden("back_%d_1.png");
    // The coin is a child of the cut picture and appears with it; its own fade at the end shows it
    // being taken while the cut stays.
    Prop coin = cut.shown("sup_%d_coin.png");

    cue.put(raised, 0.7, 0.7)
        .sound("cut_lemon.mp3")
        .put(lowered, 0.5, 1.0, "koto.mp3")
        .sound("pop.mp3")
        .put(cut, 0.7, 1.0)
        .fadeOut(coin, 0.5);
}

// Wherever it starts, a reel passes the end of its strip and stops on the winning picture.
Steps spinReel(const Prop& reel, int start, int rounds)
{
    constexpr int stripLength = 16;
    constexpr int winningPicture = 12;

    std::vector<int> pictures;
    // The count runs to 16 + 12 = 28 and the remainder gives the picture. From 4 it passes 4 to
    // 15, then 0 to 12, which is 25 frames; since 28 % 16 is 12, the last frame is the winning one
    // whatever the start.
    for (int i = start; i <= stripLength + winningPicture; ++i)
        pictures.push_back(i % stripLength);
    return playFrames(reel, "sup_%d_reel_%d.png", pictures, 0.05, rounds).sound("robot_step.mp3", {.volume = 0.5});
}

void hitJackpot(Cue& cue)
{
    const int back = parentBack(cue.back());
    // The parent's number is stored with the machine, so the %d in the names below means the
    // parent's back and not the close-up's.
    Prop machine{cue.hidden("back_%d.png", back).dressWithoutGadgets(back), back};
    // The third lamp has just been lit in the close-up, so the wider view must show it too.
    machine.shown("sup_%d_light_2.png");
    Prop handle = machine.hidden("sup_%d_handle.png");
    Prop coins = machine.hidden("sup_%d_coins.png");

    // The reels start together but stop in turn. At 0.05 seconds a frame, 25 frames twice take 2.5
    // seconds, 23 three times 3.45, and 17 six times 5.1; the fanfare waits for the slowest.
    cue.put(machine, 0.7, 1.0)
        .sound("goro.mp3")
        .flash(handle, 0.5, 0.5, 0.3)
        .together({
            spinReel(machine.child("reel_0"), 4, 2),
            spinReel(machine.child("reel_1"), 6, 3),
            spinReel(machine.child("reel_2"), 12, 6),
        })
        .wait(0.5)
        .sound("fanfare.mp3")
        .wait(2.5)
        .sound("coins.mp3")
        .put(coins, 0.7, 1.5)
        .fadeOut(coins, 0.5)
        .wait(0.5);
}

// Each coin lights a lamp, and the third sets the reels spinning.
void insertCoin(Cue& cue)
{
    // The flags add up to 0, 1 or 2 coins already inside, not counting the one now going in. That
    // sum is also the number of the lamp to light, so the third coin finds 2, lights lamp 2 and
    // starts the jackpot.
    const int coinsInside = flag(firstCoinFlag) + flag(secondCoinFlag);
    Prop lamp = cue.hidden("sup_%d_light_%d.png", coinsInside);
    Prop coin = cue.hidden("sup_%d_coin.png");

    cue.put(coin, 0.7, 0.5, "coin_insert.mp3").sound("coin_fall.mp3").fadeOut(coin, 0.5).put(lamp);
    if (coinsInside == 2)
        hitJackpot(cue);
    else
        cue.sound(mysterySound);
}

// The star coins buy the way out.
void payWithStarCoins(Cue& cue)
{
    // Four pictures are laid over one another in turn; then endTitle closes the scene, so it has
    // to stay the last step.
    cue.put(cue.hidden("anim_%d_%d.png", 0), 1.0, 1.0);
    cue.sound("pop_2.mp3").put(cue.hidden("anim_%d_%d.png", 1), 0.7, 0.7);
    cue.sound("landing.mp3").put(cue.hidden("anim_%d_%d.png", 2), 0.7, 2.0, "bike_go.mp3");
    cue.sound("door_1.mp3").put(cue.hidden("anim_%d_%d.png", 3), 1.0, 2.0);
    cue.endTitle();
}

Steps bellAction(const Prop& picture, int index, ShowType view)
{
    Prop bell = picture.child("sup_%d_bell_%d.png", index);
    // The sound and the swing start together. The view type is passed on to the sound, so a caller
    // that replays the bell as an answer can pass its own.
    return together({sound("bell_2.mp3", {.view = view}), stock::swingAction(7, 0.2, bell, 1.3, Swing::TwoSided)});
}

void ringBell(Cue& cue)
{
    cue.then(bellAction(cue, cue.number(), ShowType::Live));
}

void cutPaperOpen(Cue& cue)
{
    cue.sound("pop.mp3").put(cue.hidden("anim_scissors_%d.png", 0), 0.7, 0.7);
    cue.sound("scissors.mp3").put(cue.hidden("anim_scissors_%d.png", 1), 0.3, 0.7);
    cue.sound("page.mp3").put(cue.hidden("anim_scissors_%d.png", 2), 0.7, 0.7).wait(0.5);
}

void ringBellsInOrder(Cue& cue)
{
    // Bell 0 must come first in the list, as the digits of the answer pick the bells by position.
    const ActionList bells{bellAction(cue, 0, cue.view()), bellAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(cue.id(), 1.0, 0.5, bells));
}

const KeyTable backKeys{
    exact("birds", singBirdCode),
};

// "bell" appears twice: using the item hangs the second bell, while touching a key that begins
// with the word rings one.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("bell", hangBell),
    use("shovel", digUp),
    use("wrench", unboltBox),
    use("knife", cutOutCoin),
    use("coin", insertCoin),
    use("starcoins", payWithStarCoins),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    prefix("bell", ringBell),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("openLid", liftLidOffTowel),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("scissors", cutPaperOpen),
};

// The three pastry keys share a single handler.
const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()), exact("switches", cycleSwitchStates()), exact("cake", showPastryOnScale),
    exact("tart", showPastryOnScale),    exact("cookie", showPastryOnScale),
};

const KeyTable answerKeys{
    exact("bell", ringBellsInOrder),
};

struct CarrotActionManager final : RoomScript {
    CarrotActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<CarrotActionManager> registration{"carrot"};

} // namespace
} // namespace obrin::rooms
