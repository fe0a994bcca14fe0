// The factory: propellers, signal lamps, a crane, and a conveyor belt that carries a handle past.

#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"

namespace obrin::rooms {
namespace {

// These numbers index the saved flags that flag() reads. The functions here only read them to
// choose what to show, and no function in this namespace sets one, stopPropeller and carryHandle
// included.
constexpr double propellersStoppedFlag = 10;
constexpr double beltRunningFlag = 11;
constexpr double handleTakenFlag = 12;
constexpr double signalsOnFlag = 17;
constexpr int hallBack = 1;
constexpr int propellerBack = 13;
constexpr int signalsAnswerBack = 1511;

// The sound starts as soon as this is called, while the steps are still being built, so a loop()
// around those steps does not start it again. Views of any other ShowType stay silent.
void humInLiveView(std::string_view name, ShowType view)
{
    if (view == ShowType::Live)
        playNow(name, {.loop = true, .noOverlap = true});
}

// One pass shows eight frames, so 0.05 seconds a frame gives a turn of 0.4 seconds. Callers choose
// between an endless run and a fixed number of passes.
Steps properaAnimateAction(const Prop& scene, double secondsPerFrame, long long loops)
{
    return playFrames(scene.child("sup_%d_propela_0.png"), "sup_%d_propela_%d.png", {0, 1, 2, 3, 4, 5, 6, 7},
                      secondsPerFrame, loops, true);
}

// The propeller flickers from across the hall, runs through its frames from nearer, and is heard from close by.
Steps propelaAction(const Prop& scene, ShowType view)
{
    // Empty steps are a valid result: runHallMachines hands them to together() beside the signals.
    if (flag(propellersStoppedFlag))
        return {};
    // The back number picks the form. Back 1 flashes one still picture, back 13 plays the frames,
    // and any other back falls through to the turning sup_132 picture, the only form with a sound.
    if (scene.back() == hallBack)
        return flash(scene.hidden("sup_1_propela_1.png"), 0, 0.05, 0).wait(0.05).loop();
    if (scene.back() == propellerBack)
        return properaAnimateAction(scene, 0.05, endless);

    humInLiveView("propeller.mp3", view);
    // A full 360 degrees in each pass brings the picture back to where it began, so the loop shows
    // no jump.
    return rotateBy(scene.child("sup_132_propela.png"), 0.3, 360).loop();
}

Steps signalAction(const Prop& scene)
{
    if (!flag(signalsOnFlag))
        return {};
    // Each of the three lamps fades in, holds and fades out in 0.1 + 0.3 + 0.1 = 0.5 seconds.
    return step(demonstrateWithLamps(scene, {.answerBack = signalsAnswerBack,
                                             .pattern = "sup_%d_signal_%d.png",
                                             .count = 3,
                                             .in = 0.1,
                                             .hold = 0.3,
                                             .out = 0.1,
                                             .interval = 0.5,
                                             .wait = 0.5}));
}

// Both machines may loop without end, so they have to run side by side. Chained one after the
// other, the signals would never get their turn.
void runHallMachines(Cue& cue)
{
    Steps propeller = propelaAction(cue, cue.view());
    cue.together({propeller, signalAction(cue)});
}

// The handle rides by again and again. The temporary flag "handle" says when it is within reach.
Steps carryHandle(const Prop& scene)
{
    Prop handle = scene.clip("sup_152_clip.png").shown("sup_152_handle.png").placeX(1);
    // Read after placeX(1), so that it holds the shifted starting place to which the handle
    // returns on each round.
    const Vec2 start = handle.position();
    // The flag changes when the ride reaches this step, not when the steps are built, which is why
    // the value is captured by copy.
    const auto setWithinReach = [](int value) { return call([value] { setTemporaryFlag("handle", value); }); };

    // A ride lasts 13 seconds: 9 of travel to x = 0, a jump back to the start, and a pause of 4.
    Steps ride = moveTo(handle, 9, {0, start.y}).on(handle, act::place(start)).wait(4);
    // The handle is within reach from 2.3 to 2.3 + 4.8 = 7.1 seconds into the ride. These times
    // are tied to the 9 seconds of travel, so a change of speed needs new ones. The loop goes
    // around both strands together, because strands of 13 and 7.1 seconds looped separately would
    // drift apart.
    Steps reach = wait(2.3).then(setWithinReach(1)).wait(4.8).then(setWithinReach(0));
    return together({ride, reach}).loop();
}

void runBelt(Cue& cue)
{
    if (!flag(beltRunningFlag))
        return;

    humInLiveView("weeen_short.mp3", cue.view());
    Prop first = cue.hidden("sup_152_belt_1.png");
    Prop second = cue.hidden("sup_152_belt_2.png");
    // The first picture is dropped in no time while the second is up, then the second fades, which
    // leaves the plain belt in view for a moment before the next round.
    Steps belt = put(first, 0.1, 0.1).put(second, 0.1, 0.1).fadeOut(first, 0).fadeOut(second, 0.1).wait(0.2).loop();
    // Once the handle is taken the belt still runs, but with empty steps in place of the ride, so
    // nothing here raises the temporary flag again.
    cue.together({belt, flag(handleTakenFlag) ? Steps() : carryHandle(cue)});
}

void unscrewCover(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 5, cue, false));
    cue.put(cue.hidden("back_%d_1.png"), 0.5, 0.7, "box.mp3");
}

