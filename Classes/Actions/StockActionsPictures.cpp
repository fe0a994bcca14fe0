// Placing pictures over a view, and showing, changing and flashing them.

#include "Classes/Actions/StockActions.h"

#include "Classes/Actions/StockSupport.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/GridNode.h"
#include "Engine/Scene/Scene.h"

#include <cmath>

namespace obrin {

using namespace stockSupport;

namespace {

// Common last steps for a new picture. A null picture passes through as null, so callers can hand
// over the result of a creation directly. Without a newParent the picture is returned unattached,
// and the caller has to add it. Cascading opacity makes later fades reach the picture's children
// too.
template <class T>
T* settle(T* picture, std::string_view name, bool hidden, Node* newParent)
{
    if (!picture)
        return nullptr;
    picture->setName(name);
    picture->setCascadeOpacity(true);
    if (hidden)
        picture->setOpacity(0);
    if (newParent)
        newParent->addChild(picture);
    return picture;
}

GridSize cellsOf(Size grid, const Node& parent)
{
    // Both counts are shares of the parent's width. Rounding up leaves at least one cell for any
    // positive share: 0.01 of a width of 250 is 2.5, which gives 3 cells.
    return {static_cast<int>(std::ceil(grid.width * parent.width())),
            static_cast<int>(std::ceil(grid.height * parent.width()))};
}

GridNode* addDistorted(Sprite* picture, Node& parent, const Action& effect, long long times)
{
    // The effect runs on the grid node and bends the picture beneath it, so the picture has to be
    // the grid's child and not stand in the parent itself. Cascading opacity lets a fade of the
    // grid reach the picture.
    GridNode* grid = GridNode::create();
    grid->setCascadeOpacity(true);
    grid->addChild(picture);
    grid->run(act::repeat(effect, times));
    parent.addChild(grid);
    return grid;
}

} // namespace

Sprite* StockActions::createSpriteToCenter(std::string_view name, StrictBool hidden, Node* parent, StrictBool add,
                                           StrictBool reuse)
{
    // The cast gives null when the supplement is not a Sprite, so callers have to allow for a null
    // result.
    return dynamic_cast<Sprite*>(SupplementsManager::addSupplementToCenter(parent, name, hidden, add, reuse));
}

Sprite* StockActions::createAnchorSprite(std::string_view name, Vec2 anchor, StrictBool hidden, Node* parent,
                                         StrictBool add, StrictBool reuse)
{
    // The parent is needed even when add is false, because its size goes into creating the
    // picture.
    if (!parent)
        return nullptr;
    // A reused sprite comes back exactly as it stands: the anchor and the hidden flag apply only
    // to a new one.
    if (Sprite* existing = reuse ? parent->childNamed<Sprite>(name) : nullptr)
        return existing;
    return settle(AnchorSprite::create(anchor, parent->size(), name), name, hidden, add ? parent : nullptr);
}

Sprite* StockActions::createSpriteOnClip(std::string_view name, StrictBool hidden, PopUpLayer* popUp, StrictBool add)
{
    Sprite* picture = popUp ? EscapeStageSprite::createWithSpriteFileName(name) : nullptr;
    if (!picture)
        return nullptr;
    // Centred on the frame and given the item picture's scale, so that the overlay is drawn at the
    // same scale as the item. With add, it goes into the clipping node and is cut off along with
    // the rest there.
    picture->setPosition(popUp->frame()->size().center());
    picture->setScale(popUp->itemPicture()->scale());
    return settle(picture, name, hidden, add ? popUp->clippingNode() : nullptr);
}

Sprite* StockActions::createBlackSprite(Node* parent, StrictBool hidden, StrictBool add)
{
    return createBlackSprite(parent, hidden, colors::black, add);
}

Sprite* StockActions::createBlackSprite(Node* parent, StrictBool hidden, Color3B color, StrictBool add)
{
    if (!parent)
        return nullptr;
    Sprite* curtain = Sprite::createRectangle(parent->size(), color);
    curtain->setPosition(parent->size().center());
    if (hidden)
        curtain->setOpacity(0);
    if (add)
        parent->addChild(curtain);
    return curtain;
}

ClippingNode* StockActions::createClippingNodeToCenter(Node* parent)
{
    return SupplementsManager::createClippingNodeToCenter(parent);
}

Node* StockActions::createClippingNodeToCenter(std::string_view name, Node* parent, StrictBool reuse)
{
    return SupplementsManager::createClippingNodeToCenter(name, parent, reuse);
}

ClippingNode* StockActions::createClippingNodeToCenter(Node* stencil, Node* parent)
{
    return SupplementsManager::createClippingNodeToCenter(stencil, parent);
}

void StockActions::transformToAnchorSprite(Node* reference, Node* target, Vec2 anchor)
{
    SupplementsManager::transformToAnchorSprite(reference, target, anchor);
}

void StockActions::setPositionWithMap(Node* reference, Node* target, const ValueMap& map)
{
    SupplementsManager::setPositionWithMap(reference, target, map);
}

Action StockActions::changeAnchorAction(Node* reference, Node* target, Vec2 anchor)
{
    // The shift is worked out when the step runs, so it starts from the position the target has by
    // then.
    return act::call([reference = Handle<Node>(reference), target = Handle<Node>(target), anchor] {
        if (!target)
            return;
        // This must come before setAnchor, as it needs the old anchor. For a reference of 200 x
        // 100 and an anchor going from {0.5, 0.5} to {0.5, 0}, the position moves by {0, -50}. An
        // unscaled target of the same size therefore stays where it was on screen, and only its
        // pivot changes.
        target->setPosition(target->position() + sizeOf(reference).at(anchor - target->anchor()));
        target->setAnchor(anchor);
    });
}

Sprite* StockActions::getItemImageLayer(std::string_view name, Node* parent)
{
    if (!parent)
        return nullptr;
    Sprite* layer = Sprite::createRectangle(windowSize, PopUpLayer::getLayerColor().rgb());
    // The rectangle is made at window size and scaled to the parent's width: a width of 400 in a
    // parent of 200 gives 0.5. The item inside is placed and sized in the layer's own unscaled
    // measure.
    layer->setScale(parent->width() / layer->width());
    layer->setPosition(parent->size().center());
    layer->setOpacity(0);
    parent->addChild(layer);

    // Layer and item are both made transparent, since showItemImageLayerAction fades each
    // separately and finds the item as child 0. If the item cannot be created, the bare layer is
    // still returned.
    if (Sprite* item = EscapeStageSprite::createWithSpriteFileName(name)) {
        item->setPosition(layer->size().center());
        item->setScale(PopUpLayer::getItemImageRect().size.width / item->width());
        item->setOpacity(0);
        layer->addChild(item);
    }
    return layer;
}

Action StockActions::showItemImageLayerAction(Node* layer)
{
    // The layer stops at the alpha of the layer colour instead of going fully opaque, so the view
    // can still show through when that alpha is below 255. The item fades in alongside it, over
    // 0.5 seconds.
    return act::group({
        act::on(layer, act::fadeTo(0.1, PopUpLayer::getLayerColor().a)),
        putAction(layer ? layer->childAt(0) : nullptr, {}, 0.5, 0),
    });
}

Sprite* StockActions::createWave3DSprite(Node* parent, std::string_view name, double duration, Size grid, int waves,
                                         double amplitude, long long times)
{
    Sprite* picture = createSpriteToCenter(name, false, parent);
    if (!picture)
        return nullptr;
    const Action effect = act::waves(duration, cellsOf(grid, *parent), waves, amplitude * parent->width());
    // The grid gets the name because it is the node standing directly in the parent. The returned
    // picture is its child.
    addDistorted(picture, *parent, effect, times)->setName(name);
    return picture;
}

Sprite* StockActions::createRipple3DSprite(Node* parent, std::string_view name, double duration, Size grid, Vec2 center,
                                           double radius, int waves, double amplitude, long long times)
{
    Sprite* picture = createSpriteToCenter(name, false, parent);
    if (!picture)
        return nullptr;
    const Vec2 world = parent->toWorld(parent->size().at(parent->anchor()));
    logInfo("worldpos x %f :y %f", world.x, world.y);

    // Builds the ripple's centre from the parent's world position: less half the box, plus the
    // share asked for. With the anchor point at {400, 300}, a box of 200 x 100 and center {0.5,
    // 0.5}, that is {400, 300} - {100, 50} + {100, 50} = {400, 300}. Subtracting half the box
    // leads to its corner only if the parent is anchored in its middle.
    const Size box = parent->boundingBox().size;
    const Action effect = act::ripple(duration, cellsOf(grid, *parent), world - box.center() + box.at(center),
                                      box.width * radius, waves, amplitude * parent->width());
    addDistorted(picture, *parent, effect, times);
    return picture;
}

Action StockActions::putAction(Node* node, std::string_view sound, double fadeIn, double hold, ShowType view)
{
    return putAction(node, sound, fadeIn, hold, 1, view);
}

Action StockActions::putAction(Node* node, std::string_view sound, double fadeIn, double hold, double volume,
                               ShowType view)
{
    // The sound starts once the fade-in is complete, and the hold is counted from there. For a
    // view that makes no sound that step is a zero wait, so the timing stays the same.
    return act::on(
        node, act::sequence({act::fadeIn(fadeIn), createSoundAction(sound, view, false, volume), act::wait(hold)}));
}

Action StockActions::giveAction(Node* node, double duration, double scale, StrictBool fadeOut, std::string_view sound)
{
    // The steps follow one another, so this lasts two durations, or three with the fade-out.
    // scaleBy multiplies the present scale, so running it again without a reset enlarges the node
    // further.
    return act::on(node, act::sequence({
                             createSoundAction(sound),
                             act::fadeIn(duration),
                             act::scaleBy(duration, scale),
                             fadeOut ? act::fadeOut(duration) : Action(),
                         }));
}

Action StockActions::setItemAction(Node* sprite)
{
    return act::sequence({createSoundAction("p.mp3"), fadeIn(sprite, 1.0), act::wait(1.0)});
}

void StockActions::runSetItemAction(Node* node, Node* sprite, Completion completion)
{
    // With no node to run on, completion is reported straight away, without picture or sound, so
    // the caller's flow still goes on.
    if (!node)
        return completion(true);
    // The node only carries the sequence; the sprite is what appears. Completion follows the start
    // of the correct sound, not its end.
    node->run(act::sequence({setItemAction(sprite), correctSoundAction(),
                             act::call([completion = std::move(completion)] { completion(true); })}));
}

Action StockActions::supportAction(Node* node)
{
    const Action blink = act::sequence({act::easeInOut(act::fadeIn(1.0), 1.5), act::easeInOut(act::fadeOut(1.0), 1.5)});
    // Two blinks of two seconds each, ending with the node transparent.
    return act::on(node, act::repeat(blink, 2));
}

Action StockActions::createChangeAction(double fadeOut, double fadeIn, Node* from, Node* to, std::string_view sound,
                                        ShowType view)
{
    // Both fades and the sound start together, so the change lasts as long as the longer fade.
    return act::group(
        {act::on(from, act::fadeOut(fadeOut)), act::on(to, act::fadeIn(fadeIn)), createSoundAction(sound, view)});
}

Action StockActions::createChangeAction(double fadeOut, double fadeIn, const NodeList& outs, const NodeList& ins,
                                        std::string_view sound)
{
    return act::group({
        getActionWithTargets(outs, act::fadeOut(fadeOut)),
        getActionWithTargets(ins, act::fadeIn(fadeIn)),
        createSoundAction(sound),
    });
}

Action StockActions::createChangeSequenceAction(double fadeOut, double fadeIn, const NodeList& nodes,
                                                const SoundList& sounds)
{
    ActionList steps;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The first picture has nothing to replace and only fades in. For nodes A, B, C the steps
        // are A in, A to B, B to C, and C stays visible.
        steps.push_back(i == 0 ? act::on(nodes[i], act::fadeIn(fadeIn))
                               : createChangeAction(fadeOut, fadeIn, nodes[i - 1], nodes[i]));
        // Sounds are matched by position and may be fewer than the nodes; pictures beyond the list
        // change silently. A sound starts after its change has finished.
        if (i < sounds.names().size())
            steps.push_back(createSoundAction(sounds.names()[i]));
        steps.push_back(act::wait(fadeOut));
    }
    return act::sequence(std::move(steps));
}

