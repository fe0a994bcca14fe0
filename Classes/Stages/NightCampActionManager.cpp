// The night camp: a starry sky, a hungry bear, a campfire, and tea for five.

#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

// Plays the camp's puzzles as chains of steps on a Cue, reached through key tables that the
// constructor passes to RoomScript. Most scenes stand alone, but the campfire and the pot depend
// on each other: whichever of fire and water comes second also appends the boiling steps and
// queues the item that results. The bear's scenes follow numbered frames of one picture series.
// Particles come either from descriptions written here or from numbered entries in a back's own
// list, and those numbers must agree with that list.
constexpr double fireLitFlag = 23;
constexpr double potFilledFlag = 25;
constexpr int boilingPotItem = 10;
constexpr int bearBack = 23;
constexpr int starsAnswerBack = 1100;
constexpr Vec2 middle{0.5, 0.5};

// The batch that draws this entry of the back's particle list.
Prop particleBatch(const Prop& view, int entry)
{
    // lightStars and lightCampfire pass the same entry again to addBackParticles, so that the
    // emitter and the batch that draws it belong together.
    return {SupplementsManager::getParticleBatchNode(view, backParticleData(view.back(), entry)), view.back()};
}

// The stars stand in rows of three, as the switches of their code do.
void lightStars(Cue& cue)
{
    constexpr int starEntry = 0;
    // There is one digit for each switch. Zero leaves the star's place dark, and another value
    // lights it.
    const std::vector<int> digits = answerDigits(starsAnswerBack, "switchSprites");

    for (int i = 0; i < std::ssize(digits); ++i) {
        if (digits[i] == 0)
            continue;
        // Places are counted from left to right and then downwards. For i = 5 the column is 2 and
        // the row 1, which puts the star at (0.8, 0.5).
        const int column = i % 3;
        const int row = i / 3;
        Prop star = cue.prop(addBackParticles(particleBatch(cue, starEntry), cue.back(), starEntry, cue));
        // One list entry serves all the stars, so each emitter gets its own position after it has
        // been made. Without this they would all sit where the entry puts them.
        star.setPosition(cue.at(0.2 + 0.3 * column, 0.7 - 0.2 * row));
    }
}

// The steam leaves a narrow strip around the middle of the view and grows to three times its
// width, from 0.02 to 0.06.
const Particles potSteam{
    .file = "smoke.plist",
    .count = 100,
    .duration = 1.5,
    .position = {0.5_w, 0.72_h},
    .positionVariance = {0.03_w, 0},
    .angle = {90},
    .speed = {0.03_h, 0.05 * 0.03_h},
    .startSize = {0.02_w},
    .endSize = {0.06_w},
};

// With both fire and water the pot boils, and the player takes it.
Steps boilingAction(const Prop& view)
{
    // This runs while the steps are being built, not when they play. Call the function only once
    // both fire and water are certain, as the two callers do by testing the other one's flag.
    queueItem(boilingPotItem);
    // The pot is looked up as a child of the view, so hangPot's picture has to be there already.
    return wait(1.0)
        .sound("steam.mp3")
        .emit(view, potSteam)
        .wait(2.0)
        .fadeOut(view.child("sup_%d_pot_1.png"), 0.7)
        .wait(0.5);
}

// The frame fills the second number of the name, and the view's back the first. The shared middle
// anchor keeps the frames aligned when one replaces another.
Prop bearFrame(const Prop& view, int frame)
{
    return view.anchored({"sup_%d_bear_%d.png", frame}, middle);
}

void setUpTelescope(Cue& cue)
{
    cue.put(cue.anchored("sup_%d_telescope.png", middle), 0.7, 0.7, "goto.mp3");
}

