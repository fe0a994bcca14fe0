// The statue room: a seesaw with two figures, rattling eggs, a path of lights, a slot of four stones turned with a
// hammer, batteries, hearts, a saw, a match, gnomes and a caged man.

#include "Classes/Stages/Shared/CubeAndMenu.h"
#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/FireplaceWall.h"
#include "Classes/Stages/Shared/GoldenHeart.h"
#include "Classes/Stages/Shared/HatchingChicks.h"
#include "Classes/Stages/Shared/PathOfLights.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// What each piece of a pair waits for before the pair does its work.
constexpr double secondHeartMateFlag = 5;
constexpr double firstHeartMateFlag = 6;
constexpr double secondFigureMateFlag = 6;
constexpr double firstFigureMateFlag = 7;
constexpr double secondBatteryMateFlag = 13;
constexpr double firstBatteryMateFlag = 14;
constexpr double chicksHatchedFlag = 16;
constexpr double lightsOnFlag = 17;
constexpr int seesawBack = 1;
constexpr int batteryBack = 2;
constexpr int wallBack = 12;
constexpr int houseLampsAnswerBack = 103;
constexpr int farSeesawBack = 110;
constexpr int lidBack = 113;
constexpr int nestBack = 130;
constexpr int seesawAnswerBack = 152;
constexpr int stoneCount = 4;
constexpr double stonePlaces[stoneCount] = {0.21, 0.41, 0.59, 0.79};
constexpr std::string_view stoneFlag = "stone";

// The flag is saved, so it may hold anything; the slot has four stones.
int shownStone()
{
    return (otherFlag(stoneFlag) % stoneCount + stoneCount) % stoneCount;
}

Particles stoneDust(double place)
{
    return {
        .file = "smoke.plist",
        .count = 45,
        .duration = 0.2,
        .position = {place * 1.0_w, 0.64_h},
        .positionVariance = {0.07_w, 0.01_w},
        .speed = {0.2_w},
        .life = 0.6,
        .startSize = {0.05_w, 0.02_w},
        .endSize = {0.15_w, 0.03_w},
        .endSpin = {10, 10},
        .startColor = {1, 1, 1, 0.4},
    };
}

Particles stoneChips(double place)
{
    return {
        .file = "particle_shower.plist",
        .count = 20,
        .duration = 0.1,
        .position = {place * 1.0_w, 0.64_h},
        .angle = {90, 25},
        .speed = {0.3_h},
        .gravity = {0, -0.5_h},
        .life = 0.5,
        .startSize = {0.01_w, 0.005_w},
        .endSize = {0.01_w},
        .endSpin = 180,
        .startColor = {1, 1, 1, 1},
        .endColor = {1, 1, 1, 0},
    };
}

// The hammer knocks the stone out of the slot, and the next one rises into it from below.
Steps hammerAction(const Prop& view, int back, int stone, ShowType type)
{
    const int next = (stone + 1) % stoneCount;
    const double drop = 0.5 * view.height();
    Prop slot = view.child("sup_%d_clip.png", back);
    Prop current = slot.child("sup_%d_stone_%d.png", back, stone);
    Prop coming = slot.child("sup_%d_stone_%d.png", back, next);
    if (!coming) {
        coming = slot.hidden("sup_%d_stone_%d.png", back, next);
        coming.setPosition(coming.position() - Vec2{0, drop});
    }
    const double place = stonePlaces[stone];
    const Action hit = call([view, place] {
        addParticles(view, stoneDust(place));
        addParticles(view, stoneChips(place));
    });

    return step(Ease::inOut(1.5)(together({
        sound("stone.mp3", {.view = type}),
        hit,
        together({moveBy(current, 0.5, {0, -drop}), fadeOut(current, 0.5)}),
        together({moveBy(coming, 0.5, {0, drop}), fadeIn(coming, 0.5)}),
    })));
}

void strikeStone(Cue& cue)
{
    const int stone = shownStone();
    cue.then(hammerAction(cue, cue.back(), stone, ShowType::Live)).call([stone] {
        setOtherFlag(stoneFlag, (stone + 1) % stoneCount);
    });
}

