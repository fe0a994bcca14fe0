#pragma once

#include <functional>
#include <memory>

namespace obrin {

/// The functions waiting for the main thread, and the one worker thread that feeds it.
class WorkQueue {
public:
    using Function = std::function<void()>;

    WorkQueue();
    ~WorkQueue();

    void post(Function function);
    void postToWorker(Function task, Function done);
    void setWakeHandler(Function wake);

    /// Runs what has been posted so far; what that posts in turn waits for the next call.
    void runPosted();
    void finishAll();
    /// Waits for the task under way and drops all else. The worker takes no tasks after this.
    void abandon();
    bool hasPosted() const;
    bool isBusy() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
