// The art house: a stone to break, a canvas to paint, and two books that open a hidden place.

#include "Classes/Stages/Shared/HiddenFinds.h"
#include "Classes/Stages/Shared/PinsAndTruck.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Plays what happens in the art house when something is touched, used or looked at. The key tables
// tie keys to functions that add their steps to the Cue they are given, and the constructor hands
// those tables to the RoomScript registered as "arthouse". The functions keep no state of their
// own. The two books alone depend on each other: shelveBook reads a flag for each, and the later
// book goes on to openHiddenPlace.
constexpr double firstBookShelvedFlag = 13;
constexpr double secondBookShelvedFlag = 14;
constexpr int hiddenPlaceBack = 231;
constexpr int hiddenItem = 6;

void placeLetter(Cue& cue)
{
    cue.put(cue.anchored("sup_%d_d.png", {0.5, 0.5}), 0.7, 0.7, "koto.mp3");
}

void breakStone(Cue& cue)
{
    smashWithHammer(cue, cue.anchored("back_%d_1.png", {0.5, 0.5}), {0.8, 0.36}, "stone-break1.mp3");
    cue.wait(0.7).sound(mysterySound);
}

// The player is led there, and takes what it holds.
void openHiddenPlace(Cue& cue)
{
    Prop place = cue.hidden("back_%d.png", hiddenPlaceBack);
    Prop ajar = place.hidden("sup_%d_anime_0.png", hiddenPlaceBack);
    Prop open = place.hidden("sup_%d_anime_1.png", hiddenPlaceBack);

    // The open picture is put over the ajar one before that is discarded, so the swap leaves no
    // gap. It then fades as well, which leaves the plain picture of the place.
    cue.wait(0.5)
        .put(place, 0.7, 1.0)
        .sound("box.mp3")
        .put(ajar, 0.7, 0.5)
        .sound("box_1.mp3")
        .put(open, 0.7, 1.0)
        .discard(ajar)
        .fadeOut(open, 0.7);
    // These are plain calls and not steps on the cue, so they are made while the steps above are
    // still being put together.
    queueItem(hiddenItem);
    queueWarp(hiddenPlaceBack);
}

void shelveBook(Cue& cue)
{
    const int number = cue.number();
    Prop book = cue.anchored({"sup_%d_book_%d.png", number}, {0.5, 0.5});

    cue.then(stock::putAction(book, "put_book.mp3", 0.5, 0.7, 0.3, ShowType::Live));
    // Each book asks for the flag of the other, never its own: book 0 opens the place if flag 14
    // is set, book 1 if flag 13 is. The first book in finds the other's flag clear and is just
    // shelved.
    if ((number == 0 && flag(secondBookShelvedFlag)) || (number == 1 && flag(firstBookShelvedFlag)))
        openHiddenPlace(cue);
}

void paintCanvas(Cue& cue)
{
    Prop painting = cue.hidden("back_%d_1.png");
    Prop brush = cue.hidden("sup_%d_brush.png");
    const SwipeWork strokes{
        .path = zigzag({0.3, 0.6}, {0, -0.05}, {0.4, 0}, 8),
        .shown = {painting},
        .hidden = {brush},
        .sounds = {"brush.mp3", "brush_1.mp3"},
        .every = 1,
        .step = 0.25,
    };

    cue.then(stock::swipeAction(brush, cue, strokes)).sound(mysterySound);
}

void slideOpen(Cue& cue)
{
    cue.sound("goto.mp3").put(cue.hidden("back_%d_1.png"), 1.0, 0.7);
}

const KeyTable backKeys{
    exact("pins", showPins),
    exact("truck", blinkTruckLights),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("d", placeLetter),
    use("hammer", breakStone),
    usePrefix("book", shelveBook),
    use("brush", paintCanvas),
    use("open", slideOpen),
    prefix("cloud", speechBubble({0.6, 0.63})),
    exact("disable", refuse()),
    exact("openShelf", takePictureFromShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct ArthouseActionManager final : RoomScript {
    ArthouseActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ArthouseActionManager> registration{"arthouse"};

} // namespace
} // namespace obrin::rooms
