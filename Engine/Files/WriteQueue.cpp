#include "Engine/Files/WriteQueue.h"

#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/PropertyList.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace obrin {

namespace {

bool writeFile(const std::string& path, const Value& value)
{
    const auto xml = propertyList::serializeReadable(value, path);
    if (!xml) {
        return false;
    }
    AtomicFile file(path);
    return file.append(*xml) && file.commit();
}

} // namespace

struct WriteQueue::State {
    struct Write {
        std::string path;
        Value value;
        std::function<void(bool)> report;
    };

    void work()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isClosing || !writes.empty(); });
            if (writes.empty()) {
                return;
            }
            // It stays in the queue until it is on the disk, for those who wait for it.
            const Write& write = writes.front();
            lock.unlock();
            const bool ok = writeFile(write.path, write.value);
            if (write.report) {
                write.report(ok);
            }
            lock.lock();
            writes.pop_front();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Write> writes;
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
    const std::lock_guard lock(state_->mutex);
    state_->writes.push_back({std::move(path), std::move(value), std::move(report)});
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
    const auto isAffected = [&](const State::Write& write) { return write.path.starts_with(path); };
    state_->changed.wait(lock, [&] { return std::ranges::none_of(state_->writes, isAffected); });
}

} // namespace obrin
