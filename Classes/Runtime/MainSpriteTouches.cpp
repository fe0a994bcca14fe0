/*
 * Turns a touch or a shake into what its area asks for. The beginning of a touch hands the areas
 * under it to TouchManager, and its end, if touchCounts_ still holds, goes to manageTouchMap; a
 * shake does both steps at once with the back's shakeMap. From there either a priority warp ends
 * the matter, or the three keys run and, once they have all answered true, manageDataByTouch
 * applies the effects and the warp.
 */
#include "Classes/Runtime/MainSprite.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/AudioManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ShakeGestureManager.h"
#include "Classes/Runtime/KeyChain.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Events.h"

namespace obrin {

namespace {

bool isBusyWithATap()
{
    if (!TouchManager::getInstance()->getIsManagingTouch())
        return false;
    logInfo("他のタッチを処理中です");
    return true;
}

void endTap()
{
    TouchManager::getInstance()->setIsManagingTouch(false);
}

} // namespace

void MainSprite::addEventListner()
{
    const auto moved = [this](const Touch& touch) {
        if (touchCounts_)
            TouchManager::getInstance()->dragAction(false, &touch, this, false);
    };
    const auto ended = [this](const Touch&) {
        // Cleared as it is read, so one touch starts at most one tap.
        if (std::exchange(touchCounts_, false))
            manageTouchMap();
    };
    Events::getInstance()->listenToTouches(
        this, {.began = [this](const Touch& touch) { return touchBegan(touch); }, .moved = moved, .ended = ended});
    ShakeGestureManager::getInstance()->addShakeGesture(this, [this] { shaken(); });
    Events::getInstance()->listen(this, events::intoClear, [this](const Value&) { titleEnded_ = true; });
}

bool MainSprite::touchBegan(const Touch& touch)
{
    // What the pop-up lets through is meant for the top bar, not for the room behind it.
    if (isBusyWithATap() || popUp())
        return false;

    TouchManager* touches = TouchManager::getInstance();
    // Wiped before the bounds are checked, so this also happens for a touch beside the view.
    touches->resetTouchInfo();
    if (!boundingBox().contains(touch.location))
        return false;

    const Vec2 point = TouchManager::pointOnView(this, touch.location);
    touches->setTouchStartPoint(point);
    touchCounts_ = true;
    // Areas may overlap: they are tried in their stored order until one answers Stop.
    for (const Value& area : DataManager::sharedManager()->getTouchVector()) {
        if (TouchManager::isContained(this, area.asMap(), point) &&
            touches->manageTouchStart(area.asMap(), &touch, this, false) == TouchSearch::Stop)
            break;
    }
    // Also true when no area was hit, so that moves and the end still arrive.
    return true;
}

void MainSprite::shaken()
{
    const DataManager* data = DataManager::sharedManager();
    const Value& shakeMap = data->getBackData()["shakeMap"];
    const bool covered =
        data->getShowingItemID() != 0 || popUp() || data->getIsShowingSideBar() || data->getIsShowingPromoteHint();
    // isBusyWithATap stands last because it writes to the log when it answers true.
    if (shakeMap.isNull() || covered || (delegate_ && delegate_->isChangingMainSprite()) || isBusyWithATap())
        return;

    touchCounts_ = false;
    TouchManager::getInstance()->resetTouchInfo();
    // A shake has no place on the view, hence the null touch.
    TouchManager::getInstance()->manageTouchStart(shakeMap.asMap(), nullptr, this, false);
    manageTouchMap();
}

void MainSprite::manageTouchMap()
{
    TouchManager* touches = TouchManager::getInstance();
    // A priority warp goes first and alone: the keys, items and flags of the touched area are
    // skipped.
    if (const ValueMap priority = touches->getPriorityWarpMap(); !priority.empty()) {
        warp(WarpManager::priorityTarget(priority), WarpManager::replaceTypeOf(priority));
        if (priority.has("playSE"))
            Common::playSE(priority["playSE"].asString());
        return;
    }

    const ValueMap map = touches->getTouchedMap();
    if (map.empty())
        return;
    // On a back with a shakeMap a shake could start a second tap while the keys run; endTap lowers
    // the flag whether they finish or stop.
    if (DataManager::sharedManager()->getBackData().has("shakeMap"))
        touches->setIsManagingTouch(true);
    if (map.has("playSE")) {
        const double volume = map.has("volume") ? map["volume"].asDouble() : 1;
        AudioManager::getInstance()->playSE(map["playSE"].asString(), false, false, volume);
    }
    if (map["closeSwitches"].asBool())
        SupplementsManager::getInstance()->closeSwitches(true);

    const auto finished = [this, map] {
        if (!titleEnded_)
            manageDataByTouch(map);
        endTap();
    };
    KeyChain{.view = this, .touchMap = map, .onFinished = finished, .onStopped = endTap}.start();
}

void MainSprite::manageDataByTouch(const ValueMap& map)
{
    AnswerManager* answers = AnswerManager::getInstance();
    answers->manageEnFlagIDs(map);
    AnswerManager::manageCameraData(map);
    answers->manageRemoveItem(map, false);

    const std::vector<int> gained = answers->manageGetItem(map);
    if (!gained.empty() && AnswerManager::manageWillShowPopUp(map)) {
        // When several items are gained at once, the pop-up opens with the first.
        DataManager::sharedManager()->setShowingItemID(gained.front());
        Common::playSE("itemget.mp3");
        showPopUp();
    }

    // An item that was taken has to leave the picture, unless the area says otherwise.
    if (map.has("needReload") ? map["needReload"].asBool() : !gained.empty()) {
        reloadSprite(ReplaceType::InPlace);
        Events::getInstance()->post(events::reloadItems);
    }

    // A queued warp overrules the area's own, and a target of 0 or below leaves the player here.
    const std::optional<Warp> queued = WarpManager::getInstance()->takeFirst();
    const Warp next = queued ? *queued : WarpManager::getWarpStruct(map);
    warp(next.warpID, next.replaceType);
    // Comes last, since the keys and the steps above work with the same AnswerManager.
    answers->clear();
}

} // namespace obrin
