/*
 * Locks compete for the same temporary folder within one process, and the outcome of take() tells
 * who holds it: Taken, Busy, or Unavailable when the folder is missing. The claim belongs to one
 * FolderLock at a time and ends with release() or is handed on by a move.
 */
#include "Engine/Files/FolderLock.h"

#include "Tests/Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

namespace obrin {
namespace {

using Outcome = FolderLock::Outcome;

TEST(FolderLockTest, OneOwnerAtATimeUntilItLetsGo)
{
    const TemporaryFolder folder;
    FolderLock first;
    FolderLock second;
    ASSERT_EQ(first.take(folder.path()), Outcome::Taken);
    EXPECT_EQ(second.take(folder.path()), Outcome::Busy);
    EXPECT_FALSE(second.isHeld());

    // A move hands the claim on; only the end of its last owner gives it up.
    FolderLock moved = std::move(first);
    // Still busy although `first` was emptied, since the claim now lies with `moved`.
    EXPECT_EQ(second.take(folder.path()), Outcome::Busy);
    moved.release();
    EXPECT_EQ(second.take(folder.path()), Outcome::Taken);

    // A folder that is not there holds no lock, and takes one once it is.
    FolderLock elsewhere;
    EXPECT_EQ(elsewhere.take(folder.path("inner/")), Outcome::Unavailable);
    // Writing the file makes the folder, so the same lock object can try again and succeed.
    folder.write("inner/file", "");
    EXPECT_EQ(elsewhere.take(folder.path("inner/")), Outcome::Taken);
}

TEST(FolderLockTest, TheLockFileMayHoldAnything)
{
    const TemporaryFolder folder;
    folder.write(".lock", "whatever a careless hand left");
    FolderLock lock;
    EXPECT_EQ(lock.take(folder.path()), Outcome::Taken);
    // Taking the lock must not empty or rewrite the file.
    EXPECT_EQ(folder.read(".lock"), "whatever a careless hand left");
}

TEST(FolderLockTest, ALockFileThatCannotBeOpenedStillLetsOnlyOneOwnerIn)
{
    const TemporaryFolder folder;
    folder.write("real/file", "");
    folder.write("linked/file", "");
    folder.write("folder/.lock/inside", "");
    // One .lock is a link to another file and the other is a folder, and both must still shut out
    // a second owner.
    std::filesystem::create_symlink(folder.path("real/file"), folder.path("linked/.lock"));
    for (const char* owned : {"folder/", "linked/"}) {
        FolderLock first;
        FolderLock second;
        EXPECT_EQ(first.take(folder.path(owned)), Outcome::Taken) << owned;
        EXPECT_EQ(second.take(folder.path(owned)), Outcome::Busy) << owned;
        first.release();
        EXPECT_EQ(second.take(folder.path(owned)), Outcome::Taken) << owned;
    }
}

} // namespace
} // namespace obrin
