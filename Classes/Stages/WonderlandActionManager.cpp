// Wonderland: a rabbit whose ears and a pot whose steam tell codes, a clock with a turning hand and bars, a bottle that
// makes the drinker small, a two-piece puzzle, a horse, a picture of card men and pens that must be coloured right.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Stages/Shared/PuzzleBox.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double earsAwakeFlag = 6;
constexpr double clockWoundFlag = 8;
constexpr double secondPieceFlag = 27;
constexpr double firstPieceFlag = 28;

constexpr int redPen = 7;
constexpr int pictureBack = 20;
constexpr int clockBack = 23;
constexpr int shrinkingBack = 140;
constexpr int steamAnswerBack = 201;
constexpr int cardMenBack = 201;
constexpr int chessBack = 211;
constexpr int appleBack = 221;
constexpr int earsAnswerBack = 232;
constexpr int puzzleBack = 311;

// The hand goes round once in six seconds, for as long as it is there.
void clockHandAction(const Prop& hand)
{
    hand.run(act::repeat(act::rotateBy(6.0, 360), endless));
}

// The bar dips and comes back.
Steps clockBarAction(const Prop& view, int back, int bar, ShowType type)
{
    Prop dipped = view.child("sup_%d_bar_%d.png", back, bar);
    return sound("gata.mp3", {.view = type})
        .then(stock::swingAction(view.at(0, -0.05), 0.2, dipped, 1.3, Swing::OneSided, 1));
}

void twitchEars(Cue& cue)
{
    if (!flag(earsAwakeFlag))
        return;

    ActionList flashes;
    for (int ear = 0; ear < 2; ++ear)
        flashes.push_back(flash(cue.reused("sup_%d_ear_%d.png", ear).z(1), 0.5, 0.5, 0.5));
    cue.then(stock::backActionForAnswer(earsAnswerBack, "useInput", 1.0, 0.4, flashes, endless));
}

void runClock(Cue& cue)
{
    if (flag(clockWoundFlag))
        clockHandAction(cue.child("sup_%d_hand.png"));
}

// Each digit of the code lets out a short puff of the steam that has that number.
void puffSteam(Cue& cue)
{
    ActionList puffs;
    const int count = static_cast<int>(DataManager::getInstance()->getParticleVector(false, cue.back()).size());
    for (int entry = 0; entry < count; ++entry) {
        puffs.push_back(call([view = cue.node(), entry] {
            adjustParticles(addBackParticles(view, view.back(), entry), nullptr, {.duration = 0.5});
        }));
    }
    cue.then(stock::backActionForAnswer(steamAnswerBack, "useInput", 2.0, 1.0, puffs, endless));
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.anchored("sup_%d_towel.png", {0.5, 0.5});
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.5}, {0.11, 0}, {0, -0.15}, 7),
        .shown = {clean},
        .hidden = {towel},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };
    cue.then(stock::swipeAction(towel, cue, wipe));
}

// By the rabbit's door the drinker shrinks in three steps; anywhere else the drink gives up a key.
void drinkBottle(Cue& cue)
{
    Prop bottle = cue.hidden("sup_%d_bottle.png");
    cue.put(bottle, 0.5, 0.5).together({scaleBy(bottle, 0.5, 0.75), wait(0.2).fadeOut(bottle, 0.5)});

    if (cue.back() != shrinkingBack) {
        Prop drink = cue.hidden("sup_%d_drink.png");
        cue.put(drink, 0.7, 1.5, "drink.mp3").fadeOut(drink, 0.5).wait(0.7).sound("pop_accend.mp3");
        Prop opened = cue.hidden("back_%d_1.png");
        Prop key = opened.shown("sup_%d_key.png");
        cue.put(opened, 1.5, 1.0).fadeOut(key, 0.5);
        return;
    }

    struct Shrink {
        const char* sound;
        double volume;
        double hold;
    };
    constexpr Shrink steps[]{{"drink.mp3", 1.0, 1.5}, {"shrink.mp3", 0.5, 1.0}, {"", 1.0, 1.0}};
    for (int i = 0; const Shrink& step : steps) {
        Prop shrinking = cue.hidden("sup_%d_anim_%d.png", i++);
        cue.sound(step.sound, {.volume = step.volume}).put(shrinking, 0.7, step.hold);
    }
    Prop small = cue.hidden("back_%d.png");
    small.shown("sup_%d_rabbit_1.png");
    cue.sound(mysterySound).put(small, 0.7, 0.5);
}

