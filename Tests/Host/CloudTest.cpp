/*
 * Exercises the desktop host's cloud, which keeps its state as JSON files under obrin-cloud in the
 * user's data home: one file per document, Database.json for values addressed by path, and
 * RemoteConfig.json for the configuration. The fixture's helpers turn each callback request into
 * an Answer, so that a test can write, ask and compare in turn. Many tests go behind the cloud's
 * back and change the same files through dataHome. The game's own data folder is writable, whose
 * Cloud subfolder is read as well but not written. A restart() within a test shows what outlives
 * the running game.
 */
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Host/Cloud/CloudFolder.h"
#include "Tests/Host/HostTest.h"

#include <filesystem>
#include <thread>

namespace obrin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Amounts = FireBaseBridge::Amounts;

class CloudTest : public HostTest {
protected:
    CloudTest()
    {
        // The bundled values must be in place before the host is installed, as a new cloud folder
        // is seeded from them. A failed copy throws, so no test runs without them.
        std::filesystem::copy(OBRIN_SOURCE_DIR "/Content/Data/appInfo.json", resources.path());
        installHost();
    }

    // Reads from the database, where a path names a node of one tree. A path with nothing behind
    // it gives a null value.
    Answer load(const std::string& path)
    {
        return answerTo([&](auto done) { cloud().loadingValue(path, done); });
    }

    // Gives only whether the write succeeded, so callers that depend on the value being there must
    // check the result.
    bool store(const std::string& path, const Value& value)
    {
        return answerTo([&](auto done) { cloud().setValue(path, value, done); }).ok;
    }

    Answer readDocument(const std::string& collection, const std::string& id)
    {
        return answerTo([&](auto done) { cloud().getDocumentWithPath(collection, id, done); });
    }

    bool writeDocument(const std::string& collection, const std::string& id, const Value& document)
    {
        return answerTo([&](auto done) { cloud().setValueToFireStore(collection, id, document, done); }).ok;
    }

    // Orders by the field "t", which is why the documents in these tests carry one. A document
    // without it is left out of the answer.
    Answer query(const std::string& collection, bool descending, int limit)
    {
        return answerTo(
            [&](auto done) { cloud().getOrderedValueFromFireStore(collection, "t", descending, limit, done); });
    }

    // Configuration values change only through this call. Until it succeeds, fetchRemoteConfig()
    // goes on giving the earlier ones, whatever the file says by then.
    bool fetchConfiguration()
    {
        return answerTo([](auto done) { cloud().fetchAndActivate(done); }).ok;
    }

    /// A file of the cloud folder that the host has unless a setting names another.
    static std::string inCloud(std::string_view name) { return "obrin-cloud/" + std::string(name); }
    // Fetched anew at each use, so that no reference is kept across a restart().
    static UserDataManager& user() { return *UserDataManager::getInstance(); }
};

TEST_F(CloudTest, ANewFolderIsSeededAndThenHasTheSay)
{
    EXPECT_TRUE(cloud().getIsConnected());
    const Answer appInfo = readDocument("Modes/Release/AppInfo", "AppInfo");
    EXPECT_TRUE(appInfo.ok);
    EXPECT_TRUE(appInfo.value["NeedAppVersion"].asMap().has("android"));
    // The same bundled information is reachable in both stores, as a document and as a database
    // value.
    EXPECT_EQ(load("Debug/AppInfo").value, appInfo.value);
    EXPECT_TRUE(fetchConfiguration());
    EXPECT_THAT(dataHome.read(inCloud("RemoteConfig.json")), testing::HasSubstr("rectangleAD"));

    dataHome.write(inCloud("Documents/Modes/Release/AppInfo/AppInfo.json"), R"({"Version": {"android": 9}})");
    dataHome.write(inCloud("RemoteConfig.json"), R"({"rectangleAD": 1})");
    // A document is read from its file at each request, so the edit shows at once. The
    // configuration below still gives 0 until it is fetched again, and then 1.
    EXPECT_EQ(readDocument("Modes/Release/AppInfo", "AppInfo").value["Version"]["android"].asInt(), 9);
    EXPECT_EQ(cloud().fetchRemoteConfig("rectangleAD").asInt(), 0);
    EXPECT_TRUE(fetchConfiguration());
    EXPECT_EQ(cloud().fetchRemoteConfig("rectangleAD").asInt(), 1);
}

