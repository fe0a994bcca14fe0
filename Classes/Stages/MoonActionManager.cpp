// The moon room: five bobbing spacemen, a UFO that flies a code, blinking satellites, moon pieces for their holes,
// glass broken over a rose, a scoop that digs, coins for lamps, and eggs that hatch.

#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/FireplaceWall.h"
#include "Classes/Stages/Shared/GoldenHeart.h"
#include "Classes/Stages/Shared/HatchingChicks.h"
#include "Classes/Stages/Shared/OwlAndScales.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/UfoAndCoins.h"

#include <algorithm>

namespace obrin::rooms {
namespace {

constexpr double spacemenAwakeFlag = 24;
constexpr double ufoFlyingFlag = 28;
constexpr double satellitesOnFlag = 31;
constexpr int spacemenBack = 2;
constexpr int nearSatelliteBack = 13;
constexpr int farSatelliteBack = 20;
constexpr int ufoAnswerBack = 124;
constexpr int spacemanCount = 5;

// The five spacemen bob, each at a pace of its own that is drawn when it starts. With `fromGroup` they first step out
// of the picture that shows them together.
Steps spacemansAction(const Prop& view, int back, ShowType type, bool fromGroup)
{
    Steps steps;
    NodeList spacemen;
    const double bob = 0.01 * view.height();
    for (int i = 0; i < spacemanCount; ++i) {
        Prop spaceman = view.reused("sup_%d_spaceman_%d.png", back, i);
        spacemen.push_back(spaceman);
        steps.call([spaceman, bob] {
            const double seconds = 0.5 + randomInt(0, 100) / 1000.0;
            spaceman.run(stock::swingAction({0, bob}, seconds, spaceman, 1.4, Swing::OneSided, endless, 0));
        });
    }
    if (fromGroup)
        steps.sound("pop.mp3", {.view = type})
            .changeAll(0.7, 0.5, {view.child("sup_%d_spacemans.png", back)}, spacemen);
    return steps;
}

void bobSpacemen(Cue& cue)
{
    if (flag(spacemenAwakeFlag))
        cue.then(spacemansAction(cue, cue.back(), cue.view(), false));
}

std::vector<int> litCells(int back)
{
    if (back == nearSatelliteBack)
        return {0, 1};
    if (back == farSatelliteBack)
        return {4, 6, 5};
    return {};
}

// The satellite's cells are visited in one order; only those of this back light up. The spacemen bob beside them.
void blinkSatellites(Cue& cue)
{
    if (cue.back() == spacemenBack && flag(spacemenAwakeFlag))
        cue.run(spacemansAction(cue, spacemenBack, cue.view(), false));
    if (!flag(satellitesOnFlag))
        return;

    const std::vector<int> lit = litCells(cue.back());
    for (int cell : {5, 1, 3, 6, 4, 0}) {
        cue.wait(0.7);
        if (std::ranges::find(lit, cell) != lit.end())
            cue.then(stock::flashAction(cue.hidden("sup_%d_light_%d.png", cell), 0.5, 0.5, 0.5, 0.5));
        else
            cue.wait(1.0);
    }
    cue.wait(1.0).loop();
}

// The UFO shows the code by flying to the left, the middle or the right for each digit.
void flyUfoCode(Cue& cue)
{
    if (!flag(ufoFlyingFlag))
        return;

    Prop ufo = cue.reused("sup_%d_ufo.png");
    const double scale = ufo.scale();
    const double height = ufo.position().y;
    ActionList flights;
    for (double place : {0.2, 0.5, 0.8}) {
        flights.push_back(scaleBy(ufo, 0, 0.25)
                              .moveTo(ufo, 0, {place * cue.width(), height})
                              .sound("ufo.mp3", {.view = cue.view(), .volume = 0.4})
                              .together({
                                  put(ufo, 0.5, 1.0, {}, cue.view()),
                                  on(ufo, act::easeBackOut(act::scaleTo(0.7, scale))),
                                  stock::swingAction(cue.at(0, 0.02), 0.5, ufo, 1.3, Swing::OneSided, 2),
                              })
                              .together({fadeOut(ufo, 0.5), scaleBy(ufo, 0.5, 0.75)}));
    }
    cue.wait(0.7).then(stock::backActionForAnswer(ufoAnswerBack, "useInput", 0.7, 2.0, flights, endless));
}

void setPlate(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", {0.85, 0.3}), 0.5, 0.5, "goto.mp3");
}

// The moon piece takes the place of its hole, where the switch of that number stands.
void fitMoonPiece(Cue& cue)
{
    const int hole = cue.number();
    ValueMap entry = backGadgetData("switchSprites", cue.back(), hole);
    entry.set("name", cue.name("sup_%d_moon_1.png"));
    Prop piece = cue.prop(AnchorSprite::create(entry, cue, {}, ShowType::Live, AnchorSprite::Conditions::Skip));
    piece.setOpacity(0).moveInto(cue);

    cue.change(0.7, 0.5, cue.child("sup_%d_hole_%d.png", hole), piece).sound("koto.mp3").wait(0.5);
}

const Particles glassShards{
    .file = "particle_shower.plist",
    .count = 200,
    .duration = 0.1,
    .position = {0.5_w, 0.5_h},
    .positionVariance = {0.02_w, 0.15_h},
    .angle = {90, 25},
    .speed = 0.75_h,
    .gravity = {0, -1.0_h},
    .life = 1.5,
    .startSize = {0.01_w, 0.005_w},
    .endSize = 0.01_w,
    .endSpin = {360, 180},
    .startColor = {1, 1, 1, 1},
    .endColor = {1, 1, 1, 1},
    .zOrder = 1,
};

// The hammer breaks the glass over the rose, and shards fly.
void breakGlass(Cue& cue)
{
    Prop hammer = cue.hidden("sup_%d_hammer.png");
    Prop broken = cue.hidden("back_%d_1.png");
    broken.shown("sup_%d_rose.png");
    const HammerWork blow{
        .grip = {0.75, 0.45},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0, 0},
        .shown = {broken},
        .angle = -50,
        .zOrder = 1,
        .sounds = {"glass-break2.mp3"},
        .extra = call([broken] { addParticles(broken, glassShards); }),
    };

