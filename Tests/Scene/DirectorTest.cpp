/*
 * Steps the director by hand and checks when scenes change, what goes on while it is paused or
 * stopped, and how work travels between threads. Scene requests wait for a frame, and a fade swaps
 * the scenes in its middle. Background tasks do their work on other threads and hand their ending
 * back to the main thread's queue, which a frame or finishPendingWork empties. Most results are
 * read from one string into which scenes and callbacks write in the order in which they happen.
 */
#include "Engine/Scene/Director.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Tests/Scene/Witness.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace obrin {
namespace {

// A witness writes a sign and its name into the record: + when it enters, ! when its entry has
// finished, - when it leaves and ~ when it is destroyed.
class DirectorTest : public EngineTest {
protected:
    Scene* sceneOf(std::string_view name) { return Scene::create(make<Witness>(record, name)); }
    // Hands over the record and empties it, so that the next check sees only what came since.
    std::string news() { return std::exchange(record, ""); }

    // A restart lets this director go, so a test that restarts has to ask getInstance again
    // afterwards.
    Director* director = Director::getInstance();
    std::string record;
};

TEST_F(DirectorTest, TheFirstSceneComesWithTheNextFrameAndIsToldItsEntryHasFinished)
{
    director->replaceScene(sceneOf("a"));
    // The request alone changes nothing; without a fade a single frame then does the whole change.
    EXPECT_EQ(director->runningScene(), nullptr);
    advance();
    EXPECT_EQ(news(), "+a!a");
    EXPECT_EQ(director->runningScene()->layer()->name(), "a");
    EXPECT_FALSE(director->isChangingScene());
}

TEST_F(DirectorTest, AFadeSwapsTheScenesHalfWay)
{
    showScene(make<Witness>(record, "a"));
    news();
    director->replaceScene(sceneOf("b"), {1, colors::white});
    // Stops one frame short of the middle to show that nothing happens early. In the middle the
    // old scene leaves before the new one enters, and it is destroyed only after that; the new one
    // hears that its entry has finished when the fade ends.
    advance(0.5 - frameSeconds);
    EXPECT_EQ(news(), "");
    advance();
    EXPECT_EQ(news(), "-a+b~a");
    advance(0.5 - frameSeconds);
    EXPECT_TRUE(director->isChangingScene());
    advance();
    EXPECT_EQ(news(), "!b");
}

TEST_F(DirectorTest, AFadeGoesThroughItsColour)
{
    OffscreenCanvas canvas(0.05);
    director->replaceScene(Scene::create(), {1, colors::red});
    // Empty scenes add no red of their own, so the red channel shows how strong the cover is: half
    // at 0.25 s, full at the swap, half again at 0.75 s and gone at 1 s.
    for (const int red : {128, 255, 128, 0}) {
        advance(0.25);
        canvas.drawScene();
        EXPECT_NEAR(canvas.colorAt({500, 500}).r, red, 2);
    }
}

TEST_F(DirectorTest, TheLatestRequestWinsUnlessTheSceneIsAlreadyOnScreen)
{
    director->replaceScene(sceneOf("a"), {1});
    // a is dropped before a frame has passed and b during the first half of the fade, so both are
    // destroyed without having entered. c is on screen when d is asked for, and therefore hears
    // the end of its entry before it leaves.
    director->replaceScene(sceneOf("b"), {1});
    advance(0.25);
    director->replaceScene(sceneOf("c"), {1});
    advance(0.5);
    EXPECT_EQ(news(), "~a~b+c");
    director->replaceScene(sceneOf("d"), {1});
    advance(1.25);
    EXPECT_EQ(news(), "!c-c+d~c!d");
}

// Both nodes turn by 1 degree a second over three ticks. The scene moves in the last one only, the
// panel in all three; the queue and the wall clock also go on throughout.
TEST_F(DirectorTest, PausedOrStoppedOnlyTheOverlayAndTheQueueGoOn)
{
    Node* scene = showScene();
    Node* panel = Node::create();
    director->overlay()->addChild(panel);
    scene->run(act::rotateBy(10, 10));
    panel->run(act::rotateBy(10, 10));

    director->pause();
    director->runOnMainThread([&] { record += "paused "; });
    director->tick(1);
    director->resume();
    director->stopAnimation();
    director->runOnMainThread([&] { record += "stopped"; });
    director->tick(1);
    director->startAnimation();
    director->tick(1);

    EXPECT_EQ(record, "paused stopped");
    EXPECT_DOUBLE_EQ(scene->rotation(), 1);
    EXPECT_DOUBLE_EQ(panel->rotation(), 3);
    EXPECT_EQ(wallClock::now(), startTime + 3);
}

TEST_F(DirectorTest, WhatAQueuedFunctionQueuesWaitsForTheNextFrame)
{
    // The inner function is queued while the queue is being emptied. Were it run in the same
    // frame, a function that queues itself again would hold that frame forever.
    director->runOnMainThread([&] { director->runOnMainThread([&] { record += "b"; }); });
    director->runOnMainThread([&] { record += "a"; });
    advance();
    EXPECT_EQ(record, "a");
    advance();
    EXPECT_EQ(record, "ab");
}

TEST_F(DirectorTest, TasksRunInOrderOnTheWorkerAndEndOnTheMainThread)
{
    const auto mainThread = std::this_thread::get_id();
    const auto where = [=] { return std::this_thread::get_id() == mainThread ? "main " : "worker "; };
    std::string worked;
    // A shared_ptr runs its deleter even for a null pointer, so this one reports the thread on
    // which its last owner goes.
    std::shared_ptr<void> captured(nullptr, [&](void*) { record += std::string("released on ") + where(); });

    director->runInBackground([&] { worked += where(); });
    // Moved in, so that the task is the sole owner. What a task captured has to be released on the
    // main thread, after its ending has run.
    director->runInBackground([&, captured = std::move(captured)] { worked += "second "; },
                              [&] {
                                  record += where();
                                  // Work queued by an ending counts as pending too, so
                                  // finishPendingWork has to go on until it is done.
                                  director->runInBackground([&] { worked += "third"; });
                              });
    EXPECT_TRUE(director->hasPendingWork());
    director->finishPendingWork();
    EXPECT_FALSE(director->hasPendingWork());
    EXPECT_EQ(worked, "worker second third");
    EXPECT_EQ(record, "main released on main ");
}

TEST_F(DirectorTest, DearWorkHoldsNoTaskOfTheSharedLaneBehindIt)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool dearMayEnd = false;
    bool somethingAwaitsTheMainThread = false;
    std::string order;
    // The handler takes the mutex because it may run on a worker thread. The dear task gives the
    // mutex up while it waits, so the two do not block each other.
    director->setWakeHandler([&] {
        const std::scoped_lock lock(mutex);
        somethingAwaitsTheMainThread = true;
        changed.notify_all();
    });
    director->runInBackground(
        [&] {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return dearMayEnd; });
        },
        [&] { order += "dear "; }, WorkQueue::Lane::Dear);
    director->runInBackground({}, [&] { order += "shared "; });
    {
        // The dear task ends only once the shared one has been handed back, however slowly the threads are given
        // their turns; a shared task held behind it never comes back, and the test hangs instead of passing.
        std::unique_lock lock(mutex);
        // The condition is checked before waiting, so a notification that came earlier is not
        // missed.
        changed.wait(lock, [&] { return somethingAwaitsTheMainThread; });
        dearMayEnd = true;
        changed.notify_all();
    }
    director->finishPendingWork();
    // The handler refers to local variables of this test and has to be gone before they are.
    director->setWakeHandler({});
    EXPECT_EQ(order, "shared dear ");
}