void handMeatToBear(Cue& cue)
{
    Prop taking = bearFrame(cue, 2);
    // Raised so that it stays above the waiting frame, which is put in while this one fades out.
    // The two then blend into each other.
    Prop laying = bearFrame(cue, 3).z(1);
    Prop waiting = bearFrame(cue, 4);

    // Each frame is removed only after the next is in place, so the bear does not vanish between
    // two frames.
    cue.put(taking, 0.7, 1.0)
        .put(laying, 0.7, 1.0, "goto.mp3")
        .discard(cue.child("sup_%d_bear_%d.png", 2))
        .together({put(waiting, 0.7, 1.0, mysterySound), fadeOut(laying, 0.7)})
        .discard(laying);
}

// Sizes and their variances both grow threefold, so the smoke spreads out evenly as it rises.
const Particles grillSmoke{
    .file = "smoke.plist",
    .count = 150,
    .duration = 2.0,
    .position = {0.13_w, 0.47_h},
    .positionVariance = {0.1_w, 0},
    .speed = {0.075_h},
    .startSize = {0.05_w, 0.01_w},
    .endSize = {0.15_w, 0.03_w},
};

// Given the clamp, the bear grills the meat.
void letBearGrill(Cue& cue)
{
    Prop taking = bearFrame(cue, 5);
    Prop gripping = bearFrame(cue, 6).z(1);
    Prop grilling = bearFrame(cue, 7).z(1);
    Prop serving = bearFrame(cue, 8);

    // The smoke is emitted for 2.0 while the cue waits 3.0, which leaves time for it to thin out
    // before the bear serves. The call runs later, so it holds the node by value instead of a
    // reference to the cue.
    cue.put(taking, 0.7, 1.0)
        .put(gripping, 0.7, 1.0, "goto.mp3")
        .put(grilling, 0.7, 0.5, "shuuu.mp3")
        .discard(gripping)
        .call([view = cue.node()] { addParticles(view.clip("sup_%d_clip.png").z(1), grillSmoke, view); })
        .wait(3.0)
        .change(0.7, 0.3, cue.child("sup_%d_bear_%d.png", 7), serving, "pop.mp3")
        .wait(0.5);
}

// Elsewhere in the camp a bear smells the meat, and comes running.
void lureBear(Cue& cue)
{
    Prop meat = cue.hidden("sup_%d_meat.png");
    // The den is built on the meat's picture and the bear's frames on the den. The number 23 is
    // passed outright, since %d would otherwise stand for the back where the meat is laid.
    Prop den = meat.hidden("back_%d.png", bearBack);
    Prop resting = den.shown("sup_%d_bear_1.png", bearBack);
    Prop sniffing = den.hidden("sup_%d_bear_2.png", bearBack);
    Prop running = den.hidden("sup_%d_bear_3.png", bearBack);
    Prop arrived = cue.hidden("sup_%d_bear.png");

    // The resting and sniffing frames go only when the running one is in. The den fades after the
    // bear has left it, which returns the view to the meat before the bear arrives there.
    cue.put(meat, 0.7, 1.0, "goto.mp3")
        .put(den, 1.0, 0.7)
        .sound("pop.mp3")
        .put(sniffing, 1.0, 0.7)
        .sound("pop_2.mp3")
        .put(running, 0.7, 0.5)
        .discard(resting)
        .discard(sniffing)
        .sound("run.mp3")
        .fadeOut(running, 0.5)
        .fadeOut(den, 1.0)
        .wait(0.5)
        .sound(mysterySound)
        .put(arrived, 0.7, 0.7);
}

