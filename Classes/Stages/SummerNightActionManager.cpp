// The summer night: a tank of bobbing fish, starfish lights, a festival drum, a ramune bottle and its marble, a dog in
// its box, a curtain, a nipper that cuts, and shelves, lids and lamps that open.

#include "Classes/Stages/Shared/FishAndStarfish.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {
namespace {

// Runs the summer night room: items used on views, tapped lids and boxes, item close-ups, hints
// and answer demonstrations. A handler looks up or adds pictures on its cue and then queues the
// steps that reveal them, so most of its code sets up a sequence. Five key tables choose the
// handler, and the script registered as "summernight" holds them. Constants name the backs that a
// handler shows from somewhere else. One temporary flag, read when the bolts come off, links the
// wrench to the state of a switch.
constexpr int cutBack = 12;
constexpr int dogBack = 112;
constexpr int lidBack = 120;
constexpr int curtainBack = 132;
constexpr int wrenchBack = 13100;

void layOutSticks(Cue& cue)
{
    // Both pictures are prepared before the first step, and the eating picture follows only after
    // the sticks have been laid and the pop has sounded.
    Prop sticks = cue.anchored("sup_%d_sticks.png", {0.5, 0.5});
    Prop eating = cue.anchored("anim_%d.png", {0.5, 0.5});
    cue.put(sticks, 0.5, 1.0).sound("pop.mp3").put(eating, 0.5, 1.0);
}

void giveBone(Cue& cue)
{
    // The plate is already part of the view, so it is looked up as a child, while the bone that
    // takes its place is added.
    Prop plate = cue.child("sup_%d_plate.png");
    Prop bone = cue.anchored("sup_%d_bone.png", {0.5, 0.5});
    cue.change(1.0, 0.7, plate, bone, "paku.mp3").wait(1.0);
}

// The plate slides down into its place, seen only within its frame.
void setPlate(Cue& cue)
{
    // The plate is a child of the clip, which cuts off what lies outside it. It starts at height
    // 0.6 and ends at the centre of the view. The clip's name is fixed to 212, while the plate's
    // number comes from the cue.
    Prop plate = cue.clip("sup_212_clip.png").hidden("sup_%d_plate.png").placeY(0.6);
    cue.put(plate).moveTo(plate, 0.7, cue.center(), Ease::out(1.5)).sound("key_1.mp3").wait(0.7);
}

// The nipper cuts, and back 12 opens on its code.
void cutWithNipper(Cue& cue)
{
    Prop open = cue.hidden("anim_%d_0.png");
    Prop shut = cue.hidden("anim_%d_1.png");
    Prop view = cue.hidden("back_%d.png", cutBack);
    Prop opened = view.hidden("back_%d_1.png", cutBack);
    view.shown("sup_%d_open.png", cutBack);
    view.shown("sup_%d_code_1.png", cutBack);
    // The cut state of the view where the nipper was used goes inside the close-up of back 12. Put
    // last, it brings the player from the opened back 12 to the result of the cut.
    Prop cut = view.hidden("back_%d_1.png");

    cue.put(open, 0.5, 1.0)
        .sound("scissors.mp3")
        .put(shut, 0.5, 1.0)
        .put(view, 0.5, 1.0)
        .sound(mysterySound)
        .put(opened, 0.5, 1.0)
        .put(cut);
}

// Five beats of the drum.
void beatDrum(Cue& cue)
{
    Prop beaten = cue.hidden("back_%d_1.png");
    Prop drum = cue.hidden("sup_%d_taiko.png");
    Prop stick = cue.anchored("sup_%d_stick.png", {0.8, 0.3});

    cue.put(drum, 0.5, 0.0).put(stick, 0.5, 0.5);
    // Each beat turns the stick by 45 degrees in 0.2 seconds and back by 45 in 0.1, so it ends
    // where it began and five beats leave no drift. The drum swings during the return stroke.
    for (int beat = 0; beat < 5; ++beat) {
        cue.rotateBy(stick, 0.2, 45)
            .sound("taiko.mp3")
            .together({
                stock::swingAction(cue.at(0, -0.02), 0.1, drum, 1.4, Swing::OneSided),
                rotateBy(stick, 0.1, -45),
            });
    }
    // Drum and stick fade side by side, and the wait lasts as long as their fade before the beaten
    // picture appears.
    cue.together({fadeOut(drum, 0.5), fadeOut(stick, 0.5)}).wait(0.5).sound(mysterySound).put(beaten);
}

// The four bolts come off, and the close-up shows the switch as it stands.
void unboltCloseUp(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 4, true));
    // The flag is read while the steps are being set up, not after the fourth bolt. A value other
    // than 1 counts as switched off.
    const bool switchedOn = temporaryFlag("switch_sup_131_0") == 1;
    Prop closeUp = switchedOn ? cue.hidden("back_%d_1.png", wrenchBack) : cue.hidden("back_%d.png", wrenchBack);
    cue.sound("goto.mp3").put(closeUp);
}

