// The railway station: gears, signals and puffs of smoke that tell codes, and the steam train that takes the player
// away.

#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/MarketStalls.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Codes are told through motion: gears turn, lamps flash and smoke puffs in the order of an answer
// that belongs to another back. Each of these handlers first checks its flag and queues nothing
// until it is set, then gives its moves to a helper that plays them in the answer's order. The
// touch handlers change the views as things are used or pressed, up to the train that ends the
// title. The key tables at the end connect keys to handlers.
constexpr double gearsTurningFlag = 12;
constexpr double signalOnFlag = 18;
constexpr double smokeRisingFlag = 23;

// These backs supply the order of a code. They are not the backs on which the motion is seen.
constexpr int gearsAnswerBack = 1120;
constexpr int signalAnswerBack = 224;
constexpr int smokeAnswerBack = 223;
constexpr int clockBack = 20;
constexpr int steamBack = 21;
constexpr int distantChimneyBack = 30;
constexpr int chimneyBack = 301;
constexpr int gearsBack = 310;

void turnGearsInOrder(Cue& cue)
{
    if (!flag(gearsTurningFlag))
        return;

    // The gears turn wherever this key is used, but are heard only on back 310 and only in a live
    // cue.
    const bool isHeard = cue.back() == gearsBack && cue.isLive();
    ActionList turns;
    for (int i = 0; i < 9; ++i) {
        // The list position has to match the gear's number. A full 360 degrees leaves the gear as
        // it was, so turns can repeat without drifting.
        const Steps turn = rotateBy(cue.child("sup_%d_gear_%d.png", i), 1.0, 360);
        turns.push_back(isHeard ? together({turn, fadeSound("gear_small.mp3", 1.0, 3, 0.7)}) : turn);
    }
    cue.then(stock::backActionForAnswer(gearsAnswerBack, 1.0, 0.5, turns));
}

void flashSignalInOrder(Cue& cue)
{
    if (!flag(signalOnFlag))
        return;

    cue.then(demonstrateWithLamps(cue, {.answerBack = signalAnswerBack,
                                        .pattern = "sup_%d_light_%d.png",
                                        .count = 2,
                                        .in = 0.5,
                                        .hold = 0.5,
                                        .out = 0.5,
                                        .interval = 1.0,
                                        .wait = 0.5}));
}

void burnFire(Cue& cue)
{
    addBackParticles(cue.clip("sup_%d_clip.png").z(1), cue.back(), 0, cue);
}

struct Chimney {
    Vec2 mouth;
    /// In heights of the view.
    double rise;
    // Multiplies the smoke picture's own scale, so 1.0 leaves it at its natural size.
    double puffSize;
};

// A puff grows as it rises and fades, and then waits in the chimney for its next turn.
Steps risePuff(const Prop& puff, Vec2 rise, double fullScale)
{
    // The caller works out the full scale before this call shrinks the puff. Read afterwards, the
    // scale would be a hundredth of what is wanted.
    const double smallScale = 0.01 * fullScale;
    puff.setScale(smallScale);
    // The fade starts at 1.0 second and lasts 1.0, so it ends with the growth and the rise at 2.0.
    // The call then undoes all three: a puff that rose from 0.6 to 0.75 goes back to 0.6, tiny and
    // opaque. Without that, the next turn would start higher up and unseen.
    return together({scaleTo(puff, 2.0, fullScale), moveBy(puff, 2.0, rise), wait(1.0).fadeOut(puff, 1.0)}).call([=] {
        puff.setPosition(puff.position() - rise).setOpacity(255).setScale(smallScale);
    });
}

void puffSmokeInOrder(Cue& cue)
{
    if (!flag(smokeRisingFlag))
        return;

    // Seen from back 30 the chimney is far off, so its smoke rises less and stays smaller. The
    // puffs use back 301's pictures in both cases, but only back 301 adds the steam sound.
    const Chimney chimney =
        cue.back() == distantChimneyBack ? Chimney{{0.52, 0.58}, 0.1, 0.6} : Chimney{{0.244, 0.6}, 0.15, 1.0};
    Prop sky = cue.clip("sup_%d_clip.png");

    ActionList puffs;
    for (int i = 0; i < 3; ++i) {
        Prop puff = sky.shown("sup_301_smoke_%d.png", i).setPosition(cue.at(chimney.mouth));
        Steps steps;
        if (cue.back() == chimneyBack)
            steps.sound("steam.mp3", {.view = cue.view(), .volume = 0.5});
        puffs.push_back(steps.then(risePuff(puff, cue.at(0, chimney.rise), puff.scale() * chimney.puffSize)));
    }
    cue.then(stock::backActionForAnswer(smokeAnswerBack, 1.0, 0.5, puffs));
}

