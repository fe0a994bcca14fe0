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

    void edit(const std::function<void(ValueMap& contents)>& change);

private:
    std::string path_;
    std::mutex mutex_;
    Value contents_;
};

} // namespace obrin::host