void openLid(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", lidBack);
    // The opened lid is a child of the close-up, so the close-up has to be visible before it can
    // be seen.
    Prop opened = view.hidden("back_%d_1.png", lidBack);
    cue.put(view, 0.5, 0.7).sound("door_slide.mp3").put(opened, 0.5, 0.7);
}

void openDogBox(Cue& cue)
{
    Prop view = cue.reused("back_%d.png", dogBack);
    Prop opened = cue.reused("back_%d_1.png", dogBack);
    // The plate is attached to the opened box and needs no step of its own.
    opened.shown("sup_%d_plate.png", dogBack);
    cue.put(view, 0.5, 0.7).sound("box_1.mp3").put(opened, 0.5, 0.7, "dog.mp3");
}

// The dog barks, unless it barks already.
void bark(Cue&)
{
    // The sound starts directly and nothing is queued, which is why the cue goes unnamed.
    playNow("dog.mp3", {.noOverlap = true});
}

void openCurtain(Cue& cue)
{
    Prop view = cue.overlay(curtainBack);
    cue.put(view, 0.7, 0.5);
    // The opened curtain is dressed for its back and then given both lids, all before it fades in,
    // so it appears complete.
    Prop opened = cue.hidden("back_%d_1.png", curtainBack).dress(curtainBack);
    opened.shown("sup_%d_lid_0.png", curtainBack);
    opened.shown("sup_%d_lid_1.png", curtainBack);
    cue.sound("sa.mp3").put(opened, 0.5, 0.5);
}

void breakRamune(Cue& cue)
{
    Prop bottle = cue.hidden("ramune.png");
    cue.put(bottle);
    Prop broken = cue.hidden("ramune_break.png");
    Prop marble = broken.shown("ramune_ball.png");
    Prop hammer = cue.anchored("hammer_anim.png", {0.9, 0.5});
    // The hammer is moved into a clipping node built from a sprite made for this view, so the part
    // of its swing outside that shape is not drawn.
    hammer.moveInto(stock::createClippingNodeToCenter(stock::createBlackSprite(cue), cue));
    const HammerWork blow{
        .grip = hammer.anchor(),
        .smokeAt = {0.5, 0.4},
        .smokeSpread = {0.25, 0.3},
        .shown = {broken},
        .angle = -45,
        .sounds = "glass-break2.mp3",
    };

    // The blow reveals the broken bottle with the marble inside it. After a second the marble
    // alone fades, and the broken glass remains.
    cue.then(stock::hammerAction(hammer, cue, blow)).wait(1.0).fadeOut(marble, 0.5);
}

// The pictures of a hint come one after another, each taking the place of the one before.
Handler showInTurn(int count)
{
    // The count is captured by value because the handler runs after this function has returned.
    // With a count of 2, picture 1 comes up, picture 2 comes up, 1 fades in 0.3 seconds, then 2
    // fades in 0.7, and after two seconds the round starts again.
    return [=](Cue& cue) {
        for (int step = 1; step <= count; ++step) {
            Prop picture = cue.hidden("sup_%d_0_%d.png", step);
            cue.wait(1.0).put(picture, 0.7, 1.0, {}, cue.view());
            // The earlier picture was added in the round before, so it can be found as a child. It
            // fades only after its successor is up, which leaves no empty moment between them.
            if (step > 1)
                cue.fadeOut(cue.child("sup_%d_0_%d.png", step - 1), 0.3);
            // The last picture has no successor to remove it, so it fades by itself; otherwise it
            // would still be there when the loop begins again.
            if (step == count)
                cue.fadeOut(picture, 0.7).wait(2.0);
        }
        cue.loop();
    };
}

const KeyTable backKeys{
    exact("fish", bobFish),
    exact("starfish", blinkStarfish),
};

// "plate", "bone" and the other use entries answer to an item brought to the view, while "dog",
// "lever" and the other exact entries answer to a plain tap. The exact "clear" leaves by the door,
// and longer keys that start with it leave through a back.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("stick", layOutSticks),
    use("bone", giveBone),
    use("plate", setPlate),
    use("nipper", cutWithNipper),
    use("taiko", beatDrum),
    use("wrench", unboltCloseUp),
    usePrefix("gear", fitGear),
    exact("openLid", openLid),
    exact("openDog", openDogBox),
    exact("dog", bark),
    exact("openCurtain", openCurtain),
    exact("lever", pullLever),
    exact("lightup", switchOnLight),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("hammer", breakRamune),
    exact("openBox", openItemBoxBriskly(0.5, 0.5)),
};

// Two hints share one handler maker and differ only in their number of pictures.
const KeyTable hintKeys{
    exact("hint", flashMark()),    exact("hint_item", flashItemMark()), exact("dango", showInTurn(2)),
    exact("bears", showInTurn(3)), exact("lamp", flashLampCode),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

// The script adds no behaviour of its own: the constructor sets two options and hands over the
// five tables.
struct SummerNightActionManager final : RoomScript {
    SummerNightActionManager()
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

const StageRegistration<SummerNightActionManager> registration{"summernight"};

} // namespace
} // namespace obrin::rooms
