#include "Engine/Files/WriteQueue.h"

#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/PropertyList.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace obrin {

namespace {

struct Outcome {
    bool ok = false;
    propertyList::Measure measured;
};

Outcome writeFile(const std::string& path, const Value& value)
{
    Outcome outcome;
    const auto xml = propertyList::serializeReadable(value, path, outcome.measured);
    if (xml) {
        AtomicFile file(path);
        outcome.ok = file.append(*xml) && file.commit();
    }
    return outcome;
}

} // namespace

struct WriteQueue::State {
    struct Write {
        std::string path;
        Value value;
        /// Its own, and those of the writes that it replaced.
        std::vector<Report> reports;
    };
    /// Writes that are put in place together: each of another path, in the order first asked.
    using Batch = std::vector<Write>;

    void work()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isClosing || !waiting.empty(); });
            if (waiting.empty()) {
                return;
            }
            // It is still asked for until it is on the disk, for those who wait for it; but it is under way, and no
            // newer write replaces what is in it.
            writing = std::move(waiting.front());
            waiting.pop_front();
            std::optional<Value> letGo = std::exchange(replaced, std::nullopt);
            lock.unlock();
            letGo.reset();
            std::vector<Outcome> outcomes;
            for (const Write& write : writing) {
                outcomes.push_back(writeFile(write.path, write.value));
            }
            for (std::size_t index = 0; index < writing.size(); ++index) {
                for (const auto& report : writing[index].reports) {
                    report(outcomes[index].ok, outcomes[index].measured);
                }
            }
            lock.lock();
            writing.clear();
            changed.notify_all();
        }
    }

    /// The waiting write of the path and the batch that holds it; none when the path has none waiting.
    std::pair<std::deque<Batch>::iterator, Write*> waitingWriteOf(std::string_view path)
    {
        for (auto batch = waiting.begin(); batch != waiting.end(); ++batch) {
            for (Write& write : *batch) {
                if (write.path == path) {
                    return {batch, &write};
                }
            }
        }
        return {waiting.end(), nullptr};
    }

    bool isWriting(std::string_view path) const
    {
        const auto isAffected = [&](const Write& write) { return write.path.starts_with(path); };
        return std::ranges::any_of(writing, isAffected) ||
               std::ranges::any_of(waiting, [&](const Batch& batch) { return std::ranges::any_of(batch, isAffected); });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Batch> waiting;
    Batch writing;
    /// Contents that a newer one took the place of, to be let go off the thread that asked. Only one waits for the
    /// writing thread: the others are let go where they were replaced, so that a writer kept busy holds no more.
    std::optional<Value> replaced;
    bool isClosing = false;
    std::thread writer;
};

WriteQueue::WriteQueue() : state_(std::make_unique<State>()) {}

WriteQueue::~WriteQueue()
{
    {
        const std::lock_guard lock(state_->mutex);
        state_->isClosing = true;
    }
    state_->changed.notify_all();
    if (state_->writer.joinable()) {
        state_->writer.join();
    }
}

void WriteQueue::add(std::string path, Value value, std::function<void(bool)> report)
{
    Report measuredReport;
    if (report) {
        measuredReport = [report = std::move(report)](bool ok, const propertyList::Measure&) { report(ok); };
    }
    add(std::move(path), std::move(value), std::move(measuredReport));
}

void WriteQueue::add(std::string path, Value value, Report report)
{
    // Declared before the lock, so that it is let go once the writing thread may go on.
    Value letGoHere;
    const std::lock_guard lock(state_->mutex);
    auto& waiting = state_->waiting;
    if (const auto [batch, write] = state_->waitingWriteOf(path); write) {
        // The newer content goes where the older would have, and what was asked for in between joins it. A batch is
        // read and reported only once all of it is in place, so no one sees a file in its newer state before a write
        // that was asked for ahead of it, nor a write asked for behind it before that file.
        // What it replaces is let go on the writing thread, as a large file's values take long to free, unless the
        // writer has yet to let go of an earlier one.
        Value older = std::exchange(write->value, std::move(value));
        if (state_->replaced) {
            letGoHere = std::move(older);
        } else {
            state_->replaced = std::move(older);
        }
        if (report) {
            write->reports.push_back(std::move(report));
        }
        for (auto later = std::next(batch); later != waiting.end(); ++later) {
            std::ranges::move(*later, std::back_inserter(*batch));
        }
        waiting.erase(std::next(batch), waiting.end());
    } else {
        State::Write added{std::move(path), std::move(value), {}};
        if (report) {
            added.reports.push_back(std::move(report));
        }
        waiting.emplace_back().push_back(std::move(added));
    }
    if (!state_->writer.joinable()) {
        state_->writer = std::thread(&State::work, state_.get());
    }
    state_->changed.notify_all();
}

void WriteQueue::finish()
{
    finishWritesTo("");
}

void WriteQueue::finishWritesTo(std::string_view path)
{
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return !state_->isWriting(path); });
}

} // namespace obrin
