/*
 * Runs the game's ad classes against a host played by the tests. A test offers the host methods
 * that may be called, starts an ad, answers as the host would and then compares the calls made and
 * the outcomes noted. Outcomes of videos are read after the game has advanced, and taps on a
 * screen behind the ads tell whether something covers it.
 */
#include "Classes/Core/AudioManager.h"
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Utils/InterstitialManager.h"
#include "Classes/Utils/NativeAdManager.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Classes/Utils/VLLoadingScene.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts a listening layer on the screen whose count of taps stays at 0 while something in front
// takes them.
class AdsTest : public FakeHostTest {
protected:
    AdsTest()
    {
        standInPictures();
        Layer* screen = Layer::create();
        Events::getInstance()->listenToTouches(screen, {.began = [this](const Touch&) { return ++taps_ > 0; }});
        showScene(screen);
    }

    bool tapReachesScreen(Vec2 point = windowSize.center())
    {
        // Starts from 0, so that only this tap decides the answer.
        taps_ = 0;
        tap(point);
        return taps_ > 0;
    }

    // A video can play only with both methods: one that says it is ready and one that shows it.
    void offerVideo(const std::string& network)
    {
        offer(network + "RewardBridge.isReady()Z", true);
        offer(network + "RewardBridge.show()V");
    }

    static RewardMovieManager& videos() { return *RewardMovieManager::sharedManager(); }

    std::vector<bool> results;
    const std::function<void(bool)> noteResult = [this](bool result) { results.push_back(result); };

private:
    int taps_ = 0;
};

TEST_F(AdsTest, ARewardVideoFreezesAndCoversTheGameUntilItCloses)
{
    // Both networks are ready, but only the first may be asked to show its video.
    offerVideo("Admob");
    offerVideo("Fluct");
    offer("AdmobRewardBridge.loadRewardAd(S)V");
    videos().loading();
    videos().play(noteResult);
    EXPECT_EQ(callsOf("AdmobRewardBridge.show()V").size(), 1u);
    EXPECT_THAT(callsOf("FluctRewardBridge.show()V"), IsEmpty());
    // The cover must be there as soon as play is called, before the host reports the start.
    EXPECT_FALSE(tapReachesScreen());

    answer("AdmobRewardBridge.didStart()V");
    EXPECT_TRUE(Director::getInstance()->isStopped());
    answer("AdmobRewardBridge.didClose(Z)V", {true});
    advance();

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(Director::getInstance()->isStopped() || Director::getInstance()->isPaused());
    EXPECT_TRUE(tapReachesScreen());
    // One load came from loading() and the other from the close, which fetches the next video.
    EXPECT_EQ(callsOf("AdmobRewardBridge.loadRewardAd(S)V").size(), 2u);
}

