// The sushi shop: two drums, two cats, tea for a customer, and five sushi to be eaten in the right order.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Stages the sushi shop: drums and cats that answer taps, tea poured for a customer, boxes and
// doors that open, and sushi eaten as a code. Small functions return steps for one movement, and
// the handlers reuse them for live taps, hints and answer demonstrations, passing a show type to
// tell these apart. Temporary flags remember whether the board is raised and which sushi are
// eaten, while the answer manager holds the passcode. Five key tables lead to the handlers, and
// the script is registered as "sushiya".
constexpr const char* boardRaisedKey = "board";
// Its length matters as well as its digits: a tap is judged only when the passcode already has
// this many characters.
constexpr std::string_view sushiCode = "9036";
constexpr int sushiCount = 5;
constexpr Vec2 middle{0.5, 0.5};

constexpr int lanternAnswerBack = 1311;
constexpr int fanAnswerBack = 1230;
constexpr int counterBack = 21;
constexpr int customerBack = 22;
constexpr int soupBack = 102;
constexpr int slidingDoorBack = 131;
constexpr int spoutBack = 132;
constexpr int fanBack = 200;
constexpr int catBoxBack = 2010;

Steps plateAction(const Prop& view, ShowType type)
{
    // A hint pauses for 0.7 seconds before the plate appears; any other show type starts without
    // delay.
    return wait(DataManager::isShowTypeHint(type) ? 0.7 : 0).put(view.hidden("sup_%d_plate.png"), 0.7, 0.5);
}

// The wave starts at 0.01 of the view's width and spreads to 0.45 while its colour fades to fully
// transparent, so it vanishes without a hard edge.
const Particles drumWaves{
    .file = "particle_wave.plist",
    .blend = ParticleBlend::Normal,
    .count = 10,
    .duration = 0.1,
    .position = {0.46_w, 0.48_h},
    .life = {0.35, 0.1},
    .startSize = 0.01_w,
    .endSize = 0.45_w,
    .startColor = {0.7, 0.7, 0.7, 0.2},
    .endColor = {0, 0, 0, 0},
};

// A spark shot straight up leaves at half the view's height per second and is slowed by a full
// height per second squared. After its 0.5 seconds of life it has just stopped rising, an eighth
// of the height above its start.
const Particles drumSparks{
    .file = "particle_shower.plist",
    .count = 50,
    .duration = 0.1,
    .position = {0.46_w, 0.68_h},
    .angle = {90, 25},
    .speed = 0.5_h,
    .gravity = {0, -1.0_h},
    .life = 0.5,
    .startSize = {0.01_w, 0.005_w},
    .endSize = 0.01_w,
    .endSpin = 360,
    .startColor = {1, 1, 1, 1},
    .endColor = {1, 1, 1, 1},
};

// The stick swings in, strikes the lower drum (0) or the upper one, and swings out.
Steps stickAction(const Prop& view, int drum, ShowType type)
{
    // The stick starts tilted by 60 degrees and turns back to 0 at the strike. Only its height
    // depends on the drum: 0.3 for the lower one and 0.48 otherwise.
    Prop stick = view.anchored("sup_%d_stick.png", {0.6, 0.3}).placeY(drum == 0 ? 0.3 : 0.48).setRotation(60).z(1);

    // The stick becomes visible in the first half of the 0.2 second swing, so it is fully there
    // when it hits.
    Steps steps = step(Ease::in(1.5)(together({rotateBy(stick, 0.2, -60), fadeIn(stick, 0.1)})));
    steps.sound(drum == 0 ? "taiko_0.mp3" : "taiko_1.mp3", {.view = type});
    // Particles are tied to the two known drums. Another index would still swing and sound like
    // the upper drum, but without particles.
    if (drum == 0 || drum == 1)
        steps.emit(view, drum == 0 ? drumWaves : drumSparks);
    // The fade waits 0.1 seconds and takes 0.1, ending together with the turn. The stick is then
    // invisible and back at 60 degrees, ready for the next strike.
    return steps.then(Ease::out(1.5)(together({rotateBy(stick, 0.2, 60), wait(0.1).fadeOut(stick, 0.1)})));
}