// The figures tip the seesaw one way or the other for each digit of back 152's code. From afar the seesaw creaks.
Steps seesawDemonstration(const Prop& view, int back, ShowType type)
{
    if (!allFlags({secondFigureMateFlag, firstFigureMateFlag}))
        return {};

    const bool isFar = back == farSeesawBack;
    ActionList tips;
    for (int i = 0; i < 2; ++i) {
        Prop first;
        Prop second;
        if (isFar) {
            second = i == 0 ? view.reused("back_%d.png", farSeesawBack) : view.reused("sup_%d_seesaw_2.png", back);
        } else {
            first = view.reused("sup_%d_seesaw_1.png", back);
            second = view.reused("sup_%d_seesaw_%d.png", back, 2 * i);
        }
        if (i == 0) {
            second.shown("sup_%d_man_%d.png", back, 0);
            second.shown("sup_%d_man_%d.png", back, 1);
        }
        tips.push_back(change(0.7, 0.5, first, second, isFar ? "doorknob.mp3" : "", type)
                           .wait(1.0)
                           .change(0.7, 0.5, second, first, "", type));
    }
    return step(stock::backActionForAnswer(seesawAnswerBack, "useInput", 1.0, 0.5, tips, endless));
}

void tipSeesaw(Cue& cue)
{
    cue.then(seesawDemonstration(cue, cue.back(), cue.view()));
}

void runLightsBySeesaw(Cue& cue)
{
    if (cue.back() == seesawBack)
        cue.run(seesawDemonstration(cue, seesawBack, cue.view()));
    runLightsAlongPath(cue);
}

// Until the chicks are out, the eggs rattle one after another. In the nest they are heard, and only the first.
void rattleEggs(Cue& cue)
{
    if (!allFlags({secondBatteryMateFlag, firstBatteryMateFlag}) || flag(chicksHatchedFlag))
        return;

    const bool inNest = cue.back() == nestBack;
    std::vector<Prop> children = cue.children();
    children.resize(5);
    for (int i = 0; i < 4; ++i) {
        Prop egg = inNest ? children[i + 1] : cue.child("sup_%d_egg_%d.png", i);
        const char* rattle = inNest && i == 0 ? "gatagata.mp3" : "";
        egg.run(wait(0.1 * i)
                    .sound(rattle, {.view = cue.view(), .volume = 0.1})
                    .then(stock::swingAction(5, 0.2, egg, 1.3, Swing::TwoSided, 1))
                    .wait(0.5)
                    .loop());
    }
}

void lightHouse(Cue& cue)
{
    if (!flag(lightsOnFlag))
        return;
    const LampRow lamps{
        .answerBack = houseLampsAnswerBack,
        .pattern = "sup_%d_light_%d.png",
        .count = 3,
        .in = 0.5,
        .hold = 0.5,
        .out = 0.5,
        .interval = 0.5,
        .wait = 1.0,
    };
    cue.then(demonstrateWithLamps(cue, lamps));
}

void cutWire(Cue& cue)
{
    Prop wire = cue.child("sup_%d_wire.png");
    Prop cut = cue.hidden("back_%d_1.png");
    Prop nipper = cue.hidden("sup_%d_nipper.png");

    cue.put(nipper)
        .together({stock::jumpAction(0.01 * cue.height(), 0.1, nipper, 1.5), sound("sword_2.mp3"), fadeOut(wire, 0.5)})
        .fadeOut(nipper, 0.5)
        .wait(0.7)
        .sound("sa.mp3")
        .put(cut, 0.5, 0.7);
}

// Each figure has its place on the seesaw. With the other already on it, the seesaw tips.
void seatFigure(Cue& cue)
{
    const int figure = cue.number();
    cue.put(cue.hidden("sup_%d_man_%d.png", figure), 0.5, 0.5, "koto.mp3");
    if ((figure == 0 && flag(firstFigureMateFlag)) || (figure == 1 && flag(secondFigureMateFlag)))
        cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.7, "pop.mp3");
}

void sawBoard(Cue& cue)
{
    Prop board = cue.child("sup_%d_board.png");
    Prop saw = cue.clip("sup_%d_clip.png").anchored("sup_%d_saw.png", {0.5, 0.5});
    const SwipeWork sawing{
        .path = zigzag({0.45, 0.5}, {0, -0.015}, {0.1, 0}, 12),
        .sounds = "saw.mp3",
        .step = 0.2,
    };

    cue.then(stock::swipeAction(saw, cue, sawing)).wait(0.5).together({fadeOut(saw, 0.5), fadeOut(board, 0.5)});
}

// The match lights the fire on the wall of back 12.
void lightFireplace(Cue& cue)
{
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0)));
    Prop wall = cue.hidden("back_%d.png", wallBack).z(1);

    cue.wait(0.7).put(wall, 0.5, 0).emitEntry(wall, wallBack, 0).wait(0.7).sound(mysterySound).wait(0.3);
}

