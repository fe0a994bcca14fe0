/*
 * Sends touches, named events, wheel turns and accelerations through the event hub and checks who
 * hears them and in which order. Listeners are tied either to a node, where drawing order and
 * presence in the scene count, or to a fixed priority. Each writes a letter into one shared
 * string, so the order of delivery can be read from it directly.
 */
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

// What a listener does with the beginning of a touch: leave it, follow it while others get it too,
// or follow it and keep it from those below.
enum class Touches { Passes, Claims, Swallows };

class EventsTest : public EngineTest {
protected:
    static Node* add(Node* parent, int zOrder = 0)
    {
        Node* child = Node::create();
        parent->addChild(child, zOrder);
        return child;
    }

    /// Writes its letter when a touch begins, and after it > for a move, . for the end and x for a cancel.
    TouchListener listener(char letter, Touches touches)
    {
        const auto note = [=, this](char sign) { return [=, this](const Touch&) { heard += {letter, sign}; }; };
        const auto began = [=, this](const Touch&) {
            heard += letter;
            return touches != Touches::Passes;
        };
        // The last value marks a swallower and is set for Passes as well. That has no effect,
        // because a listener that answers false to the beginning has not claimed the touch.
        return {began, note('>'), note('.'), note('x'), touches != Touches::Claims};
    }

    // Returns the node, so that it can be created, made touchable and put to use in one
    // expression.
    Node* touchable(Node* node, char letter, Touches touches = Touches::Passes)
    {
        events->listenToTouches(node, listener(letter, touches));
        return node;
    }

    Events::Handler say(char letter)
    {
        return [this, letter](const Value&) { heard += letter; };
    }

    Events* events = Events::getInstance();
    Director* director = Director::getInstance();
    Node* root = showScene();
    std::string heard;
};

// Letters name the expected place, while the registration is shuffled to show that it does not
// matter. The overlay comes first, then negative priorities, the scene from front to back, and
// positive priorities in rising order. A child with a negative z order lies behind its parent and
// comes after it.
TEST_F(EventsTest, TouchesGoInReverseDrawingOrderBetweenTheFixedPriorities)
{
    events->listenToTouchesWithPriority(2, listener('i', Touches::Passes));
    events->listenToTouchesWithPriority(1, listener('h', Touches::Passes));
    Node* parent = touchable(add(root), 'e');
    touchable(add(parent, -1), 'f');
    touchable(add(parent, 999), 'd');
    touchable(add(root), 'c');
    touchable(root, 'g');
    events->listenToTouchesWithPriority(-1, listener('b', Touches::Passes));
    touchable(add(director->overlay()), 'a');
    tap({1, 1});
    EXPECT_EQ(std::exchange(heard, ""), "abcdefghi");

    // Raising the parent takes its whole subtree in front of c, so d, e and f move together.
    parent->setZOrder(1);
    tap({1, 1});
    EXPECT_EQ(heard, "abdefcghi");
}

TEST_F(EventsTest, OnlyClaimantsFollowATouchAndAnUnseenLayerSwallowsIt)
{
    // Added first, z lies at the bottom and gets nothing past the shield. b heard the beginning
    // but made no claim, so moves and the end go to a and c alone; a move after the end reaches
    // nobody.
    touchable(add(root), 'z', Touches::Claims);
    Node* shield = touchable(add(root), 'c', Touches::Swallows);
    shield->setOpacity(0);
    shield->setVisible(false);
    touchable(add(root), 'b', Touches::Passes);
    touchable(add(root), 'a', Touches::Claims);
    drag({0, 0}, {10, 0}, 1);
    events->touchMoved({5, 5});
    EXPECT_EQ(heard, "abca>c>a.c.");
}

TEST_F(EventsTest, ATouchKnowsWhereItHasBeen)
{
    Touch last;
    events->listenToTouches(root, {.began = [](auto&) { return true; }, .moved = [&](auto& touch) { last = touch; }});
    // Three equal steps of (10, 10): delta tells the last step, not the whole way.
    drag({10, 0}, {40, 30}, 3);
    EXPECT_EQ(last.startLocation, (Vec2{10, 0}));
    EXPECT_EQ(last.location, (Vec2{40, 30}));
    EXPECT_EQ(last.delta(), (Vec2{10, 10}));
}

