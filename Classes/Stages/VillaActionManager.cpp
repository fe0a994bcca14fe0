// The villa: a cheese eaten in the dark, a spoon, a puzzle, lids and covers, and the ninjas of the cat's code.

#include "Classes/Stages/Shared/LidsCoversAndLights.h"
#include "Classes/Stages/Shared/NinjasInSmoke.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Plays the villa's scenes by looking up keys in tables. A back, touch, item, hint or answer key
// leads to a handler, either one written here or one from the shared room code. A handler makes
// its pictures as props and adds puts, sounds and fades to the cue, which play in the order they
// were added. The constructor gives the five tables to the script, and the registration ties the
// script to its stage name.
constexpr Vec2 middle{0.5, 0.5};

// Someone takes the cheese, and it is eaten while the view is dark.
void eatCheese(Cue& cue)
{
    Prop offered = cue.anchored("anim_%d_0.png", middle);
    Prop taken = cue.anchored("anim_%d_1.png", middle);
    Prop eaten = cue.anchored("anim_%d_2.png", middle);
    Prop dark = cue.curtain();

    // The curtain is put before the eaten picture, whose first time is 0 where the others have
    // 0.7, so the swap happens at once in the dark. Fading the curtain then reveals it.
    cue.put(offered, 0.7, 0.7, ".mp3")
        .sound("pop.mp3")
        .put(taken, 0.7, 0.7, ".mp3")
        .put(dark, 0.7, 0.7, ".mp3")
        .sound("eat.mp3")
        .put(eaten, 0, 2.0, ".mp3")
        .fadeOut(dark, 1.0)
        .wait(0.5)
        .sound(mysterySound);
}

void stirWithSpoon(Cue& cue)
{
    Prop spoon = cue.hidden("anime_%d_spoon_0.png");
    cue.then(stock::putAction(spoon, "bubble_short.mp3", 0.7, 0.5, 0.5, ShowType::Live));
    Prop stirred = cue.hidden("anime_%d_spoon_1.png");
    // The spoon is discarded only after the stirred picture is up, so the view has no gap between
    // them.
    cue.put(stirred, 0.5, 0.7, "pop.mp3").discard(spoon).fadeOut(stirred, 0.7);
}

void fitPuzzlePiece(Cue& cue)
{
    Prop piece = cue.anchored("anim_%d.png", middle);
    Prop solved = cue.anchored("back_%d_1.png", middle);
    cue.put(piece, 0.5, 0.7, "koto.mp3").sound("box_1.mp3").put(solved, 0.5, 0.7, ".mp3").sound(mysterySound);
}

// A present's four marks flash from the last to the first.
void flashPresentMarks(Cue& cue)
{
    cue.wait(0.7);
    for (int i = 3; i >= 0; --i)
        cue.flash(cue.hidden("item_%d_hint_%d.png", i), 0.5, 0.7, 0.5);
    cue.loop();
}

// The cork rattles four times, and pops.
void uncorkBottle(Cue& cue)
{
    Prop bottle = cue.hidden("bottle_anime_0.png");
    // The cork is a child of the bottle and shown from the start, so it arrives with it.
    Prop cork = bottle.shown("bottle_anime_1.png");
    cue.put(bottle, 0.7, 0.7)
        .then(stock::swingAction(bottle.at(0, 0.01), 0.1, cork, 1.1, Swing::OneSided, 4, 0.1))
        .sound("cork.mp3")
        .moveBy(cork, 0.1, bottle.at(0, 0.05))
        .wait(0.7);
}

const KeyTable backKeys{
    exact("cat", showNinjaCode),
};

// The key "clear" fits both its exact entry and the prefix one, so keep the exact entry first.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("cheese", eatCheese),
    use("spoon", stirWithSpoon),
    use("puzzle", fitPuzzlePiece),
    use("handle", [](Cue& cue) { cue.put(cue.anchored("anim_%d.png", middle), 0.5, 0.7, "kapo.mp3"); }),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("openBox", openBoxOnKey),
    exact("openCover", liftCover),
    exact("lighton", lightUpView),
    exact("openLid", openLidOnFind),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
    exact("bottle", uncorkBottle),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()), exact("rotation", turnAndFlashMark(180)),
    exact("present", flashPresentMarks), exact("cards", cycleStates(4)),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct VillaActionManager final : RoomScript {
    VillaActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Stays below the tables, since objects in one source file are initialised in the order of their
// definition.
const StageRegistration<VillaActionManager> registration{"villa"};

} // namespace
} // namespace obrin::rooms