TEST_F(AdsTest, AVideoPlayedFromACompletionReportsItsOwnOutcome)
{
    offerVideo("Fluct");
    // The second play begins while the first is still reporting, so the first completion must be
    // released before it runs; clearing it afterwards would lose the new one.
    videos().play([&](bool rewarded) {
        noteResult(rewarded);
        videos().play(noteResult);
    });
    for (const bool rewarded : {true, false}) {
        answer("FluctRewardBridge.didClose(Z)V", {rewarded});
        advance();
    }
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(AdsTest, WithoutAVideoOrTheMethodToShowItPlayFailsAndUncovers)
{
    // In the first round no video is ready; in the second one is ready, but the host has no method
    // to show it.
    for (const bool ready : {false, true}) {
        offer("AdmobRewardBridge.isReady()Z", ready);
        // Looks at readiness alone, so it is true in the second round even though play then fails.
        EXPECT_EQ(videos().isPrepared(), ready);
        videos().play(noteResult);
        advance();
        EXPECT_TRUE(tapReachesScreen());
    }
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(AdsTest, TheKitRewardsOnlyAVideoThatFinished)
{
    // Makes the manager the receiver of the kit's callbacks, which the answers below set off.
    Adfurikun::ADFMovieReward::setDelegate("", &videos());
    offerVideo("Admob");
    for (const std::string outcome : {"finishedPlaying", "failedPlaying"}) {
        videos().play(noteResult);
        answer("ADFMovieReward.startPlaying(SS)V", {"", "network"});
        // The close that follows is the same for both, so this outcome has to be remembered until
        // then.
        answer("ADFMovieReward." + outcome + "(S)V", {""});
        answer("ADFMovieReward.adClose(S)V", {""});
        advance();
    }
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(AdsTest, InterstitialsKeepAMinuteApart)
{
    const std::string show = "InterstitialBridge.showIS(S)V";
    offer("InterstitialBridge.isReady(S)Z", true);
    offer(show);
    // Shown at 0, refused at 59 and shown at 60: the minute runs from the last one shown, and a
    // refused try does not start it again.
    for (const int second : {0, 59, 60}) {
        wallClock::set(startTime + second);
        const std::size_t shown = callsOf(show).size();
        InterstitialManager::getInstance()->showInterstitial("unit", noteResult);
        // Only a shown ad gets an answer from the host; a refused one must report its failure by
        // itself.
        if (callsOf(show).size() > shown) {
            answer("InterstitialBridge.didClose(Z)V", {true});
        }
    }
    EXPECT_THAT(results, ElementsAre(true, false, true));
}

TEST_F(AdsTest, AnInterstitialThatCannotShowFailsAndLeavesTheMusicPlaying)
{
    AudioManager::getInstance()->playBGM("music.mp3");
    // Fails because nothing is ready; the second try fails because the ad is ready but has no
    // method to show it.
    InterstitialManager::getInstance()->showInterstitial("unit", noteResult);
    offer("InterstitialBridge.isReady(S)Z", true);
    InterstitialManager::getInstance()->showInterstitial("unit", noteResult);
    EXPECT_THAT(results, ElementsAre(false, false));
    // A failed ad gets no close from the host that could resume the music, so it must not be left
    // paused.
    EXPECT_FALSE(audio().sounds().at(0).isPaused);
}

TEST_F(AdsTest, ConfiguringCompletesWithOrWithoutTheHost)
{
    BannerBridge::configure([&] { noteResult(false); });
    // Without the host's method the completion has to run unprompted; with it, only the callback
    // further down may run it.
    settle();
    offer("BannerBridge.configure()V");
    BannerBridge::configure([&] { noteResult(true); });
    settle();
    EXPECT_THAT(results, ElementsAre(false));
    answer("BannerBridge.callbackConfigure()V");
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdsTest, BannersArePlacedByTheirTopLeftCorner)
{
    const std::string create = "BannerBridge.createBanner(SFFI)V";
    offer(create);
    offer("BannerBridge.getBannerWidth()F", 1000.0);
    offer("BannerBridge.getBannerHeight()F", 100.0);
    BannerBridge::createBanner("low", BannerPosition::Bottom);
    BannerBridge::createBanner("high", BannerPosition::Top, 3);
    // Heights count downwards: the top banner lies at 0.0 and the bottom one at 2060.0, its own
    // 100 above the lower edge. The last number is 0 unless given.
    EXPECT_THAT(callsOf(create), ElementsAre(ElementsAre("low", 40.0, 2060.0, 0), ElementsAre("high", 40.0, 0.0, 3)));
}

TEST_F(AdsTest, OnlyNamedPanelsInJapanAreStillPictures)
{
    const std::string still = "BannerBridge.showPanelAd(S)V";
    const std::string video = "ADFMovieNative.setFrame(SIIII)V";
    // English with a name and Japanese without one both get a video; only the third pair meets
    // both conditions for a picture.
    for (const auto& [language, name] : {std::pair{"en", "a_big"}, {"ja", ""}, {"ja", "b_small"}}) {
        restartInLanguage(language);
        offer(still);
        offer(video);
        NativeAdManager::getInstance()->showNativeAd(name, {1.9, 2}, {30, 40});
    }
    EXPECT_THAT(callsOf(still), ElementsAre(ElementsAre("b_small")));
    // The frame is sent in whole numbers, so 1.9 arrives as 1.
    EXPECT_EQ(callsOf(video), std::vector(2, ValueVector{"", 1, 2, 30, 40}));
}

TEST_F(AdsTest, TheLoadingOverlayTakesOnlyTheTouchesInItsArea)
{
    VLLoadingScene* overlay = VLLoadingScene::create({200, 200}, "Wait");
    // The position is a corner of the overlay, which thus reaches from 100 to 300 and holds 250
    // but not 50.
    overlay->setPosition({100, 100});
    Director::getInstance()->runningScene()->addChild(overlay);
    EXPECT_FALSE(tapReachesScreen({250, 250}));
    EXPECT_TRUE(tapReachesScreen({50, 50}));
    overlay->removeFromParent();
    // The same point gets through again, so the overlay's listener must end with the overlay.
    EXPECT_TRUE(tapReachesScreen({250, 250}));
}

} // namespace
} // namespace obrin