void eatApple(Cue& cue)
{
    Prop apple = cue.reused("sup_%d_apple.png");
    cue.put(apple);
    Prop after = cue.back() == appleBack ? cue.reused("back_%d.png", appleBack) : cue.reused("back_%d_1.png");
    cue.sound("paku.mp3").put(after, 0.5, 0.5, "doon.mp3");
}

// The brush paints the three boards one row after another, and the marks come through.
void paintBoards(Cue& cue)
{
    constexpr Vec2 rowStarts[]{{0.2, 0.73}, {0.2, 0.5}, {0.2, 0.28}};
    Prop brush = cue.hidden("sup_%d_brush.png").z(1);

    for (int row = 0; row < 3; ++row) {
        const Vec2 start = rowStarts[row];
        if (row > 0)
            cue.moveTo(brush, 0.7, cue.at(start));
        Prop board = cue.child("sup_%d_wood_%d.png", row);
        Prop mark = cue.hidden("sup_%d_hint_%d.png", row);
        const SwipeWork strokes{
            .path = zigzag(start, {0.1, 0}, {0, -0.01}, 7),
            .shown = {mark},
            .hidden = {board},
            .sounds = {"brush.mp3", "brush_1.mp3"},
            .every = 0,
            .step = 0.2,
            .fade = 0.5,
            .showTool = row == 0,
            .placeAtStart = row == 0,
        };
        cue.then(stock::swipeAction(brush, cue, strokes)).wait(0.3);
    }
    cue.fadeOut(brush, 0.5);
}

// With the other piece already in, the finished puzzle lifts its lid, and the view is back 311 from then on.
void placePuzzlePiece(Cue& cue)
{
    const int piece = cue.number();
    cue.put(cue.hidden("sup_%d_puzzle_%d.png", piece), 0.5, 0.5, "koto.mp3");
    if (!((piece == 0 && flag(firstPieceFlag)) || (piece == 1 && flag(secondPieceFlag))))
        return;

    liftPuzzleLid(cue, puzzleBack);
}

// The hand carries the apple away.
void takeAppleAway(Cue& cue)
{
    Prop hand = cue.hidden("sup_%d_hand.png");
    Prop apple = cue.child("sup_%d_apple.png");
    const auto carry = [&](Node* node) {
        return together({moveBy(node, 1.5, cue.at(0.05, -0.1)), wait(0.5).fadeOut(node, 1.0)});
    };
    cue.put(hand).together({carry(hand), carry(apple)}).wait(0.5);
}

// The horse goes where the back's data puts the switch of its number.
void placeHorse(Cue& cue)
{
    const double across = backGadgetData("switchSprites", cue.back(), cue.number())["pos_x"].asDouble();
    logInfo("ぽす %f", across);
    Prop horse = cue.hidden("sup_%d_horse_0.png").placeX(across);
    cue.put(horse, 0.5, 0.5, "koto.mp3");
}

// Every stroke is checked: the colours right, the tap goes through with a chime; wrong, it stops there.
void checkPens(const Completion& completion)
{
    const Value& answer = DataManager::getInstance()->getBackData()["switchSprites"]["answer"];
    AnswerManager::getInstance()->checkAnswer("switch", answer, false, [completion](bool isRight) {
        if (isRight)
            Common::playSE("pinpon.mp3");
        completion(isRight);
    });
}

// The red pen draws red, and whatever else is in hand the other colour.
void colourPen(Cue& cue)
{
    const int pen = cue.number();
    const int colour = DataManager::getInstance()->getSelectedItemID() == redPen ? 1 : 2;
    Prop stroke = cue.hidden("sup_%d_pen_%d_%d.png", pen, colour);

    cue.sound("pen_short.mp3")
        .put(stroke)
        .call([pen, colour] {
            if (auto* gadget = dynamic_cast<SwitchSprite*>(static_cast<Node*>(liveSwitch(pen))))
                gadget->switching({}, colour, false);
        })
        .call([completion = cue.handOver()] { checkPens(completion); });
}

void dipClockBar(Cue& cue)
{
    cue.then(clockBarAction(cue, cue.back(), cue.number(), ShowType::Live));
}

