/*
 * Reacts when the player leaves the game and comes back: leaving stops the play timing and
 * schedules reminders, returning starts the timing again and now and then brings up an
 * interstitial.
 */
#include "Classes/Runtime/GameScene.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Utils/AdConstants.h"
#include "Classes/Utils/InterstitialManager.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

namespace obrin {

namespace {

constexpr int hour = 3600;
constexpr int day = 24 * hour;
constexpr int reminderDelays[]{hour, day, 3 * day, 7 * day, 30 * day};

/// Counted over the whole run of the program, across titles.
struct ForegroundReturns : Singleton<ForegroundReturns> {
    int count = 0;
};

} // namespace

void GameScene::returnedToForeground()
{
    DataManager* data = DataManager::sharedManager();
    data->recordPlayData(RecordType::StartTiming);
    if (data->getIsShowingPromoteHint())
        return logInfo("ヒント表示中なのでISは出しません");

    // Returns while a hint is showing have already left the method, so they are not counted.
    const int returns = ++ForegroundReturns::getInstance()->count;
    logInfo("addNoritication : EnterForeGround ヒント表示中じゃないのでISを出す抽選:%d", returns);
    // The 2nd, the 12th, the 22nd and so on.
    if (returns % 10 == 2)
        Director::getInstance()->runOnMainThread(showIS);
}

void GameScene::wentToBackground()
{
    DataManager* data = DataManager::sharedManager();
    data->recordPlayData(RecordType::StopTiming);

    const std::string reminder = data->getNotificationString();
    int id = NotificationBridge::firstPlayingStageId;
    // Each of the five delays has its own id, counting up from the first. Cancelling before firing
    // means that leaving again replaces a pending reminder and starts its delay afresh, up to
    // 2,592,000 seconds for 30 days.
    for (const int delay : reminderDelays) {
        NotificationBridge::cancelLocalNotification(id);
        NotificationBridge::fireLocalNotification(delay, reminder, id++);
    }
    Common::performProcessForDebug(NotificationBridge::logAllNotification);
}

void GameScene::showIS()
{
    if (Common::isIOS())
        InterstitialManager::getInstance()->showInterstitial(AdConstants::stageReturnUnitId);
}

} // namespace obrin
