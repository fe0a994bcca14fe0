/*
 * Makes the steps that take no time, and the wait. A call has its own playback, while the others
 * are changes or tweens: waiting is a change with nothing to begin, and placing ignores the
 * progress it is given.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Actions/Change.h"
#include "Engine/Scene/Node.h"

namespace obrin::act {
namespace {

class CallPlayback final : public Playback {
public:
    explicit CallPlayback(const std::function<void()>& function) : function_(function) {}

    void playTo(double) override {}
    // Calling here and not in playTo() keeps it to one call, however often the time is updated.
    void finish() override { function_(); }

private:
    const std::function<void()>& function_;
};

class Call final : public Step {
public:
    explicit Call(std::function<void()> function) : Step(0), function_(std::move(function)) {}

    std::unique_ptr<Playback> start(StepContext) const override { return std::make_unique<CallPlayback>(function_); }

private:
    std::function<void()> function_;
};

} // namespace

Action wait(double seconds)
{
    return change(seconds, nullptr);
}

Action call(std::function<void()> function)
{
    return function ? makeAction<Call>(std::move(function)) : wait(0);
}

Action removeSelf()
{
    return tween(0, [](Node& node, double) { node.removeFromParent(); });
}

Action place(Vec2 position)
{
    return change(
        0, [position](Node& node) { return [&node, position](double) { node.setPosition(position); }; },
        Trait::Position);
}

} // namespace obrin::act
