/*
 * Turns a list of frames into instant picture changes, each followed by a wait, and repeats them
 * for the loops asked for. If the first picture is to come back, the repeat is wrapped in a step
 * whose playback notes the sprite's frame when it starts and sets it again after the animation has
 * finished.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Actions/Step.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteFrame.h"

namespace obrin::act {
namespace {

Action showFrame(Handle<SpriteFrame> frame)
{
    return tween(0, [frame = std::move(frame)](Node& node, double) {
        // On a node that is not a sprite the picture change does nothing, but the waits around it
        // still take their time.
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setFrame(frame);
    });
}

class RestoringPlayback final : public Playback {
public:
    RestoringPlayback(const Step& animation, StepContext context)
        : animation_(animation.start(context)), sprite_(dynamic_cast<Sprite*>(context.target)),
          original_(sprite_ ? sprite_->frame() : nullptr)
    {
    }

    void playTo(double seconds) override { animation_->playTo(seconds); }
    double nextBoundary() const override { return animation_->nextBoundary(); }
    bool onlyWaits() const override { return animation_->onlyWaits(); }

    void finish() override
    {
        animation_->finish();
        if (sprite_)
            sprite_->setFrame(original_);
    }

private:
    std::unique_ptr<Playback> animation_;
    Sprite* sprite_;
    // Declared after sprite_, since it is initialised through it.
    Handle<SpriteFrame> original_;
};

/// Gives the sprite back the picture it had before the animation.
class Restoring final : public Step {
public:
    explicit Restoring(Action animation) : Step(animation.duration()), animation_(std::move(animation)) {}

    void collectSettled(const Node* target, Settled& settled) const override
    {
        animation_.step()->collectSettled(target, settled);
    }

    std::unique_ptr<Playback> start(StepContext context) const override
    {
        return std::make_unique<RestoringPlayback>(*animation_.step(), context);
    }

private:
    Action animation_;
};

} // namespace

Action animate(const std::vector<SpriteFrame*>& frames, double secondsPerFrame, long long loops,
               bool restoreFirstPicture)
{
    ActionList steps;
    // The last frame gets its wait too: three frames of 0.1 seconds looped twice take 0.6 seconds.
    for (SpriteFrame* frame : frames)
        steps.insert(steps.end(), {showFrame(frame), wait(secondsPerFrame)});
    const Action animation = repeat(sequence(std::move(steps)), loops);
    return restoreFirstPicture ? makeAction<Restoring>(animation) : animation;
}

} // namespace obrin::act