// The folder is seeded with the bundled values as they are written out, which takes more than their compact text.
TEST_F(CloudTest, ABundledConfigurationThatWouldBeWrittenPastWhatItIsReadWithIsNotWritten)
{
    // Larger than the file is read with, however it were written out.
    std::string filler;
    // Each entry starts with a comma, as in ,"k0":0,"k1":0, so the filler can follow an existing
    // member and leave the JSON well formed.
    for (int key = 0; filler.size() < host::largestAppInformation + 100; ++key)
        filler += formatText(R"(,"k%d":0)", key);
    // Both halves get the filler, so the app information and the configuration are each too large
    // on their own.
    resources.write("appInfo.json", R"({"AppInfo": {"Version": {"android": 7})" + filler +
                                        R"(}, "RemoteConfig": {"rectangleAD": 1)" + filler + "}}");
    restart();

    // The second round shows that the first start left nothing behind that spoils the next one:
    // the bundled values still answer.
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(fetchConfiguration());
        EXPECT_EQ(cloud().fetchRemoteConfig("rectangleAD").asInt(), 1);
        const Answer appInfo = readDocument("Modes/Release/AppInfo", "AppInfo");
        EXPECT_TRUE(appInfo.ok);
        EXPECT_EQ(appInfo.value["Version"]["android"].asInt(), 7);
        restart();
    }
    EXPECT_FALSE(dataHome.contains(inCloud("RemoteConfig.json")));
    EXPECT_FALSE(dataHome.contains(inCloud("Documents/Modes/Release/AppInfo/AppInfo.json")));
}

TEST_F(CloudTest, OutOfReachEveryRequestAnswersFalse)
{
    // The setting names a folder that does not exist, which is how a drive that is not plugged in
    // looks to the host.
    installHost({{"cloudFolder", writable.path("Unplugged")}});
    EXPECT_FALSE(cloud().getIsConnected());
    EXPECT_FALSE(fetchConfiguration());
    EXPECT_FALSE(load("Release/AppInfo").ok);
    EXPECT_FALSE(store("a", 1));
    EXPECT_FALSE(answerTo([](auto done) { cloud().setValue("a", Amounts{{"n", 1}}, done); }).ok);
    EXPECT_FALSE(answerTo([](auto done) { cloud().transactionPost("a", {{"n", 1}}, done); }).ok);
    EXPECT_FALSE(answerTo([](auto done) { cloud().removeValue("a", done); }).ok);
    EXPECT_FALSE(readDocument("Modes/Release/AppInfo", "AppInfo").ok);
    EXPECT_FALSE(writeDocument("c", "d", ValueMap{{"t", 1}}));
    EXPECT_FALSE(query("c", true, 1).ok);
    // The time does not depend on the folder: it is still answered, from the test's clock.
    EXPECT_EQ(cloud().getServerTimestamp(), startTime);
    // The host must not create the missing folder, or an unplugged drive would be replaced by an
    // empty cloud.
    EXPECT_FALSE(writable.contains("Unplugged"));
}