TEST_F(DirectorTest, ItKnowsWhenNothingIsDueAndNothingNeedsDrawing)
{
    OffscreenCanvas canvas(0.05);
    Node* scene = showScene();
    canvas.drawScene();
    EXPECT_TRUE(std::isinf(director->secondsUntilDue()));

    // Setting an opacity that the scene already has, or changing a node outside it, must not ask
    // for drawing. Of the timer's 2 s, 1.5 are left after the tick.
    scene->startTimer("slow", 2, [](double) {});
    scene->setOpacity(255);
    Node::create()->setOpacity(0);
    director->tick(0.5);
    EXPECT_EQ(director->secondsUntilDue(), 1.5);
    EXPECT_FALSE(director->needsDrawing());

    // After the tick the timer has 1 s left and the wait 0.5 s, and the nearer one counts. A wait
    // changes nothing on screen; the fade after it needs a drawing in each frame, hence 0 seconds
    // until due.
    scene->run(act::sequence({act::wait(1), act::fadeOut(1)}));
    director->tick(0.5);
    EXPECT_EQ(director->secondsUntilDue(), 0.5);
    EXPECT_FALSE(director->needsDrawing());
    director->tick(1);
    EXPECT_TRUE(director->needsDrawing());
    EXPECT_EQ(director->secondsUntilDue(), 0);

    director->stopAnimation();
    EXPECT_TRUE(std::isinf(director->secondsUntilDue()));
}

// The four witnesses sit in the running scene, the overlay, the pending scene and a background
// task. Each is destroyed, none is told to leave, and the task's ending does not run.
TEST_F(DirectorTest, ARestartLetsGoOfEverythingAndRunsNothingMore)
{
    showScene(make<Witness>(record, "a"));
    director->overlay()->addChild(make<Witness>(record, "b"));
    director->replaceScene(sceneOf("c"), {1});
    advance();
    director->runInBackground([kept = Handle<Node>(make<Witness>(record, "d"))] {}, [&] { record += "done"; });
    news();

    restart();
    // The order of destruction is left open. Sorting puts the letters before the ~ signs.
    std::ranges::sort(record);
    EXPECT_EQ(record, "abcd~~~~");
    EXPECT_EQ(Director::getInstance()->runningScene(), nullptr);
}

// The writing thread, or a host's, may tell its outcome once a restart has let the director go: it reaches the queue
// that it was given, and nothing else.
TEST_F(DirectorTest, AThreadReachesOnlyTheQueueThatItWasGiven)
{
    // Posting reports whether the queue still exists: true before the restart, false after it.
    // Joining the thread first makes sure that the post precedes the frame.
    const WorkQueue::Poster queue = director->mainThreadQueue();
    std::thread([&] { EXPECT_TRUE(queue.post([&] { record += "a"; })); }).join();
    advance();
    EXPECT_EQ(news(), "a");

    restart();
    std::thread([&] { EXPECT_FALSE(queue.post([&] { record += "b"; })); }).join();
    advance();
    EXPECT_EQ(news(), "");
}

// What a director makes goes into the main thread's pool of the frame.
TEST_F(DirectorTest, NoOtherThreadMakesADirector)
{
    // This style runs the test program anew for the dying part instead of merely forking, which
    // suits a process that has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            resetSingletons();
            setLogSink({});
            std::thread([] { Director::getInstance(); }).join();
        },
        "only be made on the main thread");
}

} // namespace
} // namespace obrin
