// The park: balloons, an owl and a shell that blink codes, a plate that turns, four handles, puzzle stones, two men,
// a box of reels that a candy sets rolling, a blue eye that opens the fire view, a towel, and a cleaner spray.

#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/FireEyes.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SeedBag.h"
#include "Engine/Graphics/ParticleSystem.h"

#include <array>

namespace obrin::rooms {
namespace {

constexpr double shellFlag = 13;
constexpr double eyeOn210Flag = 26;
constexpr double eyeOn212Flag = 25;
/// The three puzzle stones, in the order of their numbers.
constexpr std::initializer_list<double> stoneFlags{6, 7, 8};
constexpr double firstManFlag = 9;
constexpr double secondManFlag = 10;
constexpr double boxReadyFlag = 16;

constexpr int tapeBack = 12;
constexpr int menBack = 13;
constexpr int fireBack = 21;
constexpr int mysteryWrenchBack = 101;
constexpr int reelsBack = 102;
constexpr int ballsBack = 111;
constexpr int coverBack = 120;
constexpr int candyLidBack = 140;
constexpr int plainLidBack = 150;
constexpr int candyLidCloseUp = 1400;
constexpr int owlAnswerBack = 1400;
constexpr int shellAnswerBack = 2100;

constexpr int handleCount = 4;
/// How many steps each reel turns before it stops, and how many frames it has.
constexpr std::array<int, 3> reelSteps{20, 30, 42};
constexpr int reelFrames = 8;

/// The five balloons: how high each bobs, in hundredths of the view, and how long each bob takes.
constexpr std::array<double, 5> balloonHeights{4, 12, 0.5, 4, 4};
constexpr std::array<double, 5> balloonSeconds{3, 5, 1, 3, 3};

// The plate turns a quarter, and in the room it remembers the turn. Its four marks are laid on once.
Steps plateAction(const Prop& view, int back, ShowType type)
{
    Steps turn = call([view, back] {
        if (view.children().size() > 4)
            return;
        logInfo("add marks");
        for (int mark = 0; mark < 4; ++mark)
            view.reusedPicture({"sup_%d_%d.png", back, mark}, Start::Shown);
    });
    turn.sound("goro.mp3", {.view = type}).rotateBy(view.childNamed({"sup_%d_plate.png", back}), 0.3, 90);
    if (type == ShowType::Live)
        turn.call([] { setTemporaryFlag("plate", (temporaryFlag("plate") + 1) % 4); });
    return turn;
}

// A handle goes once round.
Steps handleAction(const Prop& view, int index, ShowType type)
{
    Prop handle = view.child("handle_%d", index);
    return sound("twist.mp3", {.view = type}).rotateBy(handle, 0.4, 360, Ease::inOut(1.2));
}

// A view fades in over this one, and then its changed state over it.
void openOn(Cue& cue, int back, const char* sound, const char* contents)
{
    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = view.hidden("back_%d_1.png", back);
    if (contents)
        opened.shown(contents, back);
    cue.wait(0.3).put(view, 0.7, 0.7).sound(sound).put(opened, 0.7, 0.7).sound(mysterySound);
}

// The back hook

void bobBalloons(Cue& cue)
{
    for (std::size_t i = 0; i < balloonHeights.size(); ++i) {
        Prop balloon = cue.shown("sup_%d_balloon.png").placeX(0.1 + 0.2 * static_cast<double>(i));
        balloon.run(stock::swingAction(cue.at(0, 0.01 * balloonHeights[i]), balloonSeconds[i], balloon, 1.3,
                                       Swing::TwoSided, endless, 0));
    }
}

void showPlateTurn(Cue& cue)
{
    cue.child("sup_%d_plate.png").setRotation(90 * temporaryFlag("plate"));
}

void blinkOwlEyes(Cue& cue)
{
    cue.then(demonstrateWithLamps(cue, {.answerBack = owlAnswerBack,
                                        .pattern = "sup_%d_eye_%d.png",
                                        .count = 2,
                                        .in = 0.5,
                                        .hold = 0.7,
                                        .out = 0.5,
                                        .interval = 1.0,
                                        .wait = 0.5}));
}

void blinkShellBalls(Cue& cue)
{
    if (!flag(shellFlag))
        return;
    cue.then(demonstrateWithLamps(cue, {.answerBack = shellAnswerBack,
                                        .pattern = "sup_%d_ball_%d.png",
                                        .count = 4,
                                        .in = 0.5,
                                        .hold = 0.7,
                                        .out = 0.5,
                                        .interval = 1.0,
                                        .wait = 0.5}));
}

// Taps

void turnPlate(Cue& cue)
{
    cue.then(plateAction(cue, cue.back(), ShowType::Live));
}

void turnHandle(Cue& cue)
{
    cue.then(handleAction(cue, cue.number(), ShowType::Live));
}

void openLid(Cue& cue)
{
    if (cue.back() == candyLidCloseUp)
        openOn(cue, candyLidBack, "goto.mp3", "sup_%d_candy.png");
    else
        openOn(cue, plainLidBack, "goto.mp3", nullptr);
}

// Items used on the room

void cutWithScissors(Cue& cue)
{
    Prop cut = cue.hidden("back_%d_1.png");
    Prop open = cue.anchored("sup_%d_scissors_0.png", {0.5, 0.5});
    cue.put(open, 0.7, 0.7, ".mp3");
    Prop shut = cue.anchored("sup_%d_scissors_1.png", {0.5, 0.5});
    cue.sound("scissors.mp3")
        .together({change(0.5, 0.3, open, shut), wait(0.3).put(cut, 0.3, 0.7, "basabasa.mp3")})
        .fadeOut(shut, 0.7)
        .sound(mysterySound);
}

// The blue eye goes in. On back 210 or 212, once the other eye is in, the fire view of back 21 opens and stays.
void setBlueEye(Cue& cue)
{
    const int back = cue.back();
    cue.put(cue.anchored("back_%d_1.png", {0.5, 0.5}), 0.7, 0.5, "koto.mp3");
    if (!((back == 210 && flag(eyeOn210Flag)) || (back == 212 && flag(eyeOn212Flag))))
        return;

    flareFiresBehindEyes(cue, fireBack);
}

// The towel wipes down the view in a zigzag. Only the wet one leaves the view clean.
void wipeWithTowel(Cue& cue)
{
    const bool wet = cue.word() == "towel";
    Prop towel = cue.anchored(wet ? "sup_%d_towel_wet.png" : "sup_%d_towel.png", {0.5, 0.5}).z(1);
    cue.put(towel, 0.7, 0);

    PointList path;
    for (int k = 0; k < 6; ++k)
        path.push_back({(k % 2) * 0.2 + 0.5, 0.5 - 0.1 * k});

    if (!wet) {
        cue.then(stock::swipeAction(towel, cue, {.path = path, .sounds = "towel.mp3", .step = 0.15, .showTool = false}))
            .fadeOut(towel, 0.5);
        return;
    }

    Prop clean = cue.hidden("back_%d_1.png");
    const SwipeWork wipe{
        .path = path,
        .shown = {clean},
        .sounds = {"towel_1.mp3"},
        .every = 2,
        .step = 0.15,
        .fade = 0.5,
        .showTool = false,
        .placeAtStart = true,
    };
    cue.wait(0.5).then(stock::swipeAction(towel, cue, wipe)).fadeOut(towel, 0.5).wait(0.5).sound(mysterySound);
}

// The torn picture is taped, and the view of back 12 is whole again.
void tapePicture(Cue& cue)
{
    Prop taped = cue.hidden("back_%d_1.png");
    cue.put(taped, 1.0, 1.0, "tape.mp3");
    Prop taping = cue.hidden("anim_%d.png", tapeBack);
    cue.put(taping, 1.0, 1.0);
    Prop whole = cue.hidden("back_%d_1.png", tapeBack);
    cue.sound("pop.mp3").put(whole, 0.7, 0.7).sound(mysterySound);
}

// A stone goes into the puzzle; the last of the three opens the box on the wrench.
void placeStone(Cue& cue)
{
    const int stone = cue.number();
    cue.put(cue.hidden("sup_%d_puzzle_%d.png", stone), 0.7, 0.7, "stone.mp3");
    if (!completesSet(stone, stoneFlags))
        return;

    setTemporaryFlag(formatText("switch_sup_%d_0", cue.back()), 1);
    Prop opened = cue.hidden("sup_%d_0_1.png");
    opened.shown("sup_%d_wrench.png");
    cue.sound("box_1.mp3").put(opened, 0.7, 0.7, ".mp3").sound(mysterySound);
}

void turnWrench(Cue& cue)
{
    Prop turning = cue.hidden("anim_%d.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("kacha_1.mp3").put(turning, 0.5, 1.0, ".mp3").sound("goto.mp3").put(opened, 0.7, 0.7, ".mp3");
    if (cue.back() == mysteryWrenchBack)
        cue.sound(mysterySound);
}

void leverWithBar(Cue& cue)
{
    Prop prising = cue.hidden("anim_%d_0.png");
    Prop prised = cue.hidden("anim_%d_1.png");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.put(prising, 0.7, 0.7).sound("gasagoso.mp3", {.volume = 0.3}).put(prised, 0.7, 0.7).put(opened, 0.7, 0.7);
}

// The handle goes where the back's second picture of its own stands.
void fitHandle(Cue& cue)
{
    const ValueVector& entries = DataManager::getInstance()->getBackData(cue.back())["supplements_custom"].asVector();
    const double x = valueAt(entries, 1).asMap()["pos_x"].asDouble();
    cue.put(cue.anchored("sup_%d_handle.png", {0.5, 0.5}).placeX(x), 0.7, 0.7, "goto.mp3");
}

// One reel turns through its frames, its lamp with it, and stops with a clack.
Steps spinReel(const Prop& view, int reel)
{
    Steps spin;
    for (int step = 0; step < reelSteps[reel]; ++step) {
        Prop shown = view.child("sup_%d_%d_%d.png", reelsBack, reel, step % reelFrames);
        Prop next = view.reused("sup_%d_%d_%d.png", reelsBack, reel, (step + 1) % reelFrames);
        Prop lamp = view.reused("anim_%d_%d.png", reelsBack, reel);
        const int lampOpacity = lamp.opacity() == 0 ? 255 : 0;
        spin.together({change(0, 0, shown, next), wait(0.04), fadeTo(lamp, 0, lampOpacity)});
    }
    return spin.sound("box_2.mp3");
}

// The candy goes in, and the three reels of back 102 roll and stop one after another.
void rollReels(Cue& cue)
{
    Prop inserting = cue.hidden("anim_%d_0.png");
    Prop inserted = cue.hidden("anim_%d_1.png");
    cue.put(inserting, 0.7, 1.0, "kacha_4.mp3").sound("goro.mp3").put(inserted, 0.7, 1.0, ".mp3");

    Prop reels = cue.hidden("back_%d_1.png", reelsBack).dress(reelsBack);
    cue.put(reels, 0.7, 1.0, ".mp3").sound("rolling_1.mp3", {.loop = true});

    ActionList spins;
    for (int reel = 0; reel < std::ssize(reelSteps); ++reel)
        spins.push_back(spinReel(reels, reel));
    cue.together(spins)
        .call([] {
            moveSilentlyTo(reelsBack);
            stopSoundNow("rolling_1.mp3");
        })
        .wait(0.7)
        .sound(mysterySound);
}

// A man takes his place; with the other one there, the box of back 13 is seen with both.
void placeMan(Cue& cue)
{
    const int man = cue.number();
    cue.put(cue.anchored({"sup_%d_man_%d.png", man}, {0.5, 0.5}), 0.7, 0.7, "pop.mp3");
    const bool complete =
        (man == 0 && allFlags({secondManFlag, boxReadyFlag})) || (man == 1 && allFlags({firstManFlag, boxReadyFlag}));
    if (!complete)
        return;

    Prop view = cue.overlay(menBack);
    view.shown("sup_%d_man_%d.png", menBack, man);
    cue.put(view, 1.0, 1.0, ".mp3").sound("gii.mp3");
    Prop opened = cue.hidden("back_%d_1.png", menBack);
    opened.shown("sup_%d_box.png", menBack);
    cue.put(opened, 1.0, 1.0, ".mp3").sound(mysterySound);
    moveSilentlyTo(menBack);
}

void unscrewBehindMask(Cue& cue)
{
    Prop driver = cue.clip("sup_%d_clip.png").anchored("sup_%d_driver.png", {0.5, 0.5});
    cue.put(driver, 0.7, 0.7, ".mp3")
        .sound("gatagata.mp3", {.volume = 0.5})
        .then(stock::swingAction(cue.at(0, 0.01), 0.1, driver, 1.2, Swing::OneSided, 3))
        .wait(0.7);
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

// The item pop-up

const Particles cleanerSpray{
    .base = ParticleBase::Water,
    .duration = 2,
    .position = {0.55_w, 0.6_h},
    .angle = {270, 40},
    .speed = {0.1_h, 0.01_h},
    .startSize = 0.02_w,
    .endSize = 0.02_w,
};

// The cleaner is sprayed on the towel, which comes out wet.
void sprayCleaner(Cue& cue)
{
    Prop wet = cue.hidden("towel_wet.png");
    Prop towel = cue.child("towel_cleaner_0.png");
    Prop cleaner = cue.hidden("towel_cleaner_1.png");
    cue.sound("pop_short.mp3")
        .change(0.7, 0.7, towel, cleaner)
        .wait(0.5)
        .sound("glass-wine1.mp3")
        .emit(cleaner, cleanerSpray)
        .then(stock::swingAction(cue.at(0.1, 0), 0.7, cleaner, 1.1, Swing::TwoSided, 1))
        .put(wet, 0.7, 1.0);
}

// The fire of the fire view dies out, or the view is sprayed when there is none.
void quenchFire(const Prop& view, bool burning)
{
    if (!burning) {
        addBackParticles(view, fireBack, 3);
        return;
    }
    Node* fire = view.child("fire.plist");
    adjustParticles(dynamic_cast<ParticleSystem*>(fire), nullptr, {.duration = 1});
}

// The device's button: the close-up fades, and the fire view of back 21 shows over the room. Seen from back 21 or a
// close-up of it, the view stays and is the current back; elsewhere it fades again.
void showFireView(Cue& cue)
{
    const int back = cue.back();
    Prop pressed = cue.hidden("device_1_anim.png");
    cue.sound("keyboard.mp3").put(pressed, 0.7, 0.5).fadeOut(pressed, 0.5);

    const bool burning = temporaryFlag(formatText("switch_sup_%d_0", fireBack)) != 0;
    Prop view = cue.prop(SupplementsManager::getMainSprite()).hidden("back_%d.png", fireBack).z(1);
    view.dressWithoutGadgets(fireBack);
    SupplementsManager::getInstance()->addSwitchSupplements(
        view, fireBack, false, DataManager::getInstance()->getBackData(fireBack), ShowType::HintPreview);
    if (burning)
        view.shown("sup_%d_arrow.png", fireBack);

    Steps appear = fadeIn(view, 0.5);
    if (burning)
        appear.emitEntry(view, fireBack, 0);
    cue.together({wait(0.2).fadeOut(cue.itemFrame(), 0.5), fadeOut(cue.popUp(), 0.5), appear})
        .wait(0.5)
        .sound("shuuu.mp3")
        .call([view, burning] { quenchFire(view, burning); })
        .wait(3.0);

    if (std::to_string(back).starts_with(std::to_string(fireBack)))
        moveSilentlyTo(fireBack);
    else
        cue.fadeOut(view, 0.7);
    cue.sound(mysterySound);
}

// Previews

void turnPlateInHint(Cue& cue)
{
    Prop mark = cue.shown("sup_%d_hint.png").z(1);
    cue.together({
        wait(1.0).then(plateAction(cue, cue.id(), cue.view())).wait(1.0).loop(),
        flash(mark, 0.3, 0.4, 0.3).loop(),
    });
}

// The handles turn in the order of the code, without end.
void turnHandlesInOrder(Cue& cue)
{
    ActionList turns;
    for (int handle = 0; handle < handleCount; ++handle)
        turns.push_back(handleAction(cue, handle, cue.view()));
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.5, 0.8, turns));
}

const KeyTable backKeys{
    exact("balloons", bobBalloons),
    exact("plate", showPlateTurn),
    exact("owl", blinkOwlEyes),
    exact("shell", blinkShellBalls),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("scissors", cutWithScissors),
    use("blueeye", setBlueEye),
    usePrefix("towel", wipeWithTowel),
    use("tape", tapePicture),
    usePrefix("puzzle", placeStone),
    use("wrench", turnWrench),
    use("bar", leverWithBar),
    use("handle", fitHandle),
    use("candy", rollReels),
    usePrefix("man", placeMan),
    use("driver", unscrewBehindMask),
    use("feed", strewSeeds),
    prefix("cloud", speechBubble({0.7, 0.6})),
    exact("disable", refuse()),
    exact("plate", turnPlate),
    prefix("handle", turnHandle),
    exact("balls", withMystery(revealBack({.back = ballsBack, .fade = 1.0, .hold = 1.0, .sound = "gasagoso.mp3"}))),
    exact("openCover", [](Cue& cue) { openOn(cue, coverBack, "kapa.mp3", "sup_%d_handle.png"); }),
    exact("openLid", openLid),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(0.7)),
    exact("cleaner", sprayCleaner),
    exact("button", showFireView),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnAndFlashMark(180)),
    exact("hints", flashMarksInTurn({.count = 4, .hold = 0.7})),
    exact("cards", cycleStates(4)),
    exact("plate", turnPlateInHint),
};

const KeyTable answerKeys{
    exact("handle", turnHandlesInOrder),
    anyKey(demonstrateWithoutPictures(1.5, 0.8)),
};

struct ParkroomActionManager final : RoomScript {
    ParkroomActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ParkroomActionManager> registration{"parkroom"};

} // namespace
} // namespace obrin::rooms
