/*
 * Takes the loading scene through its steps and checks where the player ends up: in play, back in
 * the collection, or before a notice that explains why not. Titles are fetched from a bucket
 * folder that the tests fill, leave empty or damage, and coins, storage and clock are set before a
 * cell is tapped or the steps are run directly. The checks cover what has to change together: the
 * coins, the pending purchase, the files on the device and the pictures held in memory.
 */
#include "Classes/Core/DataFiles.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Tests/Scenes/ScreensTest.h"
#include "Tests/Support/Engine/ZipWriter.h"

namespace obrin {
namespace {

class LoadingTest : public ScreensTest {
protected:
    LoadingTest()
    {
        // With three titles a stage, hut has indices 0 to 2 and attic 3 to 5 in the Normal mode.
        // On the starting Saturday in June, winter is out of its month and costs coins, while
        // weekend is open.
        writeCatalogue({stageEntry("hut", "tutorial"), remoteStage("attic"),
                        remoteStage("winter", "special", {{"limited_month", 12}}),
                        stageEntry("weekend", "daily", {{"limited_dayOfWeek", 6}})});
    }

    void runSteps(std::vector<LoadingType> steps, int title)
    {
        // The title is chosen before the scene is made, since the steps work from it. The frame
        // afterwards keeps `reaches` from finding the scene that is being replaced.
        catalogue()->setPlayTitleNum(title);
        Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(std::move(steps)));
        advance();
    }

    void buyWinter()
    {
        tap(cellOf(0));
        ASSERT_TRUE(asks(formatText(appText("unlockMessage"), 30)));
        press(formatText(appText("unlockedWithCoin"), 20));
        ASSERT_TRUE(asks(appText("unlocked")));
        press("OK");
    }

    // Counts on 20 coins and an open Monthly collection, and ends in the collection again, so that
    // it can be called repeatedly.
    void expectNoticeAndNoCharge(const std::string& message)
    {
        buyWinter();
        ASSERT_TRUE(asks(message));
        press(appText("close"));
        ASSERT_TRUE(reaches<EscapeCollectionScene>());
        EXPECT_EQ(user()->getTotalCoins(), 20);
        EXPECT_EQ(catalogue()->getPendingCoinSpot(), CoinSpot::None);
    }

    static bool hasIcons(std::string_view atlas) { return LoadingManager::getInstance()->isExistCachedFile(atlas); }

    /// The modes' tabs and the stamp card, which only the collection shows.
    static bool hasCollectionPictures()
    {
        SpriteFrame* tab = Pictures::getInstance()->frameNamed("mode_normal.png");
        const bool loaded = Pictures::getInstance()->isAtlasLoaded("collectionAtlas_p0.plist");
        // The texture has to be there exactly while the atlas is loaded, so pictures released by
        // halves fail here whichever answer the caller expects.
        EXPECT_EQ(tab && tab->texture(), loaded);
        return loaded;
    }
};

TEST_F(LoadingTest, CoinsAreTakenOnlyOnceTheTitleIsOnTheDevice)
{
    setCoins(20);
    openCollection(CollectionMode::Monthly);
    expectNoticeAndNoCharge(appText("information"));

    publishTitle("winter_0");
    setDevice(true, 99);
    expectNoticeAndNoCharge(formatText(appText("no_storage"), "99"));

    // The bound itself is enough: 99 megabytes were refused, 100 let the same title through.
    setDevice(true, 100);
    buyWinter();
    ASSERT_TRUE(asks(appText("useCoinWithLockedStage")));
    // The 20 coins are gone by now, with the title already fetched and before the dialog is
    // answered.
    EXPECT_EQ(user()->getTotalCoins(), 0);
    press("OK");
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_TRUE(catalogue()->isInDeadlineOfUnlock("winter", true));
    EXPECT_EQ(catalogue()->getPendingCoinSpot(), CoinSpot::None);
}

TEST_F(LoadingTest, ATitleThatArrivesDamagedIsToldAsSuchAndChargesNothing)
{
    const std::string name = "winter_0_resource_1";
    const std::string archive =
        "Bucket/Titles/" + EscapeDataManager::transformFileToDirectory("winter_0") + name + ".zip";
    const std::string whole = zipArchive({{name + "/back.plist", propertyList::serialize(ValueMap{})}});
    setCoins(20);
    openCollection(CollectionMode::Monthly);
    // The first archive lacks its last 10 bytes, which cuts into the zip's end record of at least
    // 22; the second is a complete zip, but holds another title's folder.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 10), zipArchive({{"another_resource_1/back.plist", "<plist/>"}})}) {
        resources.write(archive, bytes);
        expectNoticeAndNoCharge(appText("stage_damaged_text"));
        // A failed ASSERT in the helper returns from the helper alone, so the loop has to stop
        // itself.
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(catalogue()->isExistTitleResource(0));
    }

