#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/CorporationScene.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Utils/CustomAlert.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Graphics/Pictures.h"
#include "Tests/Scenes/ScreensTest.h"
#include "Tests/Support/Engine/ZipWriter.h"

namespace obrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StartTest : public ScreensTest {
protected:
    StartTest() { writeCatalogue({stageEntry("hut", "tutorial"), stageEntry("vault", "daily")}); }

    void unplugCloud() { installHost({{"cloudFolder", writable.path("Unplugged")}}); }
};

TEST_F(StartTest, LeadsThroughTheOpeningTitlesWhicheverCollectionWasSelected)
{
    for (const std::string title : {"hut_0", "hut_1", "hut_2"}) {
        catalogue()->setSelectedCollectionMode(CollectionMode::Daily);
        launch();
        ASSERT_TRUE(reaches<GameScene>());
        EXPECT_EQ(catalogue()->getPlayTitleName(), title);
        markCleared({title});
    }
    catalogue()->setSelectedCollectionMode(CollectionMode::Daily);
    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_EQ(catalogue()->getSelectedCollectionMode(), CollectionMode::Daily);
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
    press(appText("reload"));
    ASSERT_TRUE(asks(appText("network_error")));
    press(appText("play_offline"));
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(StartTest, WaitingForTheRemoteConfigurationRulesOutOfflinePlay)
{
    unplugCloud();
    launch();
    DebugManager::getInstance()->remoteFetchMode = RemoteFetchMode::Waiting;
    ASSERT_TRUE(asks(appText("network_error_text")));
    EXPECT_THAT(texts(), Not(Contains(appText("play_offline"))));

    writable.write("Unplugged/back", "");
    press(appText("reload"));
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(StartTest, AnAppThatIsTooOldDoesNotGetPastTheSplash)
{
    writeAppInfo("1.1", 1);
    launch();
    ASSERT_TRUE(asks(appText("needUpdate")));
    press("OK");
    EXPECT_THAT(openedUrls, ElementsAre("https://obrin.example/"));
    EXPECT_TRUE(asks(appText("needUpdate")));
    EXPECT_TRUE(screen<CorporationScene>());
}

TEST_F(StartTest, ANewerCatalogueIsFetchedAndUsedInTheSameRun)
{
    writeAppInfo("1.0", 2);
    launch();
    ASSERT_TRUE(asks(appText("network_error")));

    const ValueMap newer{{"StageInfo", ValueVector{stageEntry("attic")}}};
    resources.write("Bucket/Version/version_2.zip", zipArchive({{"version_2.plist", propertyList::serialize(newer)}}));
    press(appText("reload"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
}

TEST_F(StartTest, TheBackgroundStopsTheGameAndIsAnnounced)
{
    launch();
    const auto heard = recordEvents({events::didEnterForeground, events::willEnterForeground});
    app.applicationDidEnterBackground();
    EXPECT_FALSE(reaches<GameScene>());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(reaches<GameScene>());
    EXPECT_THAT(*heard, ElementsAre("didenterforeground", "willenterforeground"));
}

TEST_F(StartTest, EveryScreenWorksWithoutItsPictures)
{
    launch();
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
    EXPECT_EQ(user()->getNowStampCount(), 1);
}

} // namespace
} // namespace obrin
