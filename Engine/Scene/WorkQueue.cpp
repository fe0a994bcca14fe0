/*
 * Carries work from the main thread to two workers and back. postToWorker puts a job in its lane,
 * the lane's thread runs the task, and the job then moves to forMainThread, where runPosted runs
 * its completion. One mutex guards the queues and the closing flag, and is let go while tasks and
 * completions run. One condition variable serves both the workers waiting for jobs and finishAll
 * waiting for results.
 */
#include "Engine/Scene/WorkQueue.h"

#include <algorithm>
#include <array>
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

    struct Worker {
        /// A job stays at the front while it is worked on.
        std::deque<Job> jobs;
        std::thread thread;
    };

    void work(Worker& worker);
    void enqueue(Job job);
    // The caller holds the mutex.
    bool workersAreIdle() const
    {
        return std::ranges::all_of(workers, [](const Worker& worker) { return worker.jobs.empty(); });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::array<Worker, 2> workers;
    std::deque<Job> forMainThread;
    Function wake;
    bool closing = false;
};

void WorkQueue::State::work(Worker& worker)
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return closing || !worker.jobs.empty(); });
        // Closing comes before waiting jobs: what has not started is left for abandon to drop.
        if (closing)
            return;
        // The reference holds while unlocked: adding to the back of a deque moves no element, and
        // only this worker takes from the front.
        Job& job = worker.jobs.front();
        lock.unlock();
        if (job.task)
            job.task();
        lock.lock();
        // The task goes along with its completion: the handles it captured may only be let go on the main thread.
        enqueue(std::move(job));
        // Under the same lock as the enqueueing, so isBusy cannot find the job in neither queue.
        worker.jobs.pop_front();
    }
}

// The caller holds the mutex, which is not recursive, so the wake handler must not call back into
// the queue.
void WorkQueue::State::enqueue(Job job)
{
    forMainThread.push_back(std::move(job));
    changed.notify_all();
    if (wake)
        wake();
}

WorkQueue::WorkQueue() : state_(std::make_shared<State>()) {}

WorkQueue::~WorkQueue()
{
    abandon();
}

void WorkQueue::abandon()
{
    std::unique_lock lock(state_->mutex);
    state_->closing = true;
    state_->changed.notify_all();
    // A worker needs the mutex to hand over its last job, so joining under the lock would never
    // end.
    lock.unlock();
    for (State::Worker& worker : state_->workers) {
        if (worker.thread.joinable())
            worker.thread.join();
    }

    lock.lock();
    // Moved into locals that are destroyed after the unlocking: what the functions captured may
    // post to the queue as it goes, and would then wait for a lock held by its own thread.
    std::array<std::deque<State::Job>, 2> notStarted;
    for (std::size_t lane = 0; lane < notStarted.size(); ++lane)
        notStarted[lane] = std::exchange(state_->workers[lane].jobs, {});
    const auto notDelivered = std::exchange(state_->forMainThread, {});
    lock.unlock();
}

void WorkQueue::post(Function function)
{
    const std::lock_guard lock(state_->mutex);
    state_->enqueue({.done = std::move(function)});
}

WorkQueue::Poster WorkQueue::poster() const
{
    return Poster(state_);
}

bool WorkQueue::Poster::post(Function function) const
{
    // Keeps the state alive for this call, even if the queue goes meanwhile.
    const std::shared_ptr<State> state = state_.lock();
    if (!state)
        return false;
    const std::lock_guard lock(state->mutex);
    state->enqueue({.done = std::move(function)});
    return true;
}

void WorkQueue::postToWorker(Function task, Function done, Lane lane)
{
    const std::lock_guard lock(state_->mutex);
    // The workers have been told to stop, and a thread started now might never be joined.
    if (state_->closing)
        return;
    State::Worker& worker = state_->workers[static_cast<std::size_t>(lane)];
    worker.jobs.push_back({std::move(task), std::move(done)});
    state_->changed.notify_all();
    // A lane gets its thread with its first job. The raw pointer is enough, as the destructor
    // joins the thread before it lets go of the state.
    if (!worker.thread.joinable())
        worker.thread = std::thread(&State::work, state_.get(), std::ref(worker));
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
    // The completions run unlocked, because they may post again.
    lock.unlock();

    for (const State::Job& job : jobs) {
        if (job.done)
            job.done();
    }
}

void WorkQueue::finishAll()
{
    // Asked again after each round, since a completion may have asked for more work.
    while (isBusy()) {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [this] { return state_->workersAreIdle() || !state_->forMainThread.empty(); });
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
    return !state_->forMainThread.empty() || !state_->workersAreIdle();
}

} // namespace obrin
