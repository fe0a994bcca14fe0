/*
 * Gives time to tasks whose owner is in the running scene, in the order they were added. A frame
 * calls beginFrame, advance and then disposeOfEnded: the first fixes how many tasks take part, and
 * the last sets that count to zero before it removes any, so that no index outlives its task.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Actions/ActionRun.h"
#include "Engine/Actions/StepBudget.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace obrin {
namespace {

bool getsTime(const Task& task, const Node* onlyBelow)
{
    const Node* owner = task.owner();
    return owner && owner->isInRunningScene() && (!onlyBelow || owner->isWithin(onlyBelow));
}

} // namespace

void Scheduler::onShutdown()
{
    for (const auto& task : tasks_)
        task->end();
    disposeOfEnded();
}

void Scheduler::add(std::unique_ptr<Task> task)
{
    tasks_.push_back(std::move(task));
}

void Scheduler::beginFrame()
{
    countAtFrameStart_ = tasks_.size();
    StepBudget::getInstance()->startFrame();
}

void Scheduler::advance(double seconds, const Node* onlyBelow)
{
    // By index, because tasks start other tasks.
    for (std::size_t i = 0; i < countAtFrameStart_; ++i) {
        if (getsTime(*tasks_[i], onlyBelow))
            tasks_[i]->prepare();
    }
    for (std::size_t i = 0; i < countAtFrameStart_; ++i) {
        // Asked again for each task, since those before it may have changed the scene or this
        // task's owner.
        if (getsTime(*tasks_[i], onlyBelow))
            tasks_[i]->advance(seconds);
    }
}

bool Scheduler::disposeOfEnded()
{
    countAtFrameStart_ = 0;
    return disposeOfEndedIn(tasks_);
}

void Scheduler::stopAbandonedActions()
{
    // Gathered from all runs first, because the steps of several may hold the same target.
    Bindings bindings;
    for (const auto& task : tasks_) {
        if (!task->owner() || task->owner()->isInRunningScene())
            continue;
        if (const auto* run = dynamic_cast<const ActionRun*>(task.get()))
            run->collectBindings(bindings);
    }
    for (const auto& [target, steps] : bindings) {
        // Two references and two steps mean that nothing else holds the target; a third reference
        // spares it.
        if (target->referenceCount() == std::ssize(steps))
            target->stopTasksOfTree();
    }
}

double Scheduler::secondsUntilDue(const Node* onlyBelow) const
{
    double seconds = never;
    for (const auto& task : tasks_) {
        if (getsTime(*task, onlyBelow))
            seconds = std::min(seconds, task->secondsUntilDue());
        if (seconds <= 0)
            return 0;
    }
    return seconds;
}

} // namespace obrin
