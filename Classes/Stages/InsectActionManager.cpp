// The insect room: a path of lights, beetles to set in place, a butterfly, a log split with an axe, a fire put out
// with a bucket, sugar shaken from a pot, gnomes, a caged man, and eggs that hatch.

#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/AxeThrow.h"
#include "Classes/Stages/Shared/CubeAndMenu.h"
#include "Classes/Stages/Shared/FarPlaces.h"
#include "Classes/Stages/Shared/FireplaceWall.h"
#include "Classes/Stages/Shared/GoldenHeart.h"
#include "Classes/Stages/Shared/HatchingChicks.h"
#include "Classes/Stages/Shared/PathOfLights.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

constexpr double stagPlacedFlag = 19;
constexpr double beetlePlacedFlag = 20;
constexpr double ladybugPlacedFlag = 21;
constexpr double rightKeyFlag = 28;
constexpr double leftKeyFlag = 29;
constexpr int gardenBack = 11;

// The axe swings, and the log flies off in two.
void splitLog(Cue& cue)
{
    Prop log = cue.child("sup_%d_wood.png");
    Prop axe = cue.anchored("sup_%d_axe.png", {0.85, 0.3});
    Prop split = cue.hidden("back_%d_1.png");

    throwOffWithAxe(cue, axe, log, "firewood_3.mp3");
    cue.put(split);
}

void putOutFire(const Prop& view, int back)
{
    auto* batch = SupplementsManager::getParticleBatchNode(view, backParticleData(back, 0));
    if (auto* fire = batch ? batch->childNamed<ParticleSystem>("fire.plist") : nullptr) {
        logInfo("%s", "get fire");
        adjustParticles(fire, nullptr, {.duration = 0});
    }
}

const Particles sparkle{
    .file = "kirakira.plist",
    .duration = 2.0,
    .position = {0.5_w, 0.55_h},
    .life = 0.5,
    .startSize = {0.1_w, 0.02_w},
    .endSize = {0.13_w, 0.0065_w},
    .endSpin = {asLoaded, 10},
};

// The bucket's anchor is written in points where fractions are meant. It still lands in place, since it is placed at
// the same multiples of the view, and nothing turns or scales it.
void douseFire(Cue& cue)
{
    Prop bucket = cue.anchored("sup_%d_bucket.png", {55, 73});
    const PourWork pour{
        .spout = {0.55, 0.72},
        .angle = 245,
        .speed = 0.2,
        .shown = {bucket},
        .adjustWater =
            [view = cue.node()](ParticleSystem* water) {
                adjustParticles(water, view, {.life = 0.5, .startSize = {0.04_w}});
            },
    };

    cue.then(stock::wateringAction(bucket, cue, pour))
        .sound("shuuu.mp3")
        .call([view = cue.node(), back = cue.back()] { putOutFire(view, back); })
        .emit(cue, sparkle)
        .wait(3.0);
}

// Each beetle has its place. With the other two already in theirs, the shelf opens.
void placeBeetle(Cue& cue, double otherFlag, double lastFlag)
{
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()).z(1), 0.5, 0.5, "koto.mp3");
    if (!allFlags({otherFlag, lastFlag}))
        return;

    Prop shelf = cue.hidden("sup_%d_0_1.png");
    shelf.shown("sup_%d_key.png");
    cue.sound("box_1.mp3").put(shelf);
    setTemporaryFlag("switch_sup_203_0", 1);
}

Handler placeBeetle(double otherFlag, double lastFlag)
{
    return [=](Cue& cue) { placeBeetle(cue, otherFlag, lastFlag); };
}

Particles pouredSugar()
{
    return {
        .file = "particle_shower.plist",
        .texture = "particle_circle.png",
        .blend = ParticleBlend::Additive,
        .count = 100,
        .duration = 0.3,
        .position = {0.68_w, 0.55_h},
        .positionVariance = {0.01_w, 0.01_w},
        .angle = {-90, 20},
        .speed = {0.125_h, 0},
        .gravity = {0, -0.75_h},
        .life = {0.75, 0},
        .startSize = {0.005_w, 0.001_w},
        .endSize = {0.005_w, 0.001_w},
        .startColor = {1, 1, 1, 1},
        .endColor = {1, 1, 1, 1},
    };
}

// The pot is shaken twice over the bowl.
void shakeSugar(Cue& cue)
{
    Prop pot = cue.hidden("sup_%d_sugar_anime.png").z(1);
    Prop sugar = cue.hidden("sup_%d_sugar.png");
    Prop sweetened = cue.hidden("back_%d_1.png");

    cue.put(pot);
    for (int shake = 0; shake < 2; ++shake) {
        cue.together({
                         stock::swingAction(-10, 0.2, pot, 1.2),
                         stock::swingAction(cue.at(-0.01, 0.05), 0.2, pot, 1.2, Swing::OneSided),
                     })
            .sound("sa.mp3")
            .call([pot] { addParticles(pot, pouredSugar()); })
            .wait(1.0);
    }
    cue.put(sugar).wait(0.5).fadeOut(pot, 0.5).put(sweetened, 0.5, 0.5, mysterySound);
}

// The key goes into its lock; with the lock's flag it opens the way to the garden.
void turnSideKey(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()), 0.5, 0.7, "koto.mp3");
    if ((cue.word() == "left_key" && flag(leftKeyFlag)) || (cue.word() == "right_key" && flag(rightKeyFlag)))
        queueWarp(gardenBack);
}

void freeButterfly(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_butterfly.png"), 0.5, 0.7, "koto.mp3");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("box.mp3").put(opened);
}

void openBeetleShelf(Cue& cue)
{
    Prop shelf = cue.hidden("sup_%d_0_1.png");
    shelf.shown("sup_%d_beetle.png");
    cue.sound("su.mp3").put(shelf, 0.5, 0.7);
}

const KeyTable backKeys{
    exact("lights", runLightsAlongPath),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("axe", splitLog),
    use("bucket", douseFire),
    use("beetle", placeBeetle(beetlePlacedFlag, ladybugPlacedFlag)),
    use("stag", placeBeetle(stagPlacedFlag, ladybugPlacedFlag)),
    use("ladybug", placeBeetle(beetlePlacedFlag, stagPlacedFlag)),
    use("suger", shakeSugar),
    use("left_key", turnSideKey),
    use("right_key", turnSideKey),
    use("butterfly", freeButterfly),
    use("button", pressCounterButton),
    exact("openShelf", openBeetleShelf),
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
    exact("menu", flashMenu),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct InsectActionManager final : RoomScript {
    InsectActionManager()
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

const StageRegistration<InsectActionManager> registration{"insect"};

} // namespace
} // namespace obrin::rooms
