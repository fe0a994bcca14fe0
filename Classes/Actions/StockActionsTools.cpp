// Items at work on the room: keys, wrenches, brushes, scoops, cans, hammers, knives and matches.

#include "Classes/Actions/StockActions.h"

#include "Classes/Actions/StockParticles.h"
#include "Classes/Actions/StockSupport.h"
#include "Classes/Core/Common.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {

using namespace stockSupport;

namespace {

Node* addHidden(const std::string& name, Node* parent)
{
    return StockActions::createSpriteToCenter(name, true, parent, true);
}

// Both parts run together, so the step lasts `seconds` and not twice that. The offset is in the
// parent's own units; callers scale it from fractions of the view first.
Action turnAndMove(double seconds, double degrees, Vec2 offset)
{
    return act::group({act::rotateBy(seconds, degrees), act::moveBy(seconds, offset)});
}

// Turns the path into moves with sounds between them. The first point costs no time, so a path of
// 5 points with a step of 0.4 lasts 1.6 seconds. The tool jumps to that first point while the
// action is being built, not when it runs.
Action followPath(Node* tool, Size view, const SwipeWork& work)
{
    const std::vector<std::string>& sounds = work.sounds.names();
    ActionList steps;
    std::size_t soundsPlayed = 0;
    for (std::size_t i = 0; i < work.path.size(); ++i) {
        if (i > 0)
            steps.push_back(act::moveTo(work.step, view.at(work.path[i])));
        else if (tool && work.placeAtStart)
            tool->setPosition(view.at(work.path[i]));

        // With `every` at 2 a sound is due on points 0, 3 and 6. The test for at least 1 keeps 0
        // from making every point due, since any index modulo 1 is 0.
        const bool isSoundDue = i == 0 || (work.every >= 1 && i % (work.every + 1) == 0);
        // The names are used in turn and start over: two sounds on points 0, 3 and 6 play as
        // first, second, first. The check for an empty list also guards the modulo against a zero
        // divisor. The sound is pushed after the move, so it plays on arrival.
        if (isSoundDue && !sounds.empty())
            steps.push_back(StockActions::createSoundAction(sounds[soundsPlayed++ % sounds.size()]));
    }
    return act::on(tool, act::sequence(std::move(steps)));
}

} // namespace

// The number only makes the prefix: 12 leads to "sup_12_key_0.png" and "sup_12_key_1.png".
Action StockActions::keyAction(Node* parent, int back)
{
    return keyAction(parent, formatText("sup_%d", back));
}

// Picture 0 shows the key put in and picture 1 the key turned. Both are created up front, so that
// the change between them has its two nodes ready.
Action StockActions::keyAction(Node* parent, std::string_view prefix)
{
    Node* inserted = addHidden(formatText("%s_key_%d.png", prefix, 0), parent);
    Node* turned = addHidden(formatText("%s_key_%d.png", prefix, 1), parent);

    const Action insert = act::sequence({fadeIn(inserted, 0.5), createSoundAction("key_0.mp3")});
    const Action turn = act::sequence(
        {createChangeAction(0.7, 0.5, inserted, turned), createSoundAction("key_1.mp3"), createVibrationAction(false)});
    // A missing picture drops its whole stage, with the sound and vibration that belong to it. The
    // two waits stay, so even without pictures the action takes a second.
    return act::sequence({inserted ? insert : Action(), act::wait(0.5), turned ? turn : Action(), act::wait(0.5)});
}

// Loosens the bolts one after another, where bolt i must be a child of the parent under its
// numbered name. Without wrenches the pointer stays null and the putting step is left empty, but
// the sound and the fading of the bolt remain.
Action StockActions::wrenchAction(Node* parent, int back, int count, StrictBool noWrench)
{
    ActionList steps;
    for (int i = 0; i < count; ++i) {
        Node* bolt = childOf(parent, formatText("sup_%d_bolt_%d.png", back, i));
        Node* wrench = noWrench ? nullptr : addHidden(formatText("sup_%d_wrench_%d.png", back, i), parent);
        steps.push_back(act::sequence({
            wrench ? putAction(wrench, {}, 0.5, 0.3) : Action(),
            createSoundAction("kacha_2.mp3"),
            act::group({fadeOut(bolt, 0.5), fadeOut(wrench, 0.5)}),
            act::wait(0.5),
        }));
    }
    return act::sequence(std::move(steps));
}

