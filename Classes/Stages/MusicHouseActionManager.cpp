// The music house: instruments that are played and tuned, a bucket that turns through four positions, flowers that
// flash a code, a desk, doors that a bar forces in pairs, a brush and ink, and the door out.

#include "Classes/Stages/Shared/BirdsAndAxe.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/DoorsAndDesk.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double flowersFlag = 14;
constexpr double ocarinaFlag = 28;
constexpr double harpFlag = 29;

constexpr int tableBack = 220;
constexpr int tableCloseUpBack = 2200;
constexpr int flowersAnswerBack = 13210;
constexpr int flagItem = 12;

// The bucket turns from one position to the next; the fourth turn brings it back to where the back has it.
Steps bucketAction(int index, int back, const Prop& parent, ShowType type)
{
    const int next = (index + 1) % 4;
    Prop turning = parent.hidden("anim_%d_%d.png", back, index);
    Prop turned = next == 0 ? parent.hidden("back_%d.png", back) : parent.hidden("sup_%d_0_%d.png", back, next);
    return put(turning, 0.2, 0.2, "gata.mp3", type).put(turned, 0.2, 0.2).fadeOut(turning, 0);
}

// The bucket goes once round its four positions.
void turnBucketRound(Cue& cue)
{
    for (int index = 0; index < 4; ++index)
        cue.wait(0.7).then(bucketAction(index, cue.id(), cue, cue.view())).wait(0.7);
}

// Once they bloom, the two flowers flash the code; close by, each flash pops.
void flashFlowers(Cue& cue)
{
    if (!flag(flowersFlag))
        return;
    if (cue.back() == tableBack && temporaryFlag(formatText("switch_sup_%d_0", tableBack), cue.view()) != 1)
        return;

    const char* popSound = cue.back() == tableCloseUpBack ? "pop_short.mp3" : "";
    ActionList flashes;
    for (int i = 1; i <= 2; ++i) {
        Prop flower = cue.hidden("sup_%d_flower_%d.png", i);
        flashes.push_back(together({sound(popSound, {.view = cue.view()}), flash(flower, 0.5, 0.7, 0.5)}));
    }
    cue.then(stock::backActionForAnswer(flowersAnswerBack, "useInput", 1.0, 0.5, flashes, endless));
}

// In the photo the bucket is seen to go round.
void photographBucket(Cue& cue)
{
    if (cue.view() != ShowType::Photo)
        return;
    cue.removeChildren();
    turnBucketRound(cue);
}

void knock(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    Prop knocking = cue.hidden("sup_%d_anime_0.png");
    cue.put(opened, 0.7, 0.7, "koto.mp3")
        .repeat(2, put(knocking, 0.3, 0.3, ".mp3").fadeOut(knocking, 0.3).sound("knock.mp3"))
        .wait(0.7)
        .sound(mysterySound);
}

void blowAlphorn(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_anime_0.png"), 0.7, 0.7, ".mp3").sound("gasagoso.mp3");
    for (int i = 1; i <= 3; ++i)
        cue.put(cue.hidden("sup_%d_anime_%d.png", i), 0.3, 0.3, ".mp3");
    cue.put(cue.hidden("back_%d_1.png"), 0.3, 0.5);
}

void playViolin(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_anime_0.png"), 0.7, 1.0, "goto.mp3").sound("box.mp3");
    cue.put(cue.hidden("sup_%d_anime_1.png"), 0.5, 0.7, ".mp3");
    cue.put(cue.hidden("sup_%d_anime_2.png"), 0.5, 0.5);
}

// The tuning key winds the piano up, and one level out the ocarina comes to light.
void tunePiano(Cue& cue)
{
    const int back = parentBack(cue.back());
    cue.put(cue.hidden("sup_%d_anime_0.png"), 0.7, 0.7, "kacha_3.mp3");
    for (int i = 1; i <= 3; ++i) {
        cue.put(cue.hidden("sup_%d_anime_%d.png", i), 0.3, 0.3, ".mp3");
        if (i % 2 == 1)
            cue.sound("kacha_2.mp3");
    }
    cue.put(cue.hidden("back_%d.png"), 0.7, 0.7, ".mp3");
    cue.put(cue.hidden("back_%d.png", back), 1.0, 0.7, ".mp3");
    Prop ocarina = cue.hidden("sup_%d_ocarina.png", back);
    cue.sound("box_1.mp3").put(ocarina, 1.0, 0.7, ".mp3");
    cue.put(cue.hidden("back_%d_1.png", back), 0.5, 0.5, ".mp3");
}

// The instrument is set in its place. With the other one already there, a flag comes out and is handed over.
void placeInstrument(Cue& cue)
{
    const std::string& instrument = cue.word();
    cue.put(cue.hidden("sup_%d_%s.png", instrument), 0.7, 0.5, "goto.mp3");
    if (!(instrument == "ocarina" && flag(ocarinaFlag)) && !(instrument == "harp" && flag(harpFlag)))
        return;

    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back);
    view.shown("sup_%d_%s.png", back, instrument);
    Prop opened = cue.hidden("back_%d_1.png", back);
    Prop prize = opened.shown("sup_%d_flag.png", back);

    cue.put(view, 1.0, 0.7).sound("box_1.mp3").put(opened, 0.5, 0.7).fadeOut(prize, 0.7).wait(0.5);
    queueItem(flagItem);
    queueWarp(back);
}

// Eight turns of the handle, and one level out the lid opens.
void crankHandle(Cue& cue)
{
    const int back = parentBack(cue.back());
    cue.put(cue.hidden("sup_%d_anime_0.png"), 0.7, 0.7, "kacha_3.mp3");
    for (int i = 1; i <= 8; ++i) {
        cue.put(cue.hidden("sup_%d_anime_%d.png", i % 4), 0.3, 0.3, ".mp3");
        if (i % 2 == 1)
            cue.sound("gear.mp3");
    }
    Prop view = cue.hidden("back_%d.png", back);
    view.shown("sup_%d_handle.png", back);
    cue.put(view, 1.0, 0.7, ".mp3");
    Prop opened = cue.hidden("back_%d_1.png", back);
    cue.sound("box_1.mp3").put(opened, 1.0, 0.7, ".mp3").sound(mysterySound);
}

void plantFlower(Cue& cue)
{
    cue.put(cue.anchored("sup_%d_flower_0.png", {0.5, 0.5}), 0.7, 0.5, "pop.mp3").sound(mysterySound);
}

void turnBucket(Cue& cue)
{
    cue.then(bucketAction(liveSwitchState(), cue.back(), cue, ShowType::Live));
}

const KeyTable backKeys{
    exact("flower", flashFlowers),
    exact("switches", photographBucket),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("knock", knock),
    use("alphorn", blowAlphorn),
    use("violin", playViolin),
    use("tuningkey", tunePiano),
    use("ocarina", placeInstrument),
    use("harp", placeInstrument),
    use("handle", crankHandle),
    use("flower", plantFlower),
    use("bar", forceDoors),
    use("wrench", forceDoors),
    use("axe", splitWood),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    exact("bucket", turnBucket),
    exact("openDesk", openDesk),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("ink", inkBrush()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
    exact("bucket", turnBucketRound),
};

const KeyTable answerKeys{
    exact("brush", demonstrateWithoutPictures(1.0, 0.5, 1)),
};

struct MusicHouseActionManager final : RoomScript {
    MusicHouseActionManager()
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

const StageRegistration<MusicHouseActionManager> registration{"musichouse"};

} // namespace
} // namespace obrin::rooms
