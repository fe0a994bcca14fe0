/*
 * These tests drive the single FileSystem instance, and StoredSettings on top of it, against the
 * temporary `resources` and `writable` folders. A test lays out real files, acts through files(),
 * and then checks what is on disk, what is read back and often which warnings were logged. Queued
 * writes are checked through the calls that follow them, since a read, a removal or a restart has
 * to find them done. restart() stands for the end of one process and the start of the next, so
 * what is read after it must have come from disk.
 */
#include "Engine/Files/FileSystem.h"

#include "Engine/Base/Format.h"
#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/StoredSettings.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FileSystemTest : public EngineTest {
protected:
    // The instance is asked for at each call and never kept, so a test can go on using files()
    // after restart().
    static FileSystem& files() { return *FileSystem::getInstance(); }

    // Every write goes to the same path with counts from 1 to `last`, so reading `last` back shows
    // that the whole queue was worked off and in order; a smaller count means that a read overtook
    // it.
    static void queueCounting(const std::string& path, int last)
    {
        for (int count = 1; count <= last; ++count) {
            files().queueWrite(path, ValueMap{{"count", count}});
        }
    }
};

TEST_F(FileSystemTest, LooksAlongTheSearchPathsInOrder)
{
    // The two doors differ in content, so the bytes read tell which search path answered.
    resources.write("door.png", "shared");
    resources.write("Title/door.png", "own");
    resources.write("Title/key.png", "key");
    EXPECT_FALSE(files().fileExists("key.png"));

    // A path added without the flag goes behind the resource root: door.png still comes from the
    // root, while key.png, which only Title has, is now found.
    files().addSearchPath("Title");
    EXPECT_EQ(files().readBytes("door.png"), "shared");
    EXPECT_EQ(files().find("key.png"), resources.path("Title/key.png"));
    // With `true` the path goes to the front, so Title's door hides the shared one.
    files().addSearchPath(resources.path("Title"), true);
    EXPECT_EQ(files().readBytes("door.png"), "own");
    // The folder was added once by a relative and once by a full path, and is removed by a third
    // spelling with a slash at its end. Just the root may remain, so paths cannot be compared
    // letter by letter as they were given.
    files().removeSearchPath("Title/");
    EXPECT_THAT(files().searchPaths(), ElementsAre(resources.path()));

    EXPECT_TRUE(files().directoryExists("Title/"));
    EXPECT_FALSE(files().fileExists("Title"));
    EXPECT_FALSE(files().directoryExists(""));
    // ElementsAre checks the order too: a listing gives bare names sorted by name, while the order
    // in which a directory is walked is not defined.
    EXPECT_THAT(files().listDirectory("Title"), ElementsAre("door.png", "key.png"));
}

TEST_F(FileSystemTest, ANameFromOutsideFindsItsOwnFolderOrTheResourcesAndNoMore)
{
    // A bare name looks in the own folder first, so Title/b.ttf hides b.ttf. A name with a folder
    // in it goes to the resources alone, so Title/fonts/a.ttf must never be the answer to
    // "fonts/a.ttf".
    resources.write("fonts/a.ttf", "game's");
    resources.write("b.ttf", "game's");
    resources.write("Title/b.ttf", "own");
    resources.write("Title/fonts/a.ttf", "not by a path");
    // This file does exist, so an empty result for it means that the name was refused and not that
    // nothing was there.
    const TemporaryFolder elsewhere;
    elsewhere.write("c.ttf", "another's");
    // The way from the resources up and over to that file, worked out on the text of both paths.
    const std::string up = std::filesystem::path(elsewhere.path("c.ttf")).lexically_relative(resources.path());

    // An empty `found` means refused. Doubled slashes and "." are tidied away, but ".." is refused
    // even in "fonts/../b.ttf", which would end inside the resources, and so is a backslash.
    const struct {
        std::string name;
        std::string found;
    } names[]{
        {"b.ttf", resources.path("Title/b.ttf")},
        {"fonts/a.ttf", resources.path("fonts/a.ttf")},
        {"fonts//./a.ttf", resources.path("fonts/a.ttf")},
        {"c.ttf", ""},
        {elsewhere.path("c.ttf"), ""},
        {up, ""},
        {"fonts/../b.ttf", ""},
        {"fonts\\a.ttf", ""},
        {"", ""},
    };
    for (const auto& [name, found] : names) {
        // The own folder may be given relative with a slash or in full without one, and both must
        // lead to the same answers.
        EXPECT_EQ(files().findFromOutside(name, "Title/"), found) << name;
        EXPECT_EQ(files().findFromOutside(name, resources.path("Title")), found) << name;
    }
    EXPECT_EQ(files().findFromOutside("b.ttf"), resources.path("b.ttf")) << "without a folder of its own";
}