// A cat raises its paw and mews.
Steps catAction(const Prop& view, int cat, ShowType type)
{
    // The paw's picture is reused, so repeated taps work with the same one.
    Prop paw = view.reused("sup_%d_hand_%d.png", cat);
    return step(stock::putAction(paw, formatText("cat_%d.mp3", cat), 0.5, 0.3, 0.2, type)).fadeOut(paw, 0.5);
}

// The way the board goes: opening lifts it out of sight, closing brings it back.
enum class Board { Open, Close };

Steps boardAction(const Prop& view, Board way, ShowType type)
{
    // Both moves are relative, a tenth of the view up or down. Open and Close therefore have to
    // alternate; two openings in a row would leave the board 0.2 too high.
    Prop board = view.child("sup_%d_board.png");
    const Steps knock = sound("pa.mp3", {.view = type});
    if (way == Board::Open)
        return together({knock, fadeOut(board, 0.3), moveBy(board, 0.3, view.at(0, 0.1), Ease::in(1.3))});
    return together({knock, fadeIn(board, 0.3), moveBy(board, 0.3, view.at(0, -0.1), Ease::out(1.3))});
}

// One sushi is eaten.
Steps sushiAction(const Prop& view, int index, ShowType type)
{
    // The sushi is faded and shifted but not removed, so returnSushi can find the same child
    // again.
    Prop sushi = view.child("sup_%d_sushi_%d.png", index);
    return together({
        sound("paku.mp3", {.view = type}),
        fadeOut(sushi, 0.2),
        moveBy(sushi, 0.2, view.at(0, 0.1), Ease::in(1.3)),
    });
}

Steps returnSushi(const Prop& view, int index)
{
    Prop sushi = view.child("sup_%d_sushi_%d.png", index);
    // The target is absolute, unlike the relative move of a bite, so a sushi that was never eaten
    // simply stays at the centre.
    return together({fadeIn(sushi, 0.3), moveTo(sushi, 0.3, view.center())});
}

void flashLanternsInOrder(Cue& cue)
{
    cue.then(demonstrateWithLamps(cue, {.answerBack = lanternAnswerBack,
                                        .pattern = "sup_%d_lantern_%d.png",
                                        .count = 2,
                                        .in = 0.7,
                                        .hold = 0.5,
                                        .out = 0.7,
                                        .interval = 1.5,
                                        .wait = 0.3}));
}

// Two turns of the handle, and water runs into the bamboo spout.
void turnOnWater(Cue& cue)
{
    Prop handle = cue.anchored("sup_%d_handle.png", middle);
    Prop view = cue.anchored({"back_%d.png", spoutBack}, middle).dress(spoutBack);
    Prop water = view.hidden("sup_%d_water.png", spoutBack);
    Prop tipping = view.anchored({"anim_%d.png", spoutBack}, middle);
    // The handle is shown again as part of the spout view, so it stays in the picture when that
    // view covers the turning one.
    view.shown("sup_%d_handle.png", spoutBack);

    // Each turn takes 1.5 seconds plus a pause of 0.5, so the two last 4 seconds. The water is put
    // with zero times while the tipping spout is still up, and comes into sight as the spout
    // fades.
    cue.put(handle, 0.5, 0.5, "goto.mp3")
        .repeat(2, sound("goro.mp3").rotateBy(handle, 1.5, 360, Ease::inOut(1.5)).wait(0.5))
        .wait(0.3)
        .put(view, 0.7, 0.5, ".mp3")
        .sound("jaa.mp3")
        .put(tipping, 0.7, 1.0, "bamboo.mp3")
        .put(water, 0, 0)
        .fadeOut(tipping, 1.0)
        .sound(mysterySound)
        .wait(0.5);
}

void placeCat(Cue& cue)
{
    cue.put(cue.anchored("back_%d_2.png", middle), 0.7, 0.5, "koto.mp3");
}

void unscrewBox(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).sound("box.mp3");
    // The opened box follows only after both screws are out and the box has sounded, since all of
    // it is chained on the same cue.
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.7);
}