TEST_F(CloudTest, DocumentsKeepTheirValuesAndAreOrderedByAField)
{
    // Each part is easy to lose in text: 0.1 + 0.2 is 0.30000000000000004 and needs 17 digits to
    // come back equal, and the string holds a character beyond ASCII, a line break and a quote.
    const Value document = ValueMap{{"t", 0.1 + 0.2}, {"list", ValueVector{"鍵\n\"", 2.0, ValueMap{{"a", "b"}}}}};
    ASSERT_TRUE(writeDocument("c", "small", document));
    EXPECT_EQ(readDocument("c", "small").value, document);

    // Named as the game names what it orders: the ids sort as the field does, numbers by their value.
    writeDocument("d", "0", document);
    // As plain text "100" would sort before "20", so this id shows whether numbers are compared by
    // value.
    writeDocument("d", "100", ValueMap{{"t", 100}});
    writeDocument("d", "20", ValueMap{{"t", 20}});
    writeDocument("d", "50", ValueMap{{"u", 1}});
    // Document "50" lies between these two by its id but has no "t", so it is passed over and does
    // not use up the limit of 2.
    EXPECT_EQ(query("d", true, 2).value.describe(), "[{t: 100}, {t: 20}]");
    EXPECT_EQ(query("d", false, 1).value, Value(ValueVector{document}));
    // Four documents are stored and three have the field, so a limit above that number gives just
    // those three.
    EXPECT_EQ(query("d", false, 9).value.asVector().size(), 3U);

    // An absent document is a successful answer with a null value. A failure would mean that the
    // cloud could not tell.
    const Answer absent = readDocument("c", "absent");
    EXPECT_TRUE(absent.ok && absent.value.isNull());
}

TEST_F(CloudTest, ABackupOutlivesItsDataFolderAndIsRestoredByTheIdAlone)
{
    playTitle();
    data().addNewItem(3);
    const std::string id = user().getUserID();
    wallClock::advance(60);
    ASSERT_TRUE(answerTo([](auto done) { user().postUserDataToFireStore(false, true, done); }).ok);
    // Backups are filed under the user's id, which is why the id alone is enough to find them
    // later.
    EXPECT_TRUE(dataHome.contains(inCloud(formatText("Documents/Modes/Release/Users/%s/Backups_Release", id))));
    EXPECT_FALSE(writable.contains("Cloud"));

    // The data folder is lost, once what the last frame changed is on the disk, and the game starts afresh with a new
    // player.
    advance(0);
    // A write still queued could otherwise land after the folder is emptied and bring back part of
    // the lost data.
    files().finishQueuedWrites();
    fs::remove_all(writable.path());
    fs::create_directory(writable.path());
    restart();
    enterTitle();
    // The new player must differ from the old one and own nothing, or the checks after the restore
    // would prove nothing.
    ASSERT_NE(user().getUserID(), id);
    ASSERT_TRUE(data().getOwnedItems().empty());

    // Empty until the callback runs, so a restore that never answers is told apart from one that
    // ends with None.
    std::optional<RestoreError> result;
    user().restoreUserData(id, [&](RestoreError error) { result = error; });
    finishHostWork();
    EXPECT_EQ(result, RestoreError::None);
    // The restored data is looked at only after another start, which shows that it reached the
    // disk.
    restart();
    enterTitle();
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(3));
}

TEST_F(CloudTest, WhatTheDataFolderOnceHeldIsStillReadAndNeverWritten)
{
    const std::string collection = "Modes/Release/Users/u/Backups_Release";
    const std::string older = "Cloud/Documents/" + collection + "/20240101000000.json";
    // Placed in the data folder's Cloud, where the host reads but does not write.
    writable.write(older, R"({"t": 1})");
    writable.write("Cloud/Database.json", R"({"Release": {"ClearData": {"Room_0": {"players": 4}}}})");

    ASSERT_TRUE(writeDocument(collection, "20250101000000", ValueMap{{"t", 2}}));
    EXPECT_TRUE(dataHome.contains(inCloud("Documents/" + collection + "/20250101000000.json")));
    // A query merges both folders and orders the result as one: 2 from the user's folder, then 1
    // from the older place.
    EXPECT_EQ(query(collection, true, 9).value.describe(), "[{t: 2}, {t: 1}]");
    EXPECT_EQ(readDocument(collection, "20240101000000").value.describe(), "{t: 1}");

    // What lies in both is the user's folder's, and the data folder keeps what it had.
    ASSERT_TRUE(writeDocument(collection, "20240101000000", ValueMap{{"t", 3}}));
    // The same id now exists in both places, and the entry {t: 3} hides {t: 1} instead of standing
    // beside it.
    EXPECT_EQ(query(collection, true, 9).value.describe(), "[{t: 3}, {t: 2}]");
    EXPECT_EQ(writable.read(older), R"({"t": 1})");
    // The addition starts from the old count, 4 + 1 = 5, and the sum goes to the user's folder.
    // The old Database.json keeps its 4.
    cloud().transactionPost("Release/ClearData/Room_0/", {{"players", 1}}, {});
    finishHostWork();
    EXPECT_EQ(load("Release/ClearData").value.describe(), "{Room_0: {players: 5}}");
    EXPECT_THAT(writable.read("Cloud/Database.json"), testing::HasSubstr("4"));

    // A folder that the settings name is read alone, as it always was.
    const TemporaryFolder named;
    // With a folder named in the settings neither of the other two is consulted, so the collection
    // is empty and the statistics are null.
    installHost({{"cloudFolder", named.path()}});
    EXPECT_EQ(query(collection, true, 9).value.describe(), "[]");
    EXPECT_TRUE(load("Release/ClearData").value.isNull());
}

