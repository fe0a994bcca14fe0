/*
 * Checks how long counted objects live: the frame pool keeps a new one until it is drained, and
 * handles keep it beyond that.
 */
#include "Engine/Base/Ref.h"

#include <gtest/gtest.h>

#include <functional>

namespace obrin {
namespace {

// Counts its end in the test's own variable, which must therefore outlive it.
struct Link : Ref {
    explicit Link(int& deaths) : deaths(deaths) {}
    ~Link() override
    {
        ++deaths;
        if (lastWords) {
            lastWords();
        }
    }

    int& deaths;
    Handle<Link> next;
    std::function<void()> lastWords;
};

TEST(Ref, LivesUntilTheEndOfTheFrameOrAsLongAsAHandleHoldsIt)
{
    int deaths = 0;
    make<Link>(deaths);
    Handle<Link> kept = make<Link>(deaths);
    Handle<Link> copy = kept;
    EXPECT_EQ(deaths, 0);
    drainFramePool();
    kept = nullptr;
    EXPECT_EQ(deaths, 1);
    copy = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, AHandleCanMoveOnToWhatItsObjectOwns)
{
    int deaths = 0;
    Handle<Link> head = make<Link>(deaths);
    head->next = make<Link>(deaths);
    drainFramePool();
    // The old head owns the handle being read, so the new object must be held before the old one
    // is let go.
    head = head->next;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(head->referenceCount(), 1);
}

TEST(Ref, ADestructorMayHoldItselfAndMakeMore)
{
    int deaths = 0;
    Link* link = make<Link>(deaths);
    // Runs inside the destructor: self must not delete the link a second time, and the link made
    // here must end in the same drain.
    link->lastWords = [&] {
        const Handle<Link> self = link;
        make<Link>(deaths);
    };
    drainFramePool();
    EXPECT_EQ(deaths, 2);
}

} // namespace
} // namespace obrin
