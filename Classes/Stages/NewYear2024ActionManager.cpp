// The New Year room of 2024: three mushrooms that light in turn, a candle before a photo, bread and a bar, tongs that
// lift a key, a kettle, a saw behind a clip, and a bottle that a hammer breaks.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/CrossAndCookieBoxes.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/MushroomsKettleAndSaw.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Wiping.h"

namespace obrin::rooms {
namespace {

// The sound with which the switch of a back opens, as its data gives it.
std::string switchSound(int back)
{
    return DataManager::getInstance()->getCustomSupplementsMap("switchSprites", back, false)["playSE"].asString();
}

// The candle is set in place; one view out it stands by a box, which opens as the photo on it fades.
void lightCandle(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop candle = cue.hidden("sup_%d_candle.png");
    Prop view = cue.hidden("back_%d.png", back);
    view.shown("sup_%d_candle.png", back);
    Prop opened = view.hidden("sup_%d_0_1.png", back);
    Prop photo = opened.shown("sup_%d_photo.png", back);

    cue.then(stock::putAction(candle, "knife.mp3", 0.7, 0.7, 0.05, ShowType::Live))
        .put(view, 1.0, 0.7, ".mp3")
        .sound("box.mp3")
        .put(opened, 0.5, 0.7, ".mp3")
        .fadeOut(photo, 0.5);
}

void wipeWithCloth(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop cloth = cue.hidden("sup_%d_cloth.png").placeAt(0.15, 0.55);

    cue.put(cloth);
    wipeClean(cue, cloth, clean, {0.1, 0}, {0, -0.15});
    cue.sound(mysterySound);
}

void cutWithScissors(Cue& cue)
{
    Prop cutting = cue.hidden("anime_%d_0.png");
    Prop cut = cue.hidden("anime_%d_1.png");
    Prop opened = cue.hidden("back_%d_1.png");
    Prop open = cue.anchored("sup_%d_scissors_0.png", {0.5, 0.5});
    Prop closed = cue.anchored("sup_%d_scissors_1.png", {0.5, 0.5});

    cue.put(open, 0.7, 0.7, ".mp3")
        .together({sound("scissors.mp3"), change(0.5, 0.3, open, closed), wait(0.3).put(cutting, 0.3, 0.7)})
        .fadeOut(closed, 0.7)
        .sound("goto.mp3")
        .put(cut, 0.5, 0.7)
        .put(opened, 0.7, 0.7);
}

void toastBread(Cue& cue)
{
    constexpr Vec2 grip{0.75, 0.85};
    Prop bread = cue.anchored("anime_%d_0.png", grip);
    Prop toast = cue.anchored("anime_%d_1.png", grip);
    cue.put(bread, 0.7, 0.7).sound("shuuu.mp3").put(toast, 1.5, 0.7).sound(mysterySound);
}

void pryWithBar(Cue& cue)
{
    Prop pried = cue.hidden("anime_%d_0.png");
    Prop fallen = cue.hidden("anime_%d_1.png");
    cue.sound("goto.mp3").put(pried, 0.7, 0.5).sound("gatan.mp3").put(fallen, 0.7, 0.5).sound(mysterySound);
}

// The tongs reach in and lift the key out.
void liftKeyWithTongs(Cue& cue)
{
    Prop reaching = cue.hidden("anime_%d_0.png");
    Prop lifting = cue.hidden("anime_%d_1.png");
    Prop key = cue.child("sup_%d_key.png");

    cue.put(reaching, 0.7, 0.7, "pop.mp3")
        .put(lifting, 0.7, 0.7, ".mp3")
        .discard(key)
        .discard(reaching)
        .fadeOut(lifting, 0.7);
}

// The view steps back to the clock, whose door opens with its switch's sound.
void openClock(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back).z(1);
    Prop opened = view.hidden("sup_%d_0_1.png", back);
    view.dress(back);

    cue.wait(0.5).put(view, 0.7, 0.7).sound(switchSound(back)).put(opened, 0.7, 0.7).sound(mysterySound);
}

// The view steps back to the shelf, whose door opens over it with its switch's sound.
void openShelf(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back).z(3);
    Prop opened = cue.hidden("sup_%d_0_1.png", back).z(3);

    cue.wait(0.5).put(view, 0.7, 0.7).sound(switchSound(back)).put(opened, 0.7, 0.7).sound(mysterySound);
}

const KeyTable backKeys{
    exact("mushroom", glowMushrooms),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("candle", lightCandle),
    use("cloth", wipeWithCloth),
    use("scissors", cutWithScissors),
    use("bread", toastBread),
    use("bar", pryWithBar),
    use("tongs", liftKeyWithTongs),
    use("kettle", pourKettle),
    use("saw", sawLog),
    use("lever", withMystery(putPicture("back_2011.png", 0.7, 0.7, "kacha_3.mp3"))),
    use("driver", unscrewBoardLeavingHoles),
    use("knife", slashDownwards),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openClock", openClock),
    exact("openSwitch", openCrossBox),
    exact("openShelf", openShelf),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openCookieBox),
    exact("bottle", smashBottle),
    exact("key", putPicture("key.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable answerKeys{
    exact("skull", demonstrateWithoutPictures(1.0, 0.5)),
};

struct NewYear2024ActionManager final : RoomScript {
    NewYear2024ActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = mushroomAndBootsHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<NewYear2024ActionManager> registration{"2024"};

} // namespace
} // namespace obrin::rooms
