#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Achievement.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/SettingDataManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Engine/Arrivals.h"
#include "Tests/Support/Game/FakeHostTest.h"

#include <future>

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr std::string_view recordFile = "DataLists/userRecordData.plist";

class UserRecordTest : public FakeHostTest {
protected:
    static UserDataManager& user() { return *UserDataManager::getInstance(); }

    /// What is on the disk once the frame has ended.
    ValueMap saved() const
    {
        settle();
        return FileSystem::getInstance()->readMap(writable.path(recordFile));
    }
    /// In place of what the game has on its way to the disk.
    void writeRecord(const ValueMap& record)
    {
        settle();
        FileSystem::getInstance()->writeValue(writable.path(recordFile), record);
    }

    static ValueMap spend(const char* type, const char* time, double coins, const char* note = "")
    {
        return {{"type", type}, {"time", time}, {"coin_free", coins}, {"note", note}};
    }
};

TEST_F(UserRecordTest, AFirstStartMakesAnIdThatLastsAndStaysOutOfTheLog)
{
    const std::string id = user().getUserID();
    EXPECT_THAT(id, MatchesRegex("406151200-00[0-9]{4}"));
    EXPECT_EQ(saved()["coins_free"], Value("MA=="));
    EXPECT_EQ(saved()["logs"].at(0)["type"], Value("init"));
    EXPECT_EQ(saved()["logs"].at(0).asMap().size(), 2u);
    EXPECT_EQ(user().getRestStampCount(), 2);
    EXPECT_TRUE(user().isNewUser());
    EXPECT_FALSE(logged(id));
    restart();
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_EQ(saved()["logs"].asVector().size(), 1u);
}

TEST_F(UserRecordTest, AnUnreadableRecordIsSetAsideAndTheSwitchesStay)
{
    SettingDataManager::getInstance()->setBoolValue("StopBGM", true, true);
    for (const char* damage : {"first damage", "second damage"}) {
        writable.write(recordFile, damage);
        restart();
        const std::string id = user().getUserID();
        EXPECT_EQ(saved()["userID_2"], Value(id));
    }
    EXPECT_EQ(writable.read("DataLists/userRecordData.plist.unreadable"), "first damage");
    EXPECT_EQ(writable.read("DataLists/userRecordData.plist.unreadable-2"), "second damage");
    EXPECT_TRUE(SettingDataManager::getInstance()->getStopBgm());
}

TEST_F(UserRecordTest, AnIdWithASlashIsMendedAndReported)
{
    const std::string write = "FireBaseBridge.setValueToFireStore(SSOS)V";
    offerBoxing();
    offer(write);
    writeRecord({{"userID_2", "12/456789-001234"}});
    EXPECT_EQ(user().getUserID(), "121456789-001234");
    user().loadUserData();
    ASSERT_EQ(callsOf(write).size(), 1u);
    EXPECT_EQ(lastCallOf(write)[0], Value("Modes/Release/Bugs"));
    EXPECT_EQ(lastCallOf(write)[2]["userid"], Value("12/456789-001234"));
    EXPECT_FALSE(logged("456789"));
}

TEST_F(UserRecordTest, TheOldestRecordIsMigratedOnce)
{
    writeRecord({{"userID_2", "123456789-001234"}, {"coins", 42}, {"coins_paid", 7}, {"StopSE", true}});
    StoredSettings* stored = StoredSettings::getInstance();
    stored->set("InstallVersion", "0.5");
    stored->set("LaunchCountDate", "1500.5");
    stored->set("StopVibe", true);
    stored->set("hardAlert", true);
    EXPECT_EQ(user().getTotalCoins(), 49);
    user().useCoin(10);
    restart();

    EXPECT_EQ(user().getTotalCoins(), 39);
    EXPECT_EQ(user().getLaunchDate(), 1500.5);
    EXPECT_FALSE(user().isNewUser());
    EXPECT_TRUE(user().getValueAsBool("hardAlert"));
    EXPECT_EQ(saved()["zombie_f"], Value(42));
    EXPECT_EQ(saved()["zombie_p"], Value(7));
    EXPECT_EQ(saved()["logs"].at(0)["coin_free"], Value(42.0));
    EXPECT_FALSE(saved().has("StopSE"));
    const SettingDataManager* settings = SettingDataManager::getInstance();
    EXPECT_TRUE(settings->getStopSe() && settings->getStopVibe() && !settings->getStopBgm());
}

