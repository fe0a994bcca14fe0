#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"
#include "Engine/Files/WriteQueue.h"

#include <functional>
#include <memory>
#include <optional>

namespace obrin {

/// The game's files: resources found along the search paths, and the writable folder. Safe on any thread.
///
/// A name is an absolute path or is looked for in each search path in turn; a relative path to change lies in the
/// writable folder. A name that comes from outside the game is looked for with `findFromOutside`. Only regular files
/// are read: a pipe, a device or a socket is refused without waiting for it (see `RegularFile`). Every write goes to
/// a temporary file that is flushed and renamed, and creates missing folders. Queued writes keep their order and are
/// finished before any read, query, move or removal. A bad file gives a logged reason and an empty result.
class FileSystem : public Singleton<FileSystem> {
public:
    FileSystem();
    ~FileSystem();

    /// Ends with a slash.
    std::string writablePath() const;
    void setWritablePath(std::string_view folder);

    std::vector<std::string> searchPaths() const;
    void setSearchPaths(std::vector<std::string> folders);
    /// A relative folder lies within the first search path that has it.
    void addSearchPath(std::string_view folder, bool first = false);
    void removeSearchPath(std::string_view folder);

    /// The absolute path of the file or folder; empty when there is none.
    std::string find(std::string_view name);
    /// What a name that outside data gives (a title, for one) may find: by its name alone a file of `ownFolder`, and
    /// else one of the resources by its path among them. An absolute path, a ".." step or a backslash finds nothing,
    /// whatever is there; so does a name that lies nowhere.
    std::string findFromOutside(std::string_view name, std::string_view ownFolder = {});
    bool fileExists(std::string_view name);
    bool directoryExists(std::string_view name);
    /// The names in the folder, sorted.
    std::vector<std::string> listDirectory(std::string_view name);

    std::optional<std::string> readBytes(std::string_view name);
    /// Refuses a file of more bytes than `largest` before any of it is read.
    std::optional<std::string> readBytes(std::string_view name, std::uintmax_t largest);
    /// A property list of any root type; null when the file is absent (which is not logged) or bad.
    Value readValue(std::string_view name);
    ValueMap readMap(std::string_view name);
    ValueVector readVector(std::string_view name);

    bool writeBytes(std::string_view path, std::string_view bytes);
    bool writeValue(std::string_view path, const Value& value);
    /// Writes the property lists as one: all aside, one flush for all, then renamed in order. Far quicker than a
    /// `writeValue` each. Gives how many are in place: none when any cannot be written, else those before the first
    /// that could not be renamed.
    std::size_t writeValues(const std::vector<std::pair<std::string, Value>>& files);
    /// `writeValues` for files whose bytes are made already. Once `keepGoing` answers false, it stops before any file
    /// is in place and leaves none aside (only the folders that it made).
    std::size_t writeFiles(const std::vector<std::pair<std::string, std::string>>& files,
                           const std::function<bool()>& keepGoing = {});
    /// Writes the property list in the background. `report` runs on the writing thread, and must not use files, nor
    /// ask for the director, which may be gone by then: it reaches the main thread through `Director::mainThreadQueue`
    /// taken where the write is asked for. A file that is saved again before its waiting write began waits as one copy,
    /// its latest (see `WriteQueue`).
    void queueWrite(std::string_view path, Value value, std::function<void(bool ok)> report = {});
    /// The same, told also what the property list measures, as the writing thread found in writing it.
    void queueWrite(std::string_view path, Value value, WriteQueue::Report report);
    void finishQueuedWrites();
    /// For a program about to end without its destructors: finishes the queued writes, and waits for files being put
    /// in place by `writeValues` or `writeFiles` and lets no more start, so that none is left half written.
    void finishWritesBeforeExit();

    bool createDirectory(std::string_view path);
    /// Replaces what is at `to`, a folder too; that stays when the move fails.
    bool move(std::string_view from, std::string_view to);
    /// Removes a file, or a folder with all it holds. True when it is gone, also when it never was there.
    bool remove(std::string_view path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