// Each screw has a driver picture of its own, so no driver has to travel from screw to screw. The
// overload that takes points moves a single driver instead.
Action StockActions::driverAction(int back, int count, Node* parent, StrictBool withDriver)
{
    ActionList steps;
    for (int i = 0; i < count; ++i) {
        Node* screw = childOf(parent, formatText("sup_%d_screw_%d.png", back, i));
        Node* driver = withDriver ? addHidden(formatText("sup_%d_driver_%d.png", back, i), parent) : nullptr;
        // The jump is given a hundredth of the parent's height, 10 for a height of 1000, so it
        // looks alike on views of different sizes. The screw fades while the driver jumps, and the
        // driver goes only afterwards.
        steps.push_back(act::sequence({
            withDriver ? putAction(driver, {}, 0.5, 0.3) : Action(),
            createSoundAction("kacha_2.mp3"),
            act::group({fadeOut(screw, 0.3), jumpAction(0.01 * sizeOf(parent).height, 0.1, driver, 1.2)}),
            act::wait(0.3),
            fadeOut(driver, 0.3),
        }));
    }
    return act::sequence(std::move(steps));
}

// One driver visits the points in order. Point i belongs to screw i, so the list must follow the
// numbering of the screws, and its length decides how many are taken out.
Action StockActions::driverAction(int back, const PointList& points, Node* parent, int zOrder)
{
    const Size view = sizeOf(parent);
    Node* driver = createAnchorSprite(formatText("sup_%d_driver.png", back), {0.5, 0.5}, true, parent, true);
    setZOrder(driver, zOrder);
    // The driver has to be at the first screw before it fades in, which is why the loop has no
    // move for index 0. An empty list has no front to read, so it is tested first.
    if (driver && !points.empty())
        driver->setPosition(view.at(points.front()));

    ActionList steps{fadeIn(driver, 0.5)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        Node* screw = childOf(parent, formatText("sup_%d_screw_%d.png", back, i));
        // Unlike the overload with one driver per screw, this one also removes the screw from its
        // parent once it has faded, so a later search by name no longer finds it.
        steps.push_back(act::sequence({
            i > 0 ? act::on(driver, act::moveTo(0.3, view.at(points[i]))) : Action(),
            act::wait(0.3),
            act::group({jumpAction(0.005 * view.height, 0.1, driver, 1.5, 2), createSoundAction("kacha_2.mp3")}),
            act::on(screw, act::sequence({act::fadeOut(0.3), act::removeSelf()})),
            act::wait(0.3),
        }));
    }
    // The driver drifts off by a tenth of the view's height in half a second, but the fade makes
    // the group last a full second.
    steps.push_back(act::on(driver, act::group({act::moveBy(0.5, view.at(0, -0.1)), act::fadeOut(1.0)})));
    steps.push_back(act::wait(0.1));
    return act::sequence(std::move(steps));
}

Action StockActions::swipeAction(Node* tool, Node* parent, const SwipeWork& work)
{
    // Runs beside the path and counts points, not moves: 5 points with a step of 0.4 give a wait
    // of 1.0 second, a little past the middle of the 1.6 seconds of movement. A single point still
    // waits half a step.
    const Action changeHalfway = act::sequence({
        act::wait(work.step * static_cast<double>(work.path.size()) / 2),
        createChangeAction(work.fade, work.fade, work.hidden, work.shown),
    });
    return act::sequence({
        work.showTool ? putAction(tool, {}) : Action(),
        act::group({followPath(tool, sizeOf(parent), work), changeHalfway}),
    });
}

// The grip becomes the anchor of the scoop, so the turns in the other overload swing it about the
// place where it is held.
Action StockActions::scopAction(int back, Vec2 grip, Node* parent, const DigWork& work)
{
    Node* scoop = createAnchorSprite(formatText("sup_%d_scop.png", back), grip, true, parent, true);
    return scopAction(back, scoop, parent, work);
}

