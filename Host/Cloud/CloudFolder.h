#pragma once

#include "Engine/Base/Value.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace obrin::host {

/// The most a file of the cloud may hold: a backup of a player with years of play holds about half as much.
inline constexpr std::uintmax_t largestCloudFile = 32 << 20;
/// The most the app information or the remote configuration may hold, read at every start: what the game is shipped
/// with holds a few hundred bytes of them.
inline constexpr std::uintmax_t largestAppInformation = 64 << 10;
/// The most values a file of the cloud may hold, counted as it is read: a whole backup's, and the map that holds them.
inline constexpr std::size_t mostCloudValues = 1'000'001;

/// The cloud folder unless a setting names another: the user's own, beside the data folders and in none of them, so
/// that a backup outlives the data folder that made it, as a phone's remote store outlives the phone, and a fresh data
/// folder finds it by the user id alone. Without a home, the data folder's "Cloud". Ends with no slash.
std::string defaultCloudFolder();

/// The folder of JSON files that stands for the cloud. Several installations may share it. Safe on any thread.
///
/// While it is out of reach everything fails. A file's path can hold a user id, which is all it takes to restore
/// that user's backup, so only the path's first step is ever logged.
///
/// Earlier, the default folder was the data folder's "Cloud". What the default folder lacks is read from there, so
/// that the backups made then are still found; everything is written to the default folder, which outlives the data
/// folder. A folder named by the setting is read alone, as it always was.
class CloudFolder {
public:
    CloudFolder();

    /// Empty while it is out of reach.
    std::string root() const;
    bool isReachable() const { return !root().empty(); }

    /// What the game is shipped with, under "AppInfo" and "RemoteConfig": the first contents of a new folder.
    const Value& bundled() const { return bundled_; }

    /// The file's value; nothing when it is damaged or holds more than `largest` bytes. An absent file is made from
    /// `seed`, or reads as null without one.
    std::optional<Value> read(const std::string& file, const Value& seed = {},
                              std::uintmax_t largest = largestCloudFile) const;

    struct Reading {
        /// Null for an absent file; nothing when the file could not be read or cannot be used.
        std::optional<Value> value;
        /// The file is there, and holds what may not be read: more than a file of the cloud may, or no sound JSON.
        /// Reading it again gives the same, where a file that could not be read may be read later.
        bool isUnusable = false;
    };
    /// `read` without a seed, that says why nothing came.
    Reading readWithReason(const std::string& file) const;
    bool write(const std::string& file, const Value& value) const;
    /// Reads, changes and writes the file while nobody else does. Gives its new value.
    std::optional<Value> update(const std::string& file, const Value& seed,
                                const std::function<void(Value&)>& change) const;
    /// The JSON files in a folder, as paths for `read`.
    std::optional<std::vector<std::string>> list(const std::string& folder) const;

private:
    /// The data folder's "Cloud", when the root is the default folder and it is another one; otherwise empty.
    std::string olderRoot(const std::string& root) const;

    Value bundled_;
};

} // namespace obrin::host
