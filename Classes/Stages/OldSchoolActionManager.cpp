// The old school: four lamps that blink a code, a book with a memo, a block taken out with tweezers, two pairs of
// holes, a blackboard to chalk and a window to wipe, a red and a green sheet, a box with two shelves, and a lid.

#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/LampsAndMold.h"
#include "Classes/Stages/Shared/PastryCounter.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Wiping.h"

namespace obrin::rooms {
namespace {

constexpr double greenSheetFlag = 33;
constexpr double redSheetFlag = 34;

constexpr int calendarAnswerBack = 1212;

// The book is put down, and on its close-up a memo slips out of it.
void putBookDown(Cue& cue)
{
    Prop book = cue.anchored("sup_%d_book.png", {0.9, 0.4});
    cue.put(book, 0.7, 0.7, "put_book.mp3");

    Prop closeUp = cue.hidden("back_100.png");
    closeUp.shown("sup_100_book.png");
    cue.put(closeUp, 0.7, 0.7);
    Prop pages = closeUp.clip("sup_100_clip.png");
    Prop memo = pages.shown("sup_100_memo.png").placeY(0.6);
    cue.moveTo(memo, 0.2, pages.center(), Ease::in(1.3)).sound("goto.mp3").wait(0.7).fadeOut(memo, 0.7);
}

// The tweezers lift the block out.
void pickOutBlock(Cue& cue)
{
    Prop block = cue.child("sup_%d_block.png");
    Prop gripping = cue.hidden("anim_%d_0.png");
    Prop lifting = cue.hidden("anim_%d_1.png");
    Prop lifted = cue.hidden("anim_%d_2.png");
    cue.put(gripping, 0.7, 0.7, ".mp3")
        .sound("kacha_3.mp3")
        .put(lifting, 0.5, 0.5, ".mp3")
        .sound("pop.mp3")
        .put(lifted, 0.5, 0.5, ".mp3")
        .together({discard(block), discard(gripping), discard(lifting), fadeOut(lifted, 0.7)})
        .wait(0.7);
}

/// The close-up whose hole opens with this one's: 1200 and 1201 go together, and 2010 and 2011.
int twinOf(int back)
{
    switch (back) {
    case 1201:
        return 1200;
    case 2010:
        return 2011;
    case 2011:
        return 2010;
    default:
        return 1201;
    }
}

// A hole is opened here and in the twin close-up, and the view above them both changes.
void openBothHoles(Cue& cue)
{
    Prop hole = cue.hidden("sup_%d_hole_0.png");
    cue.sound("kacha_1.mp3").put(hole, 0.7, 0.7);

    const int twin = twinOf(cue.back());
    Prop twinView = cue.hidden("back_%d.png", twin);
    Prop twinHole = twinView.hidden("sup_%d_hole_0.png", twin);
    cue.put(twinView, 0.7, 0.7).sound("kacha_1.mp3").put(twinHole, 0.7, 0.7);

    const int above = parentBack(twin);
    Prop view = cue.hidden("back_%d.png", above);
    Prop changed = cue.hidden("back_%d_1.png", above);
    cue.put(view, 0.7, 0.7).sound("goto.mp3").put(changed, 0.7, 0.7).sound(mysterySound);
}

// Eight strokes of chalk, down and up, and the writing shows.
void chalkBoard(Cue& cue)
{
    Prop written = cue.hidden("back_%d_1.png");
    Prop chalk = cue.hidden("sup_%d_chalk.png");
    cue.put(chalk);

    const Vec2 down = cue.at(0.5 / 8, -0.15);
    const Vec2 up = cue.at(0.5 / 8, 0.15);
    Steps strokes = sound("chalk.mp3");
    for (int i = 0; i < 8; ++i)
        strokes.moveBy(chalk, 0.2, i % 2 == 0 ? down : up);

    cue.together({strokes, wait(0.5).put(written, 1.0, 0.5)}).fadeOut(chalk, 0.5).discard(chalk).sound(mysterySound);
}

void wipeWindow(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop cloth = cue.hidden("sup_%d_cloth.png").placeX(0.25);
    cue.put(cloth);
    wipeClean(cue, cloth, clean, {0.6 / 6, 0}, {0, -0.2});
    cue.sound(mysterySound);
}

// A coloured sheet shows what is hidden only once its flag is set.
void laySheet(Cue& cue)
{
    const bool reveals =
        (cue.word() == "redsheet" && flag(redSheetFlag)) || (cue.word() == "greensheet" && flag(greenSheetFlag));
    Prop sheet = reveals ? cue.hidden("back_%d_1.png") : cue.hidden("sup_%d_%s.png", cue.word());
    cue.put(sheet, 0.7, 1.0, "pop.mp3").sound(mysterySound);
}

// The box one view out is opened on its two shelves.
void openBox(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.overlay(back);
    Prop upper = view.hidden("sup_%d_shelf_0.png", back);
    Prop lower = view.hidden("sup_%d_shelf_1.png", back);
    cue.wait(0.3).put(view, 0.7, 0.7).sound("su.mp3").put(upper, 0.7, 0.7).put(lower, 0.7, 0.7);
}

const KeyTable backKeys{
    exact("lighting", blinkLightsInOrder),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("knob", putPicture("sup_%d_knob.png", 0.7, 0.7, "kacha_4.mp3")),
    use("book", putBookDown),
    use("tweezers", pickOutBlock),
    use("driver", openBothHoles),
    use("chalk", chalkBoard),
    use("towel", wipeWindow),
    use("redsheet", laySheet),
    use("greensheet", laySheet),
    prefix("cloud", speechBubble({0.64, 0.68})),
    exact("disable", refuse()),
    exact("openBox", openBox),
    exact("openLid", liftLidOffTowel),
    exact("clear", leaveByJoltingDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0)),
    exact("chocolate", fillMold),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()),
    exact("switches", cycleSwitchStates()),
    exact("calendar", flashMarkForEachDigit(calendarAnswerBack, "switchSprites")),
};

struct OldSchoolActionManager final : RoomScript {
    OldSchoolActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<OldSchoolActionManager> registration{"oldschool"};

} // namespace
} // namespace obrin::rooms
