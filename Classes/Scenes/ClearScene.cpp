/*
 * Records a clear and decides what the screen offers and where its buttons lead. `init` reads how
 * things stood before this clear and builds the screen from that; only when the transition has
 * finished are the ad made, the play data reset and the clear recorded, and the animation started.
 * The main button then leaves for the next title or the collection, at times after an interstitial
 * or an alert. Two stored counters, one for the video offer and one for the interstitial, carry
 * over from clear to clear.
 */
#include "Classes/Scenes/ClearScene.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Menus/QALayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/InterstitialBridge.h"
#include "Classes/Utils/InterstitialManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Classes/Utils/SettingKeys.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Platform/Device.h"
#include "Engine/Widgets/Menu.h"

namespace obrin {

using namespace screens;

namespace {

constexpr std::string_view bonusSetting = "BonusOnClear";
constexpr std::string_view interstitialSetting = "IS_onClear";
constexpr std::string_view reviewedKey = "reviewisdone_new";
constexpr std::string_view downloadAllKey = "PerformAllLoad";

constexpr int clearsPerRewardOffer = 6;
constexpr int clearsPerInterstitial = 999;
constexpr int clearsWithoutInterstitial = 3;
constexpr double megabytesPerTitle = 20;

int counter(std::string_view setting)
{
    return StoredSettings::getInstance()->get(setting).asInt();
}

void countUp(std::string_view setting)
{
    StoredSettings::getInstance()->set(setting, counter(setting) + 1);
}

bool isLastOfRow()
{
    // Columns count from 0: in a row of five the last is column 4, and 4 + 1 equals 5.
    return catalogue()->getPlayTitleColumn() + 1 == catalogue()->getSelectedStageColumnCount();
}

bool releasesInOrder()
{
    return DataManager::getInOrderReleaseMode(catalogue()->getSelectedCollectionMode());
}

/// A button counts only once, and only when it has faded in.
bool acceptsTap(const MenuItemScale* button)
{
    if (!button->getDisabled() && button->displayedOpacity() == 255)
        return true;
    logInfo("処理中なのでボタンは押せまへん");
    return false;
}

/// Counts this clear.
bool isInterstitialDue()
{
    // Counting starts once the normal clear count is 4 or more. Each call may move the counter, so
    // it must be asked just once for a clear.
    if (user()->getClearCount_Normal() > clearsWithoutInterstitial)
        countUp(interstitialSetting);
    const int count = counter(interstitialSetting);
    // Zero is ruled out by itself because 0 % 999 is 0 too, which would make an ad due before
    // anything was counted.
    return count != 0 && count % clearsPerInterstitial == 0;
}

void goToCollection()
{
    Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::GameToCollection),
                                          {1.0, colors::black});
}

} // namespace

Scene* ClearScene::createScene()
{
    return Scene::create(create());
}

ClearScene* ClearScene::create()
{
    return makeAndInit<ClearScene>();
}

ClearScene::ClearScene() : ColorLayer(paper) {}

ClearScene::~ClearScene()
{
    logInfo("クリアシーンを解放します。");
}

bool ClearScene::init()
{
    // Both ends of the range belong to it, so the last id is cancelled as well.
    for (int id = NotificationBridge::firstPlayingStageId; id <= NotificationBridge::lastPlayingStageId; ++id)
        NotificationBridge::cancelLocalNotification(id);
    playData()->recordPlayData(RecordType::StopTiming);

    // Must be read before `manageData` records this clear; afterwards a first clear could not be
    // told from a repeated one.
    isFirstClear_ =
        !playData()->getPlayingRecordValueFromDataLists(dataFiles::titleRecords, recordKeys::cleared).asBool();
    if (releasesInOrder()) {
        // Outside the modes that release in order the condition keeps its initial `NotShown`,
        // which rules out the new stage notice and still allows the all-clear alert.
        const std::string nextTitle = catalogue()->getTitleNameWithIndex(catalogue()->getNextPlayTitleNum());
        nextTitleCondition_ = playData()->getTitleCondition(nextTitle);
    }

    SupplementsManager::getInstance()->hidePanel();
    AnalyticsManager::getInstance()->sendClearData();
    // Comes after the two fields above are set, since the layout chooses its notices and buttons
    // by them.
    createSuccessObject();
    return true;
}

void ClearScene::onEnterTransitionDidFinish()
{
    // The ad needs the slot that `createSuccessObject` worked out. The data is reset only here,
    // after `init` has pictured the room as the player left it.
    createAd();
    manageData();
    showAnimation();
}

void ClearScene::manageData()
{
    // The reset goes first so that it cannot touch what `recordOnClear` writes.
    playData()->resetAllData(true);
    playData()->recordOnClear();
}

bool ClearScene::decideRewardOffer() const
{
    // A counter of 0 offers at once, as 0 % 6 is 0. Watching the video makes it 1; five first
    // clears without an offer then bring it to 6, and the next call offers again. Repeated clears
    // leave it where it is.
    bool offers = RewardMovieManager::sharedManager()->isPrepared() &&
                  counter(bonusSetting) % clearsPerRewardOffer == 0 && catalogue()->getPlayStageName() != "hut";
    // Placed before the count below, so that an offer forced here does not move the counter.
    Common::performProcessForDebug([&] { offers = true; });
    // An offer stands until its video has been watched.
    if (!offers && isFirstClear_)
        countUp(bonusSetting);
    logInfo("ボーナス抽選カウンタ %d", counter(bonusSetting));
    return offers;
}

bool ClearScene::leadsToNextTitle() const
{
    const std::string stage = catalogue()->getPlayStageName();
    return isFirstClear_ && (stage == "hut" || stage == "oldhouse");
}