void startRobot(Cue& cue)
{
    Prop started = cue.hidden("back_%d_1.png");
    Prop battery = cue.hidden("sup_%d_battery.png");
    cue.put(battery, 0.5, 0.7, "koto.mp3").put(started, 0.7, 0.5, "robot_start.mp3");
}

// The crane brings the box with the lid and the key.
void runCrane(Cue& cue)
{
    Prop view = cue.overlay(10);
    Prop brought = cue.hidden("sup_10_box_1.png");
    // The lid and the key are attached to the box while it is still hidden, so they come into view
    // with it.
    brought.shown("sup_10_lid.png");
    brought.shown("sup_10_key.png");

    cue.put(view, 0.5, 0.5).change(1.2, 1.0, view.child("sup_10_box_0.png"), brought, "weeen.mp3").wait(0.5);
}

// The propeller runs down in three ever slower turns.
void stopPropeller(Cue& cue)
{
    // The overlay is wrapped again with back number 13 so that propelaAction takes its frame
    // branch. That branch returns before the hum, so ShowType::Live starts no sound here. The
    // stopped flag must still be unset at this point, or the overlay would get no turning at all.
    const Prop view{cue.overlay(propellerBack), propellerBack};
    view.run(propelaAction(view, ShowType::Live));

    // The endless run has to end before the slow turns begin, since both drive the same frames.
    // The call happens later, after this function has returned, so it holds its own copy of the
    // view.
    cue.put(view, 0.5, 0).wait(1.5).call([view] { view.stopActions(); }).sound("propeller_stop.mp3");
    // With eight frames to a turn, the three turns take 0.8, 1.4 and 2.0 seconds, 4.2 in all.
    for (double secondsPerFrame : {0.1, 0.175, 0.25})
        cue.then(properaAnimateAction(view, secondsPerFrame, 1));
}

void pullBar(Cue& cue)
{
    // Looked up first: the overlay's gadgets take the place of the live ones.
    Prop bar = liveSwitch().child("sup_%d_bar_0.png", cue.back());
    Prop pulled = cue.hidden("sup_%d_bar_1.png");
    Prop view = cue.overlay(140);
    cue.change(0.5, 0.5, bar, pulled, "goro.mp3").wait(0.5).put(view, 0.5, 0.5);
}

// "back_1" runs propeller and signals together, while "propela" and "signals" each start one
// machine alone.
const KeyTable backKeys{
    exact("back_1", runHallMachines),
    exact("propela", [](Cue& cue) { cue.then(propelaAction(cue, cue.view())); }),
    exact("signals", [](Cue& cue) { cue.then(signalAction(cue)); }),
    exact("steam", [](Cue& cue) { humInLiveView("steam_1.mp3", cue.view()); }),
    exact("belt", runBelt),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    usePrefix("bar", putNumberedPicture("sup_%d_bar_%d_1.png", 0.5, 0.5, "koto.mp3")),
    use("handle", putPicture("sup_%d_handle.png", 0.5, 0.7, "koto.mp3")),
    use("signal", putPicture("sup_%d_bar_0.png", 0.5, 0.7, "koto.mp3")),
    use("driver", unscrewCover),
    use("battery", startRobot),
    exact("crane", runCrane),
    exact("stopPropela", stopPropeller),
    exact("moveBelt", [](Cue& cue) { cue.put(cue.overlay(152), 0.5, 0.5); }),
    exact("pullBar", pullBar),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

const KeyTable hintKeys{
    exact("watch", flashMark("watch_hint.png", 0.5, 0.3, 0.5)),
    exact("onu", [](Cue& cue) { cue.shown("back_100_1.png").setRotation(-90); }),
    exact("engine", flashMark("engine_hint_%d.png")),
};

struct FactoryActionManager final : RoomScript {
    FactoryActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<FactoryActionManager> registration{"factory"};

} // namespace
} // namespace obrin::rooms
