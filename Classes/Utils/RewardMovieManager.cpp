/*
 * Plays one reward video from the first of three networks that is ready, and reports the outcome
 * on the main thread. play covers the running scene and keeps the completion; the network
 * callbacks then freeze the game and note in rewarded_ whether a reward is due. A close from
 * whichever network ends in close, which wakes the game and queues the report, while a video that
 * could not be shown is reported at once. init has to run before AdMob or Fluct can report back,
 * since it makes this object their delegate; Adfurikun gets its delegate just before it plays.
 */
#include "Classes/Utils/RewardMovieManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Utils/AdConstants.h"
#include "Classes/Utils/VLLoadingScene.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

#include <utility>

namespace obrin {

using Adfurikun::ADFMovieReward;

namespace {

constexpr std::string_view coverName = "swallowtouchlayer";
constexpr int coverOpacity = 50;

void coverScene()
{
    Scene* scene = Director::getInstance()->runningScene();
    // The name marks the cover, so a second play on the same scene does not stack another one.
    if (!scene || scene->childNamed(coverName)) {
        return;
    }
    VLLoadingScene* cover = VLLoadingScene::create(scene->size(), "");
    // The overlay's own init sets an opacity of 210, so the lighter value has to be set after
    // create.
    cover->setOpacity(coverOpacity);
    cover->setName(coverName);
    scene->addChild(cover);
}

void uncoverScene()
{
    if (Scene* scene = Director::getInstance()->runningScene()) {
        scene->removeChild(scene->childNamed(coverName));
    }
}

void logReadiness(std::string_view format)
{
    logInfo(format, ADFMovieReward::isPrepared(AdConstants::rewardAppId), AdmobRewardBridge::isReady(),
            FluctRewardBridge::isReady());
}

} // namespace

RewardMovieManager::~RewardMovieManager()
{
    logInfo("呼ばれたらおかしい。");
}

void RewardMovieManager::init()
{
    logInfo("RewardMovieManagerを初期化");
    AdmobRewardBridge::setDelegate(this);
    FluctRewardBridge::setDelegate(this);
}

void RewardMovieManager::loading()
{
    logInfo("RewardMovieManagerの読み込みを開始します");
    // Only AdMob is asked to load here.
    AdmobRewardBridge::loadingAdmobReward();
}

bool RewardMovieManager::isPrepared() const
{
    Common::performProcessForDebug([] { logReadiness("アドふりの準備%d,アドモブの準備%d,FLUCTの準備%d"); });
    return ADFMovieReward::isPrepared(AdConstants::rewardAppId) || AdmobRewardBridge::isReady() ||
           FluctRewardBridge::isReady();
}

void RewardMovieManager::play(const std::function<void(bool)>& done)
{
    coverScene();
    // Without done, completion_ stays as it is; if it is empty, the report goes to delegate_.
    if (done) {
        completion_ = done;
    }
    logReadiness("再生時のアドふりの準備%d,アドモブの準備%d,Fluctの準備%d");
    // No close is awaited when nothing was shown, so the report is queued here; otherwise the
    // cover and the completion would stay behind.
    if (!showReadyVideo()) {
        reportOnMainThread();
    }
}

// The first ready network in this order decides: AdMob, Adfurikun except on Android, then Fluct.
// If its video fails to show, the next one is not tried.
bool RewardMovieManager::showReadyVideo()
{
    if (AdmobRewardBridge::isReady()) {
        logInfo("RewardPlayerを再生します。");
        return AdmobRewardBridge::show();
    }
    if (!Common::isAndroid() && ADFMovieReward::isPrepared(AdConstants::rewardAppId)) {
        logInfo("アドフリを再生します。");
        ADFMovieReward::setDelegate(AdConstants::rewardAppId, this);
        return ADFMovieReward::play(AdConstants::rewardAppId);
    }
    if (FluctRewardBridge::isReady()) {
        logInfo("フラクトを再生します。");
        return FluctRewardBridge::show();
    }
    return false;
}

void RewardMovieManager::close()
{
    Director::getInstance()->resume();
    Director::getInstance()->startAnimation();
    Common::resumeBGM();
    reportOnMainThread();
}

void RewardMovieManager::reportOnMainThread()
{
    Director::getInstance()->runOnMainThread([this] {
        // The cover goes before the completion runs: a completion that calls play would otherwise
        // find the old cover and add none of its own.
        uncoverScene();
        // Both are reset first, so that the completion may play the next video.
        const bool rewarded = std::exchange(rewarded_, false);
        if (const auto completion = std::exchange(completion_, nullptr)) {
            completion(rewarded);
        } else if (delegate_) {
            delegate_->didCloseRewardMovie(rewarded);
        } else {
            logInfo("リワードマネージャーにデリゲートがセットされていません。");
        }
    });
}

void RewardMovieManager::prepareSuccess(const std::string& appId)
{
    logInfo("adfurikun::prepareSuccess %s", appId);
}

void RewardMovieManager::startPlaying(const std::string& appId, const std::string& networkKey)
{
    logInfo("adfurikun::startPlaying %s %s", appId, networkKey);
    Common::allFreeze();
}

void RewardMovieManager::finishedPlaying(const std::string& appId)
{
    logInfo("adfurikun::finishedPlaying %s", appId);
    // This only notes the reward. The report waits for adClose, which then passes on true.
    rewarded_ = true;
}

void RewardMovieManager::failedPlaying(const std::string& appId)
{
    rewarded_ = false;
    logInfo("adfurikun::failedPlaying %s", appId);
}

void RewardMovieManager::adClose(const std::string& appId)
{
    logInfo("adfurikun::adClose %s", appId);
    close();
}

void RewardMovieManager::didStart()
{
    Common::allFreeze();
}

void RewardMovieManager::didClose(bool rewarded)
{
    logInfo("RewardMovieManager　%s admobの動画広告を閉じました。%d", __func__, rewarded);
    // Has to be set before close, because the queued report reads and resets it.
    rewarded_ = rewarded;
    close();
}

void RewardMovieManager::didFailReward(int code)
{
    logInfo("RewardMovieManager　%s admobの動画広告ロード失敗 : %d", __func__, code);
}

void RewardMovieManager::didLoadSuccess()
{
    logInfo("RewardMovieManager　%s admobの動画広告ロード成功", __func__);
}

void RewardMovieManager::didStartFluctReward()
{
    logInfo("フラクトを表示開始するぜ：RewardMovieManager::didStartFluctReward()");
    Common::allFreeze();
}

void RewardMovieManager::didCloseFluctReward(bool rewarded)
{
    logInfo("RewardMovieManager::didCloseFluctReward");
    rewarded_ = rewarded;
    close();
}

} // namespace obrin
