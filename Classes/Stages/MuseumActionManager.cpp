// The museum: stone heads, bird figures, dice, two ropes to cut, and lights that flash a code.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/CageAndRopes.h"
#include "Classes/Stages/Shared/DabbingBrush.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Flag numbers are doubles because they are passed as such to flag(). Each must match the number
// under which the room's data saves that step, or the test reads some other progress.
constexpr double lightsOnFlag = 8;
constexpr double circlePlacedFlag = 12;
constexpr double trianglePlacedFlag = 13;
constexpr int lightsAnswerBack = 112;
constexpr int lightCount = 3;

// Queues nothing until flag 8 is set, so a visit before the lights are on stays dark. Afterwards
// the lamps show the answer kept for back 112.
void flashLightCode(Cue& cue)
{
    if (!flag(lightsOnFlag))
        return;
    cue.wait(0.7).then(demonstrateWithLamps(cue, {.answerBack = lightsAnswerBack,
                                                  .pattern = "sup_%d_light_%d.png",
                                                  .count = lightCount,
                                                  .in = 0.2,
                                                  .hold = 0.3,
                                                  .out = 0.2,
                                                  .interval = 0.5,
                                                  .wait = 0.5}));
}

// Two turns of the handle bring out a key.
void turnHandle(Cue& cue)
{
    // Where a pattern has one %d more than the arguments, the cue fills in the first number
    // itself.
    Prop handle = cue.hidden("sup_%d_handle.png");
    Prop view = cue.overlay(130);
    // The view one step back needs its own handle picture, since the one fitted and turned below
    // belongs to the close-up.
    view.shown("sup_130_handle.png");
    Prop opened = cue.hidden("back_130_1.png");
    opened.shown("sup_130_key.png");

    // The handle must be in place before it turns. Each of the two rounds is a full 360 degrees in
    // 1.0 and a pause of 0.5, so the turning takes 3.0 in all.
    cue.put(handle, 0.5, 0.5, "koto.mp3")
        .repeat(2, sound("twist.mp3").rotateBy(handle, 1.0, 360, Ease::inOut(1.5)).wait(0.5))
        .wait(0.7)
        .put(view, 0.7, 0.7)
        .put(opened, 0.5, 0.5, "goto.mp3")
        .sound(mysterySound);
}

void cutRope(Cue& cue)
{
    if (cutOneOfTwoRopes(cue, 0.7))
        cue.sound(mysterySound);
}

// The birds are numbered from 1; the last of the three changes the view.
void placeBird(Cue& cue)
{
    // The pictures count from 1 but the set counts from 0, hence the minus one below: bird 3
    // becomes index 2, which is flag 11 in the list.
    const int bird = cue.number();
    cue.put(cue.hidden("sup_%d_bird_%d.png", bird), 0.7, 0.7, "koto.mp3");
    if (completesSet(bird - 1, {9, 10, 11}))
        cue.put(cue.hidden("back_%d_1.png"), 0.5, 0.7, "pop.mp3").sound(mysterySound);
}

void placeDie(Cue& cue)
{
    // One number picks both pictures. Die 2 brings in dice_2 and, attached to it, the picture
    // ending in 2_1, so the two appear as one.
    Prop die = cue.hidden("sup_%d_dice_%d.png", cue.number());
    die.shown("sup_%d_%d_1.png", cue.number());
    cue.put(die, 0.7, 0.7, "koto.mp3");
}

// The second of the two shapes opens the box with the brush.
void placeShape(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()), 0.5, 0.7, "goto.mp3");
    // The flag tested is that of the other shape: the circle looks at 13, the triangle at 12.
    // Either order therefore works, and the first shape placed stops here.
    if (!flag(cue.word() == "circle" ? trianglePlacedFlag : circlePlacedFlag))
        return;

    // The flag name is fixed to back 102 while the pictures take their number from the cue, so
    // binding this handler to another view means changing the name too.
    AnswerManager::getInstance()->pushBackTemporaryFlag("switch_sup_102_0", 1);
    Prop box = cue.hidden("sup_%d_0_1.png");
    box.shown("sup_%d_brush.png");
    cue.put(box, 0.5, 0.5, "box_1.mp3").sound(mysterySound);
}

