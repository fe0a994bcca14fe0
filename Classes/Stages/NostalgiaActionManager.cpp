// The nostalgic room: four kites, a hanging scroll, a sword and a bamboo, and a drink of honey.

#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Spelled out again in the picture names sup_22_scroll_0.png and sup_22_scroll_1.png in
// unrollScroll, so the number and those names have to change together.
constexpr int scrollBack = 22;
constexpr int lidBack = 130;

void fitInput(Cue& cue)
{
    Prop input = cue.hidden("sup_%d_input.png");
    input.shown("sup_%d_0_1.png");
    cue.put(input, 0.5, 0.5, "koto.mp3");
}

// The honey is opened and drunk, and the drinker, warmed by it, runs off.
void giveHoney(Cue& cue)
{
    Prop waiting = cue.child("sup_%d_0.png");
    Prop holding = cue.hidden("sup_%d_1.png");
    // Belongs to holding, so it sits on that picture and goes with it when holding is changed for
    // running.
    Prop warmth = holding.reused("sup_%d_hot.png");
    Prop opening = cue.hidden("sup_%d_2.png");
    Prop drinking = cue.hidden("sup_%d_3.png");
    Prop running = cue.hidden("sup_%d_4.png");

    // Each change takes away the picture the one before it brought in, so the poses must keep this
    // order. Holding serves twice, before the honey is opened and after it is drunk, and only the
    // second time does warmth fade in on it.
    cue.change(0.7, 0.5, waiting, holding)
        .wait(0.7)
        .change(0.7, 0.3, holding, opening, "paki.mp3")
        .wait(0.7)
        .change(0.7, 0.3, opening, drinking, "drink.mp3")
        .wait(1.5)
        .together({change(0.7, 0.3, drinking, holding, "pop.mp3"), fadeIn(warmth, 0.3)})
        .wait(1.0)
        .change(0.7, 0.5, holding, running, "run.mp3")
        .fadeOut(running, 1.0);
}

void unscrewLid(Cue& cue)
{
    Prop lid = cue.child("sup_%d_lid.png");
    Prop hint = cue.hidden("sup_%d_hint.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).sound("goto.mp3").change(0.7, 0.5, lid, hint);
}

// The cord is snipped, and the view steps back to show the scroll unrolled.
void unrollScroll(Cue& cue)
{
    Prop cord = cue.child("sup_%d_rope.png");
    Prop unrolled = cue.hidden("sup_%d_open.png");
    Prop scissors = cue.hidden("sup_%d_scissors.png");
    Prop view = cue.overlay(scrollBack).z(1);
    // The two scroll pictures are swapped while the steps are still being built, ahead of the put
    // that ends the chain, so the view arrives with the change already made.
    view.child("sup_22_scroll_0.png").removeNow();
    view.shown("sup_22_scroll_1.png");

    // The two moves are 0.1 one way and 0.1 back, so the scissors end where they started. The cord
    // fades during the second move, together with the snip.
    cue.put(scissors, 0.5, 0.7)
        .moveBy(scissors, 0.1, cue.at(0.1, 0), Ease::in(1.5))
        .together({sound("scissors.mp3"), fadeOut(cord, 0.1), moveBy(scissors, 0.1, cue.at(-0.1, 0), Ease::in(1.5))})
        .wait(0.7)
        .sound("bohu.mp3")
        .put(unrolled, 0.5, 0.7)
        .fadeOut(scissors, 0.5)
        .wait(0.7)
        .put(view);
}

// The stone breaks, and the sword in it is taken.
void breakStone(Cue& cue)
{
    Prop broken = cue.hidden("back_%d_1.png");
    // A child of the broken stone, so it comes up with the stone, yet it can be faded alone at the
    // end while the stone stays.
    Prop sword = broken.shown("sup_%d_sword.png");
    const HammerWork blow{
        .grip = {0.85, 0.5},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.4, 0.25},
        .shown = {broken},
        .angle = -55,
        .sounds = {"swing_1.mp3", "stone-break.mp3"},
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(0.7).fadeOut(sword, 0.6);
}

void cutBamboo(Cue& cue)
{
    Prop sword = cue.hidden("sup_%d_sword.png");
    Prop top = cue.child("sup_%d_clip.png").child("sup_%d_bamboo_0.png");
    const KnifeWork slash{.pull = {0.02, 0.02}, .thrust = {-0.6, -0.8}, .pullTurn = 5, .thrustTurn = -90};
    const Action hop = act::jumpBy(0.5, cue.at(-0.1, -0.1), 0.1 * cue.height(), 1);
    // Runs beside the knife action in one together, so the 1.1 is counted from the start of the
    // slash: the top hops away and fades from 1.1 to 1.6. If the slash is made longer or shorter,
    // this wait has to follow.
    const Steps fall = wait(1.1).together({on(top, hop), fadeOut(top, 0.5)});

    cue.put(sword).together({stock::knifeAction(cue, sword, slash), fall}).wait(0.5);
}

const KeyTable backKeys{
    exact("kites", swayKites),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("input", fitInput),
    use("honey", giveHoney),
    use("driver", unscrewLid),
    use("scissors", unrollScroll),
    use("hammer", breakStone),
    use("sword", cutBamboo),
    use("box", rattleBox),
    use("knife", slitOpen),
    use("wrench", unboltBoard),
    usePrefix("paper", putNumberedPicture("sup_%d_paper_%d.png")),
    use("boxhandle", windBox),
    exact("openLid", openCorkOrLid),
    exact("disable", refuseBriefly),
    exact("openLid_1",
          revealBack({.back = lidBack, .hold = 1.0, .sound = "kapa.mp3", .changedFade = 0.5, .changedHold = 0.5})),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("key", putPicture("key.png", 0.5, 0.5, "kapo.mp3")),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct NostalgiaActionManager final : RoomScript {
    NostalgiaActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = bookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

// Defined below the key tables because objects in one source file are initialized from top to
// bottom, so the tables are ready before this one is constructed.
const StageRegistration<NostalgiaActionManager> registration{"nostalgia"};

} // namespace
} // namespace obrin::rooms
