/*
 * Starts the app again and again against folders and a bucket that each test prepares, and checks
 * where the start leads: into a title by itself, to the collection, or to a dialog of the splash.
 * A test first lays out the catalogue, the app information and the bucket, then calls launch(),
 * and then follows the screens with reaches(), asks() and press(). What one launch leaves on disk
 * and in the user's data is still there for the next launch of the same test, which is how a later
 * start is played. The slow fixtures build on the plain one by inheritance and put a trickling
 * server in place of the bucket folder, so their tests must let real time pass along with game
 * time.
 */
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/CorporationScene.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Utils/CustomAlert.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Graphics/Pictures.h"
#include "Tests/Scenes/ScreensTest.h"
#include "Tests/Support/Engine/HeldWorker.h"
#include "Tests/Support/Engine/LoopbackServer.h"
#include "Tests/Support/Engine/OpenWatch.h"
#include "Tests/Support/Engine/ZipWriter.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace obrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StartTest : public ScreensTest {
protected:
    // The catalogue has to be on disk before the first launch(). Tests that need another one
    // overwrite it, so a title of hut_0 shows later on that this one is in use.
    StartTest() { writeCatalogue({stageEntry("hut", "tutorial"), stageEntry("vault", "daily")}); }

    // Names a cloud folder that does not exist. A test plugs it in again by writing a file beneath
    // that path.
    void unplugCloud() { installHost({{"cloudFolder", writable.path("Unplugged")}}); }

    // Relative to dataHome. Tests write here directly when the text has to be broken in a way that
    // writeAppInfo() does not produce.
    static constexpr std::string_view appInfoFile = "obrin-cloud/Documents/Modes/Release/AppInfo/AppInfo.json";

    /// So that the collection opens without the day's greetings.
    void greetedToday()
    {
        // On a day that has been counted already this does nothing, so calling it again does not
        // count a second launch.
        if (data().isNewLaunchDate()) {
            user()->reloadRestStampCount();
            user()->incrementLaunchCount();
        }
    }
};

TEST_F(StartTest, LeadsThroughTheOpeningTitlesWhicheverCollectionWasSelected)
{
    // Each round clears the title that it was led to, so the next start moves on: hut_0, then
    // hut_1, then hut_2. The daily mode is selected afresh before each launch to show that it has
    // no say until the three are cleared.
    for (const std::string title : {"hut_0", "hut_1", "hut_2"}) {
        catalogue()->setSelectedCollectionMode(CollectionMode::Daily);
        launch();
        ASSERT_TRUE(reaches<GameScene>());
        EXPECT_EQ(catalogue()->getPlayTitleName(), title);
        markCleared({title});
    }
    // With the opening titles cleared, the same selection now takes effect and is still in place
    // once the collection is open.
    catalogue()->setSelectedCollectionMode(CollectionMode::Daily);
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_EQ(catalogue()->getSelectedCollectionMode(), CollectionMode::Daily);
}

TEST_F(StartTest, AStartThatDidNotGetThroughItsOwnEntryLeadsToTheCollection)
{
    // Killed, hung or crashed while the title that it entered by itself was being entered.
    greetedToday();
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "hut_0");
    // Empties the log so that the message checked below can only come from the second start.
    clearLog();
    // Follows at once on reaching the game, without a wait, so the first entry has not yet run
    // long enough to count as got through.
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_TRUE(logged("the last start did not get through the entry of hut_0"));

    // It stays so until the title has been entered from the collection and has run for a moment.
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    wait(0.5);
    tap(cellOf(0));
    ASSERT_TRUE(reaches<GameScene>());
    // This is the moment of play that settles the entry. Without it the next launch would lead to
    // the collection again, as it did above.
    wait(1.5);
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "hut_0");
}

