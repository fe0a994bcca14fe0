// The country house: marshmallows that spell a code, a haunted picture, a clock, a bird with a card, a bear to
// colour in, and a pumpkin that an ampoule wakes.

#include "Classes/Stages/Shared/GhostAndClock.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SteakAndCoffin.h"

namespace obrin::rooms {
namespace {

constexpr double marshmallowsFlag = 7;
constexpr int marshmallowAnswerBack = 2100;
constexpr int pumpkinBack = 10;
constexpr Vec2 middle{0.5, 0.5};

// Once they are set, the marshmallows light up in the order of a code.
void lightMarshmallows(Cue& cue)
{
    if (!flag(marshmallowsFlag))
        return;

    ActionList glows;
    for (int i = 0; i < 4; ++i) {
        Prop marshmallow = cue.hidden("sup_%d_marshmallow_%d_2.png", i).z(1);
        glows.push_back(put(marshmallow, 0.5, 0.7).fadeOut(marshmallow, 0.5));
    }
    cue.then(stock::backActionForAnswer(marshmallowAnswerBack, 1.0, 0.5, glows));
}

// The egg is laid in the nest, a bird flies in, and the card it brings is taken.
void hatchBird(Cue& cue)
{
    Prop egg = cue.anchored("sup_%d_egg.png", middle);
    Prop bird = cue.anchored("sup_%d_bird.png", middle);
    Prop card = bird.anchored("sup_%d_card.png", middle, Start::Shown);

    cue.put(egg, 0.5, 1.0, ".mp3")
        .sound("basabasa.mp3", {.volume = 1.5})
        .put(bird, 0.5, 0.3)
        .sound("piyo.mp3")
        .wait(1.0)
        .fadeOut(card, 0.7);
}

// The marshmallows are stuck on, and three of them light up.
void stickMarshmallows(Cue& cue)
{
    Prop marshmallows = cue.hidden("sup_%d_marshmallows.png").z(1);
    cue.then(stock::putAction(marshmallows, "sting.mp3", 0.7, 0.7, 1.0, ShowType::Live));

    ActionList lighting;
    for (int i : {0, 1, 3}) {
        Prop lit = cue.hidden("sup_%d_marshmallow_%d_1.png", i).z(1);
        lighting.push_back(stock::putAction(lit, {}, 1.0, 0.7, 0.5, ShowType::Live));
    }
    lighting.push_back(sound(mysterySound));
    lighting.push_back(wait(0.3).fadeOut(marshmallows, 0.5));
    cue.together(lighting);
}

// The ampoule is emptied, and the pumpkin of back 10 wakes.
void injectAmpoule(Cue& cue)
{
    Prop empty = cue.reused("sup_%d_ampoule_1.png");
    Prop full = cue.reused("sup_%d_ampoule_0.png");
    cue.then(stock::putAction(full, "sting.mp3", 0.7, 1.0, 0.7, ShowType::Live))
        .sound("pop.mp3")
        .change(0.7, 0.3, full, empty)
        .wait(0.7);

    Prop view = cue.overlay(pumpkinBack);
    Prop awake = view.hidden("sup_%d_pumpkin_1.png", pumpkinBack);
    Prop asleep = view.child("sup_%d_pumpkin_0.png", pumpkinBack);
    view.shown("sup_%d_ampoule.png", pumpkinBack);

    cue.put(view, 0.7, 0.7).sound(mysterySound).change(1.0, 0.5, asleep, awake).wait(0.5);
}

// Six strokes of the crayon colour the bear in.
void colourBear(Cue& cue)
{
    Prop outline = cue.hidden("sup_%d_bear_1.png");
    cue.put(outline, 0.7, 0.7);
    Prop sketched = cue.hidden("sup_%d_bear_2.png");
    cue.put(sketched, 0.7, 0.3);
    for (int stroke = 0; stroke < 6; ++stroke)
        cue.sound(stroke == 2 || stroke == 5 ? "brush_1.mp3" : "brush.mp3").wait(stroke % 2 == 0 ? 0.4 : 0.8);

    Prop coloured = cue.hidden("sup_%d_bear_3.png");
    cue.sound(mysterySound).put(coloured, 0.7, 0.5);
}

// The scoop digs up a capsule, which is taken.
void digCapsule(Cue& cue)
{
    Prop hole = cue.hidden("sup_%d_hall.png");
    Prop capsule = hole.shown("sup_%d_capsel.png");
    Prop scoop = cue.hidden("sup_%d_scop.png");
    const DigWork dig{.spot = {0.5, 0.3}, .shown = {hole, capsule}, .fade = 0.7, .times = 2};

    cue.then(stock::scopAction(cue.back(), scoop, cue, dig)).fadeOut(capsule, 0.5).wait(0.3);
}

void waterWithCan(Cue& cue)
{
    Prop watered = cue.hidden("back_%d_1.png");
    Prop can = cue.hidden("sup_%d_can.png").placeAt(0.15, 0.6);
    const PourWork pour{
        .spout = {0.5, 0.5},
        .angle = 270,
        .speed = 0.2,
        .move = {0.85, 0},
        .shown = {watered},
        .sound = mysterySound,
    };

    cue.then(stock::wateringAction(can, cue, pour));
}

// The eraser zigzags across, and the drawing under the scribble shows.
void rubOut(Cue& cue)
{
    Prop rubbed = cue.hidden("back_%d_1.png");
    Prop eraser = cue.hidden("sup_%d_eraser.png");
    PointList path;
    for (int j = 0; j < 9; ++j)
        path.push_back({0.1 * (j + 1), j % 2 == 0 ? 0.55 : 0.4});
    const SwipeWork rub{
        .path = path,
        .shown = {rubbed},
        .hidden = {eraser},
        .sounds = "eraser.mp3",
        .step = 0.17,
    };

    cue.then(stock::swipeAction(eraser, cue, rub));
}

// The shelf opens on a key.
void openKeyCupboard(Cue& cue)
{
    Prop open = cue.reused("sup_%d_open.png");
    open.reusedPicture("sup_%d_key.png", Start::Shown);
    cue.sound("box.mp3").put(open, 0.5, 0.5);
}

// The mark is logged as it is shown.
void flashHintMark(Cue& cue)
{
    logInfo("HINT表示");
    flashMark()(cue);
}

const KeyTable backKeys{
    exact("marshmallow", lightMarshmallows),
    exact("ghost", hauntPicture),
    exact("clock", runClock),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("egg", hatchBird),
    use("marshmallow", stickMarshmallows),
    use("ampoule", injectAmpoule),
    use("crayon", colourBear),
    use("scop", digCapsule),
    use("can", waterWithCan),
    use("eraser", rubOut),
    use("cutlery", serveSteak),
    use("handle", [](Cue& cue) { turnHandleTwice(cue, ".mp3"); }),
    prefix("cloud", speechBubble({0.65, 0.66})),
    exact("disable", refuse()),
    exact("openShelf", openKeyCupboard),
    exact("pictures", shiftPictures),
    exact("openDoor", openAutomaticDoor),
    exact("openLid", openCardLid()),
    exact("openCoffin", openCoffin()),
    exact("apple", noteApple),
    exact("board", slideBoard),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("cupsule", putPicture("capsel_1.png", 0.7, 0.7, "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashHintMark),
    exact("hint_item", flashItemMark()),
    exact("lamp", flashLampCode),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct CountryActionManager final : RoomScript {
    CountryActionManager()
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

const StageRegistration<CountryActionManager> registration{"country"};

} // namespace
} // namespace obrin::rooms