Action StockActions::createChangeSequenceAction(Node* parent, double fadeOut, double fadeIn, std::string_view prefix,
                                                int first, int last, long long repeat, std::string_view sound,
                                                ShowType view)
{
    const auto picture = [&](int number) {
        // The reuse flag matters: each number between the ends is asked for twice, first as the
        // picture coming in and then as the one going out, and both must be the same sprite.
        return createSpriteToCenter(formatText("%s_%d.png", prefix, number), true, parent, true, true);
    };

    ActionList steps;
    // A single run stops on the last picture; repeated runs need one more change back to the
    // first. For pictures 1 to 3, one run gives 1-2 and 2-3, while more runs give 1-2, 2-3 and 3-1
    // each, so every round begins where the one before ended.
    const int end = repeat == 1 ? last : last + 1;
    for (int i = first; i < end; ++i) {
        Node* from = picture(i);
        Node* to = picture(i == last ? first : i + 1);
        steps.push_back(createChangeAction(fadeOut, fadeIn, from, to, sound, view));
        steps.push_back(act::wait(fadeOut));
    }
    return act::repeat(act::sequence(std::move(steps)), repeat);
}

Action StockActions::flashAction(Node* node, double in, double hold, double out)
{
    // Decided when the action is built. A hidden node flashes up and goes dark again; a visible
    // one, even partly, dips to 0 and returns. The times are swapped for the dip so that "in"
    // remains the time of appearing.
    const bool isHidden = !node || node->opacity() == 0;
    return isHidden ? flashAction(node, in, hold, out, 1) : flashAction(node, out, hold, in, 0);
}

Action StockActions::flashAction(Node* node, double to, double hold, double back, double level)
{
    // The opacity to return to is also read at build time, so a node at 200 comes back to 200 and
    // not to 255. The level is cut to a whole number: 0.5 gives 127.
    const int rest = node ? node->opacity() : 0;
    return act::on(node, act::sequence({act::fadeTo(to, static_cast<int>(255 * level)), act::wait(hold),
                                        act::fadeTo(back, rest)}));
}

Action StockActions::getActionWithTargets(const NodeList& targets, const Action& action)
{
    ActionList copies;
    for (Node* target : targets)
        copies.push_back(act::on(target, action));
    return act::group(std::move(copies));
}

Action StockActions::getActionsWithSound(const Action& action, std::string_view sound)
{
    return act::group({action, createSoundAction(sound)});
}

} // namespace obrin
