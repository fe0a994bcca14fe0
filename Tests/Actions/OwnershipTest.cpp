/*
 * Checks who keeps a run and its nodes alive, and what still happens after a run is stopped. Nodes
 * that count themselves show when they are freed, while letters gathered in `said` show which
 * calls were made. The runner owns the run, and the target of `on` only receives the changes.
 */
#include "Tests/Actions/ActionTest.h"

namespace obrin {
namespace {

using namespace act;

class Mortal : public Node {
public:
    // Raises the caller's counter before binding to it, so the counter has to outlive the node.
    explicit Mortal(int& living) : living_(++living) {}
    ~Mortal() override { --living_; }

private:
    int& living_;
};

class Ownership : public ActionTest {
protected:
    Node* mortal() { return make<Mortal>(living); }
    // Stops the runs of `node` from inside one of them, so it has to be part of a run that `node`
    // itself carries.
    Action stopAll()
    {
        return call([this] { node->stopAllActions(); });
    }

    int living = 0;
};

// The target moves 10 a second. Stopping the target's own actions changes nothing, so it reaches
// 20 after two seconds, and stopping the runner then leaves it there.
TEST_F(Ownership, ABoundActionStopsWithItsRunnerAndNotWithItsTarget)
{
    Node* target = addNode();
    node->run(on(target, moveBy(4, {40, 0})));
    tick(1);
    target->stopAllActions();
    tick(1);
    node->stopAllActions();
    tick(1);
    EXPECT_EQ(target->position().x, 20);
    EXPECT_EQ(node->position().x, 0);
}

// The null target swallows the fade and the removal instead of passing them to the runner, yet the
// fade still takes its second. An inner `on` with a real target works as usual.
TEST_F(Ownership, ANullTargetTakesItsTimeAndMakesItsCalls)
{
    node->run(
        sequence({on(nullptr, sequence({say('a'), fadeOut(1), removeSelf(), on(node, place({1, 2}))})), say('b')}));
    tick(0.9);
    EXPECT_EQ(said, "a");
    tick(0.1);
    EXPECT_EQ(said, "ab");
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->parent(), scene);
    EXPECT_EQ(node->position(), (Vec2{1, 2}));
}

// After the stop, calls that follow directly in the sequence are still made, also across the end
// of a nested sequence. A wait, a group or a new round ends the run, even where the next call
// would be due at the same moment.
TEST_F(Ownership, AfterAStopOnlyTheInstantsRightBehindItRun)
{
    const std::pair<Action, std::string> cases[]{
        {sequence({wait(1), stopAll(), say('a'), say('b'), wait(0.1), say('z')}), "ab"},
        {sequence({stopAll(), say('a'), group({say('z'), wait(1)})}), "a"},
        {sequence({sequence({wait(1), stopAll()}), say('a')}), "a"},
        {sequence({sequence({wait(1), stopAll(), wait(1)}), say('z')}), ""},
        {forever(sequence({say('a'), wait(1), stopAll(), say('b')})), "ab"},
        {repeat(sequence({say('a'), stopAll()}), 3), "a"},
        {group({sequence({wait(2), say('z')}), sequence({wait(1), stopAll()})}), ""},
    };
    for (const auto& [action, expected] : cases) {
        said.clear();
        node->run(action);
        tick(5);
        tick(5);
        EXPECT_EQ(said, expected);
    }
}

// The call stops the very group it runs in, at 0.5 s. The move beside it must not write its
// position again in that frame or later, or the node would leave the origin.
TEST_F(Ownership, AStoppedRunMovesNothingAnyMoreButANewOneDoes)
{
    const Action goHome = call([&] {
        node->stopAllActions();
        node->setPosition({});
        node->run(rotateBy(1, 30));
    });
    node->run(group({sequence({wait(0.5), goHome}), moveBy(1, {100, 0})}));
    advance(2);
    EXPECT_EQ(node->position(), Vec2{});
    EXPECT_EQ(node->rotation(), 30);
}

TEST_F(Ownership, ANodeThatRemovesItselfLivesToTheEndOfTheFrame)
{
    Node* leaving = mortal();
    node->addChild(leaving);
    // The call right behind the removal still finds the node alive and writes 1. The wait after it
    // ends the run, so 'z' is never said, and the node is gone once the frame is over.
    leaving->run(sequence({wait(1), removeSelf(), call([&] { said += std::to_string(living); }), wait(1), say('z')}));
    tick(5);
    EXPECT_EQ(said, "1");
    EXPECT_EQ(living, 0);
}

TEST_F(Ownership, TagsStopOnlyTheirOwn)
{
    node->run(sequence({wait(1), say('z')}), 1);
    node->run(sequence({wait(1), say('a')}), 2);
    node->run(sequence({wait(1), say('b')}));
    node->stopAction(1);
    // `noTag` matches no run, so the untagged one goes on and says 'b'.
    node->stopAction(noTag);
    EXPECT_FALSE(node->isRunningAction(1));
    EXPECT_TRUE(node->isRunningAction(2));
    tick(1);
    EXPECT_EQ(said, "ab");
}

TEST_F(Ownership, AnActionKeepsItsTarget)
{
    Action kept = on(mortal(), fadeOut(1));
    tick(1);
    // Emptying `kept` leaves the run as the only holder of the target, which is then freed when
    // the fade ends.
    node->run(std::exchange(kept, {}));
    tick(0.5);
    EXPECT_EQ(living, 1);
    tick(0.5);
    EXPECT_EQ(living, 0);
}

TEST_F(Ownership, NodesBoundToThemselvesOrEachOtherDoNotLeak)
{
    // Builds circles on purpose: the parent's run targets the parent, and the runs of both
    // children target each other and the parent. Holding targets strongly for as long as the nodes
    // exist would keep all three alive.
    const auto tangle = [&] {
        Node* parent = mortal();
        Node* first = mortal();
        Node* second = mortal();
        parent->addChild(first);
        parent->addChild(second);
        const Action spinParent = easeIn(on(parent, rotateBy(100, 1)), 2);
        parent->run(spinParent);
        first->run(group({spinParent, on(second, forever(wait(1)))}));
        second->run(sequence({on(first, wait(100)), on(second, wait(1)), on(parent, wait(1))}));
        return parent;
    };

    // The same tangle is let go in four ways: without ever entering a scene, removed from one,
    // with its scene replaced, and at a restart. The counter must be back at 0 before the next
    // tangle is built.
    tangle();
    tick(0);
    EXPECT_EQ(living, 0) << "never in a scene";

    node->addChild(tangle());
    tick(1);
    EXPECT_EQ(living, 3);
    node->removeAllChildren();
    tick(0);
    EXPECT_EQ(living, 0) << "removed";

    showScene(tangle());
    showScene();
    EXPECT_EQ(living, 0) << "its scene replaced";

    showScene(tangle());
    // This node's own call holds a handle to it, a circle that the engine can't see as a target.
    Node* captured = mortal();
    captured->run(call([kept = Handle<Node>(captured)] {}));
    restart();
    EXPECT_EQ(living, 0) << "at the end";
}

} // namespace
} // namespace obrin