TEST_F(EventsTest, ATouchIsCancelledByAnotherOrByAStopAndLostWithItsNode)
{
    Node* node = touchable(add(root), 'a', Touches::Claims);
    // The second beginning cancels the first touch, giving aax with its own letter pending, and
    // the stop cancels the second. The end that follows finds no touch.
    events->touchBegan({});
    events->touchBegan({});
    director->stopAnimation();
    events->touchEnded({});
    EXPECT_EQ(std::exchange(heard, ""), "aaxaax");

    director->startAnimation();
    events->touchBegan({});
    // The touch is lost without a cancel, as the listener goes with its node.
    node->removeFromParent();
    advance();
    events->touchEnded({});
    EXPECT_EQ(heard, "a");
}

// Pausing alone leaves the scene touchable; stopping does not. During the fade of 1 s the taps at
// 0, 0.4 and 0.8 s reach only the overlay, and the one at 1.2 s reaches the new scene as well.
TEST_F(EventsTest, OnlyTheOverlayIsTouchedWhileTheSceneIsStoppedOrChanging)
{
    touchable(root, 's');
    touchable(director->overlay(), 'o');
    director->pause();
    tap({1, 1});
    director->stopAnimation();
    tap({1, 1});
    director->resume();
    director->startAnimation();
    director->replaceScene(Scene::create(touchable(Layer::create(), 'n')), {1});
    for (int i = 0; i < 4; ++i) {
        tap({1, 1});
        advance(0.4);
    }
    EXPECT_EQ(heard, "os"
                     "o"
                     "ooo"
                     "on");
}

TEST_F(EventsTest, ABoundListenerHearsOnlyInTheSceneAndDiesWithItsNode)
{
    const auto captured = std::make_shared<int>();
    // The handle keeps the node and its listener alive while it is out of the scene, so it hears
    // again once it is put back.
    Handle<Node> node = Node::create();
    events->listen(node, "ping", [this, captured](const Value& data) { heard += data.asString(); });
    events->post("ping", "early");
    root->addChild(node);
    events->post("ping", "a");
    events->post("other", "other");
    node->removeFromParent();
    events->post("ping", "away");
    root->addChild(node);
    events->post("ping", "b");
    EXPECT_EQ(heard, "ab");

    // Emptying the handle leaves the parent as the last owner. After the frame the count is back
    // to 1, which shows that the copy held by the listener is gone.
    std::exchange(node, nullptr)->removeFromParent();
    advance();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(EventsTest, EventsNestAndAListenerMayAddOrRemoveAny)
{
    // Captured by reference, because the ID is known only after the listener has been registered.
    ListenerId self = noListener;
    const ListenerId victim = events->listenWithPriority(2, "outer", say('z'));
    events->listenWithPriority(3, "outer", say('c'));
    events->listen(root, "inner", say('a'));
    self = events->listenWithPriority(1, "outer", [&](const Value&) {
        // The handler removes itself and still uses its captures afterwards, so it has to outlive
        // its own call. The removed z is skipped in the round under way, n waits for the next one,
        // and the nested event is delivered in full before b is written.
        events->remove(self);
        events->remove(victim);
        events->listenWithPriority(4, "outer", say('n'));
        events->post("inner");
        heard += 'b';
    });
    events->post("outer");
    EXPECT_EQ(heard, "abc");
    events->post("outer");
    EXPECT_EQ(heard, "abccn");
}

TEST_F(EventsTest, ListenersAreRemovedByNodeOrByName)
{
    Node* parent = add(root);
    events->listen(parent, "ping", say('p'));
    events->listen(add(parent), "ping", say('c'));
    events->listenWithPriority(1, "ping", say('f'));
    // Takes the parent's listeners only; with true the call below takes those of its children too.
    // The first event is thus heard by c and f, the second by f, the third by nobody.
    events->removeListenersOf(parent);
    events->post("ping");
    events->removeListenersOf(parent, true);
    events->post("ping");
    events->removeListenersFor("ping");
    events->post("ping");
    EXPECT_EQ(heard, "cff");
}

TEST_F(EventsTest, TheWheelStopsAtTheFirstUserAndTheAccelerometerMustBeOn)
{
    // The node added last is in front, so a hears the wheel first and lets it pass, b uses it, and
    // z gets nothing.
    for (const char letter : {'z', 'b', 'a'}) {
        events->listenToWheel(add(root), [this, letter](Vec2, double) {
            heard += letter;
            return letter == 'b';
        });
    }
    events->wheelTurned({}, 1);

    events->listenToAcceleration(nullptr, [this](const Acceleration&) { heard += 'g'; });
    events->accelerated({});
    events->setAccelerometerEnabled(true);
    events->accelerated({});
    EXPECT_EQ(heard, "abg");
}

} // namespace
} // namespace obrin