TEST_F(StartTest, AnOwnEntryThatGotThroughOrLedElsewhereLeavesTheNextStartAsItWas)
{
    // Each ending must count as having got through, so that the following start enters the title
    // by itself again.
    const struct {
        const char* ending;
        std::function<void()> endTheFirstStart;
    } cases[]{
        {"in play for a while", [this] { wait(1.5); }},
        {"ended as asked once on the screen", [this] { app.applicationWillTerminate(); }},
        {"left by the player",
         [this] {
             Director::getInstance()->replaceScene(Scene::create());
             wait(1);
         }},
    };
    for (const auto& [ending, endTheFirstStart] : cases) {
        launch();
        ASSERT_TRUE(reaches<GameScene>()) << ending;
        endTheFirstStart();
        launch();
        EXPECT_TRUE(reaches<GameScene>()) << ending;
        // Lets the second start's entry settle too. Otherwise the next case would begin with an
        // unfinished entry behind it and open the collection.
        wait(1.5);
    }

    // Without a connection a title that has to be fetched is not entered, and the next start tries again.
    writeCatalogue({remoteStage("attic")});
    unplugCloud();
    // The second round is the real check: had the failed fetch been held against the title, that
    // start would go to the collection without asking about the title's connection.
    for (int start = 0; start < 2; ++start) {
        launch();
        // The first argument is the connection, the second the free storage, the figure that the
        // storage message prints in a later test.
        setDevice(false, 1000);
        ASSERT_TRUE(asks(appText("play_offline")));
        press(appText("play_offline"));
        ASSERT_TRUE(asks(appText("network_error_text"))) << start;
        press(appText("close"));
        EXPECT_TRUE(reaches<EscapeCollectionScene>());
    }
}

TEST_F(StartTest, AnEmptyCatalogueLeadsToAnEmptyCollection)
{
    writeCatalogue({});
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_THAT(texts(), Contains("0/0"));
}