void splitLog(Cue& cue)
{
    // The starting turn of 50 and the blow's angle of -50 belong together, so change them as a
    // pair.
    Prop axe = cue.hidden("sup_%d_axe.png").setRotation(50);
    Prop rightHalf = cue.child("sup_%d_wood_0.png");
    Prop leftHalf = cue.child("sup_%d_wood_1.png");
    // The side sets the direction of both the jump and the spin: 1 gives 0.3 to the right and a
    // turn of 60, -1 gives 0.3 to the left and a turn of -60. The captures by reference are used
    // up before the function returns.
    const auto flyOff = [&](const Prop& half, double side) {
        return together({
            on(half, act::jumpBy(0.7, cue.at(side * 0.3, 0), 0.1 * cue.height(), 1)),
            rotateBy(half, 0.7, side * 60),
        });
    };
    const HammerWork blow{
        .grip = {0.95, 0.45},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.2, 0.12},
        .hidden = {rightHalf, leftHalf},
        .angle = -50,
        .zOrder = 1,
        .sounds = {"swing_0.mp3", "firewood_3.mp3"},
        .extra = together({flyOff(rightHalf, 1), flyOff(leftHalf, -1)}),
    };

    // The axe is passed as a prop that is already in the view, so it has to be put there before
    // the blow.
    cue.put(axe, 0.5, 0).then(stock::hammerAction(axe, cue, blow)).wait(0.5);
}

void lightCampfire(Cue& cue)
{
    constexpr int fireEntry = 1;
    Prop wood = cue.anchored("sup_%d_wood.png", middle);
    Prop bread = cue.anchored("sup_%d_bread_1.png", middle);

    cue.put(wood, 0.7, 0.3, "firewood.mp3")
        .sound("huo.mp3")
        .call([view = cue.node()] {
            // The batch is raised so that the flames lie over the wood, which keeps the default
            // order.
            addBackParticles(particleBatch(view, fireEntry).z(1), view.back(), fireEntry, view);
        })
        .wait(1.0)
        .sound("gacha_1.mp3")
        .put(bread, 0.5, 0.5);
    // Fire and water may come in either order. Here the fire comes second if the pot is already
    // filled; fillPot makes the same test the other way round, so the boiling is added by the
    // later of the two.
    if (flag(potFilledFlag))
        cue.then(boilingAction(cue));
}

void hangPot(Cue& cue)
{
    cue.put(cue.anchored("sup_%d_pot_1.png", middle), 0.7, 0.7, "koto.mp3");
}

Particles streamFrom(Vec2 spout, double angle)
{
    return {
        .base = ParticleBase::Water,
        .duration = 1.0,
        .position = {spout.x * 1.0_w, spout.y * 1.0_h},
        .angle = {angle, 2},
        .speed = {0.1_h},
        .gravity = {0, -0.5_h},
        .startSize = {0.02_w},
        .endSize = {0.024_w},
    };
}

void fillPot(Cue& cue)
{
    Prop bottle = cue.anchored("sup_%d_bottle.png", middle);

    cue.put(bottle, 0.7, 0.3)
        .sound("jobojobo.mp3")
        .call([view = cue.node()] {
            addParticles(view.clip("sup_%d_clip.png"), streamFrom({0.52, 0.74}, 250), view);
        })
        .wait(1.0)
        .fadeOut(bottle, 0.5);
    if (flag(fireLitFlag))
        cue.then(boilingAction(cue));
}

// The pot goes from cup to cup. Each has its own steam in the back's particle list.
void pourTea(Cue& cue)
{
    // A cup's index is also the number of its tea picture and of its steam entry. The last cup,
    // index 4, uses sup_%d_tea_4.png and entry 4, so a new cup needs a picture and an entry as
    // well.
    constexpr Vec2 cups[]{{0.14, 0.66}, {0.29, 0.45}, {0.5, 0.66}, {0.7, 0.45}, {0.85, 0.66}};
    // The pot starts out turned by 30 and level with the first cup. Each round turns it by -30 to
    // pour and by 30 afterwards, so every cup begins from the same tilt.
    Prop pot = cue.hidden("sup_%d_pot.png").setRotation(30).placeY(0.66);
    Prop clip = cue.clip("sup_%d_clip.png");

    cue.put(pot, 0.5, 0.5);
    for (int cup = 0; cup < std::ssize(cups); ++cup) {
        Particles tea = streamFrom(cups[cup], 265);
        tea.count = 100;
        // The stream lasts 1.0 but the wait is 0.5, so the filled cup appears while tea is still
        // falling into it.
        cue.moveTo(pot, 0.5, cue.at(cups[cup]))
            .rotateBy(pot, 0.5, -30, Ease::inOut(1.5))
            .sound("jobojobo.mp3")
            .emit(clip, tea, cue)
            .wait(0.5)
            .put(cue.hidden("sup_%d_tea_%d.png", cup), 0.7, 0)
            .emitEntry(cue, cue.back(), cup)
            .rotateBy(pot, 0.5, 30, Ease::inOut(1.5));
    }
    cue.fadeOut(pot, 0.5).sound(mysterySound);
}