bool ClearScene::hasReleasedNewStage() const
{
    return isLastOfRow() && isFirstClear_ && nextTitleCondition_ != TitleCondition::NotShown && releasesInOrder();
}

// Leaving

void ClearScene::pushMainButton(MenuItemScale* button, bool toNextTitle)
{
    // Checked before anything is counted, so a refused tap has no effect on the interstitial
    // counter.
    if (!acceptsTap(button))
        return;
    // Disabled at once, because an ad may delay the leaving and a second tap would count this
    // clear again and leave twice.
    button->setDisabled(true);

    // The `Handle` keeps hold of the scene for as long as the ad's callback may still need it.
    const auto leave = [self = Handle(this), toNextTitle] { toNextTitle ? pushNext() : self->pushHome(); };
    const std::string unit = appSetting(setting::collectionInterstitialUnit);
    // `isInterstitialDue` stands first because it also counts, whichever way the button leads. On
    // the way home an ad that is not ready is passed over; on the way to the next title it is
    // asked for regardless.
    if (!isInterstitialDue() || (!toNextTitle && !InterstitialBridge::isReady(unit))) {
        leave();
        return;
    }
    InterstitialManager::getInstance()->showInterstitial(unit, [leave](bool shown) {
        logInfo("ClearInterstitial success:%d", shown);
        // Leaving does not depend on `shown`, so a failed ad cannot hold the player here. The
        // scene is replaced on the main thread, whichever thread the callback arrives on.
        Director::getInstance()->runOnMainThread(leave);
    });
}

void ClearScene::pushNext()
{
    SupplementsManager::getInstance()->hidePanel();
    Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::NextTitle),
                                          {1.0, colors::white});
}

void ClearScene::pushHome()
{
    SupplementsManager::getInstance()->hidePanel();
    Common::stopBgm();
    Common::playClickSmallButton();

    // The first case that fits wins, and at most one alert is shown. In both alerts the OK button
    // does the leaving, so the scene stays until it is tapped.
    if (isLastOfRow() && catalogue()->getPlayStageName() == "snowdome" && !user()->getValueAsBool(downloadAllKey))
        showDownloadAllAlert();
    else if (isLastOfRow() && isFirstClear_ && nextTitleCondition_ == TitleCondition::NotShown &&
             playData()->isClearAllStage())
        showAllClearAlert();
    else
        goToCollection();
}

void ClearScene::showDownloadAllAlert()
{
    const auto download = [] {
        // Set before leaving, so that `pushHome` passes this alert over from then on.
        user()->setBoolValue(downloadAllKey, true, true);
        const double cellHeight = DataManager::getTitleCellSize(CollectionMode::Normal).height;
        // Stores a position two and a half cells along for the normal collection: with cells 200
        // high, -500.
        playData()->savedInnerPositions[CollectionMode::Normal] = {0, -2.5 * cellHeight};
        Director::getInstance()->replaceScene(
            EscapeLoadingScene::createScene({LoadingType::GameToCollection, LoadingType::DownloadAllTitles}),
            quickFade);
    };
    const std::string message = formatText(appText("download_text"), megabytesPerTitle);
    showNotice(this, "information", message, {"OK", download})->setCloseDuration(0.5);
}

void ClearScene::showAllClearAlert()
{
    const std::string message = formatText("%s\n%s", appText("clearAllMessage"), appText("comingsoon"));
    showNotice(this, appText("Congraturation"), message, {"OK", goToCollection});
}

// The video, sharing and the review

void ClearScene::pushRewardButton(MenuItemScale* button)
{
    RewardMovieManager* videos = RewardMovieManager::sharedManager();
    // The video is asked for again because the offer was decided when the screen was built, and it
    // may no longer be ready.
    if (!acceptsTap(button) || !videos->isPrepared())
        return;
    // The video outlasts this call, so scene and button are both held by `Handle`. A video that
    // fails grants nothing and leaves the button in place for another try.
    videos->play([self = Handle(this), button = Handle(button)](bool rewarded) {
        if (rewarded)
            self->grantReward(button);
        else
            logInfo("再生に失敗した");
    });
}

void ClearScene::grantReward(MenuItem* button)
{
    Common::playSE("coin07.mp3");
    NativeBridge::vibration3D();
    user()->addCoin(rewardCoins, 0, true, "", LogType::MovieOnClear);
    // Removed before the menu is aligned again, so that the main button moves into the middle.
    // With the button gone the reward cannot be asked for twice.
    button->removeFromParent();
    buttonMenu_->alignHorizontally(0);
    // Moves the counter off its multiple of six, such as from 6 to 7, which ends the standing
    // offer.
    countUp(bonusSetting);
    showCoinsEarned(rewardCoins);
}

void ClearScene::pushShare()
{
    Common::shareWithImage(formatText("Stage Clear!\n\n%s\n\n%s #%s", appSetting(setting::productPage),
                                      appText("hashTags"), catalogue()->getPlayStageLocalName()));
}

bool ClearScene::hasReviewed()
{
    return user()->getValueAsBool(reviewedKey);
}

void ClearScene::showReviewAlert()
{
    const auto review = [] {
        Device::getInstance()->openUrl(appSetting(setting::productPage));
        // Set as soon as the page is opened, whether or not a review is written; it stops the icon
        // from pulsing on later clears.
        user()->setBoolValue(reviewedKey, true, true);
    };
    const auto reportBugs = [this] { QALayer::create(QATag::BugReport)->showAlert(this); };
    CustomAlert* alert =
        showStackedChoices(this, appText("please_review_title"), appText("please_review"),
                           {{appText("review"), review}, {appText("reportBugs"), reportBugs}, {"CLOSE"}});
    alert->setCloseDuration(0.5);
    alert->displayCloseButton();
}

} // namespace obrin
