#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <mutex>

namespace obrin {

/// The property lists that come with the app, each read once. Safe on any thread.
class AppResources : public Singleton<AppResources> {
public:
    /// Null when the file is missing.
    const Value& propertyList(std::string_view file);

private:
    std::mutex mutex_;
    std::map<std::string, Value, std::less<>> lists_;
};

} // namespace obrin
