#pragma once

#include <functional>
#include <memory>

namespace obrin {

/// The functions waiting for the main thread, and the worker threads that feed it: each lane has a thread of its own,
/// and takes its tasks in order.
class WorkQueue {
public:
    using Function = std::function<void()>;

    enum class Lane {
        /// What the game does in the background: reads, writes, small decodings.
        Shared,
        /// Work that may take seconds, such as decoding a very large picture: the rest is not held behind it.
        Dear,
    };

    WorkQueue();
    ~WorkQueue();

    void post(Function function);
    void postToWorker(Function task, Function done, Lane lane = Lane::Shared);
    void setWakeHandler(Function wake);

    /// Runs what has been posted so far; what that posts in turn waits for the next call.
    void runPosted();
    void finishAll();
    /// Waits for the tasks under way and drops all else. The workers take no tasks after this.
    void abandon();
    bool hasPosted() const;
    bool isBusy() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
