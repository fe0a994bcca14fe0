#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Scene/Task.h"

#include <memory>
#include <vector>

namespace obrin {

/// Keeps all running actions and timers, and advances them in the order in which they were started.
/// Nodes start them and the director drives them; the game has no need of this class.
class Scheduler : public Singleton<Scheduler> {
public:
    void onShutdown();

    void add(std::unique_ptr<Task> task);

    /// What is added from here on waits for the next frame.
    void beginFrame();
    /// Given a root, only the tasks of the nodes below it.
    void advance(double seconds, const Node* onlyBelow);
    /// Disposes of the tasks that have ended, and with them of what they kept alive. False when there were none.
    bool disposeOfEnded();
    /// Stops the actions of nodes outside the scene that are kept alive by nothing but such actions.
    void stopAbandonedActions();

    /// For how long no task needs a frame; infinity when none ever will.
    double secondsUntilDue(const Node* onlyBelow) const;

    /// The tasks it keeps: those running, and those ended that are not yet disposed of.
    std::size_t size() const { return tasks_.size(); }

private:
    std::vector<std::unique_ptr<Task>> tasks_;
    std::size_t countAtFrameStart_ = 0;
};

} // namespace obrin
