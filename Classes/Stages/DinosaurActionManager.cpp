// The dinosaur room: a rock to break, five lights, a torn picture, and a plate that turns to enter a code.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/BlinkingArrows.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SlashedRope.h"

namespace obrin::rooms {
namespace {

// Builds the dinosaur room's animations, with key tables that pair each key with a function adding
// steps to a Cue. Puzzles with two pieces look at the flag of the other piece to decide whether
// the piece now placed completes them. Openings seen from further back share stepBackAndOpen. The
// plate is turned by plateAction both when the player enters the code and when the answer is
// demonstrated, so the two look and sound alike.
constexpr double bulbOneFlag = 5;
constexpr double bulbThreeFlag = 6;
constexpr double firstPaperFlag = 9;
constexpr double secondPaperFlag = 10;
constexpr double arrowsFollowedFlag = 16;

constexpr int lightsAnswerBack = 1330;
constexpr int lightCount = 5;

// With both bulbs in, the lights spell out a code.
void blinkLights(Cue& cue)
{
    // A single bulb lights nothing; both flags must be set.
    if (!allFlags({bulbOneFlag, bulbThreeFlag}))
        return;

    ActionList flashes;
    for (int i = 0; i < lightCount; ++i)
        flashes.push_back(flash(cue.reused("sup_%d_light_%d.png", i).z(1), 0.5, 0.5, 0.5));
    // All five flashes are handed over in the order of the lights, so the position in the list
    // stands for the light and must not be changed.
    cue.then(stock::backActionForAnswer(lightsAnswerBack, 1.0, 0.5, flashes));
}

void unbolt(Cue& cue)
{
    Prop turning = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("kacha_1.mp3").put(turning, 0.7, 0.7).sound("goto.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void cutRope(Cue& cue)
{
    slashRope(cue, "sup_%d_knife.png", {-0.5, 0});
    cue.wait(0.5);
}

// The second piece completes the picture, which creaks open.
void placePaper(Cue& cue)
{
    const int piece = cue.number();
    // Only the other piece's flag counts. Piece 0 with the second flag set shows picture 3, while
    // on its own it shows picture 1, and piece 1 on its own shows picture 2.
    const bool isComplete = (piece == 0 && flag(secondPaperFlag)) || (piece == 1 && flag(firstPaperFlag));
    cue.put(cue.hidden("back_%d_%d.png", isComplete ? 3 : piece + 1), 0.7, 0.5, "paper_round.mp3");
    if (isComplete) {
        cue.wait(0.5).sound("olddoor_1.mp3");
        // Two in-between pictures and then picture 4 make up the opening.
        for (int i = 0; i < 2; ++i)
            cue.put(cue.hidden("anim_%d_%d.png", i), 0.5, 0.3);
        cue.put(cue.hidden("back_%d_4.png"), 0.5, 0.3, "gacha_1.mp3");
    }
    cue.sound(mysterySound);
}

// The coin goes in, and the view steps back to show a light come on.
void insertCoin(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop inserted = cue.hidden("back_%d_1.png");
    Prop view = cue.hidden("back_%d.png", back);
    view.shown("sup_%d_coin.png", back);
    // The lit picture is a child of the distant view, so it covers that view and not the close one
    // beneath.
    Prop lit = view.hidden("back_%d_1.png", back);

    cue.put(inserted, 0.5, 0.7, "kacha_3.mp3")
        .put(view, 0.7, 0.7, ".mp3")
        .sound("spotlight_0.mp3")
        .put(lit, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

// With the second bulb, all the lights flash once.
void screwInBulb(Cue& cue)
{
    const int bulb = cue.number();
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()), 0.7, 0.7, "kacha_3.mp3");
    // Only bulbs 1 and 3 can complete the pair, each by the flag of the other.
    const bool isSecond = (bulb == 1 && flag(bulbThreeFlag)) || (bulb == 3 && flag(bulbOneFlag));
    if (!isSecond)
        return;

    // Here the flashes run side by side, so all five lights come on together instead of spelling
    // the code.
    ActionList flashes;
    for (int i = 0; i < lightCount; ++i)
        flashes.push_back(flash(cue.hidden("sup_%d_light_%d.png", i), 0.5, 0.5, 0.5));
    cue.sound("spotlight_0.mp3", {.volume = 0.5}).together(flashes).sound(mysterySound);
}

void pullWithHook(Cue& cue)
{
    Prop hooked = cue.hidden("anim_%d_0.png");
    Prop pulled = cue.hidden("anim_%d_1.png");
    cue.put(hooked, 1.0, 0.7, "pop.mp3").sound("goto.mp3").put(pulled, 1.0, 0.7, ".mp3").sound(mysterySound);
}

// Pieces of two kinds fly up, spinning, and fall out of the view.
void scatterRock(const Prop& view)
{
    constexpr int pieceCount = 20;
    Prop clip = view.clip();
    for (int i = 0; i < pieceCount; ++i) {
        // Pieces start around the middle of the view, from about 0.2 to 0.8 across and 0.35 to
        // 0.65 up.
        const Vec2 start{0.2 + 0.01 * randomInt(0, 60), 0.35 + 0.01 * randomInt(0, 30)};
        const double reach = 0.6 * 0.01 * randomInt(20, 100);
        // Each piece lands a whole view height below its start. Even one that begins at 0.65 ends
        // at -0.35, outside the view, so no piece is left lying in sight. Sideways it travels
        // between 0.12 and 0.6 of the width, to either side.
        const Vec2 flight = view.at(reach * randomSign(), -1);
        const double height = 0.5 * 0.01 * randomInt(0, 100) * view.height();
        // The spin is a whole number of half turns, from 180 to 720 degrees.
        const double spin = 180 * randomInt(1, 4);

        // Even and odd numbers alternate between the two pictures, ten pieces of each.
        Prop piece = clip.shown("sup_%d_piece_%d.png", i % 2).placeAt(start);
        piece.run(act::group({act::jumpBy(1.0, flight, height, 1), act::rotateBy(1.0, spin * randomSign())}));
    }
}

void breakRock(Cue& cue)
{
    Prop pickaxe = cue.hidden("sup_%d_pickel.png");
    Prop broken = cue.hidden("back_%d_1.png");
    // The rock bursts from within the hammer action, so the pieces fly when it calls for them and
    // not while the cue is built. The lambda keeps the view's node rather than the cue, which is
    // only lent to this function.
    const HammerWork blow{
        .grip = {0.73, 0.3},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.4, 0.15},
        .shown = {broken},
        .hidden = {pickaxe},
        .angle = -30,
        .zOrder = 1,
        .sounds = "stone-break1.mp3",
        .extra = call([view = cue.node()] { scatterRock(view); }),
    };
    cue.put(pickaxe, 0.7, 0, ".mp3").then(stock::hammerAction(pickaxe, cue, blow)).sound(mysterySound);
}

// The doll sits down where its switch will be.
void placeDoll(Cue& cue)
{
    // The number in the key picks the switch, and its place is read from the same data as the
    // switch itself, so the doll does not shift when the switch takes over.
    const ValueMap& seat = backGadgetData("switchSprites", cue.back(), cue.number());
    Prop doll = cue.hidden("sup_%d_doll_0.png").placeAt(seat["pos_x"].asDouble(), seat["pos_y"].asDouble());
    cue.put(doll, 0.7, 0.7, "bohu.mp3");
}

// The view steps back from the lock to the room as it stands, where something opens.
void stepBackAndOpen(Cue& cue, const char* openedPattern, const char* contentsPattern, const char* openingSound)
{
    const int back = parentBack(cue.back());
    // The room's present picture is asked for by name, so earlier changes to it stay visible.
    // Passing the name through "%s" keeps it from being read as a pattern itself.
    Prop view = cue.hidden("%s", DataManager::getInstance()->getBackName(back)).dress(back);
    Prop opened = view.hidden(openedPattern, back);
    // The contents hang on the opened picture, which hangs on the view, so each comes into sight
    // together with its parent.
    opened.shown(contentsPattern, back);
    cue.wait(0.3).put(view, 1.0, 0.7).sound(openingSound).put(opened, 0.5, 0.5).sound(mysterySound);
}

void openShelf(Cue& cue)
{
    stepBackAndOpen(cue, "sup_%d_1_1.png", "sup_%d_key.png", "su.mp3");
    // The flags change at once, not after the animation. They are set after stepBackAndOpen has
    // dressed its view, so that view is built from the state before the shelf opened.
    setTemporaryFlag("switch_sup_111_0", 0);
    setTemporaryFlag("switch_sup_111_1", 1);
}

void openPicture(Cue& cue)
{
    stepBackAndOpen(cue, "back_%d_1.png", "sup_%d_piece.png", "gata.mp3");
}

// A sixth of a turn: to the left for an even index, to the right for an odd one.
void plateAction(Cue& cue, int index)
{
    logInfo("%s", "plateAction");
    cue.sound("kacha.mp3", {.view = cue.view()}).rotateBy(cue.child("sup_%d_1.png"), 0.1, index % 2 == 0 ? -60 : 60);
}

// The code begins anew whenever the plate stands upright.
void turnPlate(Cue& cue)
{
    // The angle is read before this turn is added, so the test is about where the last move left
    // the plate. Turns add up, hence the remainder: six turns to the right give 360, which counts
    // as upright like 0. A left turn followed by a right one is upright too, and the next move
    // then starts a new code.
    if (static_cast<int>(cue.child("sup_%d_1.png").rotation()) % 360 == 0)
        AnswerManager::getInstance()->resetPasscode();
    plateAction(cue, cue.number());
    cue.wait(0.1);
}

void openDinosaurBox(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_key.png");
    cue.wait(0.3).sound("box.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void openCan(Cue& cue)
{
    Prop pierced = cue.hidden("can_anim_%d.png", 0);
    Prop opened = cue.hidden("can_anim_%d.png", 1);
    cue.sound("kacha_3.mp3").put(pierced, 0.7, 0.7).sound("canopen.mp3").put(opened, 0.7, 0.7).wait(0.5);
}

// The plate turns through the code, with a longer pause after the fourth move and the fifth.
void demonstratePlate(Cue& cue)
{
    // The hint flashes in a loop of its own, so its rhythm does not depend on the length of the
    // code.
    cue.run(flash(cue.hidden("sup_%d_hint.png"), 0.5, 1.0, 0.5).loop());

    const std::vector<int> moves = answerDigits(cue.id());
    cue.wait(1.0);
    // Counting from 0, indices 3 and 4 are the fourth and fifth moves. Six moves would be followed
    // by pauses of 0.5, 0.5, 0.5, 1.0, 1.0 and 0.5 seconds.
    for (int i = 0; i < std::ssize(moves); ++i) {
        plateAction(cue, moves[i]);
        cue.wait(i == 3 || i == 4 ? 1.0 : 0.5);
    }
    cue.wait(1.0).loop();
}

const KeyTable backKeys{
    exact("arrows", blinkArrowsUntil(arrowsFollowedFlag)),
    exact("lighting", blinkLights),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("wrench", unbolt),
    use("knife", cutRope),
    usePrefix("paper", placePaper),
    use("coin", insertCoin),
    usePrefix("bulb", screwInBulb),
    use("fook", pullWithHook),
    use("pickel", breakRock),
    use("preparation", withMystery(putPicture("back_%d_1.png", 1.0, 0.7, "kacha_3.mp3"))),
    usePrefix("doll", placeDoll),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("openShelf", openShelf),
    exact("openPicture", openPicture),
    prefix("plate", turnPlate),
    exact("openDinoBox", openDinosaurBox),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("opener", openCan),
};

// The bones entry has no animation: a horizontal scale of -1 mirrors the picture from left to
// right.
const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()),
    exact("switches", cycleSwitchStates()),
    exact("bones", [](Cue& cue) { cue.scaled(-1, 1); }),
};

const KeyTable answerKeys{
    exact("plate", demonstratePlate),
};

// The struct holds no state of its own. Its constructor only fills in what RoomScript works from,
// and progress lives in the flags.
struct DinosaurActionManager final : RoomScript {
    DinosaurActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<DinosaurActionManager> registration{"dinosaur"};

} // namespace
} // namespace obrin::rooms