void unscrewBoard(Cue& cue)
{
    Prop hint = cue.hidden("sup_%d_boardhint.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false))
        .sound("goto.mp3")
        .change(0.5, 0.3, cue.child("sup_%d_board.png"), hint);
}

void digUpCoal(Cue& cue)
{
    Prop coal = cue.hidden("sup_%d_coal.png");
    const DigWork dig{.spot = {0.5, 0.45}, .shown = {coal}, .hidden = {cue.child("sup_%d_soil.png")}};
    cue.then(stock::scopAction(cue.back(), Vec2{0.5, 0.6}, cue, dig)).wait(0.5).fadeOut(coal, 0.5);
}

void stokeFire(Cue& cue)
{
    Prop coal = cue.hidden("sup_%d_coal.png");
    Prop chimney = cue.overlay(chimneyBack).z(1);
    cue.put(coal, 0.5, 0.7, "goto.mp3").put(chimney, 0.7, 0.3);
}

void fitClockHand(Cue& cue)
{
    // Number 0 is the short hand, and a different number gives the long one.
    cue.put(cue.hidden("sup_%d_%s.png", cue.number() == 0 ? "short" : "long"), 0.5, 0.5, "koto.mp3");
}

// One stroke, and the two ends of the rope fall apart.
void cutRopes(Cue& cue)
{
    Prop knife = cue.anchored("sup_%d_knife.png", {0.55, 0.5});
    const auto fall = [&](int end, double degrees) {
        Prop rope = cue.child("sup_%d_rope_%d.png", end);
        return together({rotateBy(rope, 0.5, degrees), fadeOut(rope, 0.5)});
    };

    // The knife is drawn up slowly, 0.05 in half a second, then struck down 0.2 in a fifth of a
    // second. The two turns of 15 degrees cancel, so it ends upright, 0.15 below its start.
    cue.put(knife, 0.5, 0.5)
        .then(Ease::inOut(1.5)(together({moveBy(knife, 0.5, cue.at(0, 0.05)), rotateBy(knife, 0.5, 15)})))
        .wait(0.5)
        .together({moveBy(knife, 0.2, cue.at(0, -0.2)), rotateBy(knife, 0.2, -15)})
        .sound("sword.mp3")
        .together({fall(0, 15), fall(1, -15)})
        .fadeOut(knife, 0.5);
}

void openClockFace(Cue& cue)
{
    Prop view = cue.overlay(clockBack);
    Prop opened = view.hidden("sup_%d_clockopen.png", clockBack);
    cue.wait(0.3).put(view, 0.3, 0.5).sound("box_1.mp3").put(opened);
}

void pushSignalButton(Cue& cue)
{
    Prop pushed = cue.hidden("sup_%d_pushed.png");
    Prop view = cue.overlay(101);
    cue.put(pushed, 0.3, 0.3, "keyboard.mp3").fadeOut(pushed, 0.3).wait(0.5).put(view, 0.5, 0.3);
}

void blinkNumberedButton(Cue& cue)
{
    // With no fade in or out, the button's picture simply shows for 0.1 seconds.
    cue.flash(cue.reused("sup_%d_button_%d.png", cue.number()), 0, 0.1, 0);
}

void openClockDoor(Cue& cue)
{
    Prop view = cue.overlay(clockBack);
    Prop door = view.hidden("sup_20_door_1.png");
    door.shown("sup_20_knife.png");
    cue.wait(0.3).put(view, 0.5, 0.5).put(door, 0.5, 0.5, "box_1.mp3");
}

// The train rattles in from the right, and grows as it comes nearer.
void leaveByTrain(Cue& cue)
{
    Prop platform = cue.hidden("back_210.png");
    Prop train = platform.shown("sup_210_sl.png").placeAt(1.5, 0.6);
    addBackParticles(train, steamBack, 0);
    // The target scale is read here, before the train is shrunk to 0.7 below. In the other order
    // it would not grow at all. Ten hops in 4 seconds, each 0.002 of the height, make the rattle.
    const Action pullIn = act::group({
        act::scaleTo(4.0, train.scale()),
        act::jumpTo(4.0, platform.center(), 0.002 * platform.height(), 10),
    });
    train.scaled(0.7);
    // Added after the train, the cover is drawn in front of it.
    platform.shown("sup_210_cover.png");

    cue.put(platform, 0.5, 1.0)
        .sound("train.mp3")
        .wait(0.3)
        .on(train, act::easeOut(pullIn, 1.5))
        .sound("steam.mp3")
        .wait(1.5);
    cue.endTitle();
}

void showCapsInTurn(Cue& cue)
{
    constexpr int capCount = 5;
    cue.wait(0.5);
    // There is one round more than there are caps. Round 3 brings in cap 3 and fades cap 2, and
    // round 6 only fades cap 5, so the loop starts again with none showing. Round 1 has no earlier
    // cap to fade and waits 0.3 instead, which keeps the beat even.
    for (int cap = 1; cap <= capCount + 1; ++cap) {
        if (cap <= capCount)
            cue.put(cue.reused("sup_%d_0_%d.png", cap), 0.3, 0);
        if (cap == 1)
            cue.wait(0.3);
        else
            cue.fadeOut(cue.child("sup_%d_0_%d.png", cap - 1), 0.3);
        cue.wait(0.3);
    }
    cue.loop();
}

const KeyTable backKeys{
    exact("gears", turnGearsInOrder),
    exact("signal", flashSignalInOrder),
    exact("fire", burnFire),
    exact("smoke", puffSmokeInOrder),
};

// The word "signal" is also a key in the back table. The tables are separate, so there it flashes
// the lamps and here it pushes the button.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("driver", unscrewBoard),
    use("whistle", putPicture("sup_%d_3_1.png")),
    use("gear", putPicture("sup_%d_gear_4.png", 0.5, 0.5, "goto.mp3")),
    use("shovel", digUpCoal),
    use("coal", stokeFire),
    usePrefix("hand", fitClockHand),
    use("knife", cutRopes),
    exact("openClock", openClockFace),
    exact("signal", pushSignalButton),
    prefix("button", blinkNumberedButton),
    exact("openClock_1", openClockDoor),
    exact("cup", putPicture("back_%d_1.png", 0.7, 0.5, "koto.mp3")),
    exact("get_cable", takeCable),
    prefix("bar", slideBar),
    exact("balloon", releaseBalloon()),
    exact("water", fillAndTakeBucket),
    exact("clear", leaveByTrain),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("toy", foldToy),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("caps", showCapsInTurn),
};

const KeyTable answerKeys{
    exact("bar", slideBarInOrder),
};

struct StationActionManager final : RoomScript {
    StationActionManager()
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

const StageRegistration<StationActionManager> registration{"station"};

} // namespace
} // namespace obrin::rooms
