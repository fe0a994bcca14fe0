#pragma once

#include "Engine/Base/Value.h"

#include <functional>
#include <mutex>

namespace obrin::host {

/// A property list in the data folder's "Host/", where a service records what a phone would send or schedule.
/// Safe on any thread.
class Journal {
public:
    explicit Journal(std::string_view fileName);

    /// A change that would make the journal too large to read again is not made.
    void edit(const std::function<void(ValueMap& contents)>& change);
    /// Adds `entry` to the list under `key`, which keeps its latest `mostEntries`, and fewer where the journal would
    /// grow past what it is read with: the oldest go first, so that what is recorded can always be read again.
    void append(std::string_view key, Value entry, std::size_t mostEntries);

private:
    void load();
    void save();

    std::string path_;
    std::mutex mutex_;
    Value contents_;
};

} // namespace obrin::host
