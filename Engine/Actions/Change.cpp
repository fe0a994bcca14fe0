#include "Engine/Actions/Change.h"

#include "Engine/Actions/ActionRun.h"
#include "Engine/Scene/Node.h"

#include <cmath>

namespace obrin {
namespace {

class ChangePlayback final : public Playback {
public:
    ChangePlayback(const Change::Begin& begin, double duration, StepContext context)
        : begin_(begin), duration_(duration), context_(context)
    {
    }

    void playTo(double seconds) override { show(std::abs(seconds) < timeTolerance ? 0 : seconds / duration_); }
    void finish() override { show(1); }

    // What it does to a hidden node is there to see once the node is shown, for every frame brings it up to date.
    bool onlyWaits() const override
    {
        return duration_ > 0 && (!begin_ || !context_.target || !context_.target->showsChanges());
    }

private:
    void show(double progress)
    {
        const bool cutOff = duration_ > 0 && !context_.run.isActive();
        if (cutOff || !begin_ || !context_.target)
            return;
        if (!apply_)
            apply_ = begin_(*context_.target);
        apply_(progress);
    }

    const Change::Begin& begin_;
    Change::Apply apply_;
    double duration_;
    StepContext context_;
};

} // namespace

std::unique_ptr<Playback> Change::start(StepContext context) const
{
    return std::make_unique<ChangePlayback>(begin_, duration(), context);
}

void Change::collectSettled(const Node* target, Settled& settled) const
{
    if (target && begin_ && !leap_)
        settled.insert({target, trait_});
}

void Change::leap(Node* target, double rounds, const Settled& settled) const
{
    if (target && leap_ && !settled.contains({target, trait_}))
        leap_(*target, rounds);
}

} // namespace obrin
