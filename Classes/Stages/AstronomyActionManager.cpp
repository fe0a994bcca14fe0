// The observatory: a UFO that flies a code, a sun face and a red planet, gears, stones, the plates of a puzzle, a rope
// cut by a sword, and a ball that is thrown and bursts in smoke.

#include "Classes/Stages/Shared/CannonAndRope.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/PuzzlePlateAndCode.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/StopperAndBombs.h"

namespace obrin::rooms {
namespace {

constexpr double ufoLandedFlag = 14;
constexpr int ufoAnswerBack = 13010;

// The UFO rises for a 0 and sinks for a 1, and comes back to the middle.
void flyUfoInOrder(Cue& cue)
{
    if (!flag(ufoLandedFlag))
        return;

    Prop ufo = cue.shown("sup_%d_ufo.png");
    ActionList flights;
    for (double rise : {0.1, -0.1}) {
        flights.push_back(sound("ufo_short.mp3", {.view = cue.view()})
                              .moveBy(ufo, 1.0, cue.at(0, rise), Ease::inOut(1.5))
                              .wait(0.3)
                              .moveTo(ufo, 1.0, cue.center(), Ease::inOut(1.5)));
    }
    cue.then(stock::backActionForAnswer(ufoAnswerBack, "useInput", 1.5, 0, flights));
}

void putSunFace(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_sun.png"), 0.7, 0.7, "goto.mp3").sound(mysterySound);
}

void setStone(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_anime_0.png"), 0.7, 0.7, "goto.mp3");
    Prop moved = cue.hidden("sup_%d_anime_1.png");
    cue.sound("clock.mp3").put(moved, 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The red planet takes its place, and one view out the sky moves in three steps.
void placeRedPlanet(Cue& cue)
{
    const int back = parentBack(cue.back());
    cue.put(cue.hidden("sup_%d_sun.png"), 0.5, 0.7, "koto.mp3");
    cue.put(cue.hidden("sup_%d_anime_0.png", back), 0.7, 0.7).sound("pop.mp3");
    for (int step = 1; step <= 2; ++step)
        cue.put(cue.hidden("sup_%d_anime_%d.png", back, step), 0.7, 0.5);
    cue.sound(mysterySound);
}

// The gear turns the wheels twice, and one view out the machine moves.
void fitGear(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop gear = cue.hidden("sup_%d_gear.png");
    Prop turning = cue.hidden("sup_%d_anime_0.png");
    Prop view = cue.hidden("back_%d.png", back);
    Prop moving = view.hidden("sup_%d_anime.png", back);
    view.dress(back);
    view.shown("sup_%d_gear.png", back);

    cue.put(gear, 0.5, 0.7, "goto.mp3")
        .repeat(2, sound("gears.mp3").flash(turning, 0.5, 0.3, 0.5).wait(0.5))
        .put(view, 1.0, 0.7, ".mp3")
        .sound("pop.mp3")
        .put(moving, 0.5, 0.7, ".mp3")
        .sound(mysterySound);
}

const KeyTable backKeys{
    exact("ufo", flyUfoInOrder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("sunface", putSunFace),
    use("stone", setStone),
    use("redplanet", placeRedPlanet),
    use("gear", fitGear),
    use("puzzle", placePlateShowingPuzzle),
    use("driver", unscrewStopper),
    use("sword", cutRopeFreeingBall),
    use("ball", fireCannon),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("open_Lid", openLidOverHint),
    exact("bomb", openBehindBombs),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("scope", putPicture("telescope_2_up.png", 0.7, 1.0, "kacha_4.mp3")),
    exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct AstronomyActionManager final : RoomScript {
    AstronomyActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = codeAndBucketHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<AstronomyActionManager> registration{"astronomy"};

} // namespace
} // namespace obrin::rooms