// What differs between two pourings: where the stream leaves, at which angle and speed, and how
// strongly it falls. Filling the pot and serving tea both pass one to pour.
struct Stream {
    LengthPair spout;
    Varied<double> angle;
    Length speed;
    Length gravity;
};

// The stream is clipped, so that it ends inside the vessel.
Steps pour(const Prop& view, const Stream& stream)
{
    const Particles water{
        .base = ParticleBase::Water,
        .duration = 1.5,
        .position = stream.spout,
        .angle = stream.angle,
        .speed = stream.speed,
        .gravity = {0, stream.gravity},
        .startSize = 0.04_w,
        .endSize = 0.048_w,
        .startColor = {199, 230, 133, 120},
    };
    // The particles are added when the step is reached, not when it is built. By then the function
    // has returned, so the lambda keeps copies of the settings and the view and does not touch the
    // stream reference. The stream runs for 1.5 seconds, while both callers wait only 1.0, so the
    // next picture arrives as it is still running.
    return sound("jobojobo.mp3").call([=] { addParticles(view.clip("sup_%d_clip.png"), water, view); });
}

// Each puff grows from 0.05 to 0.25 of the view's width, five times its first size.
const Particles potSteam{
    .file = "smoke.plist",
    .count = 30,
    .duration = 1.5,
    .position = {0.5_w, 0.47_h},
    .positionVariance = {0.08_w, 0.04_h},
    .speed = 0.05_h,
    .gravity = {0, -0.01_h},
    .startSize = 0.05_w,
    .endSize = 0.25_w,
};

void fillPot(Cue& cue)
{
    Prop empty = cue.anchored("anim_%d_0.png", middle);
    Prop full = cue.anchored("anim_%d_1.png", middle);

    // An angle of 270 degrees points the stream straight down. The empty pot is discarded only
    // after the full one is up, so no gap shows and the fade at the end reveals the view itself.
    cue.put(empty, 0.5, 0.7, ".mp3")
        .then(pour(cue, {.spout = {0.505_w, 0.61_h}, .angle = {270, 5}, .speed = 0.1_h, .gravity = -0.5_h}))
        .wait(1.0)
        .emit(cue, potSteam)
        .put(full, 1.0, 1.0)
        .discard(empty)
        .fadeOut(full, 0.7);
}

// The customer drinks up, gets down from the stool, and leaves some money.
void letCustomerDrink(Cue& cue)
{
    Prop view = cue.overlay(customerBack);
    // The drinking and leaving pictures and the empty seat are children of the customer's view, so
    // that view has to be put first and stay up. The money comes along with the empty seat.
    Prop drinking = view.hidden("anim_%d_0.png", customerBack);
    Prop leaving = view.hidden("anim_%d_1.png", customerBack);
    Prop gone = view.hidden("back_%d_1.png", customerBack);
    gone.shown("sup_%d_money.png", customerBack);

    cue.put(view, 0.7, 1.0)
        .put(drinking, 0.7, 1.2, "drink.mp3")
        .sound("koto.mp3")
        .fadeOut(drinking, 0.7)
        .wait(1.5)
        .put(leaving, 0.7, 1.2, "landing.mp3")
        .sound(mysterySound)
        .put(gone, 0.7, 0.5);
}

void serveTea(Cue& cue)
{
    Prop fullCup = cue.anchored("back_%d_1.png", middle);
    Prop pot = cue.anchored("sup_%d_pot.png", middle);

    // Here the stream leaves the spout at 180 degrees, to the left, and gravity bends it down. The
    // full cup appears under way, and the pot fades last.
    cue.put(pot, 0.5, 0.7, ".mp3")
        .then(pour(cue, {.spout = {0.61_w, 0.62_h}, .angle = {180, 15}, .speed = 0.2_w, .gravity = -1.0_h}))
        .wait(1.0)
        .emitEntry(fullCup, cue.back(), 0)
        .put(fullCup, 1.0, 0.7)
        .fadeOut(pot, 0.7);
    // The customer's steps join the same cue, so this call has to follow the pouring for the
    // scenes to play in that order.
    letCustomerDrink(cue);
}

