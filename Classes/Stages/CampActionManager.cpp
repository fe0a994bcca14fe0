// The camp: glowing mushrooms, a kettle and a toast over the fire, a log to saw, and a caged squirrel.

#include "Classes/Stages/Shared/CrossAndCookieBoxes.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/HornsAndCage.h"
#include "Classes/Stages/Shared/MushroomsKettleAndSaw.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TowelAndGluedKey.h"

namespace obrin::rooms {
namespace {

// Animates the camp by filling a Cue with steps for the key that was touched, used or asked about.
// Four short scenes are written here, the spray, the basket, the mitten and the toast; the tables
// join them to handlers shared with other code. The script at the end hands six tables to its
// base, one of them built by a shared function, and holds no state of its own.
const Particles sprayMist{
    .base = ParticleBase::Smoke,
    .duration = 2,
    .position = {0.84_w, 0.71_h},
    .positionVariance = {0, 0},
    .angle = {200, 20},
    .speed = {1.0_w, 0.2_w},
    .gravity = {0.7_w, -0.1_h},
    .life = 1,
    .startSize = 0.03_w,
    .endSize = {0.09_w, 0.009_w},
    .startColor = {1, 1, 1, 0.5},
    .endColor = {1, 1, 1, 0},
};

void spray(Cue& cue)
{
    Prop can = cue.hidden("sup_%d_spray.png");
    // The 2.0 second wait equals the time the mist is emitted. A puff born at the end lives 1
    // second more, and the fade of 0.7 plus the wait of 1.0 outlast it, so the sound comes when
    // the air has cleared.
    cue.put(can, 0.7, 0.7)
        .sound("spray.mp3")
        .emit(cue, sprayMist)
        .wait(2.0)
        .fadeOut(can, 0.7)
        .wait(1.0)
        .sound(mysterySound);
}

void fillBasket(Cue& cue)
{
    cue.sound("gasagoso.mp3").put(cue.hidden("back_%d_1.png"), 0.7, 1.0).sound(mysterySound);
}

void liftWithMitten(Cue& cue)
{
    Prop mitten = cue.hidden("sup_%d_mitten.png");
    // Made after the mitten, the new view covers it, so the mitten needs no fade.
    Prop lifted = cue.hidden("back_%d_1.png");
    cue.put(mitten, 0.5, 1.0, "pop.mp3").sound("goto.mp3").put(lifted, 1.0, 0.7, ".mp3");
}

void toastBread(Cue& cue)
{
    // Both pictures hang from the same anchor, which keeps the toast exactly over the bread.
    constexpr Vec2 grip{0.75, 0.85};
    Prop bread = cue.anchored("sup_%d_bread_0.png", grip);
    Prop toast = cue.anchored("sup_%d_bread_1.png", grip);
    // The toast fades in over the bread before the bread goes, so there is no moment with neither
    // on screen.
    cue.put(bread, 0.7, 0.7).sound("shuuu.mp3").put(toast, 1.5, 0).fadeOut(bread, 0.5).fadeOut(toast, 0.7);
}

const KeyTable backKeys{
    exact("mushroom", glowMushrooms),
};

// Plain "clear" leaves by the door; longer keys that begin with it go through a back instead.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("towel", wipeInSixStrokes),
    use("spray", spray),
    use("basket", fillBasket),
    use("mitten", liftWithMitten),
    use("kettle", pourKettle),
    use("saw", sawLog),
    use("toast", toastBread),
    use("horn", placeHorn),
    use("lever", withMystery(putPicture("back_2011.png", 0.7, 0.7, "kacha_3.mp3"))),
    use("driver", unscrewBoardLeavingHoles),
    use("knife", slashDownwards),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openBox", openUnlockedBox),
    exact("openSwitch", openCrossBox),
    exact("openCage", openCage),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openCookieBox),
    exact("bottle", smashBottle),
    exact("key", glueKey),
};

const KeyTable answerKeys{
    exact("skull", demonstrateWithoutPictures(1.0, 0.5)),
};

struct CampActionManager final : RoomScript {
    CampActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = mushroomAndBootsHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<CampActionManager> registration{"camp"};

} // namespace
} // namespace obrin::rooms
