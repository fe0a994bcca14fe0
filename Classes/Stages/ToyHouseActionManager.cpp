// The toy house: a capsule machine, a toy train, a robot, butterflies, and a hammer in two parts.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"

namespace obrin::rooms {
namespace {

// Runs the toy house's puzzles by matching key words to handlers, which line up picture and sound
// steps on a Cue. The four key tables near the end tie backs, touches, items and hints to their
// handlers, and the constructor passes them to RoomScript. Progress is kept in numbered flags and
// held items, not in variables of this code. The handlers only read the flags, at the moment they
// are called, to choose which steps to add, so the same touch can give a different result later
// on.
constexpr double horseShownFlag = 3;
constexpr double firstButterfliesFlag = 5;
constexpr double firstPlateFlag = 6;
constexpr double secondPlateFlag = 7;
constexpr double firstCoinFlag = 13;
constexpr double secondCoinFlag = 14;
// Once this is set, the handle sticks again, even with both coin flags set.
constexpr double ballTakenFlag = 15;
constexpr double secondButterfliesFlag = 17;
constexpr int starItem = 1;
constexpr int firstHammerPart = 4;
constexpr int secondHammerPart = 5;
constexpr int hammerItem = 6;

// The horse is drawn in three steps, and wiped away.
void drawHorse(Cue& cue)
{
    if (!flag(horseShownFlag))
        return;

    for (int stage = 1; stage <= 3; ++stage)
        cue.put(cue.hidden("sup_%d_horce_%d.png", stage), 0.5, 0.5);
    // The pictures are looked up by name, so this may be called only after the loop has created
    // all three.
    const auto wipe = [&](int stage, double seconds) {
        return fadeOut(cue.child("sup_%d_horce_%d.png", stage), seconds);
    };
    // Stages 1 and 2 vanish at once while stage 3 fades for half a second, so the next round
    // starts from an empty drawing.
    cue.together({wipe(1, 0), wipe(2, 0), wipe(3, 0.5)}).wait(0.5).loop();
}

// Gives the number of butterflies to animate. Backs 140 and 1400 share one flag, as do 142 and
// 1420. Zero, for an unset flag or another back, means that the caller's loop does nothing.
int butterfliesOn(int back)
{
    if (back == 140 || back == 1400)
        return flag(firstButterfliesFlag) ? 4 : 0;
    if (back == 142 || back == 1420)
        return flag(secondButterfliesFlag) ? 5 : 0;
    return 0;
}

// Each starts a little late, so that they do not beat in time.
void flapButterflies(Cue& cue)
{
    const int count = butterfliesOn(cue.back());
    for (int i = 0; i < count; ++i) {
        Prop spread = cue.shown("sup_%d_buterfly_%d_0.png", i);
        Prop folded = cue.hidden("sup_%d_buterfly_%d_1.png", i);
        Steps flap = change(0.1, 0.1, spread, folded).wait(0.1).change(0.1, 0.1, folded, spread).wait(0.1).loop();
        // The delay stands outside the looped part, so it comes once and shifts the whole rhythm:
        // a draw of 2 starts that butterfly 0.1 seconds late for good.
        cue.run(wait(0.05 * randomInt(0, 3)).then(flap));
    }
}

void placeHorse(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", {0.5, 0.5}), 0.5, 0.5, "koto.mp3");
}

void insertCoin(Cue& cue)
{
    // The coin hangs under the clip picture, not directly under the view, because `dispenseBall`
    // looks for both coins there.
    Prop coin = cue.clip("sup_%d_clip.png").hidden("sup_%d_coin_%d.png", cue.number()).placeY(0.525);
    cue.put(coin, 0.5, 0.5).moveTo(coin, 0.3, cue.center()).sound("koto.mp3");
}

void unscrewCoin(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).wait(0.5);
    Prop opened = cue.hidden("back_%d_1.png");
    // The coin is part of the opened picture, so both appear together before the coin alone fades
    // away.
    Prop coin = opened.shown("sup_%d_coin.png");
    cue.put(opened, 0.5, 0.5).fadeOut(coin, 0.5);
}

void grabCoin(Cue& cue)
{
    // The hand is attached to the coin, so it belongs to the picture that is faded out and needs
    // no step of its own.
    Prop coin = cue.child("sup_%d_coin.png");
    cue.put(coin.hidden("sup_%d_hand.png"), 0.7, 0.5).sound("pop.mp3").fadeOut(coin, 0.5);
}

// With the plate out of its way, the cart moves.
void unboltPlate(Cue& cue)
{
    Prop view = cue.overlay(12);
    // The plate is taken off while the steps are still being lined up, so the view of back 12
    // never appears with it. The cart changes only after that view is up.
    view.child("sup_12_plate.png").removeNow();
    Prop movedCart = view.hidden("sup_12_cart_1.png");

    cue.then(stock::wrenchAction(cue, cue.back(), 2, true))
        .fadeOut(cue.child("sup_%d_plate.png"), 0.5)
        .wait(0.7)
        .put(view, 0.7, 0.7)
        .change(0.5, 0.5, view.child("sup_12_cart_0.png"), movedCart, "pop.mp3");
}

void raiseRainbow(Cue& cue)
{
    Prop cloud = cue.hidden("sup_%d_cloud.png");
    Prop rainbow = cue.hidden("sup_%d_rainbow.png");
    cue.put(cloud, 0.7, 0.7, "koto.mp3").put(rainbow, 0.7, 0.3, "pop.mp3");
}

// The robot's eyes light up, and it leaves its place.
void wakeRobot(Cue& cue)
{
    Prop battery = cue.hidden("sup_%d_battery.png");
    Prop eyes = cue.hidden("sup_%d_eyes.png");
    Prop view = cue.hidden("back_111.png");
    Prop robot = view.shown("sup_111_robot.png");
    // Battery and eyes are drawn on the robot again, since this view covers the close-up where
    // they were first put. They leave together with the robot.
    robot.shown("sup_111_battery.png");
    robot.shown("sup_111_eyes.png");

    cue.put(battery, 0.7, 0.5, "kacha.mp3")
        .put(eyes, 0.2, 0.7, "pi_1.mp3")
        .put(view, 0.5, 0.7)
        .sound("pop.mp3")
        .fadeOut(robot, 0.5);
}

// Both plates together free the star.
void fitPlate(Cue& cue)
{
    const int plate = cue.number();
    cue.put(cue.hidden("sup_%d_plate_%d.png", plate), 0.7, 0.5, "koto.mp3");
    // Each plate checks the flag of the other one, so the order of fitting does not matter. Plate
    // 0 with flag 7 set frees the star; plate 0 without it is just put in place.
    if ((plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag))) {
        cue.sound("kata.mp3").fadeOut(cue.child("sup_%d_star.png"), 0.5).wait(0.5);
        queueItem(starItem);
    }
}