// The chef is only heard at work; when the dark lifts, the plate is ready.
void makeNigiri(Cue& cue)
{
    Prop chef = cue.reused("anim_%d_0.png");
    Prop plate = cue.hidden("sup_%d_plate.png");
    plate.shown("sup_%d_nigiri.png");
    Prop dark = cue.curtain();

    // The curtain must be up before the sounds begin, since they stand in for what the chef does.
    cue.put(chef, 0.7, 1.0).put(dark, 0.7, 0.4);
    // The waits of these three lines add up to 4.3 seconds of darkness: 1.5, then 0.3, 0.4 and
    // 0.2, then 0.7, 0.7 and 0.5.
    cue.sound("sword_2.mp3").wait(1.5);
    cue.sound("swing_2.mp3").wait(0.3).sound("swing_0.mp3").wait(0.4).sound("swing_2.mp3").wait(0.2);
    cue.sound("knife.mp3").wait(0.7).sound("grip.mp3").wait(0.7).sound("goto.mp3").wait(0.5);
    // The plate is put with zero times and the chef discarded under the curtain, so both changes
    // are already made when it lifts.
    cue.put(plate, 0, 0).discard(chef).fadeOut(dark, 1.0).sound(mysterySound);
}

void placePlate(Cue& cue)
{
    // The cue's own view type is passed on, which lets the touch table and the hint table share
    // this handler.
    cue.then(plateAction(cue, cue.view()));
}

void slideDoorOpen(Cue& cue)
{
    Prop view = cue.reused("back_%d.png", slidingDoorBack);
    Prop opened = cue.reused("sup_%d_0_1.png", slidingDoorBack);
    // The rolled scroll hangs in the opened doorway and appears with it.
    opened.shown("sup_%d_kakejiku_0.png", slidingDoorBack);
    cue.put(view, 0.7, 0.7).sound("door_slide.mp3").put(opened);
}

void openBox(Cue& cue)
{
    // One key serves two boxes. Tapped on the parent of back 2010 it opens that box, and from
    // anywhere else it opens the one on back 101.
    const int back = cue.back() == parentBack(catBoxBack) ? catBoxBack : 101;
    Prop closed = cue.reused("back_%d.png", back);
    Prop opened = cue.reused("back_%d_1.png", back);
    cue.put(closed, 0.7, 0.7).sound("box.mp3").put(opened);
}

void openBoxOnPuzzle(Cue& cue)
{
    constexpr int back = 2020;
    Prop closed = cue.reused("anim_%d.png", back);
    // The opened box is dressed for its back before it is shown, so its contents do not pop in
    // later.
    Prop opened = cue.reused("back_%d.png", back).dress(back);
    cue.put(closed, 0.7, 0.7).sound("box.mp3").put(opened);
}

void openFanBox(Cue& cue)
{
    Prop closed = cue.hidden("back_%d.png", fanBack);
    Prop opened = cue.hidden("back_%d_1.png", fanBack);
    opened.shown("sup_%d_pot.png", fanBack);
    // The closed box is discarded before the opened one fades; otherwise it would show through
    // again. At the end the player is back at the view that was tapped.
    cue.put(closed, 0.8, 0.5).sound("box.mp3").put(opened, 0.7, 0.7).discard(closed).fadeOut(opened, 0.7);
}

// The player is left looking at the steaming bowl.
void uncoverSoup(Cue& cue)
{
    Prop covered = cue.hidden("back_%d.png", soupBack);
    Prop soup = cue.hidden("back_%d_1.png", soupBack);
    // The move is a step after the steam has been set going, so the player changes place only when
    // the soup is being shown. The lambda needs no capture because the back is a constant.
    const auto stayThere = [] { moveSilentlyTo(soupBack); };

    cue.put(covered, 0.8, 0.5)
        .sound("box_1.mp3")
        .together({put(soup, 0.5, 0.5, mysterySound), emitEntry(soup, soupBack, 0).call(stayThere)});
}

void slideBoard(Cue& cue)
{
    // The flag is read once, so the direction of the move and the value stored afterwards agree.
    // It is written as soon as the steps are queued, without waiting for the 0.3 seconds of
    // movement.
    const bool isRaised = temporaryFlag(boardRaisedKey) != 0;
    cue.then(boardAction(cue, isRaised ? Board::Close : Board::Open, ShowType::Live));
    setTemporaryFlag(boardRaisedKey, isRaised ? 0 : 1);
}

