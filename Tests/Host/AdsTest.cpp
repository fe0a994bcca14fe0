/*
 * Checks the advertising calls on a host that has no real adverts. Reward videos are replaced by a
 * panel on the director's overlay that stops the game and rewards the player once its countdown is
 * over. Banners, interstitials and native adverts put nothing on the overlay, yet callers that
 * wait for an answer get one.
 */
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Utils/InterstitialBridge.h"
#include "Classes/Utils/NativeAdManager.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"
#include "Host/Overlay/RewardPanel.h"
#include "Tests/Host/HostTest.h"

namespace obrin {
namespace {

using host::RewardPanel;
using testing::ElementsAre;

class AdsTest : public HostTest {
protected:
    AdsTest()
    {
        installHost();
        standInPictures();
        // Counts touches that reach the scene, which shows whether the panel lets any through.
        Events::getInstance()->listenToTouches(showScene(), {.began = [this](const Touch&) { return ++sceneTouches; }});
    }

    void playVideo()
    {
        // An assertion that fails here leaves this helper only; the test itself goes on.
        ASSERT_TRUE(videos().isPrepared());
        videos().play([this](bool rewarded) { rewards.push_back(rewarded); });
        advance(0.1);
    }

    void closePanel()
    {
        tap(director().overlay()->descendantNamed(RewardPanel::closeButtonName));
        advance(0.1);
    }

    static RewardMovieManager& videos() { return *RewardMovieManager::sharedManager(); }
    static Director& director() { return *Director::getInstance(); }

    std::vector<bool> rewards;
    int sceneTouches = 0;
};

TEST_F(AdsTest, OnlyAPanelWatchedToItsEndRewards)
{
    EXPECT_FALSE(videos().isPrepared());
    videos().loading();

    playVideo();
    EXPECT_TRUE(director().isStopped());
    // With the 0.1 seconds from `playVideo` this stops 0.4 seconds short, so closing yields
    // `false`.
    advance(RewardPanel::countdownSeconds - 0.5);
    closePanel();

    playVideo();
    advance(RewardPanel::countdownSeconds);
    // A tap beside the close button must neither close the panel nor answer: `rewards` still holds
    // just the first result.
    tap(Vec2{10, 10});
    advance();
    EXPECT_THAT(rewards, ElementsAre(false));
    closePanel();

    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_TRUE(director().overlay()->children().empty());
    EXPECT_FALSE(director().isStopped() || director().isPaused());
    EXPECT_EQ(sceneTouches, 0);
    tap(windowSize.center());
    EXPECT_EQ(sceneTouches, 1);
}

TEST_F(AdsTest, OtherAdsAreNeverReadyButEveryCallerIsAnswered)
{
    // This callback carries no result, so being called at all counts as success.
    EXPECT_TRUE(answerTo([](auto done) { BannerBridge::configure([=] { done(true); }); }).ok);
    BannerBridge::createBanner("banner", BannerPosition::Bottom);
    EXPECT_GT(BannerBridge::getBannerHeight(), 0);

    InterstitialBridge::loadingIS("unit");
    EXPECT_FALSE(InterstitialBridge::isReady("unit"));
    EXPECT_FALSE(answerTo([](auto done) { InterstitialBridge::showIS("unit", done); }).ok);

    NativeAdManager::getInstance()->configureNativeAd();
    NativeAdManager::getInstance()->loadingNativeAd();
    NativeAdManager::getInstance()->showNativeAd("a_big", {}, {100, 100});
    finishHostWork();
    EXPECT_TRUE(logged("ネイティブ広告のローディングに失敗しました。"));
    EXPECT_TRUE(director().overlay()->children().empty());
    // The failed native advert is logged, but not as a warning.
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

} // namespace
} // namespace obrin
