/*
 * Bends the time of an inner action by a curve. The playback maps its own time through the curve
 * before handing it on, and maps the inner boundaries back by searching the curve, so that a run
 * can still stop exactly where inner parts end. Each easing function supplies just a curve; the
 * duration stays the same.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Actions/Step.h"

#include <cmath>

namespace obrin::act {
namespace {

/// Maps progress to progress. It passes every level between 0 and 1 once, but may swing out beyond them.
using Curve = std::function<double(double)>;

/// The first progress at which the curve has reached the level.
double progressAt(const Curve& curve, double level)
{
    constexpr int halvings = 48;
    double low = 0;
    double high = 1;
    for (int i = 0; i < halvings; ++i) {
        // The curve at high has reached the level, given that it does so at 1. For a squared curve
        // and level 0.25, the first middle, 0.5, becomes high and stays the answer.
        const double middle = (low + high) / 2;
        (curve(middle) < level ? low : high) = middle;
    }
    return high;
}

class EasedPlayback final : public Playback {
public:
    EasedPlayback(std::unique_ptr<Playback> inner, const Curve& curve, double duration)
        : inner_(std::move(inner)), curve_(curve), duration_(duration)
    {
    }

    void playTo(double seconds) override
    {
        // The start and the end go through unchanged, so rounding in the curve cannot shift them.
        const bool within = seconds > 0 && seconds < duration_;
        inner_->playTo(within ? curve_(seconds / duration_) * duration_ : seconds);

        // The search evaluates the curve 48 times, so it is repeated only when the inner boundary
        // has changed.
        if (const double boundary = inner_->nextBoundary(); boundary != innerBoundary_) {
            innerBoundary_ = boundary;
            boundary_ = boundary == never ? never : progressAt(curve_, boundary / duration_) * duration_;
        }
    }

    void finish() override { inner_->finish(); }
    double nextBoundary() const override { return boundary_; }
    bool onlyWaits() const override { return inner_->onlyWaits(); }

private:
    std::unique_ptr<Playback> inner_;
    const Curve& curve_;
    double duration_;
    double innerBoundary_ = never;
    double boundary_ = never;
};

class Eased final : public Step {
public:
    Eased(Action inner, Curve curve) : Step(inner.duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    std::unique_ptr<Playback> start(StepContext context) const override
    {
        return std::make_unique<EasedPlayback>(inner_.step()->start(context), curve_, duration());
    }

    void collectBindings(Bindings& bindings) const override { inner_.step()->collectBindings(bindings); }
    void collectSettled(const Node* target, Settled& settled) const override
    {
        inner_.step()->collectSettled(target, settled);
    }
    void leap(Node* target, double rounds, const Settled& settled) const override
    {
        // Easing changes when things happen within a round, not what a whole round adds up to.
        inner_.step()->leap(target, rounds, settled);
    }

private:
    Action inner_;
    Curve curve_;
};

Action ease(Action action, Curve curve)
{
    // What takes no time, or never ends, has no progress to bend.
    if (action.duration() == 0 || action.duration() == never)
        return action;
    return makeAction<Eased>(std::move(action), std::move(curve));
}

double accelerate(double progress, double rate)
{
    // With rate 2, half the time gives a quarter of the way. A rate of 0 or less leaves the
    // progress even.
    return rate > 0 ? std::pow(progress, rate) : progress;
}

double swingBack(double progress)
{
    constexpr double tenPercentSwing = 1.70158;
    // Below zero until progress is about 0.63: at 0.5 it gives about -0.088, and at 1 exactly the
    // end.
    return progress * progress * ((tenPercentSwing + 1) * progress - tenPercentSwing);
}

} // namespace

Action easeIn(Action action, double rate)
{
    return ease(std::move(action), [rate](double progress) { return accelerate(progress, rate); });
}

Action easeOut(Action action, double rate)
{
    return ease(std::move(action), [rate](double progress) { return 1 - accelerate(1 - progress, rate); });
}

Action easeInOut(Action action, double rate)
{
    return ease(std::move(action), [rate](double progress) {
        // With rate 2, progress 0.25 gives 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
        return progress < 0.5 ? accelerate(2 * progress, rate) / 2 : 1 - accelerate(2 - 2 * progress, rate) / 2;
    });
}

Action easeBackIn(Action action)
{
    return ease(std::move(action), swingBack);
}

Action easeBackOut(Action action)
{
    return ease(std::move(action), [](double progress) { return 1 - swingBack(1 - progress); });
}

} // namespace obrin::act