// Each heart has its place. With the other already in, the box opens on a wrench.
void setHeart(Cue& cue)
{
    const int heart = cue.number();
    cue.put(cue.hidden("sup_%d_heart_%d.png", heart), 0.5, 0.5, "koto.mp3");
    if ((heart == 0 && flag(firstHeartMateFlag)) || (heart == 1 && flag(secondHeartMateFlag))) {
        Prop box = cue.hidden("sup_%d_0_1.png");
        box.shown("sup_%d_wrench.png");
        cue.wait(0.5).put(box, 0.5, 0.5, "box_1.mp3");
        setTemporaryFlag(cue.name("switch_sup_%d_0"), 1);
    }
}

void unboltPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::wrenchAction(cue, cue.back(), 6, true)).sound("goto.mp3").put(opened, 0.7, 0.5).sound(mysterySound);
}

// Each battery has its place. With the other already in, back 2 is seen lighting up its stone.
void insertBattery(Cue& cue)
{
    const int battery = cue.number();
    cue.put(cue.hidden("sup_%d_battery_%d.png", battery), 0.5, 0.5, "goro.mp3");
    if ((battery == 0 && flag(firstBatteryMateFlag)) || (battery == 1 && flag(secondBatteryMateFlag))) {
        Prop view = cue.hidden("back_%d.png", batteryBack);
        Prop lit = cue.hidden("back_%d_1.png", batteryBack);
        lit.shown("sup_%d_stone_0.png", batteryBack);
        cue.put(view, 0.7, 0.7).sound(mysterySound).put(lit, 1.0, 0.7).discard(view).fadeOut(lit, 0.7);
        setTemporaryFlag(cue.name("switch_sup_%d_0"), 1);
    }
}

// The golden heart goes in, the man on the wall gets his, and a hammer turns up.
void fitGoldHeart(Cue& cue)
{
    Prop heart = cue.hidden("sup_%d_gold_heart.png");
    Prop opened = cue.hidden("back_%d_1.png");
    Prop wall = cue.hidden("back_%d.png", wallBack);
    wall.shown("sup_%d_man_1.png", wallBack);
    Prop box = cue.hidden("sup_%d_0_1.png", wallBack);
    box.shown("sup_%d_hammer.png", wallBack);

    cue.put(heart, 0.5, 1.0, "goto.mp3")
        .put(opened, 1.0, 1.0, "gacha_1.mp3")
        .put(wall, 0.7, 0.5)
        .put(box, 0.3, 0.5, "box_1.mp3");
}

void openLid(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", lidBack);
    cue.put(view, 0.5, 0.7);
    Prop opened = cue.hidden("back_%d_1.png", lidBack);
    opened.shown("sup_%d_1_1.png", lidBack);
    opened.shown("sup_%d_2_1.png", lidBack);
    cue.sound("kapa.mp3").put(opened);
}

// A hint: each stone in turn is marked and knocked out of the slot.
void showStonesInTurn(Cue& cue)
{
    cue.wait(0.5);
    for (int stone = 0; stone < stoneCount; ++stone) {
        cue.flash(cue.hidden("sup_%d_hint_%d.png", stone), 0.5, 1.0, 0.5)
            .then(hammerAction(cue, cue.id(), stone, cue.view()))
            .wait(1.0);
    }
    cue.loop();
}

const KeyTable backKeys{
    exact("lights", runLightsBySeesaw),
    exact("seesaw", tipSeesaw),
    exact("eggs", rattleEggs),
    exact("house", lightHouse),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("nipper", cutWire),
    use("handle", putPicture("sup_%d_handle.png", 0.5, 0.7, "koto.mp3")),
    use("cube", putPicture("sup_%d_0_1.png", 0.5, 0.7, "koto.mp3")),
    usePrefix("man", seatFigure),
    use("saw", sawBoard),
    use("match", lightFireplace),
    usePrefix("heart", setHeart),
    use("wrench", unboltPanel),
    usePrefix("battery", insertBattery),
    use("gold", fitGoldHeart),
    use("button", pressCounterButton),
    // The hammer makes its own sound.
    exact("use_hammer", strikeStone),
    exact("openLid", openLid),
    exact("gnome", wakeGnomes),
    prefix("cube", showCubeFace),
    exact("openFireplace", lowerFence),
    exact("cage", freeCagedMan),
    exact("disable", refuse()),
    exact("openBox", openFarBox),
    exact("eggs", hatchEggs),
    exact("house", lookIntoHouse),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("heart", fitGoldenHeart),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("board", turnAndFlashMark(180)),
    exact("stones", showStonesInTurn),
    exact("menu", flashMenu),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct StatueActionManager final : RoomScript {
    StatueActionManager()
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

const StageRegistration<StatueActionManager> registration{"statue"};

} // namespace
} // namespace obrin::rooms