std::string sushiEatenKey(int index)
{
    // Index 3 gives "sushi_3". Eating and serving anew both build the key here, so they refer to
    // the same flag.
    return formatText("sushi_%d", index);
}

void serveSushiAnew(Cue& cue)
{
    // Without this the digits of the last attempt would still be found in the passcode, and the
    // returned sushi would refuse to be eaten.
    AnswerManager::getInstance()->resetPasscode();
    ActionList returns;
    for (int i = 0; i < sushiCount; ++i) {
        setTemporaryFlag(sushiEatenKey(i), 0);
        // Each sushi starts 0.15 seconds after the one before: number 0 at once and number 4 after
        // 0.6 seconds. The sound is kept low because five of them play close together.
        returns.push_back(wait(0.15 * i).sound("ba.mp3", {.volume = 0.1}).then(returnSushi(cue, i)));
    }
    cue.together(returns);
}

// A sushi's digit joins the passcode only after its tap, so the first four are judged when the fifth is eaten.
void eatSushi(Cue& cue)
{
    const int index = cue.number();
    const AnswerManager& answers = *AnswerManager::getInstance();
    // A digit already in the passcode means that this sushi is gone. The tap is answered as wrong
    // and finished at once, without a bite or a change of flags.
    if (answers.findStringInPascodes(formatText("%d", index))) {
        logInfo("touch false");
        cue.answer(false);
        cue.completeAtOnce();
        return;
    }

    // The bite is queued and remembered before the code is looked at, so the fifth sushi is eaten
    // too, whatever the verdict.
    cue.then(sushiAction(cue, index, ShowType::Live));
    setTemporaryFlag(sushiEatenKey(index), 1);
    const std::string passcode = answers.getPasscode();
    // On the first tap the passcode is empty and on the fourth it has three digits, so these
    // return without a verdict. The fifth tap finds four digits and goes on.
    if (passcode.size() != sushiCode.size())
        return;

    const bool isRight = passcode == sushiCode;
    // Picture 1 of the bubble belongs to the right order and picture 0 to the wrong one, matched
    // by the sound in the next step.
    const std::string bubble = cue.name({"sup_%d_cloud_%d.png", isRight ? 1 : 0});
    cue.then(stock::cloudAction(cue, bubble, {0.5, 0.9}, 0.4, 0.4, sound(isRight ? "pinpon.mp3" : "bu.mp3")));
    // The verdict is already stored in isRight, so resetting the passcode here cannot change what
    // is answered below.
    if (!isRight)
        serveSushiAnew(cue);
    cue.answer(isRight);
}

void summonTengu(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", counterBack);
    view.shown("sup_%d_machine.png", counterBack);
    view.shown("sup_%d_plate.png", counterBack);
    // The tengu is added to the cue beside the counter view, not inside it, and is put after the
    // counter has been shown.
    Prop tengu = cue.hidden("anim_%d_1.png", counterBack);
    cue.put(view, 0.7, 1.0).put(tengu, 0.7, 1.0, "pop.mp3");
}

void unrollScroll(Cue& cue)
{
    Prop view = cue.hidden("back_%d_1.png", customerBack).dress(customerBack);
    // The rolled scroll is looked up, not added, so the view has to be dressed before this line.
    Prop rolled = view.child("sup_%d_kakejiku_0.png", customerBack);
    Prop unrolled = cue.hidden("sup_%d_kakejiku_1.png", customerBack);
    cue.put(view, 0.7, 1.0).sound("page.mp3").change(0.7, 0.5, rolled, unrolled, mysterySound);
}

void flashFansInOrder(Cue& cue)
{
    cue.wait(1.0).then(demonstrateWithLamps(cue, {.answerBack = fanAnswerBack,
                                                  .pattern = "sensu_hint_%d.png",
                                                  .count = 3,
                                                  .in = 0.3,
                                                  .hold = 0.5,
                                                  .out = 0.3,
                                                  .interval = 1.0,
                                                  .wait = 0.2}));
}

