#include "Tests/Actions/ActionTest.h"

#include <cmath>

namespace obrin {
namespace {

using namespace act;
using Waiting = ActionTest;

// While a run only waits, nothing of it is due until its wait ends; calls, and with them sounds, are due at their
// times.
TEST_F(Waiting, ARunIsDueWhereItsWaitEnds)
{
    Node* hidden = addNode();
    hidden->setVisible(false);
    const Vec2 hop{0, 30};
    const struct {
        const char* action;
        Action run;
        double played;
        double due;
    } cases[]{
        {"a wait before a move", sequence({wait(1), moveBy(1, hop)}), 0.25, 0.75},
        {"the move after it", sequence({wait(1), moveBy(1, hop)}), 1.25, 0},
        {"a call in a group", group({wait(2), sequence({wait(0.5), say('a')})}), 0.25, 0.25},
        {"the rounds of a repeat", repeat(sequence({wait(0.3), say('b')}), 3), 0.25, 0.05},
        {"a bounce at rest", forever(sequence({moveBy(0.25, hop), moveBy(0.25, -hop), wait(0.5)})), 1.6, 0.4},
        {"a bounce on the move", forever(sequence({moveBy(0.25, hop), moveBy(0.25, -hop), wait(0.5)})), 1.1, 0},
        // The wait takes the first half of the steps' time, and so the first 1/sqrt(2) of the eased time.
        {"an eased wait", easeIn(sequence({wait(1), moveBy(1, hop)}), 2), 0.25, 2 / std::sqrt(2) - 0.25},
        {"a move of a hidden node", sequence({on(hidden, moveBy(1, hop)), say('c')}), 0.25, 0.75},
        {"a move of a shown node", sequence({moveBy(1, hop), say('c')}), 0.25, 0},
        {"a run not yet started", wait(5), 0, 0},
    };
    for (const auto& each : cases) {
        Node* runner = addNode();
        runner->run(each.run);
        if (each.played > 0)
            tick(each.played);
        EXPECT_NEAR(Director::getInstance()->secondsUntilDue(), each.due, 1e-9) << each.action;
        runner->removeFromParent();
    }
    EXPECT_EQ(said, "");
}

} // namespace
} // namespace obrin