TEST_F(StartTest, WithoutTheCloudThePlayerRetriesOrPlaysOffline)
{
    unplugCloud();
    launch();
    ASSERT_TRUE(asks(appText("network_error")));
    // The cloud is still unplugged, so the retry must come back to the same dialog instead of
    // hanging or going on.
    press(appText("reload"));
    ASSERT_TRUE(asks(appText("network_error")));
    press(appText("play_offline"));
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(StartTest, WaitingForTheRemoteConfigurationRulesOutOfflinePlay)
{
    unplugCloud();
    launch();
    // Set after launch() but before asks() follows the splash to its dialog, so the mode is in
    // force when the dialog's words and buttons are chosen.
    DebugManager::getInstance()->remoteFetchMode = RemoteFetchMode::Waiting;
    ASSERT_TRUE(asks(appText("network_error_text")));
    EXPECT_THAT(texts(), Not(Contains(appText("play_offline"))));

    // An empty file will do: writing it brings the folder named by cloudFolder into being, and the
    // retry then gets through.
    writable.write("Unplugged/back", "");
    press(appText("reload"));
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(StartTest, AnAppThatIsTooOldDoesNotGetPastTheSplash)
{
    // The first argument is the least app version that may run, the second the catalogue version
    // on offer. 1.1 shuts this app out, while the 1.0 used elsewhere lets it in.
    writeAppInfo("1.1", 1);
    launch();
    ASSERT_TRUE(asks(appText("needUpdate")));
    press("OK");
    EXPECT_THAT(openedUrls, ElementsAre("https://obrin.example/"));
    // Opening the page does not dismiss the demand: the same dialog is up again and the splash is
    // still the current screen.
    EXPECT_TRUE(asks(appText("needUpdate")));
    EXPECT_TRUE(screen<CorporationScene>());
}

TEST_F(StartTest, ANewerCatalogueIsFetchedAndUsedInTheSameRun)
{
    // Announces catalogue 2 while the bucket does not hold it yet, so the first attempt fails and
    // the reload below has something new to find.
    writeAppInfo("1.0", 2);
    launch();
    ASSERT_TRUE(asks(appText("network_error")));

    // Has no stage but attic, so a title of attic_0 proves that the fetched catalogue was used,
    // and hut_0 that the old one was.
    const ValueMap newer{{"StageInfo", ValueVector{stageEntry("attic")}}};
    // The announced version appears in both names, that of the archive and that of the list inside
    // it.
    resources.write("Bucket/Version/version_2.zip", zipArchive({{"version_2.plist", propertyList::serialize(newer)}}));
    press(appText("reload"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
}

TEST_F(StartTest, ANewerCatalogueThatThisDeviceCannotKeepIsToldAsSuch)
{
    writeAppInfo("1.0", 2);
    const std::string archive = "Bucket/Version/version_2.zip";
    const ValueMap newer{{"StageInfo", ValueVector{stageEntry("attic")}}};
    resources.write(archive, zipArchive({{"version_2.plist", propertyList::serialize(newer)}}));
    // A plain file takes the path where the folder for catalogues has to be made, so the download
    // succeeds and keeping it fails.
    writable.write("Version", "a file where its folder belongs");
    launch();
    ASSERT_TRUE(asks(formatText(appText("save_error_text_offline"), appText("reload"))));
    EXPECT_THAT(texts(dialog()), Contains(appText("error")));
    EXPECT_THAT(texts(dialog()), Not(Contains(appText("network_error"))));
    press(appText("play_offline"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "hut_0");

    // With the storage all but full, a catalogue that does not arrive could not have been kept either.
    FileSystem::getInstance()->remove(writable.path("Version"));
    // With the archive gone the download itself fails now, which with ample storage would bring
    // the words on the connection.
    FileSystem::getInstance()->remove(resources.path(archive));
    launch();
    setDevice(true, 42);
    // The figure is the free storage set just above, so the dialog reports what the device has
    // left.
    ASSERT_TRUE(asks(formatText(appText("no_storage"), "42")));
    EXPECT_THAT(texts(dialog()), Contains(appText("play_offline")));

    setDevice(true, 1000);
    resources.write(archive, zipArchive({{"version_2.plist", propertyList::serialize(newer)}}));
    press(appText("reload"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
}

TEST_F(StartTest, ANewerCatalogueThatArrivesDamagedIsToldAsSuchAndFetchedAnewOnRetry)
{
    writeAppInfo("1.0", 2);
    const std::string archive = "Bucket/Version/version_2.zip";
    // The sound archive, kept apart so that each case can put it in the bucket once its damaged
    // one has been refused.
    const std::string whole = zipArchive(
        {{"version_2.plist", propertyList::serialize(ValueMap{{"StageInfo", ValueVector{stageEntry("attic")}}})}});
    const std::string damaged = formatText(appText("download_damaged_text_offline"), appText("reload"));
    const std::string unreachable = formatText(appText("network_error_text_offline"), appText("reload"));
    // The first case loses the end of the archive, where a ZIP file has its directory. The second
    // unpacks well and parses well, but its StageInfo is a string where a list of stages belongs.
    const struct {
        const char* arrival;
        std::string bytes;
    } cases[]{
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"holding a list that is no catalogue",
         zipArchive({{"version_2.plist", propertyList::serialize(ValueMap{{"StageInfo", "none"}})}})},
    };
    for (const auto& [arrival, bytes] : cases) {
        resources.write(archive, bytes);
        launch();
        ASSERT_TRUE(asks(damaged)) << arrival;
        EXPECT_THAT(texts(dialog()), Contains(appText("error"))) << arrival;
        EXPECT_THAT(texts(dialog()), Not(Contains(unreachable))) << arrival;
        EXPECT_THAT(texts(dialog()), Contains(appText("play_offline"))) << arrival;

        // The damaged one was not kept: retrying fetches it again, and so finds it mended.
        resources.write(archive, whole);
        press(appText("reload"));
        ASSERT_TRUE(reaches<GameScene>()) << arrival;
        EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0") << arrival;
        // Forgets the catalogue just kept, or the next case would already have version 2 and would
        // never meet its damaged archive.
        FileSystem::getInstance()->remove(writable.path("Version"));
        wait(1.5);
    }

    // Played offline, the catalogue that was there stays in use.
    resources.write(archive, cases[0].bytes);
    launch();
    ASSERT_TRUE(asks(damaged));
    press(appText("play_offline"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "hut_0");
}

TEST_F(StartTest, ACatalogueThatCannotBeFetchedKeepsTheWordsOnTheConnection)
{
    writeAppInfo("1.0", 2);
    // Nothing listens on the port for discarded data.
    installHost({{"storageBucket", "http://127.0.0.1:9/"}});
    launch();
    ASSERT_TRUE(asks(formatText(appText("network_error_text_offline"), appText("reload"))));
    EXPECT_THAT(texts(dialog()), Contains(appText("network_error")));
    // The counterpart of the damaged cases: when nothing arrives at all, the dialog must not speak
    // of damage.
    EXPECT_THAT(texts(dialog()),
                Not(Contains(formatText(appText("download_damaged_text_offline"), appText("reload")))));
    press(appText("play_offline"));
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(StartTest, ADamagedCatalogueWithoutOfflinePlaySaysWhatToDo)
{
    writeAppInfo("1.0", 2);
    resources.write("Bucket/Version/version_2.zip", "no archive at all");
    launch();
    // Rules out offline play, so the dialog uses the text that names the reload alone.
    DebugManager::getInstance()->remoteFetchMode = RemoteFetchMode::Waiting;
    ASSERT_TRUE(asks(formatText(appText("download_damaged_text"), appText("reload"))));
    EXPECT_THAT(texts(dialog()), Not(Contains(appText("play_offline"))));
}

TEST_F(StartTest, AnAppInformationThatIsThereButCannotBeUsedIsToldAsSuchAndReadAgainOnRetry)
{
    // Stops inside the string of "pad", so that a case can fill it to any length and close it.
    const std::string head = R"({"NeedAppVersion": {"android": "1.0"}, "Version": {"android": 1}, "pad": ")";
    const std::string unusable = formatText(appText("app_info_unusable_text_offline"), appText("reload"));
    const struct {
        const char* appInfo;
        std::string text;
    } cases[]{
        {"larger than it may be", head + std::string(120'090 - head.size() - 2, 'x') + R"("})"},
        {"damaged", head.substr(0, 40)},
        {"holding no map", R"(["NeedAppVersion", "Version"])"},
    };
    for (const auto& [appInfo, text] : cases) {
        dataHome.write(appInfoFile, text);
        launch();
        ASSERT_TRUE(asks(unusable)) << appInfo;
        EXPECT_THAT(texts(dialog()), Contains(appText("error"))) << appInfo;
        EXPECT_THAT(texts(dialog()), Not(Contains(appText("network_error")))) << appInfo;
        EXPECT_THAT(texts(dialog()), Contains(appText("play_offline"))) << appInfo;

        // Mended at its source, it is read on retry.
        writeAppInfo("1.0", 1);
        press(appText("reload"));
        ASSERT_TRUE(reaches<GameScene>()) << appInfo;
        wait(1.5);
    }

    dataHome.write(appInfoFile, cases[0].text);
    launch();
    ASSERT_TRUE(asks(unusable));
    // The source is left as it was, so the retry reads the same text and must arrive at the same
    // dialog, from which offline play is still possible.
    press(appText("reload"));
    ASSERT_TRUE(asks(unusable));
    press(appText("play_offline"));
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(StartTest, AnUnusableAppInformationWithoutOfflinePlaySaysWhatToDo)
{
    dataHome.write(appInfoFile, "{");
    launch();
    DebugManager::getInstance()->remoteFetchMode = RemoteFetchMode::Waiting;
    ASSERT_TRUE(asks(formatText(appText("app_info_unusable_text"), appText("reload"))));
    EXPECT_THAT(texts(dialog()), Not(Contains(appText("play_offline"))));
    EXPECT_THAT(texts(dialog()), Not(Contains(appText("network_error"))));
}

TEST_F(StartTest, ANewerCatalogueThatWouldGrowIfWrittenAgainIsFetchedAndUsed)
{
    // Each mark would be written back as four letters, past what a property list may hold.
    writeAppInfo("1.0", 2);
    // The padding begins as a lone @ and is swapped after serialising, because the serialiser
    // would itself write each mark as &gt; and so make the text too long at once.
    std::string text =
        propertyList::serialize(ValueMap{{"StageInfo", ValueVector{stageEntry("attic")}}, {"padding", "@"}});
    // A quarter of the limit plus one, times four letters, is just over the limit, while the text
    // as it stands stays well below it.
    text.replace(text.find('@'), 1, std::string(propertyList::largestText / 4 + 1, '>'));
    resources.write("Bucket/Version/version_2.zip", zipArchive({{"version_2.plist", text}}, ZipPacking::Stored));
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");

    // The next start has it already.
    wait(1.5);
    clearLog();
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
    // A fetch would have left the archive's name in the log, so its absence shows that the kept
    // copy and its version were recognised.
    EXPECT_FALSE(logged("version_2.zip"));
}

/// A catalogue as the build before kept it: its version in its own text, and none beside it.
void keepCatalogueOfTheBuildBefore(const TemporaryFolder& writable, int version, std::string_view stage)
{
    writable.write("Version/version.plist", propertyList::serialize(ValueMap{
                                                {"VersionCode", version},
                                                {"StageInfo", ValueVector{stageEntry(stage)}},
                                            }));
}

TEST_F(StartTest, ACatalogueKeptWithoutItsVersionIsNotReadOnTheMainThreadAndItsVersionIsKept)
{
    writeAppInfo("1.0", 2);
    keepCatalogueOfTheBuildBefore(writable, 2, "attic");
    // The two rounds share one folder: the first start has to read the version out of the
    // catalogue, and the second finds what the first one noted.
    for (const bool isFirstStart : {true, false}) {
        SCOPED_TRACE(isFirstStart ? "the first start" : "the next start");
        launch();
        // The splash asks for the document while the worker is held; it is answered just before the second hold.
        auto first = std::make_unique<HeldWorker>();
        advance(0.5);
        // Queued behind the splash's request. Once the first hold ends, the worker answers that
        // request and then stops here, before it can take up anything asked for later.
        HeldWorker second;
        first.reset();
        second.waitUntilHeld();
        // Watching begins with the worker at a standstill, so an opening of version.plist seen
        // during the next half second would be the main thread's doing.
        const OpenWatch watch(writable.path("Version"));
        advance(0.5);
        EXPECT_THAT(watch.opened(), Not(Contains("version.plist")));
        // The next start knows the version, and goes on at once; the first waits for the worker to read it.
        EXPECT_THAT(texts(), Contains(isFirstStart ? "Downloading new version..." : "Loading user data..."));
        // The first start is still waiting for the worker, and would not reach the game while it
        // is held.
        second.letGo();
        ASSERT_TRUE(reaches<GameScene>());
        EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
        EXPECT_EQ(FileSystem::getInstance()->readMap(writable.path("Version/versionCode.plist"))["VersionCode"], 2);
        wait(1.5);
    }
}

TEST_F(StartTest, ACatalogueKeptWithoutItsVersionIsFetchedAnewOnlyWhenItIsOlder)
{
    writeAppInfo("1.0", 2);
    const ValueMap newer{{"StageInfo", ValueVector{stageEntry("cellar")}}};
    resources.write("Bucket/Version/version_2.zip", zipArchive({{"version_2.plist", propertyList::serialize(newer)}}));
    // Version 2 is on offer. A kept 3 or 2 is not older, so attic stays; a kept 1 is, so the
    // bucket's cellar takes its place.
    for (const auto& [version, title] : {std::pair{3, "attic_0"}, {2, "attic_0"}, {1, "cellar_0"}}) {
        SCOPED_TRACE(version);
        // Also removes the versionCode.plist that the last round wrote, without which this round's
        // catalogue would not be one kept without its version.
        FileSystem::getInstance()->remove(writable.path("Version"));
        keepCatalogueOfTheBuildBefore(writable, version, "attic");
        launch();
        ASSERT_TRUE(reaches<GameScene>());
        EXPECT_EQ(catalogue()->getPlayTitleName(), title);
        // Kept versions 3, 2 and 1 end as 3, 2 and 2, so a newer catalogue is not marked down to
        // the version on offer.
        EXPECT_EQ(FileSystem::getInstance()->readMap(writable.path("Version/versionCode.plist"))["VersionCode"],
                  std::max(version, 2));
        wait(1.5);
    }
}

// The newer catalogue is on a slow server of the test's own.
class SlowStartTest : public StartTest {
protected:
    // Announces version 2, so that a launch has a catalogue to download from the slow server.
    SlowStartTest() { writeAppInfo("1.0", 2); }

    // Takes the settings by value and adds the server's address, so a test passes just the time
    // limits it is about. Call it before launch().
    void useSlowBucket(int bytesPerSecond, ValueMap settings)
    {
        settings.set("storageBucket", server.url());
        installHost(settings);
        server.mood = LoopbackServer::Mood::Trickles;
        server.bytesPerSecond = bytesPerSecond;
    }

    // Stored without compression, the archive is at least as long as its padding, so padding
    // divided by bytes per second gives the length of the download: 60,000 at 20,000 takes three
    // seconds.
    void publishCatalogue(std::size_t padding) const
    {
        const ValueMap newer{{"StageInfo", ValueVector{stageEntry("attic")}}, {"padding", std::string(padding, 'x')}};
        resources.write("Bucket/Version/version_2.zip",
                        zipArchive({{"version_2.plist", propertyList::serialize(newer)}}, ZipPacking::Stored));
    }

    /// Game time and real time pass alike. The host is not waited for, since a trickle may go on for hours.
    bool asksWithin(double seconds)
    {
        constexpr double step = 0.05;
        for (double waited = 0; waited < seconds && !dialog(); waited += step) {
            std::this_thread::sleep_for(std::chrono::duration<double>(step));
            advance(step);
        }
        // Tells that some dialog is open, not which one, so the tests go on to check its words
        // with asks().
        return dialog() != nullptr;
    }

    // Serves the very folder that resources.write() fills under Bucket, so a file written there is
    // published at once.
    LoopbackServer server{resources.path("Bucket")};
};

TEST_F(SlowStartTest, ABucketThatTricklesOffersToRetryOrPlayOffline)
{
    useSlowBucket(2, {{"downloadSlowSeconds", 2}});
    publishCatalogue(0);
    launch();
    ASSERT_TRUE(asksWithin(30)) << "the splash still waits after 30 s at 2 bytes a second";
    ASSERT_TRUE(asks(appText("network_error")));
    press(appText("play_offline"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "hut_0");
}

TEST_F(SlowStartTest, ADownloadThatWouldNeverEndIsGivenUpOn)
{
    // Four minutes, above the least speed all the way.
    useSlowBucket(4'000, {{"startDownloadSeconds", 3}});
    publishCatalogue(1'000'000);
    launch();
    ASSERT_TRUE(asksWithin(30)) << "the splash still waits after 30 s";

    // The download's own end, when it comes, is not heard: the player has been asked already.
    server.mood = LoopbackServer::Mood::Sound;
    ASSERT_TRUE(asks(appText("network_error")));
    // A second dialog from the abandoned download would show the same words again and raise the
    // count to two.
    EXPECT_EQ(std::ranges::count(texts(), appText("network_error")), 1);
    press(appText("reload"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
}

TEST_F(SlowStartTest, ASlowButRealLinkBringsTheNewCatalogue)
{
    // Three seconds at 20 KB a second, checked in more than one window.
    useSlowBucket(20'000, {{"downloadSlowSeconds", 2}});
    publishCatalogue(60'000);
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
}

// The first row's title is on a slow server of the test's own, and the start enters it by itself.
class SlowTitleTest : public SlowStartTest {
protected:
    SlowTitleTest()
    {
        // Takes back the version 2 announced by the base fixture, so the catalogue needs no
        // download and the title alone is slow.
        writeAppInfo("1.0", 1);
        writeCatalogue({remoteStage("attic"), stageEntry("hut", "tutorial")});
        // Far more than a test waits for at 1,200 bytes a second, just above the least speed.
        const std::string name = "attic_0_resource_1";
        resources.write("Bucket/Titles/" + EscapeDataManager::transformFileToDirectory("attic_0") + name + ".zip",
                        zipArchive({{name + "/back.plist", propertyList::serialize(ValueMap{})},
                                    {name + "/padding", std::string(1'000'000, 'x')}},
                                   ZipPacking::Stored));
        greetedToday();
    }

    // Null unless the loading scene is showing and neither the button nor its parent is hidden, so
    // a result that is not null can be tapped.
    static const Node* backButton()
    {
        const EscapeLoadingScene* loading = screen<EscapeLoadingScene>();
        const Node* button = loading ? loading->descendantNamed("close.png") : nullptr;
        return button && button->isVisible() && button->parent()->isVisible() ? button : nullptr;
    }

    /// As `asksWithin`, for the back button of the loading scene.
    bool offersBackWithin(double seconds)
    {
        constexpr double step = 0.05;
        for (double waited = 0; waited < seconds && !backButton(); waited += step)
            trickleFor(step);
        return backButton() != nullptr;
    }

    void trickleFor(double seconds)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        advance(seconds);
    }

    /// The trickle ends, so that the host can be waited for again.
    void endTheTrickle() { server.mood = LoopbackServer::Mood::Sound; }
};

TEST_F(SlowTitleTest, AnOwnEntryWhoseTitleDoesNotArriveInTimeLeadsToTheCollection)
{
    useSlowBucket(1'200, {{"startDownloadSeconds", 3}});
    launch();
    // Waits with asksWithin() because asks() waits for the host too, which has to be released from
    // the trickle first.
    ASSERT_TRUE(asksWithin(30)) << "the start still waits for its title after 30 s";
    endTheTrickle();
    ASSERT_TRUE(asks(appText("network_error_text")));
    press(appText("close"));
    ASSERT_TRUE(reaches<EscapeCollectionScene>());

    // The next start does not lead into the same wait.
    clearLog();
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_TRUE(logged("the last start did not get through the entry of attic_0"));
}

TEST_F(SlowTitleTest, TheStartsOwnEntryCanBeLeftForTheCollectionWhileItsTitleDownloads)
{
    // Sets no time limit, so the way out must come from the back button and not from a dialog.
    useSlowBucket(1'200, {});
    launch();
    ASSERT_TRUE(offersBackWithin(30));
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
    tap(backButton());
    endTheTrickle();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());

    clearLog();
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    // Leaving during the download counts as not getting through, unlike leaving once the title is
    // in play.
    EXPECT_TRUE(logged("the last start did not get through the entry of attic_0"));
}

TEST_F(SlowTitleTest, AQuitWhileTheStartsOwnTitleDownloadsLeadsTheNextStartToTheCollection)
{
    useSlowBucket(1'200, {});
    launch();
    ASSERT_TRUE(offersBackWithin(30));
    // The same call settles the entry once the game is on the screen. Here the title is still
    // downloading, so the entry stays open.
    app.applicationWillTerminate();
    endTheTrickle();

    clearLog();
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_TRUE(logged("the last start did not get through the entry of attic_0"));
}

TEST_F(SlowTitleTest, ATitleChosenInTheCollectionCanBeLeftWhileItDownloads)
{
    // A limit of one second makes the start's own entry fail soon, which is the way into the
    // collection here.
    useSlowBucket(1'200, {{"startDownloadSeconds", 1}});
    launch();
    ASSERT_TRUE(asksWithin(30));
    endTheTrickle();
    ASSERT_TRUE(asks(appText("network_error_text")));
    press(appText("close"));
    ASSERT_TRUE(reaches<EscapeCollectionScene>());

    // No deadline here: the player chose to wait.
    server.mood = LoopbackServer::Mood::Trickles;
    wait(0.5);
    tap(cellOf(0));
    ASSERT_TRUE(offersBackWithin(30));
    // Three seconds is past the one second that ended the start's own entry, so a limit applied
    // here as well would have shown itself by now.
    trickleFor(3);
    ASSERT_TRUE(backButton()) << "the download was given up on by itself";
    EXPECT_FALSE(dialog());
    tap(backButton());
    endTheTrickle();
    EXPECT_TRUE(reaches<EscapeCollectionScene>());
}

TEST_F(StartTest, TheBackgroundStopsTheGameAndIsAnnounced)
{
    launch();
    const auto heard = recordEvents({events::didEnterForeground, events::willEnterForeground});
    app.applicationDidEnterBackground();
    // In the background the game stands still, so the start makes no headway until the app returns
    // to the foreground.
    EXPECT_FALSE(reaches<GameScene>());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(reaches<GameScene>());
    // The order counts: over the trip to the background and back, didenterforeground is heard
    // before willenterforeground.
    EXPECT_THAT(*heard, ElementsAre("didenterforeground", "willenterforeground"));
}

TEST_F(StartTest, EveryScreenWorksWithoutItsPictures)
{
    launch();
    // Leaves nothing to show in place of a picture that cannot be had, so the screens that follow
    // must work with none.
    Pictures::getInstance()->setStandIn({});
    ASSERT_TRUE(reaches<GameScene>());
    Screens::current().goToClearScreen({});
    ASSERT_TRUE(reaches<ClearScene>());
    wait(1);
    Screens::current().goToLoadingScene(LoadingType::GameToCollection, {});
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    press(appText("stamp"));
    ASSERT_TRUE(asks(appText("getStamp")));
    press(appText("getStamp"));
    watchVideo(true);
    wait(2);
    // The stamp comes after the video, so the count shows that the buttons and the reward worked
    // and not merely that the scenes opened.
    EXPECT_EQ(user()->getNowStampCount(), 1);
}

} // namespace
} // namespace obrin