TEST_F(CloudTest, AQueryReadsNoMoreDocumentsThanItAnswersWith)
{
    ASSERT_TRUE(writeDocument("c", "20240101000000", ValueMap{{"t", 1}}));
    ASSERT_TRUE(writeDocument("c", "20250101000000", ValueMap{{"t", 2}}));
    // Older ones too large to be read, which a query that read them all would complain of
    for (const char* id : {"20230101000000", "20220101000000"}) {
        // dataHome.write() gives the path of the file, which resize_file then extends to one byte
        // past the largest size that is read.
        std::filesystem::resize_file(dataHome.write(inCloud(formatText("Documents/c/%s.json", id)), "{}"),
                                     host::largestCloudFile + 1);
    }
    EXPECT_EQ(query("c", true, 1).value.describe(), "[{t: 2}]");
    // Two usable documents fill the limit, so the oversized ones from 2023 and 2022 are not
    // reached. Opening one would have left a warning.
    EXPECT_EQ(query("c", true, 2).value.describe(), "[{t: 2}, {t: 1}]");
    EXPECT_THAT(warnings(), testing::IsEmpty());

    // Damaged ones in the way are passed over, a few of them, and then the query answers with one that is there and
    // cannot be used, rather than find none.
    for (const char* id : {"20260101000000", "20260102000000", "20260103000000"}) {
        // A lone brace is damaged JSON. These ids are newer than the good ones, so a descending
        // query meets them first.
        dataHome.write(inCloud(formatText("Documents/c/%s.json", id)), "{");
    }
    // Three unusable documents are skipped and the fourth candidate, {t: 2}, answers.
    EXPECT_EQ(query("c", true, 1).value.describe(), "[{t: 2}]");
    // Now four unusable ones come before {t: 2}, as a document without the ordering field counts
    // too. That is more than the query passes over, so it answers with a single null entry.
    dataHome.write(inCloud("Documents/c/20260104000000.json"), R"({"without": "the field"})");
    const Answer unusable = query("c", true, 1);
    EXPECT_TRUE(unusable.ok);
    EXPECT_EQ(unusable.value, Value(ValueVector{Value()}));

    // One that cannot be read at all may be read later: the query fails.
    std::filesystem::create_directories(dataHome.path(inCloud("Documents/c/20270101000000.json")));
    EXPECT_FALSE(query("c", true, 1).ok);
}

