#pragma once

#include <functional>
#include <memory>

namespace obrin {

/// The functions waiting for the main thread, and the worker threads that feed it: each lane has a thread of its own,
/// and takes its tasks in order.
class WorkQueue {
    struct State;

public:
    using Function = std::function<void()>;

    /// Posts to the queue from any thread for as long as the queue is there, and drops what comes after. Taken where
    /// work is asked for, it lets a thread that may outlive the queue hand back its outcome without reaching for the
    /// queue's owner, which it could bring back to life on the wrong thread.
    class Poster {
    public:
        Poster() = default;
        /// False when the queue has gone, and the function was dropped.
        bool post(Function function) const;

    private:
        friend class WorkQueue;
        explicit Poster(std::weak_ptr<State> state) : state_(std::move(state)) {}
        std::weak_ptr<State> state_;
    };

    enum class Lane {
        /// What the game does in the background: reads, writes, small decodings.
        Shared,
        /// Work that may take seconds, such as decoding a very large picture: the rest is not held behind it.
        Dear,
    };

    WorkQueue();
    ~WorkQueue();

    void post(Function function);
    Poster poster() const;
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
    std::shared_ptr<State> state_;
};

} // namespace obrin