TEST_F(UserRecordTest, PaidCoinsAreSpentFirstAndEveryChangeIsAnnounced)
{
    const auto changes = recordEvents({events::changeCoin});
    user().addCoin(10, 3, false, "", LogType::StampMax);
    EXPECT_EQ(saved()["coins_free"], Value("MA=="));
    EXPECT_EQ(user().getUseCoins(2), (Coins{0, 2}));
    EXPECT_EQ(user().getUseCoins(5), (Coins{2, 3}));

    user().addLog(LogType::GetHint, "", -2, -3, false);
    user().useCoin(5);
    EXPECT_EQ(changes->size(), 2u);
    EXPECT_EQ(saved()["coins_free"], Value("OA=="));
    restart();
    EXPECT_TRUE(user().isEnoughCoin(8));
    EXPECT_FALSE(user().isEnoughCoin(9));
    EXPECT_EQ(user().getAchieveNowPoint(Achievement::UsedCoin), 5);
    // Only spends of paid coins count, so the difference is what was bought.
    EXPECT_EQ(user().getDifferenceWithLog(), (Coins{0, 3}));
    EXPECT_EQ(UserDataManager::decodeCoinSt("not coins"), 0);
}

TEST_F(UserRecordTest, RepairsRefundCoinsOnce)
{
    writeRecord({{"logs", ValueVector{
                              spend("unlockTimeLock", "201912021530", -20),
                              spend("unlockTimeLock", "201912051200", -20),
                              spend("unlockTimeLock", "201912011200", -20),
                              spend("unlockSpecial", "201912311200", -15, "newyear"),
                              spend("unlockSpecial", "202001010000", -20, "newyear"),
                          }}});
    EXPECT_EQ(user().repair("migration_4_2"), 40);
    EXPECT_EQ(user().repair("migration_4_2"), 0);
    EXPECT_EQ(user().repair("migration_bug_4_6"), 15);
    EXPECT_EQ(user().repair("repair_6_9"), 0);
    restart();

    EXPECT_EQ(user().getTotalCoins(), 55);
    EXPECT_EQ(saved()["logs"].asVector().size(), 4u);
    EXPECT_EQ(saved()["logs"].at(3)["note"], Value("4_6"));
    EXPECT_TRUE(user().getValueAsBool("repair_6_9") && StoredSettings::getInstance()->get("repair_6_9").asBool());
}

TEST_F(UserRecordTest, CountersAndClaimedRungsOutlastARestart)
{
    const auto badges = recordEvents({events::collectionBadge});
    user().addTotalStamp(5);
    user().addTotalStampByMovie(3);
    user().setNowStampCount(4);
    user().decreaseRestCount();
    user().recordAchieve(Achievement::StageClearMonthly, 12);
    user().recordAchieve(Achievement::None, 1);
    user().incrementLaunchCount();
    EXPECT_EQ(badges->size(), 2u);
    restart();

    const auto points = [](Achievement kind) { return user().getAchieveNowPoint(kind); };
    using enum Achievement;
    EXPECT_THAT((std::vector{points(TotalStamp), points(TotalStampByMovie), points(LoginDayCount), points(None)}),
                ElementsAre(5, 3, 1, -1));
    EXPECT_EQ(user().getNowStampCount(), 4);
    EXPECT_EQ(user().getRestStampCount(), 1);
    EXPECT_EQ(user().getLaunchDate(), startTime);
    EXPECT_EQ(user().getAchievementClearCountMonthly(), 12);
    EXPECT_EQ(saved()["achieve_cleartitle_special"], Value(12));
}

// What a record is full by: its text or its values, as its reader counts them, or the entries of its coin log, as a
// restore of its backup counts them.
enum class Fullness { Text, Values, Entries };

