// The snow village: blinking windows, a sleeper, two plates that open a door, and a board laden with snow.

#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Snoring.h"
#include "Classes/Stages/Shared/SteakAndCoffin.h"
#include "Classes/Stages/Shared/WindowsAndMoons.h"

namespace obrin::rooms {
namespace {

// Handlers queue timed steps on the Cue they are given, and the key tables near the end tie string
// keys to them. The back table sets a view moving when it is shown, and the touch table plays out
// a touch or a used item. Progress is read from numbered flags, while the snowy board counts its
// hits in a temporary flag. The constructor passes the tables to RoomScript, and the registration
// names the script.
constexpr double firstPlateSetFlag = 5;
constexpr double secondPlateSetFlag = 6;
constexpr double ballsLitFlag = 30;
constexpr int doorBack = 11;
constexpr int ballsBack = 40;
constexpr int screwedBoxBack = 322;
constexpr int litBack = 401;
constexpr Vec2 middle{0.5, 0.5};

Steps lightUpAction(const Prop& view, int back, int index)
{
    return flash(view.hidden("sup_%d_light_%d.png", back, index), 0.5, 0.5, 0.5);
}

// The balls keep their own time, since the sleeper shares a view with them.
void blinkBalls(Cue& cue)
{
    if (!flag(ballsLitFlag))
        return;

    // One round is a wait of 0.3, light 0, a wait of 0.3, light 1. It loops without end, so among
    // the cue's own steps it would keep later ones from being reached.
    Steps blinks;
    for (int ball = 0; ball < 2; ++ball)
        blinks.wait(0.3).then(lightUpAction(cue, cue.back(), ball));
    cue.run(blinks.loop());
}

void letSleeperSnore(Cue& cue)
{
    constexpr SnorePlaces toTheRight{{{0.35, 0.6}, {0.45, 0.635}, {0.525, 0.725}}};
    constexpr SnorePlaces toTheLeft{{{0.55, 0.55}, {0.5, 0.625}, {0.4, 0.7}}};

    if (cue.back() == ballsBack)
        blinkBalls(cue);
    // The two choices test different backs: back 40 gives -10 and the left path, back 32 gives 10
    // and the right path, and another back would get 10 and the left path.
    snore(cue, "sup_40_z.png", cue.back() == ballsBack ? -10 : 10, cue.back() == 32 ? toTheRight : toTheLeft);
}

void openPlateDoor(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", doorBack).z(1);
    view.shown("sup_%d_plate_0.png", doorBack);
    view.shown("sup_%d_plate_1.png", doorBack);
    Prop opened = view.hidden("back_%d_1.png", doorBack);

    cue.put(view, 1.0, 1.0).sound("door_1.mp3").put(opened, 1.0, 0.5, mysterySound);
    moveSilentlyTo(doorBack);
}

void setPlate(Cue& cue)
{
    const int plate = cue.number();
    cue.put(cue.anchored({"sup_%d_plate_%d.png", plate}, middle).z(plate), 0.5, 0.7, "paki.mp3");
    // Only the other plate's flag is tested, so it does not matter whether this plate's own flag
    // is set yet. Plate 0 opens the door if flag 6 is set.
    if ((plate == 0 && flag(secondPlateSetFlag)) || (plate == 1 && flag(firstPlateSetFlag)))
        openPlateDoor(cue);
}

void unscrew(Cue& cue)
{
    const bool isBox = cue.back() == screwedBoxBack;
    cue.then(stock::driverAction(cue.back(), isBox ? 1 : 2, cue, false));
    cue.sound(isBox ? "box.mp3" : "kapo.mp3").put(cue.hidden("back_%d_1.png"), 0.7, 0.5);
    if (!isBox)
        cue.sound(mysterySound);
}

void cutWithScissors(Cue& cue)
{
    Prop open = cue.hidden("anim_%d_%d.png", 0);
    Prop shut = cue.hidden("anim_%d_%d.png", 1);
    Prop cut = cue.hidden("anim_%d_%d.png", 2);
    Prop freed = cue.hidden("back_%d_1.png");

    // The earlier pictures are not taken away here, so the order counts: the freed view has to
    // come last to cover them.
    cue.put(open, 0.7, 0.5).sound("scissors.mp3").put(shut, 0.7, 0.5).put(cut, 0.7, 0.5).put(freed, 0.7, 0.5);
}

void fitHandle(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 1.0, "goto.mp3");
}

// The box is handed over and opened, and the letter in it is taken.
void deliverBox(Cue& cue)
{
    Prop box = cue.anchored("sup_%d_box.png", middle);
    Prop opened = cue.anchored("back_%d_1.png", middle);
    // The letter hangs on the opened box and starts shown, so it appears with the box and can then
    // fade alone.
    Prop letter = opened.anchored("sup_%d_letter.png", middle, Start::Shown);

    cue.put(box, 0.7, 1.0, "pop.mp3").sound("box.mp3").put(opened, 0.7, 0.5).fadeOut(letter, 0.5);
}

void showBallsLit(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", litBack);

    cue.put(view, 1.0, 0.7).sound(mysterySound);
    for (int ball = 0; ball < 2; ++ball)
        cue.then(lightUpAction(view, litBack, ball));
    cue.wait(0.5).fadeOut(view, 0.5);
}

Particles getSnowParitcle()
{
    // Angle 270 points straight down and gravity adds to the fall: in its one second of life such
    // a flake covers about 0.33 + 0.5 / 2 = 0.58 of the height.
    return {
        .file = "particle_shower.plist",
        .count = 200,
        .duration = 0.1,
        .position = {0.5_w, 0.5_h},
        .positionVariance = {0.4_w, 0.15_h},
        .angle = {270, 20},
        .speed = {0.33_h},
        .gravity = {0, -0.5_h},
        .life = {1.0},
        .startSize = {0.01_w, 0.005_w},
        .endSize = {0.01_w, 0},
        .startColor = {0.9, 0.9, 0.9, 1.0},
        .endColor = {0.9, 0.9, 0.9, 1.0},
    };
}

Particles heavySnow()
{
    // Only the middle values of the sizes change, so the start size keeps its variance of 0.005_w:
    // flakes start at 0.015_w to 0.025_w and end at 0.02_w.
    Particles snow = getSnowParitcle();
    snow.count = 300;
    snow.duration = 0.15;
    snow.startSize.value = 0.02_w;
    snow.endSize.value = 0.02_w;
    return snow;
}

Steps shedSnow(const Prop& view, const Particles& snow)
{
    // The burst is started from a step, since adding it directly would let it go off while the
    // steps are still being queued. The captures are copies because the call outlives this
    // function.
    return call([view, snow] { addParticles(view.clip(), snow, view); });
}

Steps snowBoardAction(const Prop& view)
{
    return together({
        sound("gata.mp3"),
        stock::swingAction(15, 0.1, view.child("sup_%d_board.png"), 1.3, Swing::TwoSided),
        shedSnow(view, getSnowParitcle()),
    });
}

// Every hit sheds a little snow. The fourth, and only that one, brings it all down.
void hitBoard(Cue& cue)
{
    constexpr int clearingHit = 4;
    const int hits = temporaryFlag("snow") + 1;
    // The count is stored before the steps play and goes on past four: a stored 3 makes this the
    // clearing hit, a stored 4 makes it a fifth that only sheds snow.
    setTemporaryFlag("snow", hits);

    cue.then(snowBoardAction(cue));
    cue.answer(hits == clearingHit);
    if (hits != clearingHit)
        return;

    Prop cleared = cue.hidden("back_%d_1.png");
    cue.wait(0.7).sound("snow_fall.mp3").then(shedSnow(cleared, heavySnow())).put(cleared, 1.0, 0.7, mysterySound);
}

const KeyTable backKeys{
    exact("sleep", letSleeperSnore),
    exact("window", blinkWindows),
    exact("balls", blinkBalls),
};

// The prefix "clear" would also match the plain key, which has its own exact entry ahead of it and
// leaves by the door.
const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("plate", setPlate),
    use("driver", unscrew),
    usePrefix("moon", putNumberedPicture("sup_%d_moon_%d_0.png", 0.5, 0.5, "koto.mp3")),
    use("scissors", cutWithScissors),
    use("handle", fitHandle),
    use("box", deliverBox),
    use("cutlery", serveSteak),
    prefix("cloud", speechBubble({0.65, 0.66})),
    exact("disable", refuse()),
    prefix("moon", pressMoon),
    exact("openShelf", openScissorsShelf),
    exact("lightup", showBallsLit),
    exact("board", hitBoard),
    exact("openCoffin", openCoffin()),
    exact("apple", noteApple),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBoxBriskly(0.5, 0.5)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("letter", flashMarksInTurn({.pattern = "letter_hint_%d.png", .count = 5, .before = 1.0})),
    exact("lamp", flashLampCode),
};

const KeyTable answerKeys{
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct SnowVillageActionManager final : RoomScript {
    SnowVillageActionManager()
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

// Objects in one file are set up in the order they are written, so the tables above are ready
// before this registers the script.
const StageRegistration<SnowVillageActionManager> registration{"snowvillage"};

} // namespace
} // namespace obrin::rooms
