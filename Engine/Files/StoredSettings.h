#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <mutex>

namespace obrin {

/// Small values that outlive the process, kept in one file of the writable folder. Safe on any thread.
class StoredSettings : public Singleton<StoredSettings> {
public:
    StoredSettings();

    Value get(std::string_view key, const Value& fallback = {}) const;
    /// False when the value is not kept: the file would be too large to read again with it, and stays as it was.
    bool set(std::string_view key, Value value);
    void erase(std::string_view key);

private:
    mutable std::mutex mutex_;
    ValueMap values_;
};

} // namespace obrin
