// The hot spring: kites in the wind, a puzzle of three pieces, a kettle, and a bath that fills.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SteamingKettle.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Fills the tables that map action names to handlers for one stage, then registers the script
// under the name "hotspring". A handler gets a Cue and queues sounds, fades and moves on it, to be
// played in order after the handler has returned. The handlers written here cover what is special
// to this stage, and the other entries come from the shared headers. Progress is read from
// numbered flags, which no handler here sets itself.
constexpr double firstPiecePlacedFlag = 5;
constexpr double secondPiecePlacedFlag = 6;
constexpr double thirdPiecePlacedFlag = 7;
constexpr int bathBack = 20;
constexpr int puzzleBack = 120;

// The last of the three pieces puts out a light.
void placePiece(Cue& cue)
{
    const int piece = cue.number();
    cue.put(cue.hidden("sup_%d_piece_%d.png", piece), 0.5, 0.3, "koto.mp3");
    // The piece's number goes in beside all three flags, so the check can take account of the
    // piece being placed right now. While the set is incomplete, the handler ends with the plain
    // placing.
    if (!completesSet(piece, {firstPiecePlacedFlag, secondPiecePlacedFlag, thirdPiecePlacedFlag}))
        return;

    Prop view = cue.overlay(puzzleBack);
    // The view of back 120 gets the new piece added by hand, so that it agrees with what the
    // player has just placed.
    view.shown("sup_%d_piece_%d.png", puzzleBack, piece);
    Prop light = view.child("sup_%d_light_0.png", puzzleBack);
    cue.wait(0.5).put(view, 0.7, 0.7).sound(mysterySound).fadeOut(light, 0.5);
    // A direct call, not a queued step: it happens while the handler runs and does not wait for
    // the fades above.
    DataManager::getInstance()->reloadNowBack(puzzleBack);
}

void fitHandleOnDial(Cue& cue)
{
    Prop handle = cue.hidden("sup_%d_handle_%d.png", cue.number());
    // The dial's data is looked up by back and by handle number. Without an entry, the handle
    // keeps the position it already has.
    if (const ValueMap& dial = backGadgetData("rotateSprites", cue.back(), cue.number()); !dial.empty())
        stock::setPositionWithMap(cue, handle, dial);
    cue.put(handle, 0.5, 0.4, "goro.mp3");
}

void brushOutHint(Cue& cue)
{
    for (int stroke = 0; stroke < 3; ++stroke)
        cue.sound(stroke == 1 ? "brush_1.mp3" : "brush.mp3").put(cue.hidden("sup_%d_hint_%d.png", stroke), 1.0, 0.5);
}

void digInAshes(Cue& cue)
{
    // Designated initialisers must keep the order in which DigWork declares its fields, and a
    // field left out gets its default.
    const DigWork dig{
        .spot = {0.5, 0.53},
        .shown = {cue.hidden("back_%d_1.png")},
        .zOrder = 1,
        .dirt = {0.7, 0.7, 0.7, 1.0},
        .fade = 1.0,
        .times = 2,
    };
    cue.then(stock::scopAction(cue.back(), Vec2{0.5, 0.55}, cue, dig));
}