Action StockActions::scopAction(int back, Node* scoop, Node* parent, const DigWork& work)
{
    setZOrder(scoop, work.zOrder);
    Node* cover = addHidden(formatText("sup_%d_cover.png", back), parent);
    setZOrder(cover, work.zOrder);

    // Both parts come from the width, so the stroke stays diagonal whatever the shape of the view:
    // a width of 600 gives 60 by 60.
    const Vec2 stroke = Vec2{0.1, 0.1} * sizeOf(parent).width;
    // `dig` and `lift` must stay exact opposites, here 30 degrees and one stroke each way.
    // Otherwise the scoop would wander off a little further with each repeat.
    const Action dig =
        act::on(scoop, act::group({act::easeInOut(act::rotateBy(0.5, -30), 1.5), act::moveBy(0.5, stroke)}));
    const Action lift =
        act::on(scoop, act::group({act::easeIn(act::rotateBy(0.25, 30), 2), act::moveBy(0.25, -stroke)}));
    // The call runs long after this function has returned, so it holds copies of the spot and
    // colour instead of the reference to `work`.
    const Action throwDirt = act::call([parent = Handle<Node>(parent), spot = work.spot, color = work.dirt] {
        Common::playSE("dig.mp3");
        stockParticles::addDirt(parent, spot, color);
    });

    // Each repeat starts from the dug-in pose that the first dig reaches, and ends in it again.
    // With `times` at 2 there are three digs and two throws of dirt. The cover goes in no time,
    // just as the pictures change.
    return act::sequence({
        putAction(scoop, {}),
        dig,
        fadeIn(cover, 0.5),
        act::repeat(act::sequence({lift, throwDirt, act::wait(0.5), dig}), work.times),
        fadeOut(cover, 0),
        act::group({createChangeAction(work.fade, work.fade, work.hidden, work.shown), work.extra}),
        act::wait(0.5),
        fadeOut(scoop, 0.5),
    });
}

Action StockActions::wateringAction(int back, Node* parent, const PourWork& work)
{
    return wateringAction(addHidden(formatText("sup_%d_watering.png", back), parent), parent, work);
}

// Takes a can that the caller has made; the overload above creates one from the number of the
// back.
Action StockActions::wateringAction(Node* can, Node* parent, const PourWork& work)
{
    // The water is made when the call runs, so it starts only once the can is in place.
    // `adjustWater` comes after the stock settings and can therefore override them.
    const Action pour = act::call([can = Handle<Node>(can), spout = work.spout, angle = work.angle, speed = work.speed,
                                   adjust = work.adjustWater] {
        ParticleSystem* water = stockParticles::addPouringWater(can, spout, angle, speed);
        if (water && adjust)
            adjust(water);
    });

    // The move is a fraction of the view, while the spout is one of the can: 0.2 across on a view
    // 600 wide is 120. The travel takes 2.0 seconds, longer than the water's stock duration of
    // 1.5.
    return act::sequence({
        putAction(can, {}, 0.7, 0.5),
        createSoundAction("jaa.mp3"),
        pour,
        act::on(can, act::easeInOut(act::moveBy(2.0, sizeOf(parent).at(work.move)), 1.5)),
        createChangeAction(0.5, 0.5, work.hidden, work.shown, work.sound),
        act::wait(0.5),
        fadeOut(can, 0.5),
    });
}

Action StockActions::hammerAction(int back, Node* parent, const HammerWork& work)
{
    Node* hammer = createAnchorSprite(formatText("sup_%d_hammer.png", back), work.grip, true, parent, true);
    return hammerAction(hammer, parent, work);
}

// The anchor is set here as well, because a hammer handed in by a caller may not turn about its
// grip yet.
Action StockActions::hammerAction(Node* hammer, Node* parent, const HammerWork& work)
{
    transformToAnchorSprite(parent, hammer, work.grip);
    setZOrder(hammer, work.zOrder);
    // The hammer starts turned back by the full angle, and the two turns below add up to that
    // angle. With 30 it goes from -30 to -20 on the backswing and strikes at 0.
    if (hammer)
        hammer->setRotation(-work.angle);

    const Vec2 backswing = Vec2{0.05, 0.05} * sizeOf(parent).width;
    const Action raiseDust = act::call([parent = Handle<Node>(parent), at = work.smokeAt, spread = work.smokeSpread] {
        if (spread.x != 0 && spread.y != 0)
            stockParticles::addDust(parent, at, spread);
    });
    // Takes 1.1 seconds in all and has no node of its own; it acts on the hammer because the whole
    // sequence is run on it.
    const Action followThrough = act::sequence({act::rotateBy(0.3, 25), act::wait(0.3), act::fadeOut(0.5)});

    return act::on(hammer,
                   act::sequence({
                       putAction(hammer, {}),
                       turnAndMove(0.3, 10, backswing),
                       act::wait(0.2),
                       createSoundAction("swing_0.mp3"),
                       turnAndMove(0.2, work.angle - 10, -backswing),
                       createSoundAction(work.sounds),
                       raiseDust,
                       act::group({createChangeAction(0.5, 0.5, work.hidden, work.shown), followThrough, work.extra}),
                   }));
}