TEST_F(CloudTest, TheAppInformationIsReadOnlyAtTheSizeItReallyHas)
{
    const std::string bundled = resources.read("appInfo.json");
    // The bound leaves room for the bundled file to grow more than tenfold, yet stays under a
    // hundredth of what other cloud files may have.
    EXPECT_LT(bundled.size(), host::largestAppInformation / 10);
    EXPECT_LT(host::largestAppInformation, host::largestCloudFile / 100);

    const std::string large =
        R"({"Version": {"android": 9}, "pad": ")" + std::string(host::largestAppInformation, 'x') + R"("})";
    dataHome.write(inCloud("Documents/Modes/Release/AppInfo/AppInfo.json"), large);
    dataHome.write(inCloud("RemoteConfig.json"), R"({"rectangleAD": 1, "pad": ")" + large.substr(30));
    EXPECT_FALSE(readDocument("Modes/Release/AppInfo", "AppInfo").ok);
    EXPECT_FALSE(fetchConfiguration());
    EXPECT_EQ(cloud().fetchRemoteConfig("rectangleAD").asInt(), 0);
    // Each refused file leaves exactly one warning that names it, in the order of the requests.
    EXPECT_THAT(warnings(), ElementsAre(testing::HasSubstr("AppInfo.json"), testing::HasSubstr("RemoteConfig.json")));

    // Any other document may be as large.
    dataHome.write(inCloud("Documents/Modes/Release/Other/Large.json"), large);
    EXPECT_TRUE(readDocument("Modes/Release/Other", "Large").ok);

    // And it is written no larger than it is read: what is there stays.
    const Value written = ValueMap{{"pad", std::string(host::largestAppInformation, 'x')}};
    EXPECT_FALSE(writeDocument("Modes/Release/AppInfo", "AppInfo", written));
    // Compared with == inside EXPECT_TRUE, so that a failure does not print two very long texts.
    EXPECT_TRUE(dataHome.read(inCloud("Documents/Modes/Release/AppInfo/AppInfo.json")) == large);
    EXPECT_TRUE(writeDocument("Modes/Release/Other", "Large", written));
}

// The start tells a folder out of reach from an app information that is there and of no use, which no retry mends.
TEST_F(CloudTest, AnAppInformationThatCannotBeUsedFailsForWhatItHolds)
{
    const std::string file = inCloud("Documents/Modes/Release/AppInfo/AppInfo.json");
    const std::string head = R"({"Version": {"android": 9}, "pad": ")";
    // The 2 stands for the closing quote and brace, which makes the text exactly as long as the
    // bound. That size is still accepted.
    const std::string atBound = head + std::string(host::largestAppInformation - head.size() - 2, 'x') + R"("})";
    ASSERT_EQ(atBound.size(), host::largestAppInformation);
    dataHome.write(file, atBound);
    const Answer read = readDocument("Modes/Release/AppInfo", "AppInfo");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.value["Version"]["android"].asInt(), 9);

    // The first text takes off 1 instead of 2 and so is one byte too long. The second ends inside
    // the pad string, and the third is valid JSON of the wrong kind.
    const struct {
        const char* appInfo;
        std::string text;
    } cases[]{
        {"a byte past its bound", head + std::string(host::largestAppInformation - head.size() - 1, 'x') + R"("})"},
        {"cut short", atBound.substr(0, 100)},
        {"holding no map", R"(["Version", 9])"},
    };
    for (const auto& [appInfo, text] : cases) {
        dataHome.write(file, text);
        const Answer unusable = readDocument("Modes/Release/AppInfo", "AppInfo");
        EXPECT_FALSE(unusable.ok) << appInfo;
        // A failed answer carries in its value whether the document was there and of no use.
        // Callers need both parts to tell this from a cloud that cannot be reached.
        EXPECT_TRUE(FireBaseBridge::isUnusableDocument(unusable.ok, unusable.value)) << appInfo;
        const std::vector<std::string> said = warnings();
        // Calling back() on an empty vector is undefined, so a missing warning is compared as an
        // empty text and fails the check.
        EXPECT_THAT(said.empty() ? "" : said.back(), testing::HasSubstr("the cloud's AppInfo.json")) << appInfo;
    }

    // What could not be read at all may be read later, as may a folder out of reach.
    fs::remove(dataHome.path(file));
    // A folder under the file's name makes the read itself fail, so nothing is known about the
    // content.
    fs::create_directories(dataHome.path(file));
    const Answer unread = readDocument("Modes/Release/AppInfo", "AppInfo");
    EXPECT_FALSE(unread.ok);
    EXPECT_FALSE(FireBaseBridge::isUnusableDocument(unread.ok, unread.value));
    installHost({{"cloudFolder", writable.path("Unplugged")}});
    const Answer unreachable = readDocument("Modes/Release/AppInfo", "AppInfo");
    EXPECT_FALSE(unreachable.ok);
    EXPECT_FALSE(FireBaseBridge::isUnusableDocument(unreachable.ok, unreachable.value));
}

