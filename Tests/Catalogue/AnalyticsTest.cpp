/*
 * Checks what the analytics send to the host and two values they work out for the game: the kind
 * of rectangle ad and the stages left before the hard collection opens. Events and statistics are
 * compared as recorded host calls, in order.
 */
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Clock.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;

const std::string event = "FireBaseBridge.analyticsWithName(S)V";

class AnalyticsTest : public FakeHostTest {
protected:
    static AnalyticsManager& analytics() { return *AnalyticsManager::getInstance(); }
};

TEST_F(AnalyticsTest, EventsAreNamedByTheBuildMode)
{
    offer(event);
    analytics().sendAnalytics(AnalyticsKeyType::UnlockStage);
    // Three modes yield two events: one mode sends the plain name, one puts "Debug_" before it,
    // and one sends nothing.
    for (const BuildMode mode : {BuildMode::Release, BuildMode::SemiDebug, BuildMode::Debug}) {
        DebugManager::getInstance()->setBuildMode(mode);
        analytics().sendAnalytics(AnalyticsKeyType::GetStamp, "3");
    }
    EXPECT_THAT(callsOf(event),
                ElementsAre(ElementsAre("UnlockStage"), ElementsAre("GetStamp_3"), ElementsAre("Debug_GetStamp_3")));
}

TEST_F(AnalyticsTest, OnlyAFirstClearAddsToTheStatistics)
{
    const std::string post = "FireBaseBridge.transactionPost(S[S[SS)V";
    offer(event);
    offer(post);
    playTitle({}, "fairy_1");
    data().recordPlayData(RecordType::StartTiming);
    data().recordPlayData(RecordType::HintUsed);
    wallClock::set(startTime + 150);
    data().recordPlayData(RecordType::StopTiming);
    // Sending comes before recording, since the first round must still find the title uncleared;
    // the second finds it cleared and sends neither event nor statistics.
    for (int clear = 0; clear < 2; ++clear) {
        analytics().sendClearData();
        data().recordOnClear();
    }
    EXPECT_THAT(callsOf(event), ElementsAre(ElementsAre("ClearTitle_fairy_1")));
    EXPECT_THAT(callsOf(post),
                ElementsAre(ElementsAre("Release/ClearData/Fairy_1/", ValueVector{"hint", "players", "time"},
                                        ValueVector{"1", "1", "3"}, testing::_)));
}

TEST_F(AnalyticsTest, OnlyTheRectangleVariantIsRemote)
{
    offer("FireBaseBridge.fetchRemoteConfig(S)I", 1);
    // The host would answer 1 here as well, so it is the key that leaves the type unchanged.
    analytics().fetchRemoteConfig("other");
    EXPECT_EQ(analytics().getRectangleAdType(), RectangleAdType::Promotion);
    analytics().fetchRemoteConfig("rectangleAD");
    EXPECT_EQ(analytics().getRectangleAdType(), RectangleAdType::Rectangle);
}

TEST_F(AnalyticsTest, TheHardCollectionOpensAfterThreeNormalStages)
{
    // The rows follow 3 minus a third of the clears, rounded down, with countNext adding one
    // clear: 2 and one more make 3, which leaves 2. Past the goal the result turns negative: 12
    // clears give 3 - 4 = -1.
    for (const auto& [clears, countNext, rest] :
         {std::tuple{0, false, 3}, {2, false, 3}, {2, true, 2}, {8, true, 0}, {12, false, -1}}) {
        UserDataManager::getInstance()->setClearCount_Normal(clears);
        EXPECT_EQ(analytics().getRestCountForReleaseHard(countNext), rest) << clears;
    }
}

} // namespace
} // namespace obrin