void cutWire(Cue& cue)
{
    Prop open = cue.anchored("sup_%d_pliers_1.png", middle);
    Prop shut = cue.anchored("sup_%d_pliers_2.png", middle);

    cue.put(open, 0.5, 0.5, ".mp3")
        .change(0.3, 0.1, open, shut, "sword_2.mp3")
        .fadeOut(cue.child("sup_%d_wire.png"), 0.3)
        .fadeOut(shut, 0.5)
        .wait(0.5);
}

// The player's beetle pushes the other one away.
void matchBeetles(Cue& cue)
{
    Prop rival = cue.child("sup_%d_beetle_1.png");
    // Built on the rival, so it goes with the rival when the wrestling picture, which shows both
    // beetles, takes over.
    Prop challenger = rival.anchored("sup_%d_beetle_2.png", middle);
    Prop wrestling = cue.anchored("sup_%d_beetle_3.png", middle);

    cue.put(challenger, 0.5, 1.0, "koto.mp3")
        .sound("zuzuzu.mp3", {.volume = 0.3})
        .change(0.5, 0.3, rival, wrestling)
        .wait(0.7)
        .fadeOut(wrestling, 0.5);
}

void bakeBread(Cue& cue)
{
    Prop bread = cue.anchored("sup_%d_bread_1.png", middle);
    Prop shut = cue.anchored("sup_%d_bake_1.png", middle);
    Prop baked = cue.anchored("sup_%d_bake_2.png", middle);
    Prop opened = cue.anchored("back_%d_1.png", middle);

    // The pictures are laid one over another and none is taken away. The opened oven comes last
    // and is a whole back, so it covers the earlier ones.
    cue.put(bread, 0.5, 0.5, "koto.mp3")
        .put(shut, 0.5, 0.5, "batan.mp3")
        .sound("timer.mp3")
        .wait(1.0)
        .put(baked, 2.0, 0.5, "tin.mp3")
        .sound("gacha_1.mp3")
        .put(opened, 0.5, 0.5);
}

const KeyTable backKeys{
    exact("stars", lightStars),
};

// "pot" stands here twice: as a used item it is hung over the fire, and as a plain touch it is
// rummaged in.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("telescope", setUpTelescope),
    use("meat", handMeatToBear),
    use("clamp", letBearGrill),
    use("baked_meat", lureBear),
    use("axe", splitLog),
    use("wood", lightCampfire),
    use("pot", hangPot),
    use("bottle", fillPot),
    use("boiling", pourTea),
    use("pliers", cutWire),
    use("beetle", matchBeetles),
    use("bread", bakeBread),
    prefix("cloud", speechBubble({0.63, 0.66})),
    exact("openDoor", openAutomaticDoor),
    exact("bar_disable", rattleBar),
    exact("bar", pullBar),
    exact("openLadder", lowerLadder),
    exact("openLid", openGearLid()),
    exact("lever", pullLever),
    exact("lightup", switchOnLight),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBoxBriskly(0.7, 1.0)),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("lamp", flashLampCode),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

struct NightCampActionManager final : RoomScript {
    NightCampActionManager()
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

const StageRegistration<NightCampActionManager> registration{"nightcamp"};

} // namespace
} // namespace obrin::rooms