TEST_F(FileSystemTest, QueuedWritesComeBeforeWhateverFollowsThem)
{
    const std::string path = writable.path("Play/flags.plist");
    queueCounting(path, 5);
    // The folder is made by the queued writes alone, so even a question about a folder has to wait
    // for them.
    EXPECT_TRUE(files().directoryExists(writable.path("Play/")));
    queueCounting(path, 10);
    // The path is spelled differently from the queued one, and the read must still wait for the
    // tenth write.
    EXPECT_EQ(files().readMap(writable.path("Play//./flags.plist"))["count"], Value(10));

    queueCounting(path, 10);
    // A direct write lands after those queued before it; were it to overtake them, the file would
    // end at 10.
    files().writeValue(path, ValueMap{{"count", 99}});
    EXPECT_EQ(files().readMap(path)["count"], Value(99));

    queueCounting(path, 10);
    // No queued write may run after the removal, or it would bring the folder back.
    EXPECT_TRUE(files().remove(writable.path("Play")));
    EXPECT_FALSE(files().fileExists(path));

    queueCounting(path, 12);
    // Nothing has read the file since the writes were queued, so the restart itself has to finish
    // them.
    restart();
    EXPECT_EQ(files().readMap(path)["count"], Value(12));
}

TEST_F(FileSystemTest, AnUnfinishedOrFailedWriteLeavesWhatWasThere)
{
    const std::string path = writable.write("record", "old");
    // The temporary dies at the end of this statement without having been finished, and its half
    // text must not reach the record.
    AtomicFile(path).append("half of the ne");
    // A file stands where the path needs a folder, and below a folder stands where the file should
    // go.
    EXPECT_FALSE(files().writeBytes("record/inside", "new"));
    writable.write("folder/kept", "kept");
    EXPECT_FALSE(files().writeBytes("folder", "new"));

    EXPECT_EQ(writable.read("record"), "old");
    EXPECT_THAT(files().listDirectory(writable.path()), ElementsAre("folder", "record"));
    // Only the two failed writes are reported; giving up an unfinished file is no failure.
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("record/inside"), HasSubstr("folder")));
}

TEST_F(FileSystemTest, FilesWrittenAsOneAllAppearOrNoneDoes)
{
    writable.write("A/old.plist", "old");
    const std::vector<std::pair<std::string, Value>> sound{
        {"A/old.plist", ValueVector{1}}, {"B/C/new.plist", ValueMap{{"k", 2}}}, {"new.plist", ValueMap{}}};
    // The result is the number of files written, and the folders B and B/C are made on the way.
    EXPECT_EQ(files().writeValues(sound), 3U);
    EXPECT_EQ(files().readValue(writable.path("A/old.plist")), Value(ValueVector{1}));
    EXPECT_EQ(files().readMap(writable.path("B/C/new.plist"))["k"], Value(2));
    EXPECT_THAT(files().listDirectory(writable.path("A")), ElementsAre("old.plist"));

    // One that cannot be written, and one too large to be read back, keep all of them from their places.
    writable.write("file", "a file where a folder belongs");
    // 16,777,217 letters of four bytes each come to 67,108,868, four more than 64 << 20, before
    // any markup is added.
    const ValueMap huge{{"note", std::string((64 << 20) / 4 + 1, '<')}};
    for (const Value& faulty : {Value(huge), Value(ValueMap{})}) {
        const std::string path = faulty.asMap().empty() ? "file/inside.plist" : "D/huge.plist";
        // The faulty file comes last, so a writer that put each file in place as it went would
        // already have changed A and filled D.
        EXPECT_EQ(
            files().writeValues({{"A/old.plist", ValueVector{3}}, {"D/first.plist", ValueVector{}}, {path, faulty}}),
            0U);
    }
    EXPECT_EQ(files().readValue(writable.path("A/old.plist")), Value(ValueVector{1}));
    EXPECT_THAT(files().listDirectory(writable.path("A")), ElementsAre("old.plist"));
    EXPECT_THAT(files().listDirectory(writable.path("D")), IsEmpty());
}

TEST_F(FileSystemTest, WhatWouldBeTooLargeToReadBackIsNotWritten)
{
    // Each '<' is written as four characters: well below the reader's limit as a value, above it as a file.
    const std::string path = writable.write("record.plist", propertyList::serialize(ValueMap{{"count", 1}}));
    const ValueMap huge{{"note", std::string((64 << 20) / 4 + 1, '<')}};

    EXPECT_FALSE(files().writeValue(path, huge));
    // It starts as true, so the check below passes only if the callback has run and said false.
    bool queued = true;
    files().queueWrite(path, huge, [&](bool ok) { queued = ok; });
    // The callback writes to a local of this test, so it has to have run before that is read.
    files().finishQueuedWrites();
    EXPECT_FALSE(queued);

    EXPECT_EQ(files().readMap(path)["count"], Value(1));
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("too large"), HasSubstr("too large")));
    EXPECT_TRUE(files().writeValue(path, ValueMap{{"note", std::string(1 << 20, '<')}}));

    // The map and its list are values too.
    ValueMap most{{"list", ValueVector(mostValuesOfAFile - 2, Value(0))}};
    // The zeros, their list and the map make exactly mostValuesOfAFile values, which still fits.
    EXPECT_TRUE(files().writeValue(path, most));
    EXPECT_EQ(files().readMap(path), most);
    // One more zero passes the bound, and the file must keep the list that was written before.
    most.edit("list").editVector().emplace_back(0);
    clearLog();
    EXPECT_FALSE(files().writeValue(path, most));
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("too large")));
    EXPECT_EQ(files().readMap(path)["list"].asVector().size(), mostValuesOfAFile - 2);
}

