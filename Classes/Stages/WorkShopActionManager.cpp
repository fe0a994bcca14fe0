// The workshop: two birds that sing a code, a brush that paints five lines, a bulb, a gear, a saw, a scraper, a hammer,
// and two doors that a bar forces at once.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/BirdsAndAxe.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/DoorsAndDesk.h"
#include "Classes/Stages/Shared/PaintedLines.h"
#include "Classes/Stages/Shared/PastryCounter.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// paintLine accepts a code only while this flag is set, however well the lines match.
constexpr double brushCodeFlag = 22;

constexpr int lampBack = 200;

// A line may be painted once. When the last one goes on, a wrong code is wiped off and the view is built anew.
void paintLine(Cue& cue)
{
    const int line = cue.number();
    AnswerManager& answers = *AnswerManager::getInstance();
    // Finding the line in the passcode means it is already on, so the touch is answered with false
    // and nothing is drawn.
    if (answers.findStringInPascodes(formatText("%d", line))) {
        cue.answer(false);
        return;
    }

    cue.then(brushAction(cue, line, ShowType::Live));
    // The passcode does not hold the present line yet, so an answer one character longer marks the
    // last stroke. With a five-character answer, strokes one to four return here and the fifth,
    // with 4 typed, goes on.
    const std::string answer = answerText(cue.back());
    const std::string typed = answers.getPasscode();
    if (answer.size() != typed.size() + 1)
        return;
    // Compares the lines painted before this one: for the answer 31425, the typed 3142 is held
    // against 3142.
    if (typed == answer.substr(0, typed.size()) && flag(brushCodeFlag))
        return;

    cue.sound("boo.mp3");
    // The passcode is emptied at once, while the wiping is queued: the unpainted picture goes on
    // first, then the back is replaced behind it. The back number is copied because that step runs
    // after this method has returned.
    answers.resetPasscode();
    cue.put(cue.hidden("back_%d.png").z(1));
    cue.call([back = cue.back()] { DataManager::getInstance()->setNowBack(back, ReplaceType::InPlace, true); });
    cue.answer(false);
}

void cutChain(Cue& cue)
{
    Prop cut = cue.hidden("anim_%d.png");
    Prop open = cue.hidden("sup_%d_boltcutter_0.png");
    Prop shut = cue.hidden("sup_%d_boltcutter_1.png");
    cue.put(open, 0.7, 0.7)
        .sound("sword_2.mp3")
        .together({change(0.1, 0.3, open, shut), put(cut, 0.5, 1.0)})
        .fadeOut(shut, 0.5)
        .wait(0.5);
}

// The bulb goes in, and the lamp lights up the view of back 200.
void screwInBulb(Cue& cue)
{
    // Each later picture is a child of the one before it and can be seen only once its parent is
    // on, so the puts below must keep this order. The light starts shown and comes with the lit
    // view.
    Prop fitting = cue.hidden("anim_%d_0.png");
    Prop fitted = fitting.hidden("anim_%d_1.png");
    Prop lit = fitted.hidden("back_%d.png", lampBack);
    lit.shown("sup_%d_light.png", lampBack);
    Prop shown = lit.hidden("back_%d_1.png", lampBack);
    cue.put(fitting, 0.7, 0.5, "kacha_3.mp3")
        .sound("spotlight_0.mp3")
        .put(fitted, 0.7, 0.5)
        .put(lit, 0.7, 0.5)
        .sound(mysterySound)
        .put(shown, 0.7, 0.5);
}

// The gear is fitted, and the clockwork one level out turns until its drawer opens.
void fitGear(Cue& cue)
{
    // The gear goes into the close-up, but the pictures after it are numbered by the parent: for a
    // parent of 30, anim_30_0 to anim_30_2 and then back_30_1.
    const int back = parentBack(cue.back());
    cue.put(cue.hidden("anim_%d.png"), 0.7, 0.5, "kacha_3.mp3");
    cue.put(cue.hidden("anim_%d_0.png", back), 0.7, 0.5, ".mp3").sound("timer.mp3");
    for (int i = 1; i <= 2; ++i)
        cue.put(cue.hidden("anim_%d_%d.png", back, i), 0.7, 0.7, ".mp3");
    Prop opened = cue.hidden("back_%d_1.png", back);
    cue.wait(0.5).put(opened, 0.7, 0.5, "box.mp3").sound(mysterySound);
}

void sawThrough(Cue& cue)
{
    Prop saw = cue.clip("sup_%d_clip.png").anchored("sup_%d_saw.png", {0.5, 0.67}).scaled(1.3);
    const double reach = 0.07 * cue.height();
    // The two moves do not cancel out, so the saw works its way along. At a height of 1000, reach
    // is 70: (-70, -70) and then (140, 50.4) gain (70, -19.6), and five strokes (350, -98).
    const Steps stroke =
        sound("saw.mp3").moveBy(saw, 0.3, {-reach, -reach}).moveBy(saw, 0.3, {2 * reach, 0.72 * reach});

    cue.put(saw, 0.5, 0.5, ".mp3").repeat(5, stroke);
    cue.put(cue.hidden("anim_%d.png"), 0.7, 0.5, "goto.mp3");
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.5, ".mp3");
}

void turnHandle(Cue& cue)
{
    // Picture 0 sets the handle in place and pictures 1 to 3 are its turns, so the twist sound
    // starts with the second pass.
    for (int i = 0; i < 4; ++i) {
        Prop turned = cue.hidden("anim_%d_%d.png", i);
        if (i >= 1)
            cue.sound("twist.mp3");
        cue.put(turned, 0.5, 0.5, i == 0 ? "koto.mp3" : "");
    }
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.5, ".mp3");
}

