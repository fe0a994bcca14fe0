#include "Engine/Files/WriteQueue.h"

#include "Engine/Files/PropertyList.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <latch>
#include <map>
#include <mutex>

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Holds the writing thread in the report of a first write, so that what is asked for meanwhile waits.
class HeldWriter {
public:
    explicit HeldWriter(WriteQueue& queue, const std::string& path)
    {
        queue.add(path, ValueMap{{"held", true}}, [this](bool) {
            held_.count_down();
            released_.wait();
        });
        held_.wait();
    }

    void release() { released_.count_down(); }

private:
    std::latch held_{1};
    std::latch released_{1};
};

/// Counts the files put in place in a folder, by name.
class PlacedFiles {
public:
    explicit PlacedFiles(const std::string& folder)
        : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(::inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_TO))
    {
    }
    ~PlacedFiles() { ::close(descriptor_); }
    PlacedFiles(const PlacedFiles&) = delete;
    PlacedFiles& operator=(const PlacedFiles&) = delete;

    bool isWatching() const { return watch_ >= 0; }

    std::map<std::string, int> counted()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(descriptor_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                ++counts_[event->name];
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts_;
    }

private:
    int descriptor_;
    int watch_;
    std::map<std::string, int> counts_;
};

/// The count that a file on the disk holds, read without the queue; 0 when it is not there.
int countIn(const TemporaryFolder& folder, std::string_view name)
{
    return folder.contains(name) ? propertyList::parse(folder.read(name), name)["count"].asInt() : 0;
}

TEST(WriteQueueTest, ManySavesOfAFileWhileTheWriterIsBusyPutOnlyTheLastInPlaceAndEachIsReportedOnce)
{
    const TemporaryFolder folder;
    PlacedFiles placed(folder.path());
    ASSERT_TRUE(placed.isWatching());
    constexpr int saves = 100;
    std::mutex mutex;
    std::vector<std::pair<int, int>> reports; // which save, and what the disk held when it was reported
    {
        WriteQueue queue;
        HeldWriter writer(queue, folder.path("held.plist"));
        for (int count = 1; count <= saves; ++count) {
            queue.add(folder.path("record.plist"), ValueMap{{"count", count}}, [&, count](bool ok) {
                EXPECT_TRUE(ok);
                const std::lock_guard lock(mutex);
                reports.emplace_back(count, countIn(folder, "record.plist"));
            });
        }
        writer.release();
        queue.finish();
        EXPECT_EQ(countIn(folder, "record.plist"), saves);
    }
    // Each save is reported once, when the last is on the disk.
    std::vector<std::pair<int, int>> expected;
    for (int count = 1; count <= saves; ++count) {
        expected.emplace_back(count, saves);
    }
    EXPECT_EQ(reports, expected);
    EXPECT_THAT(placed.counted(), ElementsAre(Pair("held.plist", 1), Pair("record.plist", 1)));
}

TEST(WriteQueueTest, AWriterKeptBusyHoldsNoMoreOfAFileSavedAgainAndAgainThanItsLatestAndOneReplaced)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "what is let go waits in the sanitizer's quarantine, still resident";
#endif
    const TemporaryFolder folder;
    constexpr long megabytesOfAFile = 8;
    constexpr int saves = 20;
    long grown = 0;
    {
        WriteQueue queue;
        HeldWriter writer(queue, folder.path("held.plist"));
        resetPeakMemory();
        const long before = peakMegabytes();
        for (int save = 0; save < saves; ++save) {
            // Each save a file of its own, as a journal copied at each of its events is.
            queue.add(folder.path("journal.plist"), std::string(megabytesOfAFile << 20, static_cast<char>('a' + save)));
        }
        grown = peakMegabytes() - before;
        writer.release();
        queue.finish();
    }
    EXPECT_NE(folder.read("journal.plist").find(std::string(64, 'a' + saves - 1)), std::string::npos);
    // The latest waits, one replaced waits for the writing thread to let it go, and one more is being made.
    EXPECT_LE(grown, 4 * megabytesOfAFile) << "of " << saves << " saves of " << megabytesOfAFile << " MB";
}

TEST(WriteQueueTest, AReplacedWriteKeepsTheOrderOfTheFilesAskedForAroundIt)
{
    const TemporaryFolder folder;
    std::mutex mutex;
    std::map<std::string, std::pair<int, int>> seen; // at each report: what each file held
    const auto reportAs = [&](std::string name) {
        return [&, name](bool ok) {
            EXPECT_TRUE(ok);
            const std::lock_guard lock(mutex);
            seen[name] = {countIn(folder, "flags.plist"), countIn(folder, "items.plist")};
        };
    };
    WriteQueue queue;
    HeldWriter writer(queue, folder.path("held.plist"));
    queue.add(folder.path("flags.plist"), ValueMap{{"count", 1}}, reportAs("flags 1"));
    queue.add(folder.path("items.plist"), ValueMap{{"count", 1}}, reportAs("items 1"));
    queue.add(folder.path("flags.plist"), ValueMap{{"count", 2}}, reportAs("flags 2"));
    writer.release();
    queue.finish();

    // Once the items are in place, the flags asked for before them are too; and the second flags are never in place
    // without the items asked for before them.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_GE(seen["items 1"].first, 1);
    EXPECT_EQ(seen["flags 2"], std::pair(2, 1));
    EXPECT_EQ(countIn(folder, "flags.plist"), 2);
    EXPECT_EQ(countIn(folder, "items.plist"), 1);
}

TEST(WriteQueueTest, AReplacedWriteReportsWhatTheWriteThatCarriesItsFileDid)
{
    // Each '<' is written as four characters: the text is too large to read again.
    const Value tooLarge = ValueMap{{"note", std::string(propertyList::largestText / 4 + 1, '<')}};
    const Value good = ValueMap{{"count", 1}};
    struct Case {
        const char* name;
        const Value& first;
        const Value& second;
        bool outcome;
    };
    for (const Case& row : {Case{"a save too large after a good one", good, tooLarge, false},
                            Case{"a good save after one too large", tooLarge, good, true}}) {
        const TemporaryFolder folder;
        folder.write("record.plist", propertyList::serialize(ValueMap{{"count", 7}}));
        std::vector<bool> outcomes;
        bool otherFile = false;
        {
            WriteQueue queue;
            HeldWriter writer(queue, folder.path("held.plist"));
            queue.add(folder.path("record.plist"), row.first, [&](bool ok) { outcomes.push_back(ok); });
            queue.add(folder.path("other.plist"), good, [&](bool ok) { otherFile = ok; });
            queue.add(folder.path("record.plist"), row.second, [&](bool ok) { outcomes.push_back(ok); });
            writer.release();
        }
        EXPECT_THAT(outcomes, ElementsAre(row.outcome, row.outcome)) << row.name;
        EXPECT_EQ(countIn(folder, "record.plist"), row.outcome ? 1 : 7) << row.name;
        EXPECT_TRUE(otherFile) << row.name << ": a file written with it is not held back by its failure";
    }
}

} // namespace
} // namespace obrin