// A record at one of its bounds, as a long-time player's coin log makes it. Besides what the repairs look for and two
// debug grants, which a test build counts in a way of its own: a purchase of paid coins that no sum counts, and the
// bulk.
ValueMap fullRecord(Fullness fullness)
{
    ValueVector log{
        {ValueMap{{"type", "init"}, {"coin_free", 3.0}, {"coin_paid", 40.0}, {"time", "201911011200"}}},
        {ValueMap{{"type", "unlockTimeLock"}, {"coin_free", -20.0}, {"time", "201912021530"}}},
        {ValueMap{{"type", "unlockSpecial"}, {"coin_free", -15.0}, {"note", "newyear"}, {"time", "201912311200"}}},
        {ValueMap{{"type", "repair"}, {"coin_free", 7.0}, {"time", "202001051200"}}},
        {ValueMap{{"type", "debug"}, {"coin_free", 2000.0}, {"coin_paid", 500.0}, {"time", "202002011200"}}},
        {ValueMap{{"type", "debug"}, {"coin_free", 10.0}, {"coin_paid", -3.0}, {"time", "202002011201"}}},
        {ValueMap{{"type", "movieOnClear"}, {"coin_paid", 30.0}, {"time", "202003011200"}}},
        {ValueMap{{"type", "getHint"}, {"coin_paid", -2.0}, {"time", "202003011201"}}},
    };
    const ValueMap grant{{"type", "stampMax"}, {"coin_free", 5.0}, {"time", "202404011200"}};
    ValueMap record{{"userID_2", "123456789-001234"},
                    {"coins_free", UserDataManager::encodeCoinSt(100)},
                    {"coins_paid", UserDataManager::encodeCoinSt(50)},
                    {"migration_5_5", true},
                    {"migration_coin", true},
                    {"migration_4_4", true},
                    {"migration_9_0", true}};
    // Short of the bound by less than the grant that follows.
    if (fullness == Fullness::Text) {
        const std::size_t third = propertyList::largestText / 3;
        for (const char* time : {"202401011200", "202402011200", "202403011200"}) {
            log.emplace_back(
                ValueMap{{"type", "prePlay"}, {"coin_free", -15.0}, {"note", std::string(third, 'n')}, {"time", time}});
        }
        record.set("logs", log);
        const std::size_t size = propertyList::serialize(record).size();
        log.back().editMap().set("note", std::string(third + propertyList::largestText - size - 40, 'n'));
    } else if (fullness == Fullness::Values) {
        record.set("logs", log);
        std::size_t count = 0;
        countValues(record, count, mostValuesOfAFile);
        log.resize(log.size() + (mostValuesOfAFile - count) / 4, grant);
    } else {
        // Well within the values that the record is read with.
        log.resize(backupShape::mostLogEntries, grant);
    }
    record.set("logs", std::move(log));
    return record;
}

// The coin log grows with every grant: at its reader's bound, or at the most entries that a backup may carry, the
// record folds its oldest entries, and only those that nothing reads again one by one.
TEST_F(UserRecordTest, AFullRecordTakesAGrantAndKeepsWhatTheLogAccountsFor)
{
    for (const auto& [fullness, name] :
         {std::pair(Fullness::Text, "its text"), std::pair(Fullness::Values, "its values"),
          std::pair(Fullness::Entries, "its coin log's entries")}) {
        SCOPED_TRACE(name);
        writeRecord(fullRecord(fullness));
        restart();
        ASSERT_EQ(user().getTotalCoins(), 150) << "the reader takes the record";

        user().addCoin(5, 0, true, "", LogType::StampMax);
        const auto difference = [](BuildMode mode) {
            DebugManager::getInstance()->setBuildMode(mode);
            const Coins difference = user().getDifferenceWithLog();
            DebugManager::getInstance()->setBuildMode(BuildMode::Release);
            return difference;
        };
        const Coins released = difference(BuildMode::Release);
        const Coins tried = difference(BuildMode::SemiDebug);
        restart();
        EXPECT_LE(saved()["logs"].asVector().size(), static_cast<std::size_t>(backupShape::mostLogEntries))
            << "a backup carries the whole log";

        EXPECT_EQ(user().getTotalCoins(), 155);
        EXPECT_EQ(difference(BuildMode::Release), released);
        EXPECT_EQ(difference(BuildMode::SemiDebug), tried);
        EXPECT_EQ(user().repair("migration_4_2"), 20);
        EXPECT_EQ(user().repair("migration_bug_4_6"), 15);
    }
}

// Years of time-locked unlocks, which no fold touches, bring the record within a few hundred bytes of what its reader
// takes: short of the room that a restore needs, and no fold can make it. No save folds the log for it; a fold is made
// only where grants would take the record past its reader, and the coins stay.
TEST_F(UserRecordTest, AFoldThatCannotMakeRoomIsMadeOnlyWhenTheRecordNeedsIt)
{
    constexpr std::size_t shortOfTheBound = 400;
    ValueVector log{{ValueMap{{"type", "init"}, {"time", "201911011200"}}}};
    const std::size_t third = propertyList::largestText / 3;
    for (const char* time : {"201912021530", "201912051200", "201912061200"}) {
        log.emplace_back(ValueMap{
            {"type", "unlockTimeLock"}, {"coin_free", -20.0}, {"note", std::string(third, 'n')}, {"time", time}});
    }
    ValueMap record{{"userID_2", "123456789-001234"},
                    {"coins_free", UserDataManager::encodeCoinSt(100)},
                    {"coins_paid", UserDataManager::encodeCoinSt(0)},
                    {"InstallVersion", user().getInstallVersion()},
                    {"migration_5_5", true},
                    {"migration_coin", true},
                    {"migration_4_4", true},
                    {"migration_9_0", true},
                    {"logs", log}};
    const std::size_t size = propertyList::serialize(record).size();
    log.back().editMap().set("note", std::string(third + propertyList::largestText - shortOfTheBound - size, 'n'));
    record.set("logs", std::move(log));
    writeRecord(record);
    restart();
    ASSERT_EQ(user().getTotalCoins(), 100) << "the reader takes the record";

    // Until each write has come back, and what it called for has been written too.
    const auto written = [this] {
        for (int round = 0; round < 2; ++round) {
            advance();
            FileSystem::getInstance()->finishQueuedWrites();
            settle();
        }
    };
    const auto folds = [this] {
        return std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("are folded into") != std::string::npos; });
    };
    for (int day = 0; day < 5; ++day) {
        user().incrementLaunchCount();
        written();
    }
    EXPECT_EQ(folds(), 0);

    for (int card = 0; card < 5; ++card) {
        user().addCoin(5, 0, true, "", LogType::StampMax);
        written();
    }
    // Each grant adds a few bytes: once they would take the record past its reader, that write is refused, and only
    // then is the log folded again.
    const auto refused = std::ranges::count_if(
        warnings(), [](const std::string& line) { return line.find("too large to read again") != std::string::npos; });
    EXPECT_GE(refused, 1);
    EXPECT_EQ(folds(), refused);
    restart();
    EXPECT_EQ(user().getTotalCoins(), 125);
    EXPECT_EQ(user().getLaunchCount(), 5);
    EXPECT_EQ(user().repair("migration_4_2"), 60) << "every time-locked unlock is kept";
}

