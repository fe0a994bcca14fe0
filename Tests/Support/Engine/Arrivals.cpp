#include "Tests/Support/Engine/Arrivals.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <utility>

namespace obrin {

Arrivals::Arrivals(const std::string& folder, std::string name)
    : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name))
{
    // Renames away are watched too, so that no two arrivals in a row are alike: those would be read as one.
    inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
}

Arrivals::~Arrivals()
{
    close(descriptor_);
}

int Arrivals::count()
{
    alignas(inotify_event) char events[64 * 1024];
    for (ssize_t length; (length = read(descriptor_, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            const bool isArrival = (event->mask & IN_MOVED_TO) != 0 && event->len > 0 && event->name == name_;
            arrived_ += isArrival ? 1 : 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return arrived_;
}

} // namespace obrin
