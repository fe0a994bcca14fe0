// Bounces, hops and swings, and the bubbles and marks that pop up over a room.

#include "Classes/Actions/StockActions.h"

#include "Classes/Actions/StockSupport.h"
#include "Engine/Graphics/Sprite.h"

#include <cmath>

namespace obrin {

using namespace stockSupport;

namespace {

// A null node counts as scale 1, so the builders below can work out their target scales without a
// check of their own.
double scaleOf(const Node* node)
{
    return node ? node->scale() : 1;
}

Action scaleTo(double seconds, Vec2 scale)
{
    return act::scaleTo(seconds, scale.x, scale.y);
}

// The duration covers one direction, so a single hop takes twice that. Both moves are relative and
// cancel out, which lets repeats run without drifting from wherever the node stands.
Action hop(Vec2 offset, double duration, Node* node, double rate, long long times)
{
    const Action upAndDown = act::sequence({
        act::easeOut(act::moveBy(duration, offset), rate),
        act::easeIn(act::moveBy(duration, -offset), rate),
    });
    return act::on(node, act::repeat(upAndDown, times));
}

} // namespace

// The resting scale is read here, when the action is built. A node rescaled between building and
// running still ends at the earlier scale.
Action StockActions::createBounceAction(Node* node, double duration, double ratio)
{
    return createBounceAction(node, duration, ratio, scaleOf(node));
}

Action StockActions::createBounceAction(Node* node, double duration, double ratio, double scale, Squash squash)
{
    // With ratio 0.1 and scale 2, first is {2.2, 1.9} and second is {1.9, 2.1}: wide and low, then
    // slightly narrow and tall. TallFirst swaps the axes of both, giving {1.9, 2.2} and {2.1,
    // 1.9}.
    Vec2 first = Vec2{1 + ratio, 1 - ratio / 2} * scale;
    Vec2 second = Vec2{1 - ratio / 2, 1 + ratio / 2} * scale;
    if (squash == Squash::TallFirst) {
        std::swap(first.x, first.y);
        std::swap(second.x, second.y);
    }
    // The whole bounce lasts 2.5 times the duration, and the last step brings both axes back to
    // the plain scale.
    return act::on(node, act::sequence({
                             act::easeIn(scaleTo(duration, first), 1.5),
                             act::easeOut(scaleTo(duration, second), 1.5),
                             act::scaleTo(duration / 2, scale),
                         }));
}

Action StockActions::createBounceActionToTargetScale(Node* node, double duration, double ratio, double target,
                                                     double rate, double from)
{
    // The halfway scale is the geometric mean of both ends, so growth is by equal factors: from
    // 0.25 to 1 it is sqrt(4) * 0.25 = 0.5. A start of 0 would divide by zero, so halfway is then
    // 0 and the node first appears during the second step.
    const double halfway = from != 0 ? std::sqrt(std::abs(target / from)) * from : 0;
    // Here the duration is the total, split 0.4 + 0.4 + 0.2, unlike createBounceAction, where it
    // is the length of one squash.
    return act::on(node, act::sequence({
                             act::easeIn(scaleTo(0.4 * duration, Vec2{1 - ratio, 1 + ratio} * halfway), rate),
                             act::easeOut(scaleTo(0.4 * duration, Vec2{1 + ratio, 1 - ratio} * target), rate),
                             act::easeOut(act::scaleTo(0.2 * duration, target), rate),
                         }));
}

Action StockActions::bounceJumpAction(Node* node, Vec2 anchor, Node* parent, std::string_view sound, long long times)
{
    const Size view = sizeOf(parent);
    // The landing point is the place of the same anchor in the parent, so the node jumps on the
    // spot, a tenth of the parent's height.
    return act::repeat(bounceJumpToAction(node, anchor, view.at(anchor), parent, 0.24, 0.1 * view.height, sound),
                       times);
}

Action StockActions::bounceJumpToAction(Node* node, Vec2 anchor, Vec2 to, Node* parent, double duration, double height,
                                        std::string_view sound)
{
    // Both axes are read separately, so a node with unequal scales keeps its proportions: at {0.5,
    // 0.5} the crouch goes to {0.5, 0.46} and the leap restores 0.5. The node is then re-anchored
    // at once, before the action runs.
    const Vec2 rest = node ? Vec2{node->scaleX(), node->scaleY()} : Vec2{1, 1};
    transformToAnchorSprite(parent, node, anchor);

    const Action crouch = scaleTo(0.2, {rest.x, 0.92 * rest.y});
    // The stretch back to rest, the jump and the sound start together; the stretch takes only 0.1
    // seconds, while the jump goes on for the full duration.
    const Action leap =
        act::group({scaleTo(0.1, rest), act::jumpTo(duration, to, height, 1), createSoundAction(sound)});
    return act::on(node, act::sequence({crouch, act::wait(0.15), leap}));
}

Action StockActions::jumpAction(double height, double duration, Node* node, double rate, long long times)
{
    return hop({0, height}, duration, node, rate, times);
}

Action StockActions::jumpAction(Vec2 offset, double duration, Node* node, double rate, long long times)
{
    return hop({offset.x / 2, offset.y}, duration, node, rate, times);
}

Action StockActions::swingAction(double angle, double duration, Node* node, double rate, Swing swing, long long times)
{
    // The turns of a round must add up to zero, or repeats would creep round. Two-sided with angle
    // 10 goes to 10, -10 and back to 0 in four durations; one-sided goes to 10 and back in two.
    ActionList steps{act::easeOut(act::rotateBy(duration, angle), rate)};
    if (swing == Swing::TwoSided) {
        steps.push_back(act::easeInOut(act::rotateBy(2 * duration, -2 * angle), rate));
        steps.push_back(act::easeInOut(act::rotateBy(duration, angle), rate));
    } else {
        steps.push_back(act::easeIn(act::rotateBy(duration, -angle), rate));
    }
    return act::on(node, act::repeat(act::sequence(std::move(steps)), times));
}

Action StockActions::swingAction(Vec2 offset, double duration, Node* node, double rate, Swing swing, long long times,
                                 double pause)
{
    // The share gives direction by its sign and distance by its size. Time grows with distance, so
    // the move of -2 takes two durations and keeps the same average speed; std::abs keeps that
    // time positive.
    const auto move = [&](double share) {
        return act::easeInOut(act::moveBy(std::abs(share) * duration, offset * share), rate);
    };
    const Action once = swing == Swing::TwoSided ? act::sequence({move(1), move(-2), move(1), act::wait(pause)})
                                                 : act::sequence({move(1), move(-1), act::wait(pause)});
    return act::on(node, act::repeat(once, times));
}

Action StockActions::swingActionForever(double angle, double duration, Node* node, double rate)
{
    const auto across = [&](double side) {
        return act::easeInOut(act::rotateBy(2 * duration, 2 * side * angle), rate);
    };
    // The first turn stands outside the endless part because it covers only half a swing. With
    // angle 10 the node goes to 10, then to -10 and 10 in turn, and the pair of full swings sums
    // to zero. The action never ends, so a step placed after it in a sequence would not be
    // reached.
    return act::on(node, act::sequence({
                             act::easeOut(act::rotateBy(duration, angle), rate),
                             act::forever(act::sequence({across(-1), across(1)})),
                         }));
}

Action StockActions::swingActionForever(Vec2 offset, double duration, Node* node, double rate)
{
    const auto across = [&](double side) { return act::easeInOut(act::moveBy(2 * duration, offset * 2 * side), rate); };
    // Works as the rotating version does: one offset out, then twice the offset back and forth.
    // With {6, 0} the node travels between 6 and -6 around its starting place.
    return act::on(node, act::sequence({
                             act::easeInOut(act::moveBy(duration, offset), rate),
                             act::forever(act::sequence({across(-1), across(1)})),
                         }));
}

Action StockActions::skewAction(Node* node, double duration, double skew, long long times)
{
    // The skews are absolute targets, so a round ends leaning at skew and the next one starts from
    // there; no step returns the node to upright. One round takes three durations.
    const Action sway = act::sequence({
        act::easeOut(act::skewTo(duration, -skew, 0), 1.5),
        act::wait(duration / 2),
        act::easeIn(act::skewTo(duration, skew, 0), 1.5),
        act::wait(duration / 2),
    });
    return act::on(node, act::repeat(sway, times));
}

Action StockActions::cloudAction(Node* parent, std::string_view name, Vec2 anchor)
{
    return cloudAction(parent, name, anchor, 0.3, 0.5);
}

Action StockActions::cloudAction(Node* parent, std::string_view name, Vec2 anchor, double duration)
{
    return cloudAction(parent, name, anchor, duration, duration);
}

Action StockActions::cloudAction(Node* parent, std::string_view name, Vec2 anchor, double duration, double hold,
                                 const Action& sound)
{
    constexpr double shrunk = 0.1;
    Node* bubble = createSpriteToCenter(name, true, parent, true, true);
    transformToAnchorSprite(parent, bubble, anchor);
    // The full scale must be read before the bubble is shrunk, or it would grow only to 0.1. The
    // sprite is asked for hidden, so that the fade-in has something to do.
    const double full = scaleOf(bubble);
    if (bubble)
        bubble->setScale(shrunk);

    // The sound comes when the bubble has finished growing; a caller's own sound replaces the pop.
    // The bubble is made when the action is built and removed at its end, so repeating the action
    // would not bring it back.
    return act::on(bubble, act::sequence({
                               act::group({act::scaleTo(duration, full), act::fadeIn(duration)}),
                               sound ? sound : createSoundAction("pop.mp3"),
                               act::wait(hold),
                               act::group({act::scaleTo(duration, shrunk), act::fadeOut(duration)}),
                               act::removeSelf(),
                           }));
}

Action StockActions::cloudBounceAction(Node* parent, std::initializer_list<std::string> names, Vec2 anchor,
                                       std::string_view cloudName, Vec2 cloudAnchor, std::string_view sound)
{
    // The bounces, the sound and the cloud all start together in one group. Every named child gets
    // the same anchor, and an empty cloudName leaves the cloud out.
    ActionList parts;
    for (const std::string& name : names) {
        Node* speaker = childOf(parent, name);
        transformToAnchorSprite(parent, speaker, anchor);
        parts.push_back(createBounceAction(speaker, 0.3, 0.1));
    }
    parts.push_back(createSoundAction(sound));
    if (!cloudName.empty())
        parts.push_back(cloudAction(parent, cloudName, cloudAnchor));
    return act::group(std::move(parts));
}

Action StockActions::balloonAction(Node* parent, std::string_view name, Vec2 anchor, double duration, ShowType view)
{
    Node* balloon = createAnchorSprite(name, anchor, true, parent, true);
    // Read before the balloon is shrunk to 1% of it, since the breaths below are measured from the
    // full scale.
    const double full = scaleOf(balloon);
    if (balloon) {
        balloon->setScale(0.01 * full);
        balloon->setZOrder(1);
    }

    // The first breath grows from 1% and fades in to opacity 200. Later ones start from 30% of
    // full size and stay at 200, because nothing lowers the opacity again. The sound is repeated
    // with each breath.
    const Action breath = act::sequence({
        createSoundAction("snoring.mp3", view),
        act::easeInOut(act::group({act::scaleTo(duration, full), act::fadeTo(duration, 200)}), 1.5),
        act::easeInOut(act::scaleTo(duration, 0.3 * full), 1.5),
    });
    return act::on(balloon, act::sequence({act::wait(0.3), act::forever(breath)}));
}

Action StockActions::attentionAction(Node* parent, std::string_view child, Vec2 anchor, std::string_view mark,
                                     double duration, double ratio)
{
    Node* startled = childOf(parent, child);
    transformToAnchorSprite(parent, startled, anchor);
    Node* sign = createSpriteToCenter(mark, true, parent, true);

    // The sign fades in while it hops, 0.2 seconds up and 0.2 down, and the fade-out waits for the
    // longest part of the group. Unlike cloudAction, no step here removes the sign from the
    // parent.
    const Action start = act::group({
        createBounceAction(startled, duration, ratio),
        createSoundAction("surprise.mp3"),
        fadeIn(sign, 0.1),
        jumpAction(0.1 * sizeOf(parent).height, 0.2, sign, 1.5),
    });
    return act::sequence({start, fadeOut(sign, 0.5)});
}

} // namespace obrin