// Keeps the writing thread busy with another file until it is let go, or for a few seconds at most: a record that
// the main thread wrote itself would wait for it.
class HeldWriter {
public:
    explicit HeldWriter(const std::string& path)
    {
        FileSystem::getInstance()->queueWrite(
            path, Value(true), [gate = gate_.get_future().share()](bool) { gate.wait_for(std::chrono::seconds(3)); });
    }
    ~HeldWriter() { letGo(); }

    void letGo()
    {
        if (!std::exchange(isLetGo_, true)) {
            gate_.set_value();
        }
    }

private:
    std::promise<void> gate_;
    bool isLetGo_ = false;
};

// The collection's first opening repairs and counts a launch day in one frame, each of which saves.
TEST_F(UserRecordTest, TheChangesOfAFrameAreWrittenOnceAndOffTheMainThread)
{
    const std::string id = user().getUserID();
    ASSERT_EQ(saved()["userID_2"], Value(id));
    Arrivals records(writable.path("DataLists"), "userRecordData.plist");
    HeldWriter writer(writable.path("held.plist"));
    user().addCoin(10, 0, true, "", LogType::StampMax);
    user().repair("repair_6_9");
    user().incrementLaunchCount();
    advance();
    EXPECT_THAT(writable.read(recordFile), Not(HasSubstr("repair_6_9"))) << "written before the writer was let go";

    writer.letGo();
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_EQ(records.count(), 1);
    EXPECT_EQ(saved()["coins_free"], Value("MTA="));
    EXPECT_EQ(saved()["launchCount"], Value(1));
    EXPECT_TRUE(saved()["repair_6_9"].asBool());

    // A later frame's change is a write of its own, with all that came before.
    user().useCoin(4);
    advance();
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_EQ(records.count(), 2);
    EXPECT_EQ(saved()["coins_free"], Value("Ng=="));
    EXPECT_EQ(saved()["launchCount"], Value(1));
}

// Going to the background is also how the game ends: the last frame's change is on its way at once.
TEST_F(UserRecordTest, TheLastChangeIsWrittenAsTheGameGoesToTheBackground)
{
    const std::string id = user().getUserID();
    ASSERT_EQ(saved()["userID_2"], Value(id));
    user().addCoin(7, 0, true, "", LogType::StampMax);
    Events::getInstance()->post(events::didEnterForeground);
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_THAT(writable.read(recordFile), HasSubstr("Nw=="));

    user().addCoin(1, 0, true, "", LogType::StampMax);
    restart();
    EXPECT_EQ(user().getTotalCoins(), 8);
}

TEST(TypedUserId, GetsItsHyphenAndItsLength)
{
    for (const auto& [typed, shown] : {std::pair{"1234567890", "123456789-0"},
                                       {"123456789", "123456789-"},
                                       {"12345-678", "12345"},
                                       {"1234567890-1", "123456789-0"},
                                       {"123456789-01234", "123456789-01234"},
                                       // The id typed as it is shown, after the box has put its hyphen in.
                                       {"123456789--", "123456789-"},
                                       {"123456789---123456", "123456789-123456"},
                                       {"123456789-12-34", "123456789-12-34"}}) {
        EXPECT_EQ(UserDataManager::insertHyphen(typed), shown);
    }
    for (const std::size_t length : {15, 16, 17, 18}) {
        const std::string typed(length, '1');
        EXPECT_EQ(UserDataManager::isCorrectFormat(typed), length == 16 || length == 17);
        EXPECT_EQ(UserDataManager::fixFormat(typed).size(), std::min<std::size_t>(length, 17));
    }
}

} // namespace
} // namespace obrin
