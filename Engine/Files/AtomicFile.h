#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace obrin {

/// A file that appears under its name whole or not at all: it is written aside, flushed and renamed.
/// Missing folders are created. A failure is logged once and makes every later call answer false.
class AtomicFile {
public:
    /// `nameInLog` stands in for a path that must stay out of the log.
    explicit AtomicFile(std::string path, std::string nameInLog = {});
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Without a `commit`, what was written is thrown away.
    ~AtomicFile();

    bool append(std::string_view bytes);
    bool commit();

private:
    bool fail();
    void discard();

    std::string path_;
    std::string nameInLog_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

/// Many files, each of which appears under its name whole or not at all: each is written aside, then all are flushed
/// with one flush of the file system, and renamed in order. Far quicker than an `AtomicFile` each, which waits for its
/// own flush. Missing folders are created; failures are logged.
class AtomicFiles {
public:
    AtomicFiles() = default;
    AtomicFiles(const AtomicFiles&) = delete;
    AtomicFiles& operator=(const AtomicFiles&) = delete;
    /// What is still aside is thrown away.
    ~AtomicFiles();

    /// Writes one file aside, whole.
    bool add(std::string path, std::string_view bytes);
    /// Flushes all that was added and renames each into place, in the order of adding. Gives how many are in place:
    /// none when the flush fails, else those before the first rename that failed.
    std::size_t commit();

    /// For a program about to end without its destructors: waits while files are being renamed into place, and keeps
    /// any more from starting, so that the end never leaves a set half in place.
    static void holdCommits();

private:
    struct Aside {
        std::string path;
        std::string temporaryPath;
    };

    std::vector<Aside> asides_;
};

} // namespace obrin
