#include "Engine/Actions/Change.h"

#include "Engine/Actions/ActionRun.h"
#include "Engine/Scene/Node.h"

#include <cmath>

namespace obrin {
namespace {

/// Whether changing this of a node that is not shown can show it: its opacity can, where nothing but its opacity hides
/// it, and a change that may do anything can, where nothing above it hides it.
bool mayShow(const Node& node, Trait trait)
{
    if (!node.isInShownTree())
        return false;
    if (trait == Trait::Opacity)
        return node.isVisible();
    return trait == Trait::Other;
}

class ChangePlayback final : public Playback {
public:
    ChangePlayback(const Change::Begin& begin, Trait trait, double duration, StepContext context)
        : begin_(begin), trait_(trait), duration_(duration), context_(context)
    {
    }

    void playTo(double seconds) override { show(std::abs(seconds) < timeTolerance ? 0 : seconds / duration_); }
    void finish() override { show(1); }

    // What it does to a hidden node is there to see once the node is shown, for every frame brings it up to date. A
    // fade of a transparent node is what shows it, and so is seen from its first frame.
    bool onlyWaits() const override
    {
        const Node* target = context_.target;
        return duration_ > 0 && (!begin_ || !target || (!target->showsChanges() && !mayShow(*target, trait_)));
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
    Trait trait_;
    Change::Apply apply_;
    double duration_;
    StepContext context_;
};

} // namespace

std::unique_ptr<Playback> Change::start(StepContext context) const
{
    return std::make_unique<ChangePlayback>(begin_, trait_, duration(), context);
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
