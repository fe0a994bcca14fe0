// The house to be cleaned: a tool for every chore, and rubbish to sort into two bins.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/Chores.h"
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Wiping.h"

namespace obrin::rooms {
namespace {

// Plays the cleaning scenes of the stage and runs a game in which rubbish is thrown into a left or
// a right bin. The cleaning handlers queue their steps on a Cue and are done, but the game keeps
// state between touches: the length of the passcode in AnswerManager tells which piece is next,
// and flags choose the pieces that take part. sortRubbish throws a piece, then either holds up the
// next one or judges the whole row. demonstrateSorting plays the solution with the same two
// helpers, so a change to them shows in both.
constexpr double sortingSolvableFlag = 15;
constexpr double allRubbishFlag = 16;
constexpr double paperRubbishFlag = 17;
constexpr double towelWorksFlag = 34;

constexpr int vacuumCleanerBack = 21;
constexpr int autoCleanerBack = 30;

constexpr Vec2 middle{0.5, 0.5};

void sweepInTheDark(Cue& cue)
{
    getReadyToClean(cue);
    Prop clean = cue.anchored("back_%d_1.png", middle);
    Prop dark = cue.curtain();

    // The clean picture is put with no fade while the curtain is closed, so the change is seen
    // only when the curtain lifts.
    cue.put(dark, 1.0, 0.5)
        .repeat(2, sound("broom.mp3").wait(0.5))
        .put(clean, 0, 0)
        .fadeOut(dark, 1.0)
        .sound(mysterySound);
}

// The battery goes in, and the vacuum cleaner is taken.
void fitBattery(Cue& cue)
{
    Prop battery = cue.hidden("sup_%d_battery.png");
    Prop view = cue.overlay(vacuumCleanerBack);
    Prop cleaner = view.child("sup_%d_vacuumcleaner.png", vacuumCleanerBack);
    // The overlay of back 21 gets its battery before it is shown, so it matches the battery just
    // fitted on the back in front.
    cleaner.shown("sup_%d_battery.png", vacuumCleanerBack);
    cue.put(battery, 0.7, 0.7, "gacha_1.mp3").put(view, 1.0, 0.7, ".mp3").fadeOut(cleaner, 0.7);
}

void vacuum(Cue& cue)
{
    constexpr int legs = 4;
    Prop clean = cue.hidden("back_%d_1.png");
    Prop cleaner = cue.anchored("sup_%d_vacuumcleaner.png", middle).placeAt(0.15, 0.66);

    Steps run;
    for (int leg = 0; leg < legs; ++leg) {
        // Each leg goes 0.7 / 4 = 0.175 to the right, down by 0.2 on even legs and up by 0.2 on
        // odd ones. After four legs the cleaner has gone from 0.15 to 0.85 and is back at its
        // height of 0.66. An odd number of legs would leave it lower.
        run.moveBy(cleaner, 0.3, cue.at(0.7 / legs, leg % 2 == 0 ? -0.2 : 0.2))
            .then(stock::swingAction(cue.at(0, 0.02), 0.1, cleaner, 1.2, Swing::TwoSided));
    }
    // The clean picture begins to show after one second, while the cleaner is still moving: the
    // four moves alone take 1.2 seconds.
    cue.put(cleaner, 0.7, 0.7)
        .sound("weeen.mp3")
        .together({run, wait(1.0).put(clean, 1.0, 0.5)})
        .fadeOut(cleaner, 0.7)
        .sound(mysterySound);
}

// With no gravity the bubbles keep a straight course, and they grow to twice their starting size.
const Particles suds{
    .file = "particle_shower.plist",
    .texture = "bubble.png",
    .blend = ParticleBlend::Additive,
    .count = 50,
    .duration = 1.8,
    .position = {0.5_w, 0.5_h},
    .angle = {215, 20},
    .speed = {0.2_w, 0.04_w},
    .gravity = {0, 0},
    .life = {1.5, 0.3},
    .startSize = {0.1_w, 0.01_w},
    .endSize = {0.2_w, 0.02_w},
    .startColor = {0.3, 0.6, 0.3, 1.0},
};

// The detergent is poured on; the washing and the rinsing happen in the dark.
void wash(Cue& cue)
{
    Prop rinsed = cue.hidden("anim_%d.png");
    Prop clean = cue.hidden("back_%d_1.png");
    Prop detergent = cue.hidden("sup_%d_detergent.png").placeX(0.33);
    Prop dark = cue.curtain();

    // The order hides the trick: the detergent is removed and the rinsed picture is put in behind
    // the closed curtain. Only the last change, from rinsed to clean, is a fade the player can
    // watch.
    cue.put(detergent)
        .sound("bubble.mp3")
        .emit(detergent, suds)
        .moveBy(detergent, 2.5, cue.at(0.5, 0), Ease::inOut(1.3))
        .wait(1.0)
        .put(dark, 1.0, 0.5)
        .repeat(2, sound("towel_1.mp3").wait(0.5))
        .sound("jaa.mp3")
        .discard(detergent)
        .put(rinsed, 1.3, 0)
        .fadeOut(dark, 1.0)
        .wait(0.5)
        .put(clean, 0.7, 0.5)
        .sound(mysterySound);
}

void fillTrashBag(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop bag = cue.hidden("sup_%d_trashbag.png");
    const Action shake = stock::swingAction(cue.at(0, -0.03), 0.2, bag, 1.2, Swing::OneSided, 2, 0.7);
    // The bag shakes while the clean picture comes in, and it fades away only when both are
    // finished.
    cue.put(bag, 0.7, 0.7).sound("gasagoso.mp3").together({put(clean, 1.5, 0), shake}).fadeOut(bag, 0.7);
}

const Particles tapWater{
    .base = ParticleBase::Water,
    .count = 120,
    .duration = 1.5,
    .position = {0.5_w, 0.52_h},
    .angle = {270, 3},
    .speed = 0.2_h,
    .gravity = {0, -1.0_h},
    .startSize = 0.025_w,
    .endSize = 0.025_w,
};

// The tap runs, into the bucket or down the drain.
Handler waterAction(bool withBucket)
{
    // The handler runs long after waterAction has returned, so withBucket is captured by copy. The
    // table holds two of these handlers, one for each value.
    return [=](Cue& cue) {
        Prop handle = cue.hidden("sup_%d_twist.png");
        // Stays empty when there is no bucket, so each use of it must be guarded by withBucket.
        Prop bucket;
        if (withBucket) {
            bucket = cue.hidden("sup_%d_bucket.png");
            cue.put(bucket, 0.7, 0.7, "goto.mp3");
        }
        // The two cases use the same water settings. The clip picture, number 1 for the bucket and
        // 0 for the drain, is what differs.
        Prop stream = cue.clip({"sup_%d_clip_%d.png", withBucket ? 1 : 0});
        cue.sound("twist.mp3").put(handle).sound("jaa.mp3").emit(stream, tapWater);

        if (withBucket) {
            // The water is a picture inside the bucket, so it is looked up there and not in the
            // view.
            Prop water = bucket.hidden("sup_%d_water.png");
            cue.wait(0.5).put(water, 1.0, 0).fadeOut(handle, 0.5).fadeOut(bucket, 0.7).wait(0.5);
        } else {
            cue.wait(1.2).fadeOut(handle, 0.5);
        }
    };
}

// Used too early, the towel wipes in vain.
void towelAction(Cue& cue)
{
    // A sixth of 0.52 is about 0.087 to the side, and the stroke goes 0.2 down. Both branches
    // below get the same two values, so the wiping follows the same course whether or not it
    // works.
    constexpr Vec2 drift{0.52 / 6, 0};
    constexpr Vec2 stroke{0, -0.2};
    Prop towel = cue.hidden("sup_%d_towel.png").z(1);

    cue.put(towel);
    if (flag(towelWorksFlag))
        wipeClean(cue, towel, cue.hidden("back_%d_2.png"), drift, stroke);
    else
        cue.then(wipingStrokes(cue, towel, drift, stroke)).fadeOut(towel, 0.5).discard(towel);
}

// The rubbish to sort, in the order it is thrown.
std::vector<std::string> getDusts()
{
    // Both flags must be tested before the single one, or the row of five would not be reached.
    // The rubbish flag alone is not enough: without the paper flag the row is can and bottle.
    // Positions in this list match the digits of the answer, so its order must not change on its
    // own.
    if (allFlags({allRubbishFlag, paperRubbishFlag}))
        return {"can", "paper", "bottle", "book", "bulb"};
    if (flag(paperRubbishFlag))
        return {"paper", "book", "bulb"};
    return {"can", "bottle"};
}

// A piece of rubbish is held up, and in the room the arrows begin to point at the bins.
void putDustAction(Cue& cue, std::size_t index)
{
    const std::vector<std::string> pieces = getDusts();
    if (index >= pieces.size())
        return;

    Prop arrows = cue.reused("sup_%d_arrows.png");
    Prop piece = cue.reused("sup_%d_%s.png", pieces[index]);
    cue.sound("pop.mp3", {.view = cue.view()}).put(piece, 0.7, 0.5);
    // The endless flash runs on the arrows themselves. Queued on the cue, it would hold up every
    // step after it, and demonstrateSorting queues a whole row of them.
    if (cue.isLive())
        cue.call([arrows] { arrows.run(flash(arrows, 0.5, 0.5, 0.5).loop()); });
}

// The piece moves over a bin and drops in behind its rim.
void throwDustAction(Cue& cue, std::size_t index, bool toLeft)
{
    const std::vector<std::string> pieces = getDusts();
    if (index >= pieces.size())
        return;

    // This acts at once and not as a queued step. The flash is stopped first, since it would go on
    // changing the opacity during the fade.
    cue.reused("sup_%d_arrows.png").stopActions().run(act::fadeOut(0.5));
    // The piece is expected to be there already, so putDustAction must have been called for the
    // same index.
    Prop piece = cue.child("sup_%d_%s.png", pieces[index]);
    Prop bins = cue.clip("sup_%d_clip.png");

    // The change of parent is queued between the move and the drop. Done at once, it would put the
    // piece into the bins before it had set out.
    cue.moveTo(piece, 0.7, cue.at(toLeft ? 0.3 : 0.7, 0.66))
        .call([piece, bins] { piece.moveInto(bins); })
        .wait(0.3)
        .sound("throw.mp3", {.view = cue.view()})
        .moveBy(piece, 0.3, cue.at(0, -0.35), Ease::in(1.3))
        .sound("gata.mp3", {.view = cue.view()});
}

// The bins spit the pieces out one after another, and the game starts over.
void rejectRubbish(Cue& cue)
{
    Prop bins = cue.child("sup_%d_clip.png");
    ActionList jumps;
    for (const std::string& kind : getDusts()) {
        const Name name{"sup_%d_%s.png", kind};
        // Pieces from earlier touches lie in the bins. The one just thrown is still a child of the
        // view, because its move into the bins is only queued at this point, so the view is
        // searched as well.
        Prop thrown = bins.childNamed(name);
        Prop piece = thrown ? thrown : cue.childNamed(name);
        const Steps jump = together({
            moveBy(piece, 0.3, cue.at(0, 0.33)),
            wait(0.5).fadeOut(piece, 0.3).discard(piece),
            sound("pop.mp3"),
        });
        // The delay grows with the jumps already in the list: 0, 0.2, 0.4 seconds and so on, which
        // makes 0.8 for the last of five pieces.
        jumps.push_back(wait(0.2 * static_cast<double>(jumps.size())).then(jump));
    }
    cue.sound("bu.mp3").together(jumps);

    // sortRubbish takes its index from the length of the passcode, so a new game needs the
    // passcode emptied.
    AnswerManager::getInstance()->resetPasscode();
    setTemporaryFlag("dust", 0);
    cue.answer(false);
}

// The passcode holds a digit for each piece thrown so far. The bin's own touch area adds this one afterwards.
void sortRubbish(Cue& cue)
{
    const std::string earlierThrows = AnswerManager::getInstance()->getPasscode(false);
    // With "01" stored, the index is 2 and this touch throws the third piece.
    const std::size_t index = earlierThrows.size();
    const std::size_t pieceCount = getDusts().size();
    const bool toLeft = cue.number() == 0;

    throwDustAction(cue, index, toLeft);
    if (index + 1 < pieceCount)
        return putDustAction(cue, index + 1);

    // The stored passcode lacks the current throw, so its digit is added here for the comparison:
    // "01" and a throw to the right give "011".
    const std::string throws = earlierThrows + (toLeft ? "0" : "1");
    logInfo("pass = %s", throws);
    cue.wait(0.5);
    // Even the right digits are turned down until flag 15 is set. When the row is solved, nothing
    // more is queued here.
    const bool isSolved = throws.size() == pieceCount && throws == answerText(cue.back()) && flag(sortingSolvableFlag);
    if (!isSolved)
        rejectRubbish(cue);
}

void demonstrateSorting(Cue& cue)
{
    // A 0 means the left bin, as in sortRubbish. All throws are queued on one cue, each piece held
    // up and then thrown. A digit without a matching piece has no effect, as both helpers return
    // early.
    const std::vector<int> bins = answerDigits(cue.id());
    for (int i = 0; i < std::ssize(bins); ++i) {
        logInfo("%s :%d", "showAnswerAction", i);
        putDustAction(cue, i);
        throwDustAction(cue, i, bins[i] == 0);
    }
}

void knockDownHandle(Cue& cue)
{
    Prop knocked = cue.reused("anim_%d_0.png");
    Prop fallen = cue.reused("anim_%d_1.png");
    cue.wait(0.5).put(knocked, 0.7, 1.0, "ban.mp3").sound("goto.mp3").put(fallen);
}

// The cleaner drives off, does its round in the dark and returns to its dock, which lights up.
void runAutoCleaner(Cue& cue)
{
    Prop view = cue.reused("back_%d.png", autoCleanerBack).dress(autoCleanerBack);
    Prop cleaner = view.child("sup_%d_clip.png", autoCleanerBack).child("sup_%d_cleaner.png", autoCleanerBack);
    Prop dock = cue.reused("sup_%d_doc.png", autoCleanerBack);
    Prop dark = view.curtain();
    // Kept apart because it plays while the curtain lifts. The way out is relative, half a view
    // down, but the way back leads to a fixed point, the centre, so the cleaner ends there
    // wherever it had got to.
    const Steps comeHome = wait(0.5)
                               .moveTo(cleaner, 1.0, view.center(), Ease::out(1.3))
                               .sound("gacha_1.mp3")
                               .wait(0.5)
                               .sound("spotlight_0.mp3")
                               .put(dock);

    cue.wait(0.3)
        .put(view, 0.7, 1.0, ".mp3")
        .sound("weeen.mp3")
        .together({moveBy(cleaner, 1.0, cue.at(0, -0.5), Ease::in(1.3)), wait(0.5).put(dark, 1.0, 1.0)})
        .together({fadeOut(dark, 1.0), comeHome})
        .sound(mysterySound);
}

// Unlike in other rooms, the cycle begins with state 0, which stays beneath the others.
void cycleStatesFromFirst(Cue& cue)
{
    const int count = backGadgetData("switchSprites", cue.id())["count"].asInt();
    cue.removeChildren();

    Prop shown;
    cue.wait(0.7);
    for (int state = 0; state < count; ++state) {
        Prop next = cue.hidden("sup_%d_0_%d.png", state);
        cue.put(next, 0.5, 0.7);
        // State 1 must not remove state 0, hence the test for more than 1. With four states, 2
        // replaces 1 and 3 replaces 2, while 0 stays below throughout.
        if (state > 1)
            cue.fadeOut(shown, 0);
        shown = next;
    }
    // Fading out the last state uncovers state 0 again before the loop restarts. With a count of
    // zero no picture was ever shown, so there is nothing to fade.
    if (count > 0)
        cue.fadeOut(shown, 0.5);
    cue.wait(0.7).loop();
}

// The name dustmode also begins with dust, so it has an exact entry: it holds up the first piece,
// while dust with a number throws one. Both towel entries lead to towelAction, where flag 34
// decides the outcome, but only the item in use is wrapped in withMystery.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("broom", sweepInTheDark),
    use("battery", fitBattery),
    use("cleaner", vacuum),
    use("washing", wash),
    use("bag", fillTrashBag),
    use("handle", withMystery(putPicture("sup_%d_handle.png", 0.7, 1.0, "kacha_2.mp3"))),
    use("carpetcleaner", rollOffLint),
    use("bucket_0", waterAction(true)),
    use("bucket_1", scrubInTheDark),
    use("towel", withMystery(towelAction)),
    use("spraybottle", sprayClean),
    prefix("cloud", speechBubble({0.64, 0.68})),
    exact("disable", refuse()),
    exact("openLid", openLidOnCoin),
    exact("openShelf", openShelfOnTrunk),
    exact("dustmode", [](Cue& cue) { putDustAction(cue, 0); }),
    prefix("dust", sortRubbish),
    exact("getHandle", knockDownHandle),
    exact("autoCleaner", runAutoCleaner),
    exact("water", waterAction(false)),
    exact("towel_disable", towelAction),
    exact("clear", leaveByDoor("olddoor_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", liftLidOfItemBox),
    exact("brush", wetBrush),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    prefix("rotation", turnPicture(90)),
    exact("hints", flashMarksInTurn({.count = 5})),
    exact("switches", cycleStatesFromFirst),
    exact("books", slideTwoBooksIntoLine),
};

const KeyTable answerKeys{
    exact("trash", demonstrateSorting),
};

struct HouseCleaningActionManager final : RoomScript {
    HouseCleaningActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<HouseCleaningActionManager> registration{"housecleaning"};

} // namespace
} // namespace obrin::rooms
