// The sugar land: a hen and her egg, three chicks that cheep a code, buttons and pieces of ice.

#include "Classes/Stages/Shared/DriverAndSpotlight.h"
#include "Classes/Stages/Shared/HatchingEgg.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"

namespace obrin::rooms {
namespace {

// Plays out the taps, used items and idle scenes of the sugar land room. Each handler receives a
// cue, prepares pictures on it and chains steps that show, move and sound them in turn. Three
// tables tie string keys to these handlers, and the room script takes the tables over in its
// constructor. The script is registered under the name "sugarland". The handlers share no
// variables; the cheeping code alone depends on a saved flag.
constexpr double chicksHatchedFlag = 24;
constexpr int chicksAnswerBack = 1430;
constexpr int twoScrewsBack = 110;
/// The faces of the buttons, and of the ice, are numbered on from one piece to the next.
constexpr int facesPerPiece = 3;

// Until the flag is set the handler returns with nothing queued, so the view stays still and
// silent.
void cheepCode(Cue& cue)
{
    if (!flag(chicksHatchedFlag))
        return;

    ActionList cheeps;
    for (int i = 0; i < 3; ++i) {
        // Only the chick's index is passed for a pattern with two numbers; the first is left to
        // the cue. The list is filled in index order, so place 0 holds the flash of chick 0.
        Prop chick = cue.hidden("sup_%d_chic_%d.png", i);
        cheeps.push_back(together({flash(chick, 0.5, 0.5, 0.5), sound("piyo_short.mp3", {.view = cue.view()})}));
    }
    // The code cheeps over and over, so the pause after it and the round around it never come.
    cue.wait(1.0).then(stock::backActionForAnswer(chicksAnswerBack, 0.5, 0.5, cheeps)).wait(1.0).loop();
}

Name firstFaceOf(int piece)
{
    // Piece 0 starts at face 0, piece 1 at face 3 and piece 2 at face 6. The 1LL makes the product
    // a long long before anything is multiplied.
    return {"sup_%d_%d.png", 1LL * facesPerPiece * piece};
}

void wipeStain(Cue& cue)
{
    Prop hint = cue.hidden("sup_1311_hint.png");
    Prop towel = cue.hidden("sup_1311_towel.png");
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.45}, {0.05, 0}, {0, 0.05}, 10),
        .shown = {hint},
        .hidden = {cue.child("sup_1311_stain.png")},
        .sounds = "goshigoshi.mp3",
        .step = 0.1,
    };
    // The swipe brings up the hint and removes the stain, so the towel fades only once the work is
    // done.
    cue.then(stock::swipeAction(towel, cue, wipe)).fadeOut(towel, 0.5);
}

void fitButton(Cue& cue)
{
    Prop button = cue.hidden("sup_1211_button.png");
    button.shown("sup_1211_1_1.png");
    cue.put(button, 0.5, 0.7, "koto.mp3");
}

void fitNumberedButton(Cue& cue)
{
    Prop button = cue.anchored({"sup_%d_button_%d.png", cue.number()}, {0.5, 0.5});
    // The face is a child of the button and already visible in it, so one put brings up both.
    // Button 2 carries face 6.
    button.picture(firstFaceOf(cue.number()), Start::Shown);
    cue.put(button, 0.5, 1.0, "koto.mp3");
}

void placeIce(Cue& cue)
{
    cue.put(cue.anchored(firstFaceOf(cue.number()), {0.5, 0.5}), 0.5, 1.0, "koto.mp3");
}

void unscrewPanel(Cue& cue)
{
    // The back decides both the number of screws and the picture that follows: 110 has two, and
    // any other back gets one screw and back_14200.png. Using this key on a further back needs a
    // new case here.
    const bool hasTwoScrews = cue.back() == twoScrewsBack;
    cue.then(stock::driverAction(cue.back(), hasTwoScrews ? 2 : 1, cue, false));
    cue.sound("goto.mp3").fadeIn(cue.hidden(hasTwoScrews ? "back_110_1.png" : "back_14200.png"), 0.5);
}

void openWithHandle(Cue& cue)
{
    Prop handle = cue.hidden("sup_1221_handle.png");
    Prop opened = cue.hidden("back_1221_1.png");
    opened.shown("sup_1221_button.png");
    cue.put(handle, 0.5, 0.7, "koto.mp3").sound("gacha.mp3").fadeIn(opened, 0.5);
}

void takeHenFromCage(Cue& cue)
{
    Prop opened = cue.hidden("back_1320_1.png");
    // The hen belongs to the opened cage and appears with it, which lets her fade later while the
    // cage stays open.
    Prop hen = opened.shown("sup_1320_chicken_1.png");
    cue.put(opened, 0.5, 1.0, "box_1.mp3").wait(1.0).sound("pop.mp3").fadeOut(hen, 0.7);
}

const KeyTable backKeys{
    exact("chics", cheepCode),
};

// Some names occur twice with different meanings: "driver" is a used item in one entry and the
// start of a tapped key in another. "button" also begins with "but", and "clear" matches its own
// prefix, so the full key stands ahead of the prefix in both cases.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("towel", wipeStain),
    use("button", fitButton),
    usePrefix("but", fitNumberedButton),
    usePrefix("ice", placeIce),
    use("driver", unscrewPanel),
    use("chicken", hatchEgg),
    use("handle", openWithHandle),
    exact("openCage", takeHenFromCage),
    prefix("driver", takeDriverPart),
    exact("lighting", switchOnSpotlight),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("driver", turnItemInto("driver.png", "kapo.mp3")),
};

struct SugarLandActionManager final : RoomScript {
    SugarLandActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
    }
};

// Globals in one source file are initialised from top to bottom, so this stays below the tables
// that the script's constructor reads.
const StageRegistration<SugarLandActionManager> registration{"sugarland"};

} // namespace
} // namespace obrin::rooms
