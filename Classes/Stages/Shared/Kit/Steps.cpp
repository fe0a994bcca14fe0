/*
 * Builds lists of actions in which each list can itself be one step of another. Apart from loop(),
 * which replaces the list, the chaining methods wrap their work in an Action and append it through
 * then(). The free functions of the same names start from an empty list and call the method.
 * Converting a list to Action packs it into a single value, which is how it nests in then(),
 * together() or repeat(). playNow() and stopSoundNow() use no list and go straight to
 * AudioManager.
 */
#include "Classes/Stages/Shared/Kit/Steps.h"

#include "Classes/Core/AudioManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

namespace obrin::rooms {

// Ease::in(2) gives act::easeIn(action, 2), whereas a default Ease hands the action back unwrapped
// and ignores the rate. That is why callers can apply an ease without first checking whether one
// was asked for.
Action Ease::operator()(const Action& action) const
{
    switch (curve) {
    case Curve::In:
        return act::easeIn(action, rate);
    case Curve::Out:
        return act::easeOut(action, rate);
    case Curve::InOut:
        return act::easeInOut(action, rate);
    case Curve::Linear:
        break;
    }
    return action;
}

// Out of line, so that 130 rooms do not each compile them.
Steps::Steps() = default;
Steps::Steps(const Steps& other) = default;
Steps& Steps::operator=(const Steps& other) = default;
Steps::~Steps() = default;

// A lone step is given out as it is, without a sequence around it. An empty list also goes through
// act::sequence, because front() must not be called on it.
Steps::operator Action() const
{
    return steps_.size() == 1 ? steps_.front() : act::sequence(steps_);
}

// A Steps passed here is converted first, so a list of three steps adds one element, not three.
Steps& Steps::then(const Action& action)
{
    steps_.push_back(action);
    return *this;
}

Steps& Steps::loop()
{
    // The right-hand side is built from the old list before the assignment replaces it: wait and
    // sound become the single element forever(sequence(wait, sound)). Call this last, since a step
    // appended afterwards would wait for an endless one to finish.
    steps_ = {act::forever(*this)};
    return *this;
}

Steps& Steps::showItem(Node* layer)
{
    return then(stock::showItemImageLayerAction(layer));
}

Steps& Steps::on(Node* node, const Action& action)
{
    return then(act::on(node, action));
}

// Each Steps in the braces becomes one branch. With fadeOut(lid, 0.5) beside wait(0.3).put(key,
// 0.7, 0.5), the second branch takes 0.3 + 0.7 + 0.5 = 1.5 seconds and so sets the length of the
// whole.
Steps& Steps::together(const ActionList& actions)
{
    return then(act::group(actions));
}

Steps& Steps::repeat(long long times, const Action& action)
{
    // The count comes first here but second in act::repeat.
    return then(act::repeat(action, times));
}

Steps& Steps::wait(double seconds)
{
    return then(act::wait(seconds));
}

Steps& Steps::call(std::function<void()> function)
{
    return then(act::call(std::move(function)));
}

Steps& Steps::sound(const SoundList& names, const SoundOptions& options)
{
    return then(stock::createSoundAction(names, options.view, options.loop, options.volume, options.noOverlap));
}

Steps& Steps::stopSound(std::string_view name)
{
    // The name is copied into a string of its own because the function runs later, when the
    // characters behind the string_view may be gone.
    return then(act::call([name = std::string(name)] { stopSoundNow(name); }));
}

Steps& Steps::fadeSound(std::string_view name, double seconds, int steps, double from)
{
    return then(stock::createSoundFadeAction(name, seconds, steps, from));
}

Steps& Steps::vibrate(StrictBool strong)
{
    return then(stock::createVibrationAction(strong));
}

Steps& Steps::put(Node* node, double fade, double hold, std::string_view sound, ShowType view)
{
    return then(stock::putAction(node, sound, fade, hold, view));
}

Steps& Steps::change(double fadeOut, double fadeIn, Node* from, Node* to, std::string_view sound, ShowType view)
{
    return then(stock::createChangeAction(fadeOut, fadeIn, from, to, sound, view));
}

Steps& Steps::changeAll(double fadeOut, double fadeIn, const NodeList& from, const NodeList& to, std::string_view sound)
{
    // Unlike change(), this takes no view to pass on with the sound.
    return then(stock::createChangeAction(fadeOut, fadeIn, from, to, sound));
}

Steps& Steps::flash(Node* node, double in, double hold, double out)
{
    return then(stock::flashAction(node, in, hold, out));
}

Steps& Steps::fadeIn(Node* node, double seconds, Ease ease)
{
    // The ease wraps the bare action first, and on() then aims the result at the node. The other
    // fades, the moves, the turns and the scalings below keep the same order.
    return on(node, ease(act::fadeIn(seconds)));
}

Steps& Steps::fadeOut(Node* node, double seconds, Ease ease)
{
    return on(node, ease(act::fadeOut(seconds)));
}

Steps& Steps::fadeTo(Node* node, double seconds, int opacity, Ease ease)
{
    return on(node, ease(act::fadeTo(seconds, opacity)));
}

Steps& Steps::discard(Node* node)
{
    return on(node, act::removeSelf());
}

Steps& Steps::moveBy(Node* node, double seconds, Vec2 offset, Ease ease)
{
    return on(node, ease(act::moveBy(seconds, offset)));
}

Steps& Steps::moveTo(Node* node, double seconds, Vec2 position, Ease ease)
{
    return on(node, ease(act::moveTo(seconds, position)));
}

Steps& Steps::rotateBy(Node* node, double seconds, double degrees, Ease ease)
{
    return on(node, ease(act::rotateBy(seconds, degrees)));
}

Steps& Steps::rotateTo(Node* node, double seconds, double degrees, Ease ease)
{
    return on(node, ease(act::rotateTo(seconds, degrees)));
}

Steps& Steps::scaleBy(Node* node, double seconds, double factor, Ease ease)
{
    return on(node, ease(act::scaleBy(seconds, factor)));
}

Steps& Steps::scaleTo(Node* node, double seconds, double scale, Ease ease)
{
    return on(node, ease(act::scaleTo(seconds, scale)));
}

Steps& Steps::emit(Node* parent, const Particles& settings, Node* reference)
{
    // Handles keep both nodes alive until the step is reached, and the settings are copied, since
    // the caller's pointers and reference may not last that long.
    return call([parent = Handle<Node>(parent), settings, reference = Handle<Node>(reference)] {
        addParticles(parent, settings, reference);
    });
}

Steps& Steps::emitEntry(Node* parent, int back, int entry)
{
    // Only the two numbers are stored; the particles they select are looked up when the step runs.
    return call([parent = Handle<Node>(parent), back, entry] { addBackParticles(parent, back, entry); });
}

Steps step(const Action& action)
{
    // then() returns a reference to the temporary list, and returning Steps by value copies it
    // before the temporary dies. The free functions below rely on this too, so none of them may
    // return a reference.
    return Steps().then(action);
}

Steps on(Node* node, const Action& action)
{
    return Steps().on(node, action);
}

Steps together(const ActionList& actions)
{
    return Steps().together(actions);
}

Steps repeat(long long times, const Action& action)
{
    return Steps().repeat(times, action);
}

Steps wait(double seconds)
{
    return Steps().wait(seconds);
}

Steps call(std::function<void()> function)
{
    // The function is moved at each hand-over, so whatever it captured is not copied on the way.
    return Steps().call(std::move(function));
}

Steps sound(const SoundList& names, const SoundOptions& options)
{
    return Steps().sound(names, options);
}

Steps stopSound(std::string_view name)
{
    return Steps().stopSound(name);
}

Steps fadeSound(std::string_view name, double seconds, int steps, double from)
{
    return Steps().fadeSound(name, seconds, steps, from);
}

Steps vibrate(StrictBool strong)
{
    return Steps().vibrate(strong);
}

Steps put(Node* node, double fade, double hold, std::string_view sound, ShowType view)
{
    return Steps().put(node, fade, hold, sound, view);
}

Steps change(double fadeOut, double fadeIn, Node* from, Node* to, std::string_view sound, ShowType view)
{
    return Steps().change(fadeOut, fadeIn, from, to, sound, view);
}

Steps changeAll(double fadeOut, double fadeIn, const NodeList& from, const NodeList& to, std::string_view sound)
{
    return Steps().changeAll(fadeOut, fadeIn, from, to, sound);
}

Steps flash(Node* node, double in, double hold, double out)
{
    return Steps().flash(node, in, hold, out);
}

Steps fadeIn(Node* node, double seconds, Ease ease)
{
    return Steps().fadeIn(node, seconds, ease);
}

Steps fadeOut(Node* node, double seconds, Ease ease)
{
    return Steps().fadeOut(node, seconds, ease);
}

Steps fadeTo(Node* node, double seconds, int opacity, Ease ease)
{
    return Steps().fadeTo(node, seconds, opacity, ease);
}

Steps discard(Node* node)
{
    return Steps().discard(node);
}

Steps moveBy(Node* node, double seconds, Vec2 offset, Ease ease)
{
    return Steps().moveBy(node, seconds, offset, ease);
}

Steps moveTo(Node* node, double seconds, Vec2 position, Ease ease)
{
    return Steps().moveTo(node, seconds, position, ease);
}

Steps rotateBy(Node* node, double seconds, double degrees, Ease ease)
{
    return Steps().rotateBy(node, seconds, degrees, ease);
}

Steps rotateTo(Node* node, double seconds, double degrees, Ease ease)
{
    return Steps().rotateTo(node, seconds, degrees, ease);
}

Steps scaleBy(Node* node, double seconds, double factor, Ease ease)
{
    return Steps().scaleBy(node, seconds, factor, ease);
}

Steps scaleTo(Node* node, double seconds, double scale, Ease ease)
{
    return Steps().scaleTo(node, seconds, scale, ease);
}

Steps emit(Node* parent, const Particles& settings, Node* reference)
{
    return Steps().emit(parent, settings, reference);
}

Steps emitEntry(Node* parent, int back, int entry)
{
    return Steps().emitEntry(parent, back, entry);
}

void playNow(std::string_view name, const SoundOptions& options)
{
    // The view is tested here because playSE is not given it. playSE takes noOverlap before loop,
    // while createSoundAction takes loop first; both are bool, so a mix-up would still compile.
    if (stock::makesSound(options.view))
        AudioManager::getInstance()->playSE(name, options.noOverlap, options.loop, options.volume);
}

void stopSoundNow(std::string_view name)
{
    // No view is asked for, so a stop goes through from a preview as well as from the live room.
    AudioManager::getInstance()->stopSe(name);
}

} // namespace obrin::rooms