    // Chosen again, it is fetched again.
    resources.write(archive, whole);
    buyWinter();
    ASSERT_TRUE(asks(appText("useCoinWithLockedStage")));
    press("OK");
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(LoadingTest, OfflineAMissingTitleLeadsToTheCollection)
{
    writeCatalogue({remoteStage("hut")});
    installHost({{"cloudFolder", writable.path("Unplugged")}});
    launch();
    // Comes after `launch`, because `onRestarted` puts the device online again.
    setDevice(false, 1000);
    ASSERT_TRUE(asks(appText("play_offline")));
    press(appText("play_offline"));
    ASSERT_TRUE(asks(appText("network_error_text")));
    press(appText("close"));
    EXPECT_TRUE(reaches<EscapeCollectionScene>());
}

TEST_F(LoadingTest, TheNextTitleIsDownloadedAndEnteredWithoutTheIcons)
{
    publishTitle("attic_0");
    openCollection();
    EXPECT_TRUE(hasIcons("obrin_icons_normal"));
    // Title 2 is hut's last, so the next is index 3, attic_0, the one that was published.
    runSteps({LoadingType::NextTitle}, 2);
    wait(0.5);
    EXPECT_THAT(texts(), testing::ElementsAre(formatText(appText("transitionToGame"), "attic"), "100.0%"));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
    EXPECT_FALSE(hasIcons("obrin_icons_normal"));
}

TEST_F(LoadingTest, TheCollectionsOwnPicturesAreLetGoInPlayAndComeBackWithIt)
{
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    // The game's own pictures, which the stand-ins of the test's titles do not have.
    FileSystem::getInstance()->addSearchPath(OBRIN_BUILD_DIR "/Resources/");
    EXPECT_FALSE(hasCollectionPictures());

    Screens::current().goToLoadingScene(LoadingType::GameToCollection, {});
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_TRUE(hasCollectionPictures());
    tap(cellOf(0));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_FALSE(hasCollectionPictures());
}

TEST_F(LoadingTest, WithNoTitleAtTheIndexTheCollectionOpens)
{
    const ValueMap comingSoon{{"release_date", dateEntry(2030, 1, 1)}};
    writeCatalogue({stageEntry("hut")}, {{"EmptyInfo", ValueMap{{"Modes", ValueVector{comingSoon}}}}});
    openCollection();
    // Hut ends at index 2. Going on from 2 and entering 3 both land on the first index after it,
    // the other two further beyond.
    const std::pair<LoadingType, int> cases[]{{LoadingType::NextTitle, 2},
                                              {LoadingType::NextTitle, 5},
                                              {LoadingType::EnterGame, 3},
                                              {LoadingType::EnterGame, 9}};
    for (const auto& [step, title] : cases) {
        runSteps({step}, title);
        EXPECT_TRUE(reaches<EscapeCollectionScene>()) << title;
    }
}

TEST_F(LoadingTest, LeavingKeepsTheProgressAndRestartingDropsIt)
{
    launch();
    ASSERT_TRUE(reaches<GameScene>());
    data().setOtherFlag("door", 1);
    Screens::current().goToLoadingScene(LoadingType::GameToCollection, {});
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    tap(cellOf(0));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(data().getOtherFlag("door").asInt(), 1);

    // The flag was read as 1 just before, so the 0 that follows can only come from the restart.
    Screens::current().goToLoadingScene(LoadingType::Restart, {});
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(data().getOtherFlag("door").asInt(), 0);
}

TEST_F(LoadingTest, EverySecondReturnOffersAnInterstitialUnlessADownloadFollows)
{
    publishTitle("attic_1");
    openCollection();
    const auto offers = [this](std::vector<LoadingType> steps) {
        clearLog();
        runSteps(std::move(steps), 0);
        EXPECT_TRUE(reaches<EscapeCollectionScene>());
        return logged("will show Interstitial");
    };
    EXPECT_FALSE(offers({LoadingType::GameToCollection}));
    // This second return is the one due, but a download follows. The offer is put off, not lost:
    // the next plain return makes it, and the one after that goes without.
    EXPECT_FALSE(offers({LoadingType::GameToCollection, LoadingType::DownloadAllTitles}));
    EXPECT_TRUE(catalogue()->isExistTitleResource(4));
    EXPECT_FALSE(offers({LoadingType::DownloadAllTitles})) << "and with nothing left to fetch it still ends";
    EXPECT_TRUE(offers({LoadingType::GameToCollection}));
    EXPECT_FALSE(offers({LoadingType::GameToCollection}));
}

TEST_F(LoadingTest, ADailyTitleBegunOnItsDayStaysOpenForAnother)
{
    openCollection(CollectionMode::Daily);
    tap(cellOf(0));
    ASSERT_TRUE(reaches<GameScene>());
    const Value begun = stageRecord("weekend", recordKeys::freePlayStartTime);

    wallClock::advance(86'400);
    openCollection(CollectionMode::Daily);
    tap(cellOf(0));
    ASSERT_TRUE(reaches<GameScene>());
    // Sunday's visit keeps Saturday's start time instead of beginning anew, so the free time does
    // not grow; on Monday, two days after the start, the title costs coins.
    EXPECT_EQ(stageRecord("weekend", recordKeys::freePlayStartTime), begun);

    wallClock::advance(86'400);
    openCollection(CollectionMode::Daily);
    tap(cellOf(0));
    EXPECT_TRUE(asks(formatText(appText("unlockedWithCoin"), 10)));
}

} // namespace
} // namespace obrin