    cue.then(stock::hammerAction(hammer, broken, blow));
}

void cutRose(Cue& cue)
{
    Prop open = cue.reused("sup_%d_scissors_0.png");
    Prop shut = cue.reused("sup_%d_scissors_1.png");
    Prop rose = cue.child("sup_%d_rose.png");

    cue.put(open)
        .together({
            change(0.1, 0.1, open, shut),
            sound("sword_2.mp3"),
            moveBy(rose, 0.5, cue.at(0, 0.05), Ease::inOut(1.5)).wait(0.5).fadeOut(rose, 0.5),
        })
        .fadeOut(shut, 0.5)
        .wait(0.5);
}

void setRose(Cue& cue)
{
    Prop rose = cue.hidden("sup_%d_rose.png");
    Prop light = cue.hidden("sup_%d_light.png");
    cue.put(rose, 0.5, 1.0, "pop.mp3").sound(mysterySound).put(light);
}

void digUpLid(Cue& cue)
{
    Prop scoop = cue.hidden("sup_%d_scop.png").placeX(0.9);
    Prop dug = cue.hidden("back_%d_1.png");
    dug.shown("sup_%d_lid.png");
    const DigWork digging{
        .spot = {0.8, 0.35},
        .shown = {dug},
        .zOrder = 1,
        .dirt = {0.4, 0.2, 0.3, 1.0},
        .fade = 0.5,
        .times = 2,
        .extra = sound(mysterySound),
    };

    cue.then(stock::scopAction(cue.back(), scoop, cue, digging));
}

// The spacemen of back 2 step out of their group picture, and the view is back 2 from now on.
void wakeSpacemen(Cue& cue)
{
    Prop view = cue.overlay(spacemenBack);
    cue.put(view).then(spacemansAction(view, spacemenBack, ShowType::Live, true)).call([] {
        moveSilentlyTo(spacemenBack);
    });
}

const KeyTable backKeys{
    exact("satellite", blinkSatellites),
    exact("spacemans", bobSpacemen),
    exact("ufo", flyUfoCode),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("plate", setPlate),
    usePrefix("moon", fitMoonPiece),
    use("driver", unscrewPanel),
    use("hammer", breakGlass),
    use("scissors", cutRose),
    use("rose", setRose),
    use("scop", digUpLid),
    usePrefix("coin", insertCoin),
    use("controller", pressController),
    exact("openBox", openDriverBox),
    exact("ufo", launchUfo),
    exact("spaceman", wakeSpacemen),
    exact("openFireplace", lowerFence),
    exact("disable", refuse()),
    exact("eggs", hatchEggs),
    exact("house", lookIntoHouse),
    exact("clear", leaveByDoor("auto_door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("heart", fitGoldenHeart),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hint_paper", flashPaperMarks),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct MoonActionManager final : RoomScript {
    MoonActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<MoonActionManager> registration{"moon"};

} // namespace
} // namespace obrin::rooms
