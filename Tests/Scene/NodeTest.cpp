/*
 * Checks the scene graph: how nodes are ordered, looked up, moved, told of entering and leaving,
 * placed in the world, faded, timed and redrawn. The fixture shows a scene and keeps its root; the
 * tests hang small trees below it, change them and read the outcome back. Timers and the death of
 * removed nodes need time to pass, so those tests call advance() or tick the director before they
 * look.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"
#include "Tests/Scene/Witness.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

namespace obrin {
namespace {

class NodeTest : public EngineTest {
protected:
    static Node* add(Node* parent, std::string_view name, int zOrder = 0)
    {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, zOrder);
        return child;
    }

    // Joins the names in child order, so that with one-letter names a whole ordering compares as a
    // single string.
    static std::string namesIn(const Node* parent)
    {
        std::string names;
        for (Node* child : parent->children())
            names += child->name();
        return names;
    }

    // Witnesses hold a reference to this string and write to it even as they die, so it must
    // outlive them.
    std::string record;
    Node* root = showScene();
};

MATCHER_P2(IsAt, x, y, "")
{
    // Braces refuse to turn an int variable into a double, so the casts let tests pass whole
    // numbers. The tolerance absorbs the rounding of the turns.
    return arg.distanceTo({static_cast<double>(x), static_cast<double>(y)}) < 1e-9;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival)
{
    Node* a = add(root, "a", 1);
    add(root, "b");
    add(root, "c", -1);
    add(root, "d", 1);
    add(root, "e");
    EXPECT_EQ(namesIn(root), "cbead");
    // A change of z does not renew the arrival: a came before b and e, so at z 0 it goes ahead of
    // both. Put last among its equals, it would leave the string at "cbead".
    a->setZOrder(0);
    EXPECT_EQ(namesIn(root), "cabed");
    EXPECT_EQ(root->childAt(1), a);
    EXPECT_EQ(root->childAt(-1), nullptr);
    EXPECT_EQ(root->childAt(5), nullptr);
}

TEST_F(NodeTest, LookupGivesTheFirstDirectChildAndNoneForTheEmptyName)
{
    Node* nameless = add(root, "");
    Node* deep = add(nameless, "deep");
    Node* first = add(root, "twin");
    add(root, "twin");
    EXPECT_EQ(root->childNamed("twin"), first);
    EXPECT_EQ(root->childNamed("deep"), nullptr);
    EXPECT_EQ(root->descendantNamed("deep"), deep);
    // A child with an empty name does exist here, yet asking for the empty name must not find it.
    EXPECT_EQ(root->childNamed(""), nullptr);
    EXPECT_EQ(root->childTagged(noTag), nullptr);
}

TEST_F(NodeTest, AMovedChildKeepsItsActionsAndARemovedTreeLosesThem)
{
    Node* from = add(root, "from");
    // The handle keeps this node, and through it the child, alive after removeFromParent(), so
    // that the child can still be asked about its actions.
    const Handle<Node> to = add(root, "to");
    Node* child = add(from, "c");
    child->run(act::wait(1));
    to->addChild(child);
    EXPECT_EQ(namesIn(from), "");
    EXPECT_EQ(child->runningActionCount(), 1);
    to->removeFromParent();
    EXPECT_EQ(child->runningActionCount(), 0);
    EXPECT_FALSE(child->isInRunningScene());
}

TEST_F(NodeTest, ANodeCannotBecomeItsOwnDescendant)
{
    Node* parent = add(root, "p");
    // The refused call leaves the tree as it was and gives one warning. Accepting it would close a
    // loop of parents.
    add(parent, "c")->addChild(parent);
    EXPECT_EQ(parent->parent(), root);
    EXPECT_EQ(warnings().size(), 1U);
}

TEST_F(NodeTest, EveryNodeIsToldOnceEvenWhenNoticesChangeTheTree)
{
    auto* parent = make<Witness>(record, "p");
    auto* first = make<Witness>(record, "a");
    auto* doomed = make<Witness>(record, "x");
    parent->addChild(first);
    parent->addChild(doomed);
    // p is already entered when its notice runs, so b enters at once, ahead of a. The walk that
    // then reaches p's children must not enter b a second time.
    parent->whenEntered = [&] { parent->addChild(make<Witness>(record, "b")); };
    // x leaves before its own turn, so it gets neither "+x" nor "!x", and later no "-x".
    first->whenEntered = [&] { doomed->removeFromParent(); };

    root->addChild(parent);
    // Taking the record and emptying it in one step makes the next check see only newer notices.
    EXPECT_EQ(std::exchange(record, ""), "+p+b+a!p!a!b");
    advance();
    EXPECT_EQ(std::exchange(record, ""), "~x");
    parent->removeFromParent();
    EXPECT_EQ(std::exchange(record, ""), "-p-a-b");
    advance();
    EXPECT_EQ(record, "~p~a~b");
}

TEST_F(NodeTest, ItTurnsClockwiseAndScalesAboutItsAnchor)
{
    Node* parent = add(root, "p");
    parent->setPosition({100, 200});
    parent->setScale(2);
    Node* node = add(parent, "n");
    node->setSize({40, 20});
    node->setAnchor({0.5, 0.5});
    node->setPosition({10, 10});
    node->setRotation(90);
    node->setScale(-1, 3);

    // The anchor point (20, 10) lands on the node's position (10, 10), which the parent doubles
    // and shifts: 100 + 20 and 200 + 20.
    EXPECT_THAT(node->toWorld({20, 10}), IsAt(120, 220));
    // Ten above the anchor is stretched to 30 and turned to the right, giving (40, 10) in the
    // parent and 100 + 80 = 180 in the world.
    EXPECT_THAT(node->toWorld({20, 20}), IsAt(180, 220)); // its top points right
    EXPECT_THAT(node->toWorld({40, 10}), IsAt(120, 260)); // its right, mirrored, points up
    EXPECT_THAT(node->toLocal({180, 220}), IsAt(20, 20));
    // The box is in the parent's space. The quarter turn swaps the sides: half of 20 * 3 reaches
    // 30 to the left of 10, half of 40 reaches 20 below it.
    EXPECT_THAT(node->boundingBox().origin, IsAt(-20, -10));
    EXPECT_EQ(node->scale(), -1);
}

TEST_F(NodeTest, SkewLeansItAndTheVerticalTurnNarrowsAndMirrorsIt)
{
    Node* node = add(root, "n");
    node->setSkew({45, 0});
    // The lean moves a point sideways by its height times tan 45°, here 10.
    EXPECT_THAT(node->toWorld({0, 10}), IsAt(10, 10));
    node->setSkew({});
    node->setVerticalTurn(120);
    // The width is multiplied by cos 120° = -0.5, so x goes from 10 to -5 while the height stays.
    EXPECT_THAT(node->toWorld({10, 10}), IsAt(-5, 10));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereAskedFor)
{
    Node* top = add(root, "t");
    Node* middle = add(top, "m");
    Node* leaf = add(middle, "l");
    top->setOpacity(51);
    top->setCascadeOpacity(true);
    // Held to 255, this leaves the product with top's 51 at 51; taken as 300 it would give 60.
    middle->setOpacity(300);
    middle->setColor({255, 51, 0});
    leaf->setOpacity(100);
    EXPECT_EQ(middle->displayedOpacity(), 51);
    EXPECT_EQ(leaf->displayedOpacity(), 100);
    EXPECT_EQ(leaf->displayedColor(), colors::white);

    middle->setCascadeOpacity(true);
    middle->setCascadeColor(true);
    // 100 * 51 / 255 = 20: the leaf now takes over what middle itself shows, top's share included.
    EXPECT_EQ(leaf->displayedOpacity(), 20);
    EXPECT_EQ(leaf->displayedColor(), (Color3B{255, 51, 0}));
}

TEST_F(NodeTest, ATimerKeepsItsBeatAndCanReplaceOrStopItself)
{
    int beats = 0;
    root->startTimer("beat", 0.025, [&](double) { ++beats; });
    advance(1);
    EXPECT_EQ(beats, 40);

    std::vector<double> calls;
    // Starting a timer under a name in use replaces the old one, which is why beats stays at 40
    // below.
    root->startTimer("beat", 0.5, [&](double seconds) {
        // The second call stops its own timer and then still uses what the lambda captured, so the
        // lambda has to live until it returns.
        if (calls.size() == 1)
            root->stopTimer("beat");
        calls.push_back(seconds);
    });
    // One frame of 3 seconds holds six periods of 0.5 but brings a single call, which is given the
    // full 3 seconds.
    Director::getInstance()->tick(3);
    advance(2);
    EXPECT_EQ(beats, 40);
    EXPECT_THAT(calls, testing::ElementsAre(3, testing::DoubleNear(0.5, 1e-9)));
}

// A frame shows only what can be seen: a change below a hidden or transparent node needs none, but hiding and showing
// are changes that can be seen.
TEST_F(NodeTest, OnlyAChangeThatCanBeSeenAsksForAFrame)
{
    OffscreenCanvas canvas(0.05);
    Node* hidden = add(root, "hidden");
    Node* belowHidden = add(hidden, "below");
    hidden->setVisible(false);
    Node* transparent = add(root, "transparent");
    transparent->setOpacity(0);
    Node* fading = add(root, "fading");
    fading->setCascadeOpacity(true);
    Node* belowFading = add(fading, "below");
    Node* holder = add(root, "holder");
    holder->setOpacity(0);
    Node* held = add(holder, "held");

    // The cases build on one another, so their order matters: fading must be back at opacity 1
    // before hiding it can be seen, and hidden must be shown before a change to belowHidden
    // counts.
    const struct {
        const char* change;
        std::function<void()> make;
        bool isSeen;
    } cases[]{
        {"a move below a hidden node",
         [&] {
             belowHidden->setPosition({10, 10});
         },
         false},
        {"a hidden node's move", [&] { hidden->setScale(2); }, false},
        {"a transparent node's move",
         [&] {
             transparent->setPosition({10, 10});
         },
         false},
        {"a hidden node's child", [&] { add(hidden, "more"); }, false},
        {"a transparent node's move that holds a child",
         [&] {
             holder->setPosition({10, 10});
         },
         true},
        {"the child of a transparent node, taken away", [&] { held->removeFromParent(); }, true},
        {"a node faded out", [&] { fading->setOpacity(0); }, true},
        {"a move below a node faded out", [&] { belowFading->setRotation(5); }, false},
        {"a node faded in", [&] { fading->setOpacity(1); }, true},
        {"a node hidden", [&] { fading->setVisible(false); }, true},
        {"a node shown", [&] { hidden->setVisible(true); }, true},
        {"a node made transparent", [&] { belowHidden->setOpacity(0); }, true},
    };
    for (const auto& each : cases) {
        // Drawing settles what earlier cases and the setup asked for, so the answer below belongs
        // to this change alone.
        canvas.drawScene();
        each.make();
        EXPECT_EQ(Director::getInstance()->needsDrawing(), each.isSeen) << each.change;
    }
}

} // namespace
} // namespace obrin
