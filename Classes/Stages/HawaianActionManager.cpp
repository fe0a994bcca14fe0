// The Hawaiian room: an input dial with two handles, a lei, a bow and a nut, a coconut, a buried necklace, and a board
// to ride the waves out on.

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Until this flag is set, flashArrows queues nothing for its view.
constexpr double arrowsFlag = 21;
// The length of this back's "labelSupplements" answer decides how many marks flashLabelMarks runs
// through.
constexpr int marksAnswerBack = 13210;

void flashArrows(Cue& cue)
{
    if (flag(arrowsFlag))
        cue.repeat(5, stock::flashAction(cue.hidden("sup_%d_arrows.png"), 0.5, 0.3, 0.5, 1.0));
}

// Handle 0 turns the dial one way round, handle 1 the other. In an answer a finger taps the handle.
Steps handleAction(const Prop& view, int handle, ShowType type)
{
    // Even handles turn by -360 and odd ones by 360, a full turn each, so the dial comes to rest
    // at the angle it started from and repeated taps don't add up.
    const bool isLeft = handle % 2 == 0;
    // Kept as a list so that the finger tap can join before everything is started together.
    ActionList turn{
        sound("goro.mp3", {.view = type}),
        rotateBy(view.child("sup_%d_input.png"), 0.6, isLeft ? -360 : 360, Ease::out(1.3)),
    };
    if (DataManager::isShowTypeAnswer(type)) {
        // The finger's x comes from the handle's number: 0.6 * 0 + 0.2 = 0.2 for handle 0 and 0.6
        // * 1 + 0.2 = 0.8 for handle 1, both at height 0.45.
        turn.push_back(SupplementsManager::addFingerTapAction(
            view, {0.6 * handle + 0.2, 0.45}, handle == 0 ? FingerDirectionX::Right : FingerDirectionX::Left,
            FingerDirectionY::Above, 0.3));
    }
    return together(turn);
}

void turnHandle(Cue& cue)
{
    cue.then(handleAction(cue, cue.number(), ShowType::Live));
}

void turnHandlesInOrder(Cue& cue)
{
    // Both turns take the cue's own view, not ShowType::Live as turnHandle does, so handleAction
    // adds the finger when that view is an answer.
    const ActionList handles{handleAction(cue, 0, cue.view()), handleAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.0, 0.5, handles));
}

// The view moves in, and a bird is found inside.
void openBirdBox(Cue& cue)
{
    // The inner view's number is the outer one with a 0 behind it: back 12 would open back_120.png
    // with sup_120_bird.png.
    const int back = 10 * cue.back();
    Prop view = cue.hidden("back_%d.png", back);
    // The bird is a child of the hidden view and has no step of its own; it comes in with the
    // view.
    view.shown("sup_%d_bird.png", back);
    cue.wait(0.5).sound("ban.mp3").put(view, 0.7, 0.7).sound(mysterySound);
}

// The lei is hung, and the view one level out shows the lid that it opens.
void hangLei(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop hung = cue.hidden("back_%d_1.png");
    cue.put(hung, 0.7, 0.7, "pop.mp3");
    // Each picture hangs on the one before, the view on the hung lei and the lid on the view, so
    // they have to be brought in from the outermost to the innermost.
    Prop view = hung.hidden("back_%d.png", back);
    view.shown("sup_%d_lay.png", back);
    cue.put(view, 1.0, 1.0);
    Prop lid = view.hidden("sup_%d_0_1.png", back);
    cue.sound("door_1.mp3").put(lid, 0.5, 0.7).sound(mysterySound);
}

