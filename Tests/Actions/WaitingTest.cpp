#include "Tests/Actions/ActionTest.h"

#include <cmath>
#include <functional>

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

/// How a node of the case is shown.
struct Look {
    bool visible = true;
    int opacity = 255;
    bool cascades = false;
};

constexpr Look transparent{.opacity = 0};
constexpr Look transparentTree{.opacity = 0, .cascades = true};
constexpr Look invisible{.visible = false};

// A change that can show a node that is hidden or transparent is due as it starts, so that its first frame is drawn
// then; one that cannot is due where it ends, since the node looks no different until then.
TEST_F(Waiting, AChangeIsDueAsItStartsWhereItCanShowItsNode)
{
    // It may do anything, and makes the node show in its second half.
    const auto custom = [](double seconds) {
        return tween(seconds, [](Node& node, double progress) { node.setOpacity(progress > 0.5 ? 9 : 0); });
    };
    const struct {
        const char* what;
        Look parent;
        Look child;
        std::function<Action(Node* parent, Node* child)> change;
        double due;
    } cases[]{
        {"a fade-in of a transparent node",
         {},
         transparent,
         [](Node*, Node* child) { return on(child, fadeIn(1)); },
         0},
        {"an eased fade-in", {}, transparent, [](Node*, Node* child) { return on(child, easeIn(fadeIn(1), 2)); }, 0},
        {"a repeated blink",
         {},
         transparent,
         [](Node*, Node* child) {
             return on(child, forever(sequence({fadeIn(0.5), fadeOut(0.5)})));
         },
         0},
        {"a parent made opaque",
         transparentTree,
         {},
         [](Node* parent, Node*) { return on(parent, fadeTo(1, 200)); },
         0},
        {"a child and its parent", transparentTree, transparent,
         [](Node* parent, Node* child) {
             return group({on(child, fadeIn(1)), on(parent, fadeIn(1))});
         },
         0},
        {"a change that may do anything", {}, transparent, [=](Node*, Node* child) { return on(child, custom(1)); }, 0},
        {"a scale from nothing",
         {},
         {},
         [](Node*, Node* child) {
             child->setScale(0);
             return on(child, scaleTo(1, 1));
         },
         0},
        {"a move into view",
         {},
         {},
         [](Node*, Node* child) {
             child->setPosition({-500, -500});
             return on(child, moveTo(1, {540, 1080}));
         },
         0},
        {"a fade-in of a child of a transparent parent", transparentTree, transparent,
         [](Node*, Node* child) { return on(child, fadeIn(1)); }, 1},
        {"a tint of a transparent node",
         {},
         transparent,
         [](Node*, Node* child) { return on(child, tintTo(1, colors::red)); },
         1},
        {"a move of a transparent node",
         {},
         transparent,
         [](Node*, Node* child) {
             return on(child, moveBy(1, {0, 30}));
         },
         1},
        {"a fade-in of an invisible node", {}, invisible, [](Node*, Node* child) { return on(child, fadeIn(1)); }, 1},
        {"a change of a child of an invisible parent", invisible, transparent,
         [=](Node*, Node* child) { return on(child, custom(1)); }, 1},
        {"a fade-in of a node that has left the scene",
         {},
         transparent,
         [](Node*, Node* child) {
             child->removeFromParent();
             return on(child, fadeIn(1));
         },
         1},
    };
    for (const auto& each : cases) {
        Node* parent = addNode();
        Node* child = Node::create();
        parent->addChild(child);
        for (const auto& [node, look] : {std::pair{parent, each.parent}, std::pair{child, each.child}}) {
            node->setVisible(look.visible);
            node->setOpacity(look.opacity);
            node->setCascadeOpacity(look.cascades);
        }
        const Handle<Node> kept(child);
        Node* runner = addNode();
        // The change starts as the wait ends, and has changed nothing yet.
        runner->run(sequence({wait(0.25), each.change(parent, child)}));
        tick(0.25);
        EXPECT_NEAR(Director::getInstance()->secondsUntilDue(), each.due, 1e-9) << each.what;
        runner->removeFromParent();
        parent->removeFromParent();
    }
}

} // namespace
} // namespace obrin
