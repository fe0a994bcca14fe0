/*
 * Starts and stops a node's actions and timers. The scheduler is given ownership of each, while
 * the node finds its own again among its attachments by their type.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Actions/ActionRun.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Timer.h"

#include <algorithm>

namespace obrin {

// Returns a copy, as `end` takes an attachment off the node's list and would upset a loop over it.
template <class T>
std::vector<T*> Node::attachmentsOf() const
{
    std::vector<T*> found;
    for (Attachment* attachment : attachments_) {
        if (auto* wanted = dynamic_cast<T*>(attachment))
            found.push_back(wanted);
    }
    return found;
}

void Node::run(const Action& action, int tag)
{
    if (action)
        Scheduler::getInstance()->add(std::make_unique<ActionRun>(*this, action, tag));
}

void Node::stopAction(int tag)
{
    for (ActionRun* run : attachmentsOf<ActionRun>()) {
        // `noTag` matches nothing, so untagged actions can't be stopped this way.
        if (tag != noTag && run->tag() == tag)
            run->end();
    }
}

void Node::stopAllActions()
{
    for (ActionRun* run : attachmentsOf<ActionRun>())
        run->end();
}

bool Node::isRunningAction(int tag) const
{
    return tag != noTag &&
           std::ranges::any_of(attachmentsOf<ActionRun>(), [tag](ActionRun* run) { return run->tag() == tag; });
}

int Node::runningActionCount() const
{
    return static_cast<int>(attachmentsOf<ActionRun>().size());
}

void Node::startTimer(std::string_view name, double interval, std::function<void(double seconds)> tick)
{
    // Comes first, so an empty `tick` simply stops the old timer.
    stopTimer(name);
    if (tick)
        Scheduler::getInstance()->add(std::make_unique<Timer>(*this, name, interval, std::move(tick)));
}

void Node::stopTimer(std::string_view name)
{
    for (Timer* timer : attachmentsOf<Timer>()) {
        if (timer->name() == name)
            timer->end();
    }
}

void Node::stopTasksOfTree()
{
    // Event listeners are attachments but not tasks, and stay.
    for (Task* task : attachmentsOf<Task>())
        task->end();
    for (Node* child : children_)
        child->stopTasksOfTree();
}

} // namespace obrin
