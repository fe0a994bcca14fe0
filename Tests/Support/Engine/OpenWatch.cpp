/*
 * Observes file opens from outside the code that makes them. `OpenWatch` collects inotify events
 * in the kernel's queue until `opened` drains it; `opensPipe` instead detects a reader by a writer
 * blocked on the other end.
 */
#include "Tests/Support/Engine/OpenWatch.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace obrin {

OpenWatch::OpenWatch(const std::string& folder) : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    ::inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN);
}

OpenWatch::~OpenWatch()
{
    ::close(descriptor_);
}

std::vector<std::string> OpenWatch::opened() const
{
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    // The descriptor does not block, so an empty queue makes the read fail and ends the loop.
    for (ssize_t got; (got = ::read(descriptor_, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            names.emplace_back(event->len > 0 ? event->name : "");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

bool opensPipe(const std::string& pipe, const std::function<void()>& act)
{
    std::atomic<bool> met = false;
    std::thread writer([&] {
        const int end = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        // Before the end is closed, which is what lets a reader's reading end.
        met = true;
        ::close(end);
    });
    act();
    const bool opened = met;
    // Read after `opened` is taken, so that this end is not counted. It releases a writer still
    // blocked in its open; without it the join could wait for ever.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close(reader);
    return opened;
}

} // namespace obrin