void scrubStain(Cue& cue)
{
    Prop brush = cue.hidden("sup_%d_brush.png");
    Prop hint = cue.hidden("sup_%d_hint.png");
    // The brush is listed with the stain among the things to hide, so both are gone when the hint
    // is left showing.
    const SwipeWork scrub{
        .path = zigzag({0.5, 0.5}, {0.1, 0}, {0.15, 0.01}, 10),
        .shown = {hint},
        .hidden = {cue.child("sup_%d_stain.png"), brush},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.put(brush, 0.5, 0.25).then(stock::swipeAction(brush, cue, scrub)).sound(mysterySound);
}

void moveHeads(Cue& cue)
{
    Prop view = cue.overlay(11);
    Prop moved = view.hidden("back_11_1.png").dress(11);
    cue.put(view, 0.7, 0.7).sound("gogogo.mp3").put(moved, 0.7, 0.5);
}

void openDiceCase(Cue& cue)
{
    // The opened case hangs in the view, not in the cue, so it can be seen only once the view
    // itself has been put.
    Prop view = cue.hidden("back_103.png");
    Prop opened = view.hidden("back_103_1.png");
    cue.put(view, 0.7, 0.7).sound("goro.mp3").put(opened, 0.7, 0.5);
}

void lightUp(Cue& cue)
{
    Prop view = cue.overlay(10);
    // The flashes are gathered first and run together, so all three lights go at once and give
    // away no order.
    ActionList flashes;
    for (int i = 0; i < lightCount; ++i)
        flashes.push_back(flash(view.hidden("sup_10_light_%d.png", i), 0.5, 0.5, 0.5));
    cue.put(view, 0.7, 0.7).together(flashes);
}

// The water runs off and leaves the circle.
void drainWater(Cue& cue)
{
    Prop view = cue.overlay(141);
    Prop circle = view.hidden("sup_141_circle.png");
    cue.put(view, 0.7, 0.5).change(1.0, 0.5, view.child("sup_141_water.png"), circle, "jaa.mp3");
}

void openEyes(Cue& cue)
{
    Prop view = cue.hidden("back_131.png");
    Prop awake = cue.hidden("back_131_1.png");
    cue.put(view, 0.7, 0.7).put(awake, 1.0, 0.3, "gogogo.mp3");
}

void putKeyInItem(Cue& cue)
{
    // This sounds as soon as the handler runs, while the key's own sound waits its turn behind the
    // 0.5 pause.
    playNow("pa.mp3");
    cue.wait(0.5).put(cue.hidden("key.png"), 0.5, 0.5, "key_0.mp3").wait(0.5);
}

const KeyTable backKeys{
    exact("lights", flashLightCode),
};

// The word after use is matched whole, which keeps brush and brush_2 apart. Circle and triangle
// share a handler that tells them apart by cue.word().
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("screw", turnHandle),
    usePrefix("bar", putNumberedPicture("sup_%d_%d.png", 0.7, 0.7, "koto.mp3")),
    use("knife", cutRope),
    use("driver", withMystery(unscrewFallingPanel)),
    usePrefix("bird", placeBird),
    use("wrench", withMystery(undoSingleBolt)),
    use("brush", dabWithBrush),
    usePrefix("dice", placeDie),
    use("circle", placeShape),
    use("triangle", placeShape),
    use("brush_2", scrubStain),
    use("ok", putPicture("sup_%d_5.png", 0.5, 0.5, "koto.mp3")),
    exact("heads", moveHeads),
    exact("openDice", openDiceCase),
    exact("lightup", lightUp),
    exact("getDriver", slideOutDriver),
    exact("getEgg", takeEggFromBird),
    exact("openCage", openBirdCage),
    exact("water", drainWater),
    exact("openEyes", openEyes),
    exact("clear", leaveBySlowDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

// The word key is also in the touch table with another handler; the tables are separate, so the
// two do not clash.
const KeyTable itemKeys{
    exact("key", putKeyInItem),
};

struct MuseumActionManager final : RoomScript {
    MuseumActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = eggHintKeys();
    }
};

// Nothing refers to this object by name; its construction does the work. It stands below the
// tables because objects in one file are initialised from top to bottom.
const StageRegistration<MuseumActionManager> registration{"museum"};

} // namespace
} // namespace obrin::rooms