// The arrow knocks the nut down out of the view.
void shootNut(Cue& cue)
{
    Prop nut = cue.child("sup_%d_nut.png");
    Prop drawn = cue.hidden("anim_%d_0.png");
    Prop loosed = drawn.hidden("anim_%d_1.png");
    Prop arrow = drawn.shown("sup_%d_arrow.png");
    // The nut goes into the clip before it falls, so that it is cut off at the edge of the view
    // instead of being drawn below it.
    nut.moveInto(cue.clip());

    // The arrow seems to fly away from the player: in 0.3 seconds it shrinks to a fifth of its
    // size and fades, while the loosed bow comes up in 0.2. The nut waits for the hit, then turns
    // once as it drops to a tenth of the height below the bottom edge.
    cue.put(drawn, 0.7, 0.5, "rope.mp3")
        .sound("arrow.mp3")
        .together({put(loosed, 0.2, 0), Ease::out(1.5)(together({scaleBy(arrow, 0.3, 0.2), fadeOut(arrow, 0.3)}))})
        .sound("gatan.mp3")
        .together({
            moveTo(nut, 0.7, {nut.position().x, -0.1 * cue.height()}, Ease::in(1.5)),
            rotateBy(nut, 0.7, 360),
        })
        .sound("down.mp3")
        .fadeOut(nut, 1.0);
}

void crackCoconut(Cue& cue)
{
    Prop whole = cue.hidden("sup_%d_coconut_0.png");
    Prop cracked = cue.hidden("sup_%d_coconut_2.png");
    Prop lying = cue.child("sup_%d_hammer_0.png");
    // The pivot has to be set before the blow is described, because the grip is read from this
    // sprite's anchor.
    Prop raised = cue.hidden("sup_%d_hammer_1.png").pivotAt({1.0, 0.54}).z(1);
    Prop dropped = cue.hidden("sup_%d_hammer_2.png");
    const HammerWork blow{
        .grip = raised.anchor(),
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.34, 0.24},
        .shown = {cracked},
        .hidden = {whole},
        .angle = -45,
        .zOrder = 1,
        .sounds = {"hit.mp3", "egg_break.mp3"},
    };

    // The whole coconut must be up before the blow, which swaps it for the cracked one. Three
    // pictures stand for the one hammer, so each change takes one away as the next comes in.
    cue.put(whole, 0.7, 0.7, "goto.mp3")
        .change(0.7, 0.5, lying, raised)
        .then(stock::hammerAction(raised, cue, blow))
        .change(0.7, 0.5, raised, dropped)
        .sound(mysterySound);
}

void digUpNecklace(Cue& cue)
{
    Prop dug = cue.hidden("back_%d_1.png");
    Prop necklace = dug.shown("sup_%d_necklace.png");
    Prop shovel = cue.hidden("sup_%d_schop.png");
    const DigWork digging{
        .spot = {0.5, 0.4},
        .shown = {dug},
        .hidden = {shovel},
        .zOrder = 1,
        .dirt = {0.8, 0.3, 0.4, 1.0},
        .fade = 0.5,
        .times = 1,
    };
    // The necklace is a child of the dug picture but fades out by itself, which leaves the open
    // hole in view.
    cue.then(stock::scopAction(cue.back(), shovel, cue, digging)).fadeOut(necklace, 0.7);
}

void scrapeWithCoin(Cue& cue)
{
    Prop scraped = cue.hidden("back_%d_1.png");
    Prop coin = cue.hidden("sup_%d_coin.png");
    // The coin is also listed under hidden, so the swipe takes the tool away and no fade-out
    // follows it below.
    const SwipeWork scraping{
        .path = zigzag({0.3, 0.53}, {0.05, 0}, {0, -0.2}, 9),
        .shown = {scraped},
        .hidden = {coin},
        .sounds = "scrape.mp3",
        .every = 1,
        .step = 0.2,
        .fade = 1.0,
        .showTool = true,
        .placeAtStart = true,
    };
    cue.then(stock::swipeAction(coin, cue, scraping)).wait(0.5).sound(mysterySound);
}

