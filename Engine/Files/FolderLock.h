#pragma once

#include <string>

namespace obrin {

/// One process at a time may own a folder. The claim is an advisory lock on a file in it, which the kernel drops
/// when the process ends, however it ends: a game that was killed never keeps another from starting.
class FolderLock {
public:
    enum class Outcome {
        Taken,
        /// Another process owns the folder.
        Busy,
        /// No lock could be made, as in a read-only folder without one: there is nothing to share.
        Unavailable,
    };

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Changes nothing in a folder that another process owns.
    Outcome take(const std::string& folder);
    bool isHeld() const { return descriptor_ >= 0; }
    void release();

private:
    int descriptor_ = -1;
};

} // namespace obrin