void fitStar(Cue& cue)
{
    Prop fitted = cue.hidden("back_%d_1.png");
    fitted.shown("sup_%d_1_1.png");
    cue.put(fitted, 0.7, 0.5, "koto.mp3");
}

void smashOutKey(Cue& cue)
{
    Prop broken = cue.hidden("back_%d_1.png");
    Prop key = broken.shown("sup_%d_key.png");
    // The blow itself brings up the broken picture through `shown`, so the cue does not put it
    // separately. The key is already drawn on it and fades a second after the blow.
    const HammerWork blow{
        .grip = {0.65, 0.55},
        .smokeAt = {0.4, 0.5},
        .smokeSpread = {0.2, 0.15},
        .shown = {broken},
        .angle = -50,
        .zOrder = 1,
        .sounds = {"hit.mp3", "egg_break.mp3"},
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(1.0).fadeOut(key, 0.5);
}

// The machine swallows both coins and drops a ball.
void dispenseBall(Cue& cue)
{
    Prop slots = cue.child("sup_%d_clip.png");
    Prop handle = cue.hidden("sup_%d_handle.png");
    Prop ball = cue.hidden("sup_%d_ball.png").placeY(0.55);

    // Both coins give way to the turned handle in one change, so they seem to drop in as it moves.
    cue.changeAll(0.2, 0.2, {slots.child("sup_%d_coin_0.png"), slots.child("sup_%d_coin_1.png")}, {handle}, "goro.mp3")
        .wait(0.5)
        .sound("chalin.mp3")
        .fadeOut(handle, 0.3)
        .wait(0.5)
        .together({moveTo(ball, 0.1, cue.center()), fadeIn(ball, 0.3), sound("goto.mp3")})
        .wait(0.5)
        .fadeOut(ball, 0.5);
}

void turnMachineHandle(Cue& cue)
{
    // A ball needs both coins in and none taken before. In any other case, including a turn after
    // the ball is taken, the handle only jerks and the cue answers false.
    if (allFlags({firstCoinFlag, secondCoinFlag}) && !flag(ballTakenFlag)) {
        dispenseBall(cue);
        return;
    }
    Prop stuck = cue.hidden("sup_%d_disable.png");
    cue.put(stuck, 0, 0.2, "dogara.mp3").discard(stuck);
    cue.answer(false);
}

// Returns a pattern, not a finished name; the caller fills in the back. For 121 that gives
// "sup_121_key.png", and a back other than 121 or 123 gets the cloud.
const char* prizeBehindPicture(int back)
{
    if (back == 121)
        return "sup_%d_key.png";
    return back == 123 ? "sup_%d_battery.png" : "sup_%d_cloud.png";
}

void openPicture(Cue& cue)
{
    // The touch happens on the close-up, but the pictures and the prize belong to the back one
    // level out.
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = cue.hidden("back_%d_1.png", back);
    opened.shown(prizeBehindPicture(back), back);
    cue.put(view, 0.5, 0.7).put(opened, 0.5, 0.5, "goto.mp3");
}

void liftLid(Cue& cue)
{
    Prop view = cue.hidden("back_1110.png");
    Prop lid = view.shown("sup_1110_lid.png");
    cue.put(view, 0.5, 0.5).sound("kapa.mp3").fadeOut(lid, 0.5);
}

void openGate(Cue& cue)
{
    // The opened picture lies on the closed one and would hide its dressing, so each is dressed
    // for back 13 separately.
    Prop closed = cue.hidden("back_13.png").dressWithoutGadgets(13);
    Prop opened = closed.hidden("back_13_1.png").dressWithoutGadgets(13);
    cue.put(closed, 0.5, 1.0).put(opened, 0.7, 0.5, "gacha.mp3");
}

// The train pulls away and leaves a plate behind.
void runTrain(Cue& cue)
{
    Prop view = cue.hidden("back_110.png");
    Prop standing = view.shown("sup_110_train_0.png");
    Prop running = view.hidden("sup_110_train_1.png");
    Prop plate = view.hidden("sup_110_plate.png");
    // The running train is the end of the first change and the start of the second, so the plate
    // shows up just as the train goes.
    cue.put(view, 0.5, 0.7).change(0.7, 0.5, standing, running, "train.mp3").change(0.7, 0.5, running, plate);
}

// Whichever part is found second makes the hammer whole.
void takeHammerPart(Cue& cue)
{
    // Number 0 is the first part, and another number counts as the second. With number 0 and item
    // 5 in hand, items 4 and 5 are removed and item 6 is given; without item 5, only item 4 is
    // given.
    const bool isFirst = cue.number() == 0;
    if (!holdsItem(isFirst ? secondHammerPart : firstHammerPart)) {
        queueItem(isFirst ? firstHammerPart : secondHammerPart);
        return;
    }
    queueItemRemoval(firstHammerPart);
    queueItemRemoval(secondHammerPart);
    queueItem(hammerItem);
}

// Unlike `turnItemInto`, it sounds as the change begins.
Handler snapItemInto(const char* picture, const char* snapSound)
{
    // The new picture goes on the item frame, since the cue's own picture is the one that
    // disappears.
    return [=](Cue& cue) { cue.change(0.7, 0.5, cue, cue.itemFrame().hidden(picture), snapSound).wait(0.5); };
}

const KeyTable backKeys{
    exact("horce", drawHorse),
    exact("door", [](Cue& cue) { cue.then(stock::supportAction(cue.hidden("sup_%d_arrows.png"))); }),
    exact("buterfly", flapButterflies),
};

// A word can have one entry for using an item and another for a plain touch, as "cloud" does.
// Prefix entries let one handler serve numbered keys, with `cue.number()` telling them apart. The
// exact "clear" stands before the prefix that would match it too.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("horce", placeHorse),
    usePrefix("coin", insertCoin),
    use("driver", unscrewCoin),
    use("hand", grabCoin),
    use("wrench", unboltPlate),
    use("cloud", raiseRainbow),
    use("battery", wakeRobot),
    usePrefix("plate", fitPlate),
    use("star", fitStar),
    use("hammer", smashOutKey),
    exact("handle", turnMachineHandle),
    exact("picture", openPicture),
    exact("openLid", liftLid),
    exact("openGate", openGate),
    exact("train", runTrain),
    prefix("getHammer", takeHammerPart),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("cupsule", snapItemInto("ball_1.png", "kapo.mp3")),
    exact("hammer", snapItemInto("hammer.png", "kacha.mp3")),
};

const KeyTable hintKeys{
    exact("house", flashMark("sup_1410_arrow.png", 0.5, 0.5, 0.5)),
};

struct ToyHouseActionManager final : RoomScript {
    ToyHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

// Objects at this level are built in the order they are written, so keep this below the tables
// that the constructor copies from.
const StageRegistration<ToyHouseActionManager> registration{"toyhouse"};

} // namespace
} // namespace obrin::rooms