void slideBoardUpAndDown(Cue& cue)
{
    // One round lifts the board by a tenth and lowers it by the same amount, so the loop can go on
    // without drift. The flag for the raised board is left alone, because this is only a hint.
    cue.wait(0.5)
        .then(boardAction(cue, Board::Open, cue.view()))
        .wait(0.7)
        .then(boardAction(cue, Board::Close, cue.view()))
        .wait(0.7)
        .loop();
}

/// What one of the two drums, or of the two cats, does.
using PairMove = Steps (*)(const Prop& view, int index, ShowType type);

Handler playTapped(PairMove move)
{
    // The pointer is copied into the handler. The number in the tapped key selects the drum or the
    // cat.
    return [=](Cue& cue) { cue.then(move(cue, cue.number(), ShowType::Live)); };
}

Handler playPairInOrder(PairMove move)
{
    return [=](Cue& cue) {
        // Both moves are built beforehand, with move 0 at place 0 and move 1 at place 1, and the
        // view type comes from the cue so that the sounds follow the demonstration.
        const ActionList moves{move(cue, 0, cue.view()), move(cue, 1, cue.view())};
        cue.then(stock::backActionForAnswer(cue.id(), 2.0, 0.8, moves));
    };
}

void eatSushiInOrder(Cue& cue)
{
    ActionList bites;
    ActionList returns;
    // Bites and returns are prepared for all five sushi, whether or not the answer uses them;
    // returning an uneaten one changes nothing.
    for (int i = 0; i < sushiCount; ++i) {
        bites.push_back(sushiAction(cue, i, cue.view()));
        returns.push_back(returnSushi(cue, i));
    }
    // The bites leave sushi faded and shifted, so all of them are returned together before the
    // pause and the next round.
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.0, 0.8, bites, 1)).together(returns).wait(1.0).loop();
}

const KeyTable backKeys{
    exact("lantern", flashLanternsInOrder),
};

// "cat" sets the cat down when it is a used item, and as the start of a tapped key it makes a cat
// mew. "openBox" and "openBox1" are both exact, so neither catches the other.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("handle", turnOnWater),
    use("cat", placeCat),
    use("driver", unscrewBox),
    use("pot", fillPot),
    use("tea", serveTea),
    use("houchou", makeNigiri),
    use("plug", putPicture("sup_%d_2_0.png", 0.5, 0.5, "kacha_4.mp3")),
    use("plate", placePlate),
    prefix("cloud", speechBubble({0.67, 0.73})),
    exact("disable", refuse()),
    exact("openDoor", slideDoorOpen),
    prefix("stick", playTapped(stickAction)),
    exact("openBox", openBox),
    exact("openBox1", openBoxOnPuzzle),
    prefix("cat", playTapped(catAction)),
    exact("openCat", revealBack({.back = catBoxBack,
                                 .fade = 0.5,
                                 .hold = 0.5,
                                 .sound = "kapa.mp3",
                                 .contents = "sup_%d_card.png",
                                 .changedFade = 0.5,
                                 .changedHold = 0.5})),
    exact("openSensu", openFanBox),
    exact("openSoup", uncoverSoup),
    exact("board", slideBoard),
    prefix("sushi", eatSushi),
    exact("tengu", summonTengu),
    exact("openKakejiku", unrollScroll),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBoxBriskly(0.7, 0.7)),
};

// "board" and "plate" also occur among the touch keys; here the board gets a looping version,
// while the plate keeps the same handler.
const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("sensu", flashFansInOrder),
    exact("money", flashMarksInTurn({.pattern = "money_hint_%d.png", .count = 4, .before = 1.0})),
    exact("board", slideBoardUpAndDown),
    exact("plate", placePlate),
};

const KeyTable answerKeys{
    exact("taiko", playPairInOrder(stickAction)),
    exact("cats", playPairInOrder(catAction)),
    exact("sushi", eatSushiInOrder),
};

// Holds no state of its own; what the room remembers lies in temporary flags and in the answer
// manager.
struct SushiyaActionManager final : RoomScript {
    SushiyaActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<SushiyaActionManager> registration{"sushiya"};

} // namespace
} // namespace obrin::rooms