// The knife first draws back a twentieth of the move and then thrusts the whole of it. A move of
// 0.4 goes to -0.02 and ends at 0.38. The turns keep their default of 0.
Action StockActions::knifeAction(Node* parent, int back, Vec2 move, const NodeList& shown, const NodeList& hidden)
{
    Node* knife = createAnchorSprite(formatText("sup_%d_knife.png", back), {0.5, 0.5}, true, parent, true);
    return act::sequence({
        putAction(knife, {}),
        knifeAction(parent, knife, {.pull = move * -0.05, .thrust = move, .shown = shown, .hidden = hidden}),
    });
}

// Does not bring the knife into view, so a caller must show it first, as the overload above does
// with `putAction`.
Action StockActions::knifeAction(Node* parent, Node* knife, const KnifeWork& work)
{
    const Size view = sizeOf(parent);
    // The knife has moved after 0.2 seconds but goes on turning until 0.5, and the easing covers
    // the two as one.
    const Action pull = act::group({act::moveBy(0.2, view.at(work.pull)), act::rotateBy(0.5, work.pullTurn)});
    return act::on(knife, act::sequence({
                              act::easeInOut(pull, 1.5),
                              act::wait(0.5),
                              turnAndMove(0.2, work.thrustTurn, view.at(work.thrust)),
                              createSoundAction(work.sound),
                              createChangeAction(0.2, 0.2, work.hidden, work.shown),
                              act::fadeOut(0.3),
                          }));
}

Action StockActions::openDoorAction(Node* parent, const DoorWork& work)
{
    Node* host = parent;
    Action approach;
    // With a door picture, that picture becomes the host of the part. Its supplements are added
    // before the part is looked up below, so that a part among them can be found by name.
    if (!work.door.empty()) {
        host = addHidden(work.door, parent);
        SupplementsManager::getInstance()->addSupplementToMain(host, work.back, true);
        approach = fadeIn(host, 1.0);
    }

    ActionList opening{createSoundAction(work.sound)};
    // A closed door must already be a child of the host and fades out, while the inner picture
    // fades in on the parent.
    if (work.fadeOutPart) {
        opening.push_back(fadeOut(childOf(host, work.part), 0.5));
        if (!work.inner.empty())
            opening.push_back(fadeIn(addHidden(work.inner, parent), 0.5));
    } else {
        // An open door is created and fades in. The inner picture becomes its child and gets no
        // fade of its own.
        Node* opened = addHidden(work.part, host);
        if (!work.inner.empty())
            createSpriteToCenter(work.inner, false, opened, true);
        opening.push_back(fadeIn(opened, 0.5));
    }
    return act::sequence({approach, act::wait(1.0), act::group(std::move(opening)), act::wait(1.0)});
}

Action StockActions::matchAction(Node* parent, int back, const ValueMap& flame, const MatchWork& work)
{
    Node* match = createSpriteToCenter(formatText("sup_%d_match.png", back), true, parent, true, true);
    return matchAction(parent, match, flame, work);
}

Action StockActions::matchAction(Node* parent, Node* match, const ValueMap& flame, const MatchWork& work)
{
    // The flame goes to the target if there is one, yet the particle is still made with the view
    // as its argument.
    const Handle<Node> holder = work.target ? work.target : parent;
    // An empty flame skips the sound too, so the match is only swung. The flame is copied, as the
    // call runs later.
    const Action light = act::call([parent = Handle<Node>(parent), holder, flame, sound = work.sound] {
        if (flame.empty())
            return;
        Common::playSE(sound);
        if (holder)
            holder->addChild(SupplementsManager::getParticle(parent, flame));
    });

    // Read while the action is built, not when it runs. A match that is already visible at that
    // moment gets no second fade-in.
    const bool isHidden = !match || match->opacity() == 0;
    return act::on(match, act::sequence({
                              isHidden ? act::fadeIn(0.5) : Action(),
                              swingAction(sizeOf(parent).at(0, 0.02), 0.1, match, 1.5, Swing::OneSided, 2),
                              act::wait(0.3),
                              act::group({work.extra, light}),
                              work.fadeOut ? act::fadeOut(0.7) : Action(),
                          }));
}

} // namespace obrin
