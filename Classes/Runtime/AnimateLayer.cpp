/*
 * Plays a picture story as a chain of action sequences on the layer. `init` stores the settings,
 * blocks touches and starts step 0; each `showAnimateImage` adds its pictures, brings them in,
 * holds them and calls itself for the next step. The last step calls `finish`, which reports to
 * the owner and removes the layer.
 */
#include "Classes/Runtime/AnimateLayer.h"

#include "Classes/Core/Common.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Events.h"

namespace obrin {

namespace {

constexpr double holdSeconds = 1.2;
constexpr Color3B backdropColor{240, 240, 240};

// Runs the same action on all nodes at once, so that one sequence on the layer can drive its
// pictures.
Action onEach(const NodeList& nodes, const Action& action)
{
    ActionList actions;
    for (Node* node : nodes)
        actions.push_back(act::on(node, action));
    return act::group(std::move(actions));
}

} // namespace

AnimateLayer* AnimateLayer::create(const ValueMap& config, const Rect& rect, Node* node, Done done)
{
    return makeAndInit<AnimateLayer>(config, rect, node, std::move(done));
}

bool AnimateLayer::init(const ValueMap& config, const Rect& rect, Node* node, Done done)
{
    config_ = config;
    rect_ = rect;
    node_ = node;
    done_ = std::move(done);
    // A duration of 0 keeps the default of 0.3 seconds.
    if (config["duration"].asDouble() != 0)
        duration_ = config["duration"].asDouble();

    Events::getInstance()->listenToTouches(this, {.began = [](const Touch&) { return true; }, .swallows = true});
    showAnimateImage(0);
    SupplementsManager::getInstance()->hidePanel();
    return true;
}

AnimateLayer::~AnimateLayer()
{
    logInfo("animateLayer解放");
}

int AnimateLayer::stepCount() const
{
    return static_cast<int>(config_["images"].asVector().size());
}

void AnimateLayer::showAnimateImage(int step)
{
    const NodeList pictures = addPictures(step);
    const bool isLast = step + 1 >= stepCount();

    ActionList actions{act::call([sound = config_["ses"].at(step).asString()] { Common::playSE(sound); }),
                       entrance(step, pictures), act::wait(holdSeconds)};
    // The next step is started before the fade-out, so the two overlap. With the default duration
    // and nothing to remove, it starts after 0.3 + 1.2 = 1.5 seconds, and the old pictures fade
    // for another 0.36.
    if (!isLast)
        actions.push_back(act::call([this, step] { showAnimateImage(step + 1); }));
    if (!config_["fullScreen"].asBool()) {
        // The last pictures have no successor to blend into, so they are removed without a fade.
        const Action fadeOut = isLast ? Action{} : act::fadeOut(fadeOutSeconds());
        actions.push_back(onEach(pictures, act::sequence({fadeOut, act::removeSelf()})));
    }
    if (isLast)
        actions.push_back(act::call([this] { finish(); }));
    run(act::sequence(std::move(actions)));
}

Node* AnimateLayer::addHidden(Node* picture)
{
    picture->setPosition(rect_.origin);
    // Starts invisible, so the fade-in has something to do.
    picture->setOpacity(0);
    addChild(picture);
    return picture;
}

NodeList AnimateLayer::addPictures(int step)
{
    NodeList pictures;
    for (const Value& name : config_["images"].at(step).asVector()) {
        if (Sprite* picture = EscapeStageSprite::createWithSpriteFileName(name.asString())) {
            // Fits the width and keeps the proportions: a picture 300 wide in a rectangle of 600
            // is scaled by 2.
            picture->setScale(rect_.size.width / picture->width());
            pictures.push_back(addHidden(picture));
        }
    }
    return pictures;
}

Action AnimateLayer::entrance(int step, const NodeList& pictures)
{
    const Action fadeIn = act::fadeIn(duration_);
    // The wait keeps a step without pictures as long as a fade-in.
    ActionList together{act::wait(duration_), onEach(pictures, fadeIn)};

    // The backdrop is added once, behind the pictures, and stays until the layer is removed.
    if (step == 0 && config_["whiteBack"].asBool()) {
        Node* backdrop = addHidden(Sprite::createRectangle(rect_.size, backdropColor));
        backdrop->setZOrder(-1);
        together.push_back(act::on(backdrop, fadeIn));
    }
    if (node_ && !config_["fullScreen"].asBool()) {
        for (const Value& name : config_["images_remove"].at(step).asVector()) {
            if (Node* leaving = node_->childNamed(name.asString()))
                together.push_back(act::on(leaving, act::fadeOut(fadeOutSeconds())));
        }
    }
    return act::group(std::move(together));
}

void AnimateLayer::finish()
{
    // Three steps with four sounds play the fourth here. With any other count there is no closing
    // sound.
    if (const ValueVector& sounds = config_["ses"].asVector(); std::ssize(sounds) == stepCount() + 1)
        Common::playSE(sounds.back().asString());
    if (done_)
        done_(this);
    // Comes last, so that `done_` still gets a layer in place and nothing uses it after its
    // removal.
    removeFromParent();
}

} // namespace obrin