// The clock opens with its hand already turning, and the view is back 23 from then on.
void openClock(Cue& cue)
{
    const ValueVector& custom = DataManager::getInstance()->getBackData(clockBack)["supplements_custom"].asVector();
    const double handHeight = valueAt(custom, 0)["y"].asDouble();
    Prop face = cue.hidden("sup_%d_0_1.png", clockBack);
    cue.put(face);
    Prop open = cue.hidden("sup_%d_open.png", clockBack);
    clockHandAction(open.anchored({"sup_%d_hand.png", clockBack}, {0.5, handHeight}, Start::Shown));
    open.shown("sup_%d_cover.png", clockBack);
    cue.sound("box_1.mp3").put(open, 0.5, 0.7).call([] { moveSilentlyTo(clockBack); });
}

// The picture is turned over: at the card men's back it shows them, elsewhere the can, and the pens go with it.
void turnPictureOver(Cue& cue)
{
    Prop picture = cue.overlay(pictureBack);
    const int side = cue.back() == cardMenBack ? 1 : 0;
    NodeList front{picture.child("sup_%d_picture_%d_0.png", pictureBack, side)};
    if (side == 0) {
        for (int pen = 2; pen < 6; ++pen)
            front.push_back(liveSwitch(pen));
    }
    Prop back = cue.hidden("sup_%d_picture_%d_1.png", pictureBack, side);
    back.shown("sup_%d_%s.png", pictureBack, side == 1 ? "cardmans" : "can");

    cue.put(picture, 0.5, 1.0).sound("box.mp3").changeAll(0.7, 0.3, front, {back});
}

void openShelf(Cue& cue)
{
    Prop shelf = cue.hidden("sup_%d_1_1.png");
    shelf.shown("sup_%d_key.png");
    cue.put(shelf, 0.5, 0.7, "su.mp3");
}

void openLid(Cue& cue)
{
    Prop opening = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.put(opening, 0.7, 0.7).sound("kapa.mp3").put(opened, 0.7, 0.5);
}

// The hand is stopped, and each quarter has its mark flash twice before the hand moves on.
void showClockHint(Cue& cue)
{
    Prop hand = cue.child("sup_%d_hand.png").stopActions();
    for (int quarter = 0; quarter < 4; ++quarter) {
        Prop mark = cue.hidden("sup_%d_hint_%d.png", quarter);
        cue.repeat(2, stock::flashAction(mark, 0.3, 0.7, 0.3)).wait(0.3).rotateBy(hand, 0.7, 90);
    }
    cue.loop();
}

void flashBoardMarks(Cue& cue)
{
    for (int i = 0; i < 5; ++i)
        cue.flash(cue.hidden("sup_%d_red_%d.png", i), 0.5, 0.7, 0.5).wait(0.3);
    cue.loop();
}

void flashChessMarks(Cue& cue)
{
    const int count = cue.id() == chessBack ? 6 : 2;
    for (int i = 0; i < count; ++i)
        cue.flash(cue.hidden("sup_%d_hint_%d.png", i), 0.5, 0.7, 0.5).wait(0.3);
    cue.wait(1.0).loop();
}

void showClockBarCode(Cue& cue)
{
    cue.wait(1.0);
    for (int digit : answerDigits(cue.id()))
        cue.then(clockBarAction(cue, cue.id(), digit, cue.view())).wait(0.5);
    cue.wait(1.0).loop();
}

const KeyTable backKeys{
    exact("rabbit", twitchEars),
    exact("clock", runClock),
    exact("steam", puffSteam),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("towel", wipeWithTowel),
    use("bottle", drinkBottle),
    use("apple", eatApple),
    use("brush", paintBoards),
    usePrefix("puzzle", placePuzzlePiece),
    use("needle", [](Cue&) {}),
    use("arm", takeAppleAway),
    usePrefix("horse", placeHorse),
    prefix("pen", colourPen),
    prefix("clock", dipClockBar),
    exact("openClock", openClock),
    exact("openPicture", turnPictureOver),
    exact("openShelf", openShelf),
    exact("openChess", putPicture("back_%d_1.png", 0.5, 0.7, "box.mp3")),
    exact("disable", refuse()),
    exact("openLid", openLid),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("brush", putPicture("can_anim.png", 0.7, 1.5, "bubble_short.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),      exact("hint_item", flashItemMark()), exact("clock", showClockHint),
    exact("board", flashBoardMarks), exact("chess", flashChessMarks),
};

const KeyTable answerKeys{
    exact("clock", showClockBarCode),
};

struct WonderlandActionManager final : RoomScript {
    WonderlandActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<WonderlandActionManager> registration{"wonderland"};

} // namespace
} // namespace obrin::rooms
