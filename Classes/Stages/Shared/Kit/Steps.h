#pragma once

#include "Classes/Actions/StockActions.h"
#include "Classes/Stages/Shared/Kit/Particles.h"

namespace obrin::rooms {

using stock = StockActions;

/// How a change gathers and loses speed.
struct Ease {
    enum class Curve { Linear, In, Out, InOut };

    static constexpr Ease in(double rate) { return {Curve::In, rate}; }
    static constexpr Ease out(double rate) { return {Curve::Out, rate}; }
    static constexpr Ease inOut(double rate) { return {Curve::InOut, rate}; }

    Action operator()(const Action& action) const;

    Curve curve = Curve::Linear;
    double rate = 1;
};

struct SoundOptions {
    /// Pass the cue's view for a sound that the previews and the photo must not make.
    ShowType view = ShowType::Live;
    bool loop = false;
    double volume = 1;
    bool noOverlap = false;
};

/// Steps that follow one another. Each word appends one and gives the list back, so they chain.
/// Times are seconds, offsets and positions points (see `Prop::at`), and any node may be null.
class Steps {
public:
    Steps();
    Steps(const Steps& other);
    Steps& operator=(const Steps& other);
    ~Steps();

    operator Action() const;
    bool empty() const { return steps_.empty(); }

    Steps& then(const Action& action);
    /// An engine action (`act::...`) aimed at a node.
    Steps& on(Node* node, const Action& action);
    /// All at once, as long as the longest.
    Steps& together(const ActionList& actions);
    Steps& repeat(long long times, const Action& action);
    /// Makes all the steps so far start over without end.
    Steps& loop();
    Steps& wait(double seconds);
    /// The function runs long after the cue is gone: it captures props and numbers by value, never the cue.
    Steps& call(std::function<void()> function);

    Steps& sound(const SoundList& names, const SoundOptions& options = {});
    Steps& stopSound(std::string_view name);
    /// Starts the sound looped unless it is playing, turns it down in steps, and stops it.
    Steps& fadeSound(std::string_view name, double seconds, int steps = 3, double from = 1);
    Steps& vibrate(StrictBool strong = true);

    /// Fades in, then sounds, then holds.
    Steps& put(Node* node, double fade = 0.5, double hold = 0.5, std::string_view sound = {},
               ShowType view = ShowType::Live);
    /// A cross-fade; the sound starts with it.
    Steps& change(double fadeOut, double fadeIn, Node* from, Node* to, std::string_view sound = {},
                  ShowType view = ShowType::Live);
    Steps& changeAll(double fadeOut, double fadeIn, const NodeList& from, const NodeList& to,
                     std::string_view sound = {});
    /// A node that is hidden now lights up and goes dark; a visible one goes dark and comes back.
    Steps& flash(Node* node, double in, double hold, double out);
    Steps& fadeIn(Node* node, double seconds, Ease ease = {});
    Steps& fadeOut(Node* node, double seconds, Ease ease = {});
    Steps& fadeTo(Node* node, double seconds, int opacity, Ease ease = {});
    Steps& discard(Node* node);

    Steps& moveBy(Node* node, double seconds, Vec2 offset, Ease ease = {});
    Steps& moveTo(Node* node, double seconds, Vec2 position, Ease ease = {});
    Steps& rotateBy(Node* node, double seconds, double degrees, Ease ease = {});
    Steps& rotateTo(Node* node, double seconds, double degrees, Ease ease = {});
    Steps& scaleBy(Node* node, double seconds, double factor, Ease ease = {});
    Steps& scaleTo(Node* node, double seconds, double scale, Ease ease = {});

    /// Fades in a layer made by `Prop::itemLayer`.
    Steps& showItem(Node* layer);
    /// Adds the particles when the step is reached; see `addParticles` and `addBackParticles`.
    Steps& emit(Node* parent, const Particles& settings, Node* reference = nullptr);
    Steps& emitEntry(Node* parent, int back, int entry);

private:
    ActionList steps_;
};

// The same words begin a new list, for use inside another step:
//     cue.together({fadeOut(lid, 0.5), wait(0.3).put(key, 0.7, 0.5)});

Steps step(const Action& action);
Steps on(Node* node, const Action& action);
Steps together(const ActionList& actions);
Steps repeat(long long times, const Action& action);
Steps wait(double seconds);
Steps call(std::function<void()> function);
Steps sound(const SoundList& names, const SoundOptions& options = {});
Steps stopSound(std::string_view name);
Steps fadeSound(std::string_view name, double seconds, int steps = 3, double from = 1);
Steps vibrate(StrictBool strong = true);
Steps put(Node* node, double fade = 0.5, double hold = 0.5, std::string_view sound = {},
          ShowType view = ShowType::Live);
Steps change(double fadeOut, double fadeIn, Node* from, Node* to, std::string_view sound = {},
             ShowType view = ShowType::Live);
Steps changeAll(double fadeOut, double fadeIn, const NodeList& from, const NodeList& to, std::string_view sound = {});
Steps flash(Node* node, double in, double hold, double out);
Steps fadeIn(Node* node, double seconds, Ease ease = {});
Steps fadeOut(Node* node, double seconds, Ease ease = {});
Steps fadeTo(Node* node, double seconds, int opacity, Ease ease = {});
Steps discard(Node* node);
Steps moveBy(Node* node, double seconds, Vec2 offset, Ease ease = {});
Steps moveTo(Node* node, double seconds, Vec2 position, Ease ease = {});
Steps rotateBy(Node* node, double seconds, double degrees, Ease ease = {});
Steps rotateTo(Node* node, double seconds, double degrees, Ease ease = {});
Steps scaleBy(Node* node, double seconds, double factor, Ease ease = {});
Steps scaleTo(Node* node, double seconds, double scale, Ease ease = {});
Steps emit(Node* parent, const Particles& settings, Node* reference = nullptr);
Steps emitEntry(Node* parent, int back, int entry);

/// Plays now, not as a step.
void playNow(std::string_view name, const SoundOptions& options = {});
void stopSoundNow(std::string_view name);

} // namespace obrin::rooms
