#include "Host/Journal.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Engine/Files/PropertyList.h"
#include "Tests/Host/HostTest.h"

namespace obrin {
namespace {

class JournalTest : public HostTest {
protected:
    JournalTest() { installHost(); }

    Value recorded() const { return files().readValue(writable.path("Host/analytics.plist")); }
};

// Events whose names take five times their letters when written: three fill what the journal is read with.
TEST_F(JournalTest, AnalyticsPastWhatTheirFileIsReadWithRollOverAndTheLatestIsKept)
{
    const std::size_t letters = 4 << 20;
    std::string last;
    for (char mark : std::string("abcde")) {
        last = std::string(letters, '&') + mark;
        cloud().analyticsWithName(last);
    }
    files().finishQueuedWrites();

    const Value journal = recorded();
    const ValueVector& events = journal["events"].asVector();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["name"].asString(), last);
    EXPECT_LT(events.size(), 5U);
    EXPECT_TRUE(logged("holds only its latest"));
}

// Two entries that fill the journal to the very byte that it is read with are both kept; a letter more, and only the
// newest is.
TEST_F(JournalTest, EntriesThatFillTheJournalToItsReadersBoundAreKeptAndALetterMoreRollsOver)
{
    const std::size_t markup = propertyList::serialize(ValueMap{{"entries", ValueVector{"", ""}}}).size();
    const std::size_t letters = propertyList::largestText - markup;
    for (const std::size_t beyond : {0, 1}) {
        SCOPED_TRACE(beyond);
        const std::string file = "bound" + std::to_string(beyond) + ".plist";
        host::Journal journal(file);
        const std::string older(letters / 2, 'o');
        const std::string newer(letters - letters / 2 + beyond, 'n');
        journal.append("entries", older, 10);
        journal.append("entries", newer, 10);
        files().finishQueuedWrites();

        const Value kept = files().readValue(writable.path("Host/" + file));
        const ValueVector& entries = kept["entries"].asVector();
        ASSERT_FALSE(entries.empty()) << "the journal is read again";
        EXPECT_EQ(entries.back().asString(), newer);
        EXPECT_EQ(entries.size(), beyond == 0 ? 2U : 1U);
        EXPECT_EQ(logged("holds only its latest 1 entries"), beyond == 1);
    }
}

TEST_F(JournalTest, AnalyticsKeepTheirLatestThousand)
{
    for (int event = 0; event < 1'005; ++event)
        cloud().analyticsWithName("event_" + std::to_string(event));
    files().finishQueuedWrites();

    const Value journal = recorded();
    const ValueVector& events = journal["events"].asVector();
    ASSERT_EQ(events.size(), 1'000U);
    EXPECT_EQ(events.front()["name"], Value("event_5"));
    EXPECT_EQ(events.back()["name"], Value("event_1004"));
}

// A change that the journal could not be read with again is not made, and those after it are still recorded.
TEST_F(JournalTest, ANotificationThatWouldMakeTheJournalUnreadableIsNotRecorded)
{
    NotificationBridge::fireLocalNotification(60, "Come back", 4);
    NotificationBridge::fireLocalNotification(60, std::string(propertyList::largestText / 5, '&'), 5);
    NotificationBridge::fireLocalNotification(90, "Stamps", 1);
    files().finishQueuedWrites();

    const Value journal = files().readValue(writable.path("Host/notifications.plist"));
    const ValueMap& scheduled = journal["scheduled"].asMap();
    EXPECT_TRUE(scheduled.has("4"));
    EXPECT_FALSE(scheduled.has("5"));
    EXPECT_TRUE(scheduled.has("1"));
}

} // namespace
} // namespace obrin
