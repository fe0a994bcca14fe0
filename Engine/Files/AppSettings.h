#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <mutex>

namespace obrin {

/// Addresses and unit ids, from the resource "settings.json". It is read on first use, so set the search paths
/// before. Safe on any thread.
class AppSettings : public Singleton<AppSettings> {
public:
    void onCreated();

    Value get(std::string_view key) const;
    void set(std::string_view key, Value value);
    /// Lays the entries of a JSON file over the present ones. False, with a reason logged at `failure`, when it is not
    /// there or holds no object.
    bool overrideFrom(std::string_view path, LogLevel failure = LogLevel::Warning);

private:
    mutable std::mutex mutex_;
    ValueMap values_;
};

/// The setting as text; empty when there is none.
std::string appSetting(std::string_view key);

} // namespace obrin
