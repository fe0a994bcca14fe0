// The harbour: a crab on a rope, a post whose light signals, a windmill, a board that rises and sinks, a key and a
// handle that turn, and a ship that shakes.

#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/ChimingKey.h"
#include "Classes/Stages/Shared/PondAndGate.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ShieldAndScope.h"

namespace obrin::rooms {
namespace {

constexpr double keyArrowsFlag = 3;
constexpr double postSignalFlag = 7;
constexpr double firstLightFlag = 13;
constexpr double secondLightFlag = 14;
constexpr double boardFlag = 16;
constexpr double windFlag = 20;
constexpr double handleArrowsFlag = 23;

constexpr int keyBack = 38;
constexpr int handleBack = 11;
constexpr int loudBoardBack = 39;
constexpr int postBack = 35;
constexpr int lastLight = 2;
constexpr int firstButtonLabel = 2;

constexpr Ease eased = Ease::inOut(1.5);

// While their flag is set, the arrows over the key or the handle blink twice each time the view is drawn.
Handler blinkArrowsTwice(const char* arrows, double shownFlag)
{
    return [=](Cue& cue) {
        if (!cue.isLive() || !flag(shownFlag))
            return;
        Prop shown = cue.picture(arrows, Start::Hidden);
        cue.repeat(2, fadeIn(shown, 1.0, eased).fadeOut(shown, 1.0, eased));
    };
}

// The board rises to three heights in a fixed order, without end; only on back 39 is it heard.
void sharkAction(Cue& cue)
{
    const bool loud = cue.back() == loudBoardBack;
    const double rise = loud ? 0.07 : 0.006;
    const char* knock = loud ? "box.mp3" : "";
    Prop board = cue.child("sup_%d_board.png");

    cue.wait(0.5);
    for (int height : {2, 0, 1, 2, 0}) {
        cue.together({sound(knock, {.view = cue.view()}), moveTo(board, 0.5, cue.at(0.5, 0.5 + height * rise), eased)})
            .wait(0.5);
    }
    cue.wait(0.5).loop();
}

void raiseBoard(Cue& cue)
{
    if (flag(boardFlag))
        sharkAction(cue);
}

// Three lights glow in turn, always in the same order.
void glowLights(Cue& cue)
{
    for (int light : {1, 3, 2, 3, 1}) {
        Prop glow = cue.reused("sup_%d_light_%d.png", light);
        cue.fadeIn(glow, 1.0, eased).wait(0.5).fadeOut(glow, 1.0, eased);
    }
    cue.wait(1.0).loop();
}

// The post's light flashes groups of one, three, two, three and one, while its flag is set.
Steps postSignal(const Prop& view)
{
    Steps signal;
    if (!flag(postSignalFlag))
        return signal;

    Prop light = view.reused("sup_%d_light.png");
    signal.wait(0.5);
    for (int blinks : {1, 3, 2, 3, 1})
        signal.repeat(blinks, fadeIn(light, 0.2, eased).wait(0.2).fadeOut(light, 0.2, eased).wait(0.3)).wait(1.0);
    return signal.wait(1.0).loop();
}

void signalFromPost(Cue& cue)
{
    cue.then(postSignal(cue));
}

// The windmill shows through its gap and, in the wind, turns to and fro in a fixed order. Back 35 also has the post.
void turnWindmill(Cue& cue)
{
    const bool onPostBack = cue.back() == postBack;
    Prop gap = cue.clip("sup_%d_clip.png");
    Prop windmill = gap.anchored("sup_%d_windmill.png", {0.5, 0.5}, Start::Shown)
                        .placeAt(onPostBack ? Vec2{0.5, 0.682} : Vec2{0.965, 0.655});

    if (flag(windFlag)) {
        cue.wait(1.0);
        for (int left : {1, 1, 0, 0, 1, 0, 0, 1})
            cue.rotateBy(windmill, 2.0, left == 1 ? -90 : 90, eased).wait(0.5);
        cue.wait(1.0).loop();
    }
    if (onPostBack) {
        if (Steps signal = postSignal(cue); !signal.empty())
            cue.run(signal);
    }
}

// The ships that have been set on back 56 are seen from here; a photo shows those that were set when it was taken.
void showShips(Cue& cue)
{
    if (temporaryFlag("order_sup_56_0", cue.view()) == 1)
        cue.shown("sup_55_ship_0.png");
    if (temporaryFlag("order_sup_56_1", cue.view()) == 1 || flag(windFlag))
        cue.shown("sup_55_ship_1.png");
}

// The key of back 38 flicks to a position and back to rest.
Steps twistKeyAction(const Prop& view, int position, ShowType type)
{
    Prop resting = view.child("sup_38_key_0.png");
    Prop turned = view.reused("sup_38_key_%d.png", position);
    return sound("kacha_2.mp3", {.view = type})
        .change(0.1, 0.1, resting, turned)
        .wait(0.3)
        .change(0.1, 0.1, turned, resting);
}

// The handle of back 11 turns a quarter: to the left for 0, to the right for 1. It stays turned.
Steps twistHandleAction(const Prop& view, int direction, ShowType type)
{
    Prop handle = view.child("sup_11_handle.png");
    const double degrees = direction % 2 == 0 ? -90 : 90;
    return sound("goro.mp3", {.view = type}).rotateBy(handle, 0.6, degrees, eased);
}

void twistKey(Cue& cue)
{
    cue.then(twistKeyAction(cue, cue.number(), ShowType::Live));
}

void twistHandle(Cue& cue)
{
    cue.then(twistHandleAction(cue, cue.number(), ShowType::Live));
}

// The crab snips its rope, and the button of back 18 comes free.
void cutRopeWithCrab(Cue& cue)
{
    Prop rope = cue.child("sup_18_rope.png");
    Prop crab = cue.hidden("sup_18_crab.png");
    Prop freed = cue.hidden("back_18_1.png");
    freed.shown("sup_18_button.png");

    cue.put(crab, 0.5, 0.5)
        .together({
            stock::jumpAction(0.01 * cue.height(), 0.05, crab, 1.5),
            sound("sword_2.mp3"),
            fadeOut(rope, 0.5),
        })
        .wait(0.3)
        .fadeOut(crab, 0.5)
        .wait(0.3)
        .sound("box.mp3")
        .fadeIn(freed, 0.5);
}

void unboltLid(Cue& cue)
{
    Prop bolt = cue.child("sup_39_bolt.png");
    Prop wrench = cue.hidden("sup_39_wrench.png");
    Prop opened = cue.hidden("back_39_1.png");
    cue.put(wrench, 0.5, 0.3)
        .sound("kacha_2.mp3")
        .together({fadeOut(bolt, 0.5), fadeOut(wrench, 0.5)})
        .wait(0.5)
        .together({sound("gata.mp3"), fadeIn(opened, 0.5)});
}

// A button goes into back 11, and the counter that belongs to it appears.
void fitButton(Cue& cue)
{
    const int button = cue.number();
    const int index = button + firstButtonLabel;
    const auto& labels = SupplementsManager::getInstance()->getlabelSupplements(false);
    Prop fitted = cue.hidden("sup_11_button_%d.png", button);
    Prop label = cue.prop(index >= 0 && index < std::ssize(labels) ? labels[index].get() : nullptr).z(1);
    cue.put(fitted, 0.5, 0.5, "kacha.mp3").fadeIn(label, 0.3);
}

// The coin lights the next light; with the last one back 55 lights up and lets its can fall.
void insertCoin(Cue& cue)
{
    Prop coin = cue.hidden("sup_57_coin.png");
    cue.put(coin, 0.5, 0.5).fadeOut(coin, 0.5).sound("chalin.mp3");

    const int light = flag(secondLightFlag) ? 2 : flag(firstLightFlag) ? 1 : 0;
    cue.fadeIn(cue.hidden("sup_57_light_%d.png", light), 0.5);
    if (light != lastLight)
        return;

    Prop lit = cue.hidden("back_55.png");
    for (int i = 0; i < 3; ++i)
        lit.shown("sup_55_light_%d.png", i);
    cue.wait(0.5).fadeIn(lit, 0.5);
    Prop can = lit.hidden("sup_55_can.png").placeY(0.55);
    cue.together({fadeIn(can, 0.3), moveTo(can, 0.3, lit.center())}).sound("goto.mp3").wait(0.3).fadeOut(can, 0.5);
}

// The bar is fitted and pulled; on back 19 the gate gives way and water rushes out.
void pullBar(Cue& cue)
{
    Prop fitted = cue.hidden("sup_21_bar_0.png");
    Prop pulled = cue.hidden("sup_21_bar_1.png");
    cue.put(fitted, 0.5, 0.5, "gacha_1.mp3").wait(0.5).change(0.5, 0.5, fitted, pulled, "goro.mp3").wait(0.5);

    Prop gate = cue.overlay(19);
    gate.shown("sup_19_bar.png");
    cue.fadeIn(gate, 0.5).wait(1.0);
    Prop opened = cue.hidden("back_19_1.png");
    cue.sound("gacha_2.mp3").fadeIn(opened, 0.5).sound("bashaa.mp3").wait(0.5);
}

// The pencil shades the paper in a zigzag, and the hidden drawing comes through.
void shadePaper(Cue& cue)
{
    constexpr double stroke = 0.1;
    Prop pencil = cue.hidden("sup_19_pencil.png").z(1);
    Prop drawing = cue.hidden("sup_19_hint.png");

    Steps shading = sound("pen.mp3");
    for (Vec2 point : zigzag({0.5, 0.45}, {0.06, 0}, {0, 0.075}, 12))
        shading.moveTo(pencil, stroke, cue.at(point), Ease::in(1.0));
    shading.fadeOut(pencil, 0.3);

    cue.fadeIn(pencil, 0.4)
        .wait(0.7)
        .together({shading, wait(10 * stroke).fadeIn(drawing, stroke)})
        .sound(mysterySound);
}

// The driver takes out the screw, and the lid of back 50 gives way to a paper.
void unscrewLid(Cue& cue)
{
    Prop screw = cue.child("sup_50_screw.png");
    Prop lid = cue.child("sup_50_lid.png");
    Prop paper = cue.hidden("sup_50_paper.png");
    Prop coin = cue.hidden("sup_50_coin_0.png");
    Prop turnedCoin = cue.hidden("sup_50_coin_1.png");

    cue.put(coin, 0.5, 0.5, "kacha.mp3")
        .wait(0.3)
        .together({fadeOut(screw, 0.3), change(0.5, 0.2, coin, turnedCoin, "kacha_1.mp3")})
        .wait(0.3)
        .fadeOut(turnedCoin, 0.3)
        .change(0.5, 0.3, lid, paper, "box.mp3");
}

// Back 25's rope is wound up, and the lid comes up with it.
void windUpWell(Cue& cue)
{
    Prop well = cue.hidden("back_25.png").dressWithoutGadgets(25);
    Prop slack = well.child("sup_25_rope_0.png");
    Prop wound = cue.hidden("sup_25_rope_1.png");
    wound.shown("sup_25_lid.png");
    cue.wait(0.3).fadeIn(well, 0.5).wait(0.3).change(1.0, 1.0, slack, wound, "weeen.mp3").wait(0.3);
}

void shakeShip(Cue& cue)
{
    cue.wait(0.5)
        .sound("gogogo.mp3")
        .then(stock::swingAction(cue.at(0, 0.005), 0.1, cue, 1.2, Swing::OneSided, 10))
        .wait(0.5)
        .sound(mysterySound);
}

void demonstrateKeyTurns(Cue& cue)
{
    const ActionList turns{twistKeyAction(cue, 2, cue.view()), twistKeyAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(keyBack, "useInput", 0.5, 0.3, turns));
}

void demonstrateHandleTurns(Cue& cue)
{
    const ActionList turns{twistHandleAction(cue, 0, cue.view()), twistHandleAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(handleBack, "useInput", 0.5, 0.3, turns));
}

const KeyTable backKeys{
    exact("key", blinkArrowsTwice("sup_38_arrows.png", keyArrowsFlag)),
    exact("shark", raiseBoard),
    exact("light", glowLights),
    exact("windmill", turnWindmill),
    exact("post", signalFromPost),
    exact("handle", blinkArrowsTwice("sup_11_arrows.png", handleArrowsFlag)),
    exact("back_55", showShips),
};

const KeyTable touchKeys{
    use("crab", cutRopeWithCrab),
    use("wrench", unboltLid),
    usePrefix("button", fitButton),
    use("key", turnKeyWithChime()),
    use("key_1", putPicture("sup_38_key_0.png", 0.5, 0.5, "kacha.mp3")),
    use("coin", insertCoin),
    use("bar", pullBar),
    use("knob", fitKnob),
    use("pen", shadePaper),
    use("hand", grabUrchin),
    use("urchin", burstBalloon),
    use("driver", unscrewLid),
    use("paper", soakPaper),
    use("handle", putPicture("sup_11_handle.png", 0.5, 0.5, "goro.mp3")),
    exact("well", windUpWell),
    prefix("key", twistKey),
    exact("ship", shakeShip),
    prefix("handle", twistHandle),
    exact("shield", openShield()),
    exact("openScope", revealScope()),
    exact("clear", leaveByDoor("olddoor.mp3", {.fade = 1, .hold = 1})),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("switches", cycleSwitchStates()),
};

const KeyTable answerKeys{
    exact("key", demonstrateKeyTurns),
    exact("handle", demonstrateHandleTurns),
};

struct HarborActionManager final : RoomScript {
    HarborActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<HarborActionManager> registration{"harbor"};

} // namespace
} // namespace obrin::rooms