// The board is laid on the water, and the player rides the waves out of the room.
void rideTheWaves(Cue& cue)
{
    struct Wave {
        const char* sound;
        double fade, hold;
    };
    // One row for each step of the ride, in order: the sound, the time the picture takes to come
    // in, and the time it stays.
    constexpr Wave waves[]{{"pop.mp3", 0.7, 0.7}, {"walk.mp3", 0.7, 0.3}, {"wave.mp3", 0.5, 0.3}, {"", 1.0, 1.0}};

    Prop board = cue.hidden("sup_%d_board.png");
    cue.together({scaleBy(board, 1.0, 0.8), fadeIn(board, 0.5)}).wait(0.1);
    // Steps 1 to 3 show the anim pictures of the same number and step 4 shows back_%d_1.png. A new
    // row in the table also needs this bound and the i < 4 test raised.
    for (int i = 1; i <= 4; ++i) {
        const Wave& wave = waves[i - 1];
        cue.sound(wave.sound);
        Prop picture = i < 4 ? cue.hidden("anim_%d_%d.png", i) : cue.hidden("back_%d_1.png");
        cue.put(picture, wave.fade, wave.hold);
    }
    cue.sound("waves.mp3").wait(0.5);
    cue.endTitle();
}

const Particles bottleWater{
    .base = ParticleBase::Water,
    .blend = ParticleBlend::Normal,
    .duration = 1.5,
    .position = {0.51_w, 0.65_h},
    .positionVariance = {0.01_w, 0.02_h},
    .angle = {260, 2},
    .speed = 0.1_w,
    .startColor = {1, 1, 1, 0.1},
    .endColor = {1, 1, 1, 0.1},
};

// The water of the bottle runs onto the memo.
void pourBottleOnMemo(Cue& cue)
{
    Prop bottle = cue.hidden("memo_bottle_anim_0.png");
    // Hung on the bottle's picture, so the bottle has to be up before this one can be seen.
    Prop poured = bottle.hidden("memo_bottle_anim_1.png");
    bottle.hidden("memo_1_after.png");
    cue.put(bottle, 0.7, 0.3, "pop.mp3")
        .sound("jobojobo.mp3")
        .emit(bottle, bottleWater)
        .wait(1.2)
        .put(poured, 1.0, 0.7);
}

void flashLabelMarks(Cue& cue)
{
    // The count follows the answer, so an answer of 4 entries flashes 4 marks; a longer one needs
    // more hint pictures but no change here.
    const int count = static_cast<int>(answerText(marksAnswerBack, "labelSupplements").size());
    flashMarksInTurn(cue, {.pattern = "hint_%d.png", .count = count});
}

const KeyTable backKeys{
    exact("arrows", flashArrows),
};

// "clear" stands here twice: the bare key jolts the door, while a longer key that begins with it
// can match only the prefix entry and leaves through a back.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("lay", hangLei),
    use("bow", shootNut),
    use("coconut", crackCoconut),
    use("schop", digUpNecklace),
    use("magnet", withMystery(putPicture("back_%d_1.png", 0.5, 0.5, "kacha_3.mp3"))),
    use("coin", scrapeWithCoin),
    use("board", rideTheWaves),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("open_Lid", openLidOverHint),
    exact("openBox", openBirdBox),
    prefix("handle", turnHandle),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle(NeedleMissing::AddsNothing)),
};

// "openBox" and "board" are in touchKeys too, with other handlers; which one runs depends on the
// table that is asked.
const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("board", putPicture("board.png", 0.7, 0.7, "goto.mp3")),
    exact("bottle", pourBottleOnMemo),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),      exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashLabelMarks), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
    exact("bucket", restOnBucket),
};

// Here "handle" is an exact key that plays both handles in turn, while in touchKeys it is a prefix
// that turns just the one touched.
const KeyTable answerKeys{
    exact("handle", turnHandlesInOrder),
};

struct HawaianActionManager final : RoomScript {
    HawaianActionManager()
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

// Building this object during static initialisation ties the script to its stage. The string is
// what counts, not the spelling of the class name.
const StageRegistration<HawaianActionManager> registration{"hawaiian"};

} // namespace
} // namespace obrin::rooms
