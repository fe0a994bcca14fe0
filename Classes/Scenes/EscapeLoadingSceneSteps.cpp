/*
 * Runs a queue of loading steps and brings the player to the stage or the collection at its end.
 * startLoadingTask picks the routine for the step at loadingIndex_; the routines pass their
 * follow-up work along as callbacks, and checkNextTask starts the next step or the way out.
 * transitionToGameScene opens the stage, while loadCollectionData prepares the collection, which
 * opens once both its halves are ready. titleDownload_ ties a download to its answer and its
 * deadline, so that those of an abandoned one are ignored.
 */
#include "Classes/Scenes/EscapeLoadingScene.h"

#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Menus/UtilsMethods.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Scenes/EscapeCollectionScene.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Classes/Utils/InterstitialManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/StoredSettings.h"

#include <utility>

namespace obrin {

using namespace screens;

namespace {

/// A new player is led through this many titles before seeing the collection.
constexpr int openingTitles = 3;
constexpr std::string_view returnsSetting = "IS_BackToCollection";
constexpr std::string_view collectionTimer = "iconsCache";
constexpr int downloadDeadlineTag = 1;

// Looks at the Normal titles 0 to 2 in order: with 0 cleared and 1 not, the answer is 1. A row
// without a name is passed over, and nothing is returned once no named one is left to clear.
std::optional<int> firstUnclearedOpeningTitle()
{
    for (int index = 0; index < openingTitles; ++index) {
        const std::string title = catalogue()->getTitleNameWithIndex(index, CollectionMode::Normal);
        const Value cleared =
            playData()->getValueFromTitleRecordMapOrStageRecordMap(dataFiles::titleRecords, title, recordKeys::cleared);
        if (!title.empty() && !cleared.asBool())
            return index;
    }
    return std::nullopt;
}

/// False in a placeholder row and beyond the end of the collection.
bool hasPlayTitle()
{
    return !catalogue()->getPlayTitleName().empty();
}

/// A daily title that was begun on its day stays open through the next.
void noteFreePlay(const std::string& stage)
{
    // While the unlock deadline still runs, the recorded start is left alone, so entering the
    // title again does not renew it.
    if (catalogue()->getSelectedCollectionMode() == CollectionMode::Daily &&
        !catalogue()->isInDeadlineOfUnlock(stage, false)) {
        playData()->recordValueForDataLists(dataFiles::stageRecords, stage, recordKeys::freePlayStartTime,
                                            wallClock::now());
    }
}

} // namespace

// The steps

void EscapeLoadingScene::startLoadingTask()
{
    logInfo("%s ローディングタスクを開始します。%d", "startLoadingTask", getLoadingType());
    switch (getLoadingType()) {
    case LoadingType::Launch:
        launch();
        break;
    case LoadingType::EnterGame:
        enterGame();
        break;
    case LoadingType::GameToCollection:
        leaveGame();
        break;
    case LoadingType::DownloadAllTitles:
        addNotification();
        performTask(LoadingTask::DownloadAllTitles, [this] { transitionOnAllTitleDL(); });
        break;
    case LoadingType::Restart:
        playData()->resetAllData(true);
        playData()->loadPlayingData();
        transitionToGameScene(true);
        break;
    case LoadingType::NextTitle:
        addNotification();
        // The release is asked for while the old title is still selected; the play title number
        // changes only in the callback.
        performTask(LoadingTask::ReleaseAtlases, [this] { advanceToNextTitle(); });
        break;
    case LoadingType::WaitThenCollection:
        after(2, [this] { loadCollectionData(); });
        break;
    }
}

void EscapeLoadingScene::checkNextTask(const Then& afterLast)
{
    // With two steps, index 0 moves to 1 and starts that step; at index 1 there is no next one,
    // and afterLast runs. When a step does follow, afterLast is dropped, and the later step
    // decides on the way out.
    if (loadingIndex_ + 1 < loadingTypes_.size()) {
        ++loadingIndex_;
        startLoadingTask();
    } else if (afterLast) {
        afterLast();
    }
}

void EscapeLoadingScene::launch()
{
    const std::optional<int> index = firstUnclearedOpeningTitle();
    // A missing index becomes an empty name, which beginAutomaticEntry refuses, so *index is read
    // below only when it holds a value.
    if (beginAutomaticEntry(index ? catalogue()->getTitleNameWithIndex(*index, CollectionMode::Normal) : "")) {
        catalogue()->setSelectedCollectionMode(CollectionMode::Normal);
        catalogue()->setPlayTitleNum(*index);
        // Queued, not called: {Launch} becomes {Launch, EnterGame}, and checkNextTask then starts
        // the entry instead of opening the collection.
        loadingTypes_.push_back(LoadingType::EnterGame);
    }
    checkNextTask([this] { loadCollectionData(); });
}

void EscapeLoadingScene::enterGame()
{
    logInfo("%s loading gamescene", "startLoadingTask");
    if (!hasPlayTitle()) {
        giveUpTitle();
        return;
    }
    SupplementsManager::getInstance()->resetNowManager();
    // All four modes are named, because changing the collection loads its icons without releasing
    // the others'. They go before the title's atlases are asked for, and loadCollectionData loads
    // the selected mode's again.
    LoadingManager::getInstance()->manageIconsCache(
        false, {CollectionMode::Normal, CollectionMode::Monthly, CollectionMode::Daily, CollectionMode::Hard});
    LoadingManager::manageCollectionPictures(false);
    addNotification();
    // The jobs are nested because each needs the one before. A fetch that fails does not call
    // back, so startTitle, where the coins are taken, is not reached.
    performTask(LoadingTask::FetchTitle, [this] { performTask(LoadingTask::LoadAtlases, [this] { startTitle(); }); });
}

void EscapeLoadingScene::startTitle()
{
    playData()->loadPlayingData();
    const CoinSpot spot = catalogue()->getPendingCoinSpot();
    const std::string stage = catalogue()->getPlayStageName();
    if (spot == CoinSpot::None) {
        noteFreePlay(stage);
        transitionToGameScene(false);
        return;
    }

    // Only now, with the title on the device, does the player pay for it.
    playData()->unlockedTitleWithCoin(stage, spot, EscapeDataManager::getCoinWithCoinSpot(spot));
    // Cleared once the payment is recorded, or the next title to be entered would be charged too.
    catalogue()->setPendingCoinSpot(CoinSpot::None);
    Common::playSE("coin07.mp3");
    hideRectangleAd();
    UtilsMethods::showThanksAlert(appText("useCoinWithLockedStage"), [this] { transitionToGameScene(false); });
}

void EscapeLoadingScene::leaveGame()
{
    playData()->resetAllData(false);
    logInfo("%s:Game to Collection", "startLoadingTask");
    performTask(LoadingTask::ReleaseAtlases, [this] {
        catalogue()->setPlayTitleNum(0);
        after(0, [this] { checkNextTask([this] { offerInterstitial(); }); });
    });
}

void EscapeLoadingScene::advanceToNextTitle()
{
    catalogue()->setPlayTitleNum(catalogue()->getNextPlayTitleNum());
    if (!hasPlayTitle()) {
        giveUpTitle();
        return;
    }
    performTask(LoadingTask::FetchTitle, [this] {
        // The queue is replaced, not extended, so steps that came after NextTitle are dropped and
        // enterGame runs as the first and last step. Its own fetch calls back at once when it
        // finds the title on the device.
        loadingTypes_ = {LoadingType::EnterGame};
        loadingIndex_ = 0;
        startLoadingTask();
    });
}

// Their jobs

void EscapeLoadingScene::performTask(LoadingTask task, const Then& done)
{
    switch (task) {
    case LoadingTask::FetchTitle:
        fetchTitle(done);
        break;
    case LoadingTask::LoadAtlases:
    case LoadingTask::ReleaseAtlases:
        catalogue()->manageCacheAtlas(task == LoadingTask::LoadAtlases, done);
        break;
    case LoadingTask::DownloadAllTitles:
        downloadAllTitles(done);
        break;
    }
}

void EscapeLoadingScene::fetchTitle(const Then& done)
{
    if (catalogue()->isExistPlayTitleResource() || catalogue()->isExistPlayTitleOnTitlesFolder()) {
        done();
        return;
    }
    if (!FireBaseBridge::getInstance()->getIsConnected() && !NativeBridge::isOnline()) {
        after(1, [this] { showNotice(appText("network_error_text")); });
        return;
    }
    if (const std::uint64_t megabytes = NativeBridge::storageAvailableMb();
        megabytes < freeStorage::leastToFetchATitle) {
        const std::string free = NativeBridge::transformThreeComma(static_cast<double>(megabytes));
        after(2, [this, free] { showNotice(formatText(appText("no_storage"), free)); });
        return;
    }
    downloadTitle(done);
}

void EscapeLoadingScene::downloadTitle(const Then& done)
{
    // The first download gets number 1. When it ends or is given up on, endTitleDownload raises
    // the counter to 2, and a later answer for 1 no longer matches and is ignored.
    const int download = ++titleDownload_;
    catalogue()->downloadPlayTitleData([self = Handle(this), download, done](bool ok, const std::string& message) {
        logInfo("performTask : DL is finished");
        if (download != self->titleDownload_)
            return;
        // Comes before done, which may itself start a download: ending this one afterwards would
        // silence the new one.
        self->endTitleDownload();
        ok ? done() : self->showNotice(message);
    });
    // One that fails at once has been answered already.
    if (download != titleDownload_)
        return;
    showBackButton();
    if (!isAutomaticEntryUnderWay())
        return;

    // A bucket that trickles on just above the least speed would hold every start here.
    const auto tooLate = [this, download] {
        if (download != titleDownload_)
            return;
        logInfo("%s : the title did not arrive in time", "performTask");
        endTitleDownload();
        // Has to come before the way to the collection: loadCollectionData erases the note of an
        // entry that is still under way. This call ends that state but leaves the note, so the
        // next start finds it.
        keepAutomaticEntryNoted();
        showNotice(appText("network_error_text"));
    };
    run(act::sequence({act::wait(startDownloadSeconds()), act::call(tooLate)}), downloadDeadlineTag);
}

void EscapeLoadingScene::endTitleDownload()
{
    ++titleDownload_;
    stopAction(downloadDeadlineTag);
    hideBackButton();
}

void EscapeLoadingScene::downloadAllTitles(const Then& done)
{
    const bool lacksRoom =
        NativeBridge::storageAvailableMb() < static_cast<std::uint64_t>(catalogue()->getAboutAllTitleSize());
    const bool isIdle = catalogue()->getAllTitleDataDownloadStatus() == AllTitleDataDownloadStatus::Idle;
    // Too little room matters only before a download has begun; one that is already under way is
    // carried on with, whatever room is left.
    if (catalogue()->getNeedDownloadTitleIndexVector().empty() || (lacksRoom && isIdle)) {
        logInfo("AllDlダウンロードするものがないので、2秒後に遷移するぜ");
        after(2, done);
        return;
    }
    logInfo("AllDlダウンロードするぜ");
    catalogue()->downloadAllTitleData();
    showBackButton();
}

void EscapeLoadingScene::after(double seconds, Then then)
{
    run(act::sequence({act::wait(seconds), act::call(std::move(then))}));
}

// The ways out

void EscapeLoadingScene::transitionToGameScene(bool restart)
{
    hideBackButton();
    reloadConditionLabel(formatText(appText("transitionToGame"), catalogue()->getPlayStageLocalName()));
    after(1, [restart] {
        hideRectangleAd();
        Scene* game = GameScene::createScene();
        // Added before the scene is shown, so that the watch is there when the scene enters. For a
        // title that is not noted, nothing is added.
        watchEntry(game);
        Director::getInstance()->replaceScene(game, restart ? Fade{1.0, colors::black} : Fade{2.0, colors::white});
    });
}

void EscapeLoadingScene::transitionOnAllTitleDL()
{
    checkNextTask([this] { loadCollectionData(); });
}

void EscapeLoadingScene::offerInterstitial()
{
    // Every second return asks for an interstitial: a stored 0 becomes 1 and goes straight on, a
    // stored 1 becomes 2 and shows one.
    const int returns = StoredSettings::getInstance()->get(returnsSetting).asInt() + 1;
    StoredSettings::getInstance()->set(returnsSetting, returns);
    if (returns % 2 != 0) {
        loadCollectionData();
        return;
    }

    logInfo("%s:will show Interstitial", "startLoadingTask");
    const auto closed = [self = Handle(this)](bool shown) {
        logInfo("TOcollection interstitial success:%d", shown);
        // Shown or not, the collection has to open, or the player would stay here. Changing scenes
        // belongs on the main thread, whichever thread the answer comes on.
        Director::getInstance()->runOnMainThread([self] { self->loadCollectionData(); });
    };
    InterstitialManager::getInstance()->showInterstitial(appSetting(setting::collectionInterstitialUnit), closed);
}

void EscapeLoadingScene::giveUpTitle()
{
    // Nothing has been paid yet. A spot left pending would be charged at the next title that is
    // entered.
    catalogue()->setPendingCoinSpot(CoinSpot::None);
    loadCollectionData();
}

void EscapeLoadingScene::leaveDownload()
{
    logInfo("%s", "leaveDownload");
    endTitleDownload();
    // Before giveUpTitle, whose way to the collection would otherwise erase the note.
    keepAutomaticEntryNoted();
    hideRectangleAd();
    giveUpTitle();
}

void EscapeLoadingScene::loadCollectionData()
{
    // A download given up on may still end while the collection is being prepared.
    if (std::exchange(isLeavingForCollection_, true))
        return;
    hideBackButton();
    // Erases the note only if the entry still counts as under way; callers that want it kept have
    // called keepAutomaticEntryNoted by now.
    forgetAutomaticEntry();
    Common::startTimeForDebug(collectionTimer);
    // Read before the worker starts to walk through all the collections.
    const CollectionMode mode = catalogue()->getSelectedCollectionMode();

    const auto work = [data = playData()] {
        data->loadingCollectionData();
        data->loadingTitleConditions();
    };
    // The worker's answer comes later, so it holds a handle to the scene. The icons' callback
    // below runs before manageIconsCache returns and can do with this.
    Common::performAsyncTask(work, [self = Handle(this)] {
        self->isLoadedCondition_ = true;
        self->transitionToCollectionScene();
    });
    LoadingManager::manageCollectionPictures(true);
    LoadingManager::getInstance()->manageIconsCache(true, {mode}, [this] {
        isLoadedIcons_ = true;
        transitionToCollectionScene();
    });
}

void EscapeLoadingScene::transitionToCollectionScene()
{
    logInfo("%s: condition:%d icon:%d", "transitionToCollectionScene", isLoadedCondition_, isLoadedIcons_);
    // Each half calls here when it is done. The first finds the other's flag still false and
    // returns; the second changes the scene, so their order does not matter.
    if (!isLoadedCondition_ || !isLoadedIcons_)
        return;
    Common::stopTimeForDebug(collectionTimer);
    hideRectangleAd();
    Director::getInstance()->replaceScene(EscapeCollectionScene::createScene(), quickFade);
}

} // namespace obrin