const Particles scrapedDust{
    .file = "particle_shower.plist",
    .placing = ParticlePlacing::Free,
    .count = 30,
    .duration = 0.1,
    .position = {0.3_w, 0.5_h},
    .positionVariance = {0, 0},
    .angle = {135, 5},
    .speed = 0.5_h,
    .gravity = {0, -1.0_h},
    .life = 1.0,
    .startSize = {0.01_w, 0.005_w},
    .endSize = 0.01_w,
    .endSpin = 360,
    .startColor = {0, 0, 0, 1},
    .endColor = {0, 0, 0, 1},
    .zOrder = 1,
};

// Four strokes of the scraper, each throwing off dust, uncover the clean picture.
void scrapeClean(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop scraper = cue.anchored("sup_%d_scraper.png", {0.5, 0.5}).placeAt(0.35, 0.45);
    const double lift = 0.05 * cue.height();
    // The first two moves cancel out, so a stroke gains just the third, 0.2 of the width, and four
    // gain 0.8. A stroke takes 0.2 + 0.2 + 0.5 = 0.9 s; the clean picture sets in at 1.5 s, during
    // the second one.
    const Steps scraping = repeat(4, sound("scrape.mp3")
                                         .moveBy(scraper, 0.2, {-2 * lift, lift}, Ease::in(1.3))
                                         .emit(scraper, scrapedDust)
                                         .moveBy(scraper, 0.2, {2 * lift, -lift}, Ease::out(1.3))
                                         .moveBy(scraper, 0.5, {0.8 * cue.width() / 4, 0}, Ease::inOut(1.3)));

    cue.put(scraper, 0.7, 0.3)
        .together({scraping, wait(1.5).put(clean, 2.0, 0.0)})
        .fadeOut(scraper, 0.5)
        .sound(mysterySound);
}

// The hammer comes down in the dark, twice.
void hammerInTheDark(Cue& cue)
{
    Prop hammer = cue.anchored("sup_%d_hammer.png", {0.5, 0.5}).placeY(0.4);
    Prop broken = cue.hidden("back_%d_1.png");
    Prop dark = cue.curtain();
    // The full scale is read before the hammer is shrunk, because the steps below grow it back to
    // that size.
    const double scale = hammer.scale();
    hammer.setScale(0.9 * scale);

    // The curtain starts at 1.35 s, before the hammer's 1.5 s move ends. Behind it the broken
    // picture comes on without a fade and the hammer is removed; the two blows are sound alone.
    cue.together({
                     put(hammer, 0.7, 0.0),
                     scaleTo(hammer, 1.5, scale),
                     moveTo(hammer, 1.5, cue.center()),
                     wait(1.35).put(dark, 1.0, 0.5),
                 })
        .fadeIn(broken, 0)
        .discard(hammer)
        .repeat(2, wait(1.0).sound("hammer1.mp3"))
        .wait(1.0)
        .fadeOut(dark, 1.0)
        .sound(mysterySound)
        .wait(0.5);
}

// The cube turns up its next face.
Steps cubeAction(const Prop& picture, int face)
{
    // Faces run from 0 to 3 and wrap: face 3 leads to 0, whose picture has no number, while face 1
    // leads to cube_up_0_2.png.
    const int next = (face + 1) % 4;
    Prop turning = picture.hidden("anim_cube_up_%d.png", face);
    Prop turned = next == 0 ? picture.hidden("cube_up.png") : picture.hidden("cube_up_0_%d.png", next);
    return sound("box.mp3").put(turning, 0.2, 0.2).put(turned, 0.2, 0.2).discard(turning).discard(turned);
}

void turnCube(Cue& cue)
{
    // The flag gives the face before the turn; it is read here, not advanced.
    cue.then(cubeAction(cue, temporaryFlag("switch_cube_up_0")));
}

const KeyTable backKeys{
    exact("birds", singBirdCode),
};

// Entries with brackets, such as turnKey(), are called while the table is built and return the
// action; plain names such as cutChain are handed over as functions. The exact "clear" stands
// before the prefix that fits it too.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("boltcutter", cutChain),
    use("bulb", screwInBulb),
    use("gear", fitGear),
    use("saw", sawThrough),
    use("handle", turnHandle),
    use("scraper", scrapeClean),
    use("hammer", hammerInTheDark),
    use("bar", forceDoors),
    use("wrench", forceDoors),
    use("axe", splitWood),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    exact("openBox", withMystery(revealBack({.before = 0.3, .sound = "goto.mp3"}))),
    exact("openDesk", openDesk),
    exact("combine", combineBrushAndInk()),
    prefix("brush", paintLine),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle(NeedleMissing::AddsNothing)),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("ink", inkBrush()),
    exact("cube", turnCube),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
    exact("cake", showPastryOnScale),    exact("tart", showPastryOnScale),       exact("cookie", showPastryOnScale),
};

const KeyTable answerKeys{
    exact("brush", paintLinesInOrder),
};

struct WorkShopActionManager final : RoomScript {
    WorkShopActionManager()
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

// Stands after the tables because namespace-scope objects of one file are initialised in order of
// definition, so the tables are complete when this is built.
const StageRegistration<WorkShopActionManager> registration{"workshop"};

} // namespace
} // namespace obrin::rooms