TEST_F(CloudTest, ARemoteConfigurationThatCannotBeUsedLeavesTheValuesInUseAndSaysWhy)
{
    dataHome.write(inCloud("RemoteConfig.json"), R"({"rectangleAD": 1})");
    ASSERT_TRUE(fetchConfiguration());
    // The first text lacks its closing brace and the second wraps the map in a list. Both hold a
    // 2, so a value of 1 afterwards shows that nothing was taken from them.
    for (const char* text : {R"({"rectangleAD": 2)", R"([{"rectangleAD": 2}])"}) {
        dataHome.write(inCloud("RemoteConfig.json"), text);
        EXPECT_FALSE(fetchConfiguration()) << text;
        EXPECT_EQ(cloud().fetchRemoteConfig("rectangleAD").asInt(), 1) << text;
        const std::vector<std::string> said = warnings();
        EXPECT_THAT(said.empty() ? "" : said.back(), testing::HasSubstr("the cloud's RemoteConfig.json")) << text;
    }
}

TEST_F(CloudTest, NoPathLeadsOutOfTheFolder)
{
    writable.write("private.json", R"({"t": 1})");
    // Two steps up from Cloud/Documents is the data folder itself, where private.json lies, so an
    // unchecked path would find it.
    EXPECT_FALSE(readDocument("../..", "private").ok);
    EXPECT_FALSE(query("c/../../..", true, 1).ok);
    // An id has to name one file directly in its collection: steps upwards, a leading slash, an
    // inner slash and an empty id are all refused.
    for (const char* id : {"../../../escaped", "/escaped", "a/b", ""}) {
        EXPECT_FALSE(writeDocument("c", id, ValueMap{{"t", 1}})) << id;
    }
}

TEST_F(CloudTest, ADamagedDatabaseFailsAndIsLeftAsItIs)
{
    // The second text is balanced but nested 9999 deep, enough to exhaust the stack of a parser
    // without a depth limit. An empty file counts as damaged too, not as a new database.
    for (const std::string& text : {std::string(R"({"a": )"), std::string(9999, '[') + std::string(9999, ']'), {}}) {
        dataHome.write(inCloud("Database.json"), text);
        EXPECT_FALSE(load("a").ok);
        // A store has to read the whole tree before it writes it back. Going on from an unreadable
        // one would replace everything in it with this single value.
        EXPECT_FALSE(store("a", 1));
        EXPECT_TRUE(dataHome.read(inCloud("Database.json")) == text);
    }
}

