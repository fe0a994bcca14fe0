/*
 * Checks how singletons are made, shared between threads and ended, with two scripted classes that
 * run a test's functions at each stage of their life. A test fills in the scripts, calls
 * getInstance and then resetSingletons, and compares the order of events or the instances seen.
 */
#include "Engine/Base/Singleton.h"

#include <gmock/gmock.h>

#include <functional>
#include <latch>
#include <thread>

namespace obrin {
namespace {

// Each step defaults to a function that does nothing, so a script may name only the steps it
// needs.
struct Script {
    std::function<void()> constructed = [] {};
    std::function<void()> created = [] {};
    std::function<void()> shutDown = [] {};
    std::function<void()> destroyed = [] {};
};

// The letter makes each a class of its own, with its own instance and its own static script.
template <char Name>
struct Scripted : Singleton<Scripted<Name>> {
    Scripted() { script.constructed(); }
    ~Scripted() { script.destroyed(); }
    void onCreated()
    {
        script.created();
        // Set last, so whoever sees false was given the instance before its set-up had ended.
        isReady = true;
    }
    void onShutdown() { script.shutDown(); }

    static inline Script script;
    bool isReady = false;
};

using A = Scripted<'a'>;
using B = Scripted<'b'>;

class SingletonTest : public testing::Test {
protected:
    ~SingletonTest() override
    {
        // The scripts are cleared before the reset, which would otherwise call functions that
        // refer to locals of a finished test.
        A::script = B::script = {};
        resetSingletons();
    }

    std::function<void()> note(const char* event)
    {
        return [=, this] { events.emplace_back(event); };
    }

    std::vector<std::string> events;
};

TEST_F(SingletonTest, AllShutDownBeforeAnyIsDestroyedAndEachOutlivesItsUsers)
{
    // A asks for B while it is set up, so B has a user and must go after A.
    A::script = {.created = B::getInstance, .shutDown = note("a down"), .destroyed = note("a gone")};
    B::script = {.shutDown = note("b down"), .destroyed = note("b gone")};
    A::getInstance();
    resetSingletons();
    EXPECT_THAT(events, testing::ElementsAre("a down", "b down", "a gone", "b gone"));
}

TEST_F(SingletonTest, OneThatADestructorBringsBackIsEndedToo)
{
    // B goes first and A's destructor then makes a new B, which needs a full second round of
    // ending.
    A::script = {.destroyed = B::getInstance};
    B::script = {.created = note("born"), .shutDown = note("down"), .destroyed = note("gone")};
    A::getInstance();
    B::getInstance();
    resetSingletons();
    EXPECT_THAT(events, testing::ElementsAre("born", "down", "gone", "born", "down", "gone"));
}

TEST_F(SingletonTest, ASlowSetUpHoldsUpOnlyThoseWhoWantThatSingleton)
{
    std::latch begun(1);
    std::latch mayFinish(1);
    A::script.created = [&] {
        begun.count_down();
        mayFinish.wait();
    };
    // Declared after the latches, so that the thread is joined before they are destroyed.
    const std::jthread maker(A::getInstance);
    begun.wait();
    const std::jthread waiter([] { EXPECT_TRUE(A::getInstance()->isReady); });
    // Were B to wait for A's set-up, the line that releases A would not be reached.
    EXPECT_TRUE(B::getInstance()->isReady);
    mayFinish.count_down();
}

TEST_F(SingletonTest, TwoThreadsWhoseSingletonsNeedEachOtherBothFinish)
{
    for (int round = 0; round < 100; ++round) {
        // Holds each thread inside its own set-up until the other is in its own too, so the two
        // really do cross.
        std::latch bothBegun(2);
        A* seenA = nullptr;
        B* seenB = nullptr;
        A::script = {.created = [&] {
            bothBegun.arrive_and_wait();
            seenB = B::getInstance();
        }};
        // Clears the last round's step: B asks for A from onCreated in even rounds and from its
        // constructor in odd ones.
        B::script = {};
        (round % 2 == 0 ? B::script.created : B::script.constructed) = [&] {
            bothBegun.arrive_and_wait();
            seenA = A::getInstance();
        };
        std::thread other(A::getInstance);
        B::getInstance();
        other.join();
        EXPECT_EQ(seenA, A::getInstance());
        EXPECT_EQ(seenB, B::getInstance());
        resetSingletons();
    }
}

} // namespace
} // namespace obrin