TEST_F(FileSystemTest, AWriteClearsWhatAKilledWriterLeftAside)
{
    // The child ends at once and is waited for, which leaves the number of a process that no
    // longer runs.
    const pid_t gone = ::fork();
    // _exit skips destructors and exit handlers, so the child cannot clear away the folders that
    // its parent still uses.
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string killed = formatText(".writing-%d-3", gone);
    // The parent process is surely alive and is not this one, so its file may still be in the
    // making.
    const std::string running = formatText(".writing-%d-1", ::getppid());
    for (const std::string& name : {killed, running, std::string(".writing-x-1"), std::string("Sub/") + killed})
        writable.write("Play/" + name, "half");

    EXPECT_TRUE(files().writeBytes("Play/flags.plist", "new"));
    EXPECT_FALSE(writable.contains("Play/" + killed));
    EXPECT_TRUE(writable.contains("Play/" + running));
    EXPECT_TRUE(writable.contains("Play/.writing-x-1"));
    EXPECT_TRUE(writable.contains("Play/Sub/" + killed)) << "only the folder written into is cleared";
}

TEST_F(FileSystemTest, MovingReplacesAFolderOnlyWhenItSucceeds)
{
    writable.write("new/b", "b");
    writable.write("title/a", "a");
    // A missing source must fail before the target is touched.
    EXPECT_FALSE(files().move("absent", "title"));
    EXPECT_THAT(files().listDirectory(writable.path("title")), ElementsAre("a"));
    // The target is replaced and not merged: "a" is gone afterwards, and neither the old folder
    // nor the source stays beside it.
    EXPECT_TRUE(files().move("new/", "title/"));
    EXPECT_THAT(files().listDirectory(writable.path("title")), ElementsAre("b"));
    EXPECT_THAT(files().listDirectory(writable.path()), ElementsAre("title"));
}

TEST_F(FileSystemTest, RemovingTheEmptyPathTouchesNothing)
{
    writable.write("record", "kept");
    // Joined to the writable folder, an empty path would name that folder itself, and the record
    // would go with it.
    EXPECT_TRUE(files().remove(""));
    EXPECT_TRUE(files().remove("absent"));
    EXPECT_TRUE(writable.contains("record"));
}

TEST_F(FileSystemTest, ABadFileReadsAsEmptyAndIsReportedByName)
{
    // An absent file is an ordinary case: it reads as empty without a warning, unlike the bad ones
    // below.
    EXPECT_TRUE(files().readMap("absent.plist").empty());
    EXPECT_THAT(warnings(), testing::IsEmpty());

    writeResource("list.plist", ValueVector{1});
    // Writing a file inside it makes folder.plist a folder.
    resources.write("folder.plist/x", "");
    // The file is stretched to 4 GiB without writing its bytes, so it costs little disk but must
    // be refused by its size.
    std::filesystem::resize_file(resources.write("huge.plist", ""), 1ULL << 32);
    // Opening a pipe that nobody writes to would block, so a reader that does not look first hangs
    // here. /dev/zero below would never end.
    ASSERT_EQ(::mkfifo(resources.path("pipe.plist").c_str(), 0600), 0);
    for (const char* name : {"list.plist", "folder.plist", "huge.plist", "pipe.plist", "/dev/zero"}) {
        clearLog();
        EXPECT_TRUE(files().readMap(name).empty());
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(FileSystemTest, StoredSettingsOutliveTheProcess)
{
    StoredSettings::getInstance()->set("mode", 2);
    StoredSettings::getInstance()->set("talk", "pig");
    StoredSettings::getInstance()->erase("talk");
    restart();
    // The defaults differ from what was stored, so they show whether a value was found: "mode"
    // was, the erased "talk" was not.
    EXPECT_EQ(StoredSettings::getInstance()->get("mode", 0), Value(2));
    EXPECT_EQ(StoredSettings::getInstance()->get("talk", "none"), Value("none"));
}

// A value that comes from a file of another encoding, or that holds marks to escape, takes more when it is written.
TEST_F(FileSystemTest, AStoredSettingThatWouldMakeTheFileTooLargeToReadIsNotKeptAndTheOthersStillAre)
{
    StoredSettings* settings = StoredSettings::getInstance();
    settings->set("mode", 2);
    // Each '&' is written as five bytes, so the text alone comes within four bytes of the bound
    // and the markup around it goes past.
    EXPECT_FALSE(settings->set("note", std::string(propertyList::largestText / 5, '&')));
    // A refused setting must not stay in memory, or this later one could not be saved either.
    settings->set("talk", "pig");
    EXPECT_TRUE(settings->get("note").isNull());
    // The pointer taken above is not used after this; the instance is asked for again.
    restart();
    EXPECT_EQ(StoredSettings::getInstance()->get("mode"), Value(2));
    EXPECT_EQ(StoredSettings::getInstance()->get("talk"), Value("pig"));
}

} // namespace
} // namespace obrin
