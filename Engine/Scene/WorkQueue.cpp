#include "Engine/Scene/WorkQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace obrin {

struct WorkQueue::State {
    struct Job {
        Function task;
        Function done;
    };

    void work();
    void enqueue(Job job);

    std::mutex mutex;
    std::condition_variable changed;
    /// A job stays at the front while it is worked on.
    std::deque<Job> forWorker;
    std::deque<Job> forMainThread;
    Function wake;
    bool closing = false;
    std::thread worker;
};

void WorkQueue::State::work()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !forWorker.empty(); });
        if (closing)
            return;
        Job& job = forWorker.front();
        lock.unlock();
        if (job.task)
            job.task();
        lock.lock();
        // The task goes along with its completion: the handles it captured may only be let go on the main thread.
        enqueue(std::move(job));
        forWorker.pop_front();
    }
}

void WorkQueue::State::enqueue(Job job)
{
    forMainThread.push_back(std::move(job));
    changed.notify_all();
    if (wake)
        wake();
}

WorkQueue::WorkQueue() : state_(std::make_unique<State>()) {}

WorkQueue::~WorkQueue()
{
    abandon();
}

void WorkQueue::abandon()
{
    std::unique_lock lock(state_->mutex);
    state_->closing = true;
    state_->changed.notify_all();
    lock.unlock();
    if (state_->worker.joinable())
        state_->worker.join();

    lock.lock();
    const auto notStarted = std::exchange(state_->forWorker, {});
    const auto notDelivered = std::exchange(state_->forMainThread, {});
    lock.unlock();
}

void WorkQueue::post(Function function)
{
    const std::lock_guard lock(state_->mutex);
    state_->enqueue({.done = std::move(function)});
}

void WorkQueue::postToWorker(Function task, Function done)
{
    const std::lock_guard lock(state_->mutex);
    if (state_->closing)
        return;
    state_->forWorker.push_back({std::move(task), std::move(done)});
    state_->changed.notify_all();
    if (!state_->worker.joinable())
        state_->worker = std::thread(&State::work, state_.get());
}

void WorkQueue::setWakeHandler(Function wake)
{
    const std::lock_guard lock(state_->mutex);
    state_->wake = std::move(wake);
}

void WorkQueue::runPosted()
{
    std::unique_lock lock(state_->mutex);
    if (state_->forMainThread.empty())
        return;
    const auto jobs = std::exchange(state_->forMainThread, {});
    lock.unlock();

    for (const State::Job& job : jobs) {
        if (job.done)
            job.done();
    }
}

void WorkQueue::finishAll()
{
    while (isBusy()) {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [this] { return state_->forWorker.empty() || !state_->forMainThread.empty(); });
        lock.unlock();
        runPosted();
    }
}

bool WorkQueue::hasPosted() const
{
    const std::lock_guard lock(state_->mutex);
    return !state_->forMainThread.empty();
}

bool WorkQueue::isBusy() const
{
    const std::lock_guard lock(state_->mutex);
    return !state_->forMainThread.empty() || !state_->forWorker.empty();
}

} // namespace obrin