// Shared by every installation, near the most it is read with: an update keeps it readable, and one that would take it
// past fails alone.
TEST_F(CloudTest, TheDatabaseIsNeverWrittenLargerThanItIsRead)
{
    // 64 KiB, or 65,536 bytes. The lowered limit lets a small file come close to it.
    constexpr std::uintmax_t largest = 64 << 10;
    const SmallerCloud smaller({.databaseBytes = largest});
    // Three maps are left open here, so that rooms can be appended. The "}}}" at the write closes
    // them.
    std::string text = R"({"Release":{"ClearData":{"Room_0":{"players":1})";
    for (int title = 1; text.size() < largest - 1000; ++title) {
        text += formatText(R"(,"Room_%d":{"players":1})", title);
    }
    dataHome.write(inCloud("Database.json"), text + "}}}");
    // Adds 1 to Room_0, a change that hardly alters the size of the file.
    const auto countAPlayer = [this] {
        return answerTo([](auto done) {
            cloud().transactionPost("Release/ClearData/Room_0/", {{"players", 1}}, done);
        });
    };

    EXPECT_TRUE(countAPlayer().ok);
    EXPECT_LE(std::filesystem::file_size(dataHome.path(inCloud("Database.json"))), largest);
    EXPECT_EQ(load("Release/ClearData/Room_0/players").value.asInt(), 2);

    const std::string before = dataHome.read(inCloud("Database.json"));
    // Less than about 1,000 bytes were left under the limit, so 2,000 letters cannot fit and the
    // store is refused.
    EXPECT_FALSE(store("Release/Notes", std::string(2'000, 'n')));
    EXPECT_TRUE(dataHome.read(inCloud("Database.json")) == before);
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("bytes, more than it is read with")));
    // The refused store blocks nothing after it: the count goes on from 2 to 3.
    EXPECT_TRUE(countAPlayer().ok);
    EXPECT_EQ(load("Release/ClearData/Room_0/players").value.asInt(), 3);
}

TEST_F(CloudTest, ClearStatisticsAddUp)
{
    playTitle();
    AnalyticsManager::getInstance()->sendClearData();
    // Adds to what sendClearData() posted, field by field: players 1 + 1 = 2 and time 0 + 12 = 12,
    // while hint keeps its 0.
    cloud().transactionPost("Release/ClearData/Room_0/", {{"players", 1}, {"time", 12}}, {});
    finishHostWork();
    restart();
    EXPECT_EQ(load("Release/ClearData").value.describe(), "{Room_0: {hint: 0, players: 2, time: 12}}");
    const Value analytics = files().readValue(writable.path("Host/analytics.plist"));
    EXPECT_EQ(analytics["events"].at(0)["name"], Value("ClearTitle_room_0"));
}

TEST_F(CloudTest, InstallationsThatCountAtOnceLoseNothing)
{
    const auto count = [] {
        // Each thread opens a folder object of its own, as separate installations would, so they
        // share only the file.
        const host::CloudFolder folder;
        for (int round = 0; round < 20; ++round) {
            // The change is a read, an addition and a write. Were two of them to interleave, both
            // could read 7 and both write 8, and one count would be lost. The first round finds no
            // file and counts from 0.
            folder.update("count.json", {}, [](Value& total) { total = total.asInt() + 1; });
        }
    };
    {
        // A jthread joins when it is destroyed, so both have finished by the end of this block and
        // the file can be read.
        const std::jthread first(count);
        const std::jthread second(count);
    }
    EXPECT_EQ(dataHome.read(inCloud("count.json")), "40\n");
}

TEST_F(CloudTest, AnObserverHearsOfEachChangeUntilItIsRemoved)
{
    std::vector<std::string> heard;
    // Makes a callback that notes its label and the value. The label is kept as a pointer, which
    // is sound because string literals live as long as the program.
    const auto hear = [&](const char* kind) {
        return [&heard, kind](const Value& value) { heard.push_back(formatText("%s %s", kind, value.describe())); };
    };
    store("room/a", 1);
    // The observer first hears of what is already there: each child as added, then the whole node
    // as it stands now.
    cloud().startObserver("room", {hear("added"), hear("removed"), hear("changed"), hear("moved"), hear("now")});
    finishHostWork();
    answerTo([](auto done) { cloud().setValue("room", Amounts{{"a", 2}}, done); });
    store("elsewhere", 1);
    answerTo([](auto done) { cloud().removeValue("room/a", done); });
    cloud().removeAllObserver("room");
    store("room/b", 1);
    // Each change gives its own event and then the node's new state. A removal reports the last
    // value, 2, and a node without children reads as null. The stores to "elsewhere" and, after
    // the removal of the observer, to "room/b" are not heard.
    EXPECT_THAT(heard, ElementsAre("added 1", "now {a: 1}", "changed 2", "now {a: 2}", "removed 2", "now null"));
}

TEST_F(CloudTest, AValueCanGoWithTheConnection)
{
    store("room/guest", 1);
    store("room/owner", 2);
    // Only registered here: the value is removed when the connection ends, which restart() brings
    // about. The owner's value was not registered and stays.
    cloud().onDisconnectRemoveValue("room/guest");
    restart();
    EXPECT_EQ(load("room").value.describe(), "{owner: 2}");
}

} // namespace
} // namespace obrin
