#pragma once

#include "Engine/Base/Value.h"

#include <functional>
#include <span>

namespace obrin {

/// Unpacks downloaded archives on the worker thread, and posts the events by which downloads report to the screens.
/// Call it from the main thread.
///
/// An archive is unpacked aside and moved into its folder only when it is whole. One that is damaged, or has an entry
/// that would land outside the folder, changes nothing and answers false.
class HttpAccessManager {
public:
    using Done = std::function<void(bool ok)>;

    static void postNotification(std::string_view name, const Value& value = {});

    /// Unpacks `folder + fileName` into the folder and deletes it; `done` runs on the main thread. With `expected`
    /// (a file name, or a folder name with its slash) the archive must hold that, and nothing else of it is taken.
    static void pushToUnzip(Done done, const std::string& folder, const std::string& fileName,
                            const std::string& expected = {});
    /// The same for an archive in memory.
    static void pushToUnzip(Done done, const std::string& folder, std::span<const std::byte> archive);

    static bool writeFile(const std::string& path, std::string_view bytes);
};

} // namespace obrin