void placeMagatama(Cue& cue)
{
    Prop magatama = cue.hidden("sup_%d_magatama.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.put(magatama, 0.7, 0.7, "koto.mp3").put(opened, 0.7, 0.7, "kapa.mp3");
}

Handler openWithSound(std::string name)
{
    // The name is moved into the lambda, so the handler owns its string and can be called long
    // after openWithSound has returned.
    return [name = std::move(name)](Cue& cue) { cue.sound(name).put(cue.hidden("back_%d_1.png")); };
}

// The sideways pull is not among these settings, because it depends on the width of the view.
// runBathWater adds it to each stream it starts.
const Particles bathWater{
    .base = ParticleBase::Water,
    .duration = 3.0,
    .position = {0.32_w, 0.61_h},
    .positionVariance = {0, 0.005_h},
    .angle = {-10, 10},
    .speed = 0.3_w,
    .life = {1.2, 0.3},
};

void runBathWater(const Prop& tub, const Prop& view)
{
    // It is drawn back towards the spout, and falls as all water does.
    if (ParticleSystem* water = addParticles(tub, bathWater, view))
        water->settings().gravity.x = -0.1 * view.width();
}

// The player is left standing at the full bath.
void fillBath(Cue& cue)
{
    Prop empty = cue.overlay(bathBack);
    Prop full = cue.hidden("back_%d_1.png", bathBack).dress(bathBack);
    Prop tub = cue.clip({"sup_%d_clip.png", bathBack});
    Prop lid = cue.hidden("sup_%d_lid_0.png", bathBack);

    // The water starts in a queued call, once the bath has appeared. The lambda copies its props,
    // since fillBath has returned by then. The stream lasts 3 seconds and the wait is 2, so the
    // full bath begins to show while water is still running. The move to back 20 comes last, when
    // the overlay already looks like it.
    cue.put(empty, 0.7, 0.8)
        .sound("jaa.mp3")
        .call([tub, view = cue.node()] { runBathWater(tub, view); })
        .wait(2.0)
        .sound({"shuuu.mp3", "bubble.mp3"})
        .together({changeAll(1.0, 1.0, {}, {full, lid}, "pop.mp3"), emitEntry(cue, bathBack, 0)})
        .call([] { moveSilentlyTo(bathBack); });
}

// The mark appears, turns the right way up, and flashes from then on.
void turnMark(Cue& cue, const Prop& mark, double seconds, double degrees)
{
    // The turn is relative to the angle the mark has beforehand. The endless flash has to stay
    // last, as a step queued behind it would not be reached.
    cue.wait(0.7).put(mark, 0.7, 0.5).rotateBy(mark, seconds, degrees).repeat(endless, flash(mark, 0.5, 1.0, 0.5));
}

void turnEight(Cue& cue)
{
    turnMark(cue, cue.hidden("sup_%d_hint.png").pivotAt({0.5, 0.41}), 0.7, 90);
}

void turnHearthMark(Cue& cue)
{
    // Starts upside down at 180 degrees and gains another 180 in one second, which makes 360, so
    // the mark ends upright.
    turnMark(cue, cue.hidden("sup_%d_hint.png").setRotation(180), 1.0, 180);
}

void flashDiceInTurn(Cue& cue)
{
    cue.wait(0.5);
    for (int i = 0; i < 6; ++i)
        cue.flash(cue.hidden("sup_%d_hint_%d.png", i), 0.3, 0.6, 0.3);
    // The loop includes the half second at the start, so two rounds are 1.0 + 0.5 = 1.5 seconds
    // apart.
    cue.wait(1.0).loop();
}

const KeyTable backKeys{
    exact("kites", swayKites),
};

// The word handle is listed twice: as an item in use it is fitted on a dial, and as an exact
// action name it fills the bath.
const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("piece", placePiece),
    usePrefix("handle", fitHandleOnDial),
    use("brush", brushOutHint),
    use("scop", digInAshes),
    use("magatama", placeMagatama),
    use("kettle", pourKettleOnPencil),
    use("knife", slitOpen),
    use("wrench", unboltBoard),
    usePrefix("paper", putNumberedPicture("sup_%d_paper_%d.png")),
    use("boxhandle", windBox),
    exact("openLid", openWithSound("kapa.mp3")),
    exact("openBox", openWithSound("box_1.mp3")),
    exact("handle", fillBath),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("su.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("key", putPicture("key.png", 0.5, 0.5, "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),     exact("hint_item", flashItemMark()), exact("eight", turnEight),
    exact("irori", turnHearthMark), exact("dice", flashDiceInTurn),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct HotSpringActionManager final : RoomScript {
    HotSpringActionManager()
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

// Must stay below the tables. Objects in one file are initialised from top to bottom, so the
// tables are ready when this one is constructed.
const StageRegistration<HotSpringActionManager> registration{"hotspring"};

} // namespace
} // namespace obrin::rooms
