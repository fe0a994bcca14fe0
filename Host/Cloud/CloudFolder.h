#pragma once

#include "Engine/Base/Value.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace obrin::host {

/// The most a document of the cloud may hold, such as a backup. The largest backup is that of a player's record at the
/// most that its property list may hold (64 MiB), which as JSON holds at most twice as many bytes (a letter that JSON
/// escapes, a quote, a backslash or the end of a line, takes two bytes there and one in a property list, and all
/// else takes fewer), with as much again for the rest: the settings, the records of titles and stages and the play
/// data.
inline constexpr std::uintmax_t largestCloudFile = 192 << 20;
/// The most the database may hold, read and written whole at every request: the statistics of every title that a
/// catalogue may offer hold a few hundred kilobytes.
inline constexpr std::uintmax_t largestDatabase = 32 << 20;
/// The most the app information or the remote configuration may hold, read at every start: what the game is shipped
/// with holds a few hundred bytes of them.
inline constexpr std::uintmax_t largestAppInformation = 64 << 10;
/// The most values a file of the cloud may hold, counted as it is read: a whole backup's, and the map that holds them.
inline constexpr std::size_t mostCloudValues = 2'000'001;

/// What the cloud folder reads, and so what it writes.
struct CloudBounds {
    std::uintmax_t documentBytes = largestCloudFile;
    std::uintmax_t databaseBytes = largestDatabase;
    std::uintmax_t appInformationBytes = largestAppInformation;
    std::size_t values = mostCloudValues;
};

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
    /// What a file holds, which says how large it may be.
    enum class Kind { Document, Database, AppInformation };

    CloudFolder();

    /// What every folder reads and writes from now on. Tests make them smaller, to reach them with small files.
    static void useBounds(const CloudBounds& bounds);
    static CloudBounds bounds();

    /// Empty while it is out of reach.
    std::string root() const;
    bool isReachable() const { return !root().empty(); }

    /// What the game is shipped with, under "AppInfo" and "RemoteConfig": the first contents of a new folder.
    const Value& bundled() const { return bundled_; }

    /// The file's value; nothing when it is damaged or holds more than its kind may. An absent file is made from
    /// `seed`, or reads as null without one.
    std::optional<Value> read(const std::string& file, const Value& seed = {}, Kind kind = Kind::Document) const;

    struct Reading {
        /// Null for an absent file; nothing when the file could not be read or cannot be used.
        std::optional<Value> value;
        /// The file is there, and holds what may not be read: more than a file of the cloud may, or no sound JSON.
        /// Reading it again gives the same, where a file that could not be read may be read later.
        bool isUnusable = false;
    };
    /// `read`, that says why nothing came.
    Reading readWithReason(const std::string& file, const Value& seed = {}, Kind kind = Kind::Document) const;
    /// Compact, as it is read. False, with nothing written, for a value that its kind could not read back: one file
    /// too large for its reader, which every installation sharing the folder reads, would fail them all.
    bool write(const std::string& file, const Value& value, Kind kind = Kind::Document) const;
    /// Reads, changes and writes the file while nobody else does. Gives its new value; nothing, with the file as it
    /// was, when it cannot be read or the change could not be read back.
    std::optional<Value> update(const std::string& file, const Value& seed, const std::function<void(Value&)>& change,
                                Kind kind = Kind::Document) const;
    /// The JSON files in a folder, as paths for `read`.
    std::optional<std::vector<std::string>> list(const std::string& folder) const;

private:
    /// The data folder's "Cloud", when the root is the default folder and it is another one; otherwise empty.
    std::string olderRoot(const std::string& root) const;
    static Reading readFile(const std::string& path, const std::string& file, Kind kind);

    Value bundled_;
};

} // namespace obrin::host
