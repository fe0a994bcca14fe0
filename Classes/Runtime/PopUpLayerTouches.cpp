/*
 * Turns touches and shakes on the close-up into their effects. touchBegan looks up the area under
 * the finger and leaves its map in TouchManager; on release, manageTouchMap reads that map back
 * and closes the layer, turns the item or runs the map's keys. A shake takes the same path with
 * the item's shakeMap. Turns and finished keys both end in manageDataByTouch, which books the
 * results and decides whether the close-up stays. The map is shared through TouchManager, so it is
 * reset before each new touch or shake.
 */
#include "Classes/Runtime/PopUpLayer.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ShakeGestureManager.h"
#include "Classes/Runtime/KeyChain.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Events.h"

namespace obrin {

namespace {

// Negative, because 0 is a real angle: the front.
constexpr int noTurn = -1;

// Areas are given as fractions of the frame. In a frame at (40, 200) that is 400 square, x 0.5, y
// 0.25, width 0.1 and height 0.2 give a rectangle at (240, 300), 40 wide and 80 high.
Rect areaWithin(const Rect& frame, const ValueMap& area)
{
    return {frame.origin + frame.size.at(area["x"].asDouble(), area["y"].asDouble()),
            {frame.size.width * area["width"].asDouble(), frame.size.height * area["height"].asDouble()}};
}

// Entries under "change" win over those of the same key, and the rest stay. The item's own data is
// left alone, since this works on a copy.
ValueMap withChangesApplied(const ValueMap& area)
{
    ValueMap changed = area;
    for (const auto& [key, value] : area["change"].asMap())
        changed.set(key, value);
    return changed;
}

// A step to the next angle wins over a fixed one, so at angle 1 a map with both goes to 2. The
// step is not checked against the last angle here; PopUpLayer::changeAngle refuses one that is too
// far.
int targetAngle(const ValueMap& area, int angle)
{
    if (area["changeAngle"].asBool())
        return angle + 1;
    return area.has("setAngle") ? area["setAngle"].asInt() : noTurn;
}

} // namespace

void PopUpLayer::addEventListner()
{
    const auto moved = [this](const Touch& touch) {
        TouchManager* touches = TouchManager::getInstance();
        if (touchCounts_ && touches->getTouchedMap()["useMoveAction"].asBool())
            touches->dragAction(false, &touch, frame_, true);
    };
    const auto ended = [this](const Touch&) {
        // The flag is cleared as it is read, so one release is handled once, and a touch that was
        // overtaken by a shake does nothing.
        if (std::exchange(touchCounts_, false))
            manageTouchMap();
    };
    Events::getInstance()->listenToTouches(this, {.began = [this](const Touch& touch) { return touchBegan(touch); },
                                                  .moved = moved,
                                                  .ended = ended,
                                                  .swallows = true});
    ShakeGestureManager::getInstance()->addShakeGesture(this, [this] { shaken(); });
}

bool PopUpLayer::touchBegan(const Touch& touch)
{
    TouchManager::getInstance()->resetTouchInfo();
    // A touch that comes too early is still claimed, so it does not reach the stage below, but its
    // release is ignored.
    touchCounts_ = enable_;
    if (!enable_)
        return true;

    // Inside the frame an area is looked up. Beside it the map stays empty, which makes the
    // release close the layer, unless there is a close button.
    if (frame_->boundingBox().contains(touch.location)) {
        TouchManager::getInstance()->setTouchStartPoint(TouchManager::pointOnView(frame_, touch.location));
        findTouchedArea(touch.location);
        return true;
    }
    // The top bar stays in reach, so that another item can be chosen and used on this one.
    return !touchThroughRect_.contains(touch.location) &&
           !DataManager::sharedManager()->getTopBarRect().contains(touch.location);
}

void PopUpLayer::findTouchedArea(Vec2 location)
{
    // The order of the list is the priority: the first area that holds the point decides. If that
    // area is not enabled, the search stops without a map, unless its "touchThrough" lets later
    // areas have a try.
    for (const Value& entry : itemData_["touches"].asVector()) {
        const Rect bounds = areaWithin(frame_->boundingBox(), entry.asMap());
        if (!bounds.contains(location))
            continue;

        // The bounds above come from the unchanged entry, so "change" can alter what an area does
        // but not where it lies.
        ValueMap area = withChangesApplied(entry.asMap());
        if (TouchManager::checkTouchEnable(area)) {
            TouchManager::getInstance()->setTouchedMap(std::move(area));
            SupplementsManager::addDebugSprite(this, bounds);
            return;
        }
        if (!area["touchThrough"].asBool())
            return;
        logInfo("タッチ検索を続行");
    }
}

void PopUpLayer::shaken()
{
    const DataManager* data = DataManager::sharedManager();
    if (!itemData_.has("shakeMap") || !enable_ || data->getIsShowingSideBar() || data->getIsShowingPromoteHint())
        return;
    TouchManager* touches = TouchManager::getInstance();
    if (isRunningKeys_ || touches->getIsManagingTouch()) {
        logInfo("他のタッチを処理中です");
        return;
    }

    // A finger that is still down gives way to the shake. Its map is dropped before the shake's
    // goes in, because manageTouchMap takes whatever TouchManager holds.
    touchCounts_ = false;
    touches->resetTouchInfo();
    touches->manageTouchStart(itemData_["shakeMap"].asMap(), nullptr, this, true);
    manageTouchMap();
}

void PopUpLayer::manageTouchMap()
{
    logInfo("%s", "manageTouchMap");
    ValueMap map = TouchManager::getInstance()->getTouchedMap();
    if (map.empty()) {
        if (!closeButton_)
            close();
        return;
    }

    // Read now, because manageDataByTouch may put a gained item's ID in DataManager, while
    // "removeAfterUse" must still remove the item that was tapped.
    const int item = DataManager::sharedManager()->getShowingItemID();
    const int angle = DataManager::sharedManager()->getShowingAngle();
    const int target = targetAngle(map, angle);
    logInfo("%s nowAngle:%d target:%d", "manageTouchMap", angle, target);
    // A "setAngle" of 2 on an item already at angle 2 is no turn, so its keys run just as for a
    // map that names no angle.
    if (target == angle || target < 0)
        return runKeys(map, item);

    // Turning an item never uses it up.
    map.set("retainItemAfterUse", true);
    // A turn skips the keys and books its results at once. These can take the layer away, hence
    // the check before turning.
    manageDataByTouch(map, item);
    if (!isDismissed_)
        changeAngle(target);
}

void PopUpLayer::runKeys(const ValueMap& map, int tappedItem)
{
    const auto hideCloseButton = [this] {
        if (closeButton_)
            closeButton_->setOpacity(0);
    };
    // Holds its own copies of the map and the ID, as the chain may finish after this method has
    // returned.
    const auto finished = [this, map, tappedItem] {
        isRunningKeys_ = false;
        manageDataByTouch(map, tappedItem);
    };
    // A stopped chain books no results, but it has to release both flags, or shaken would go on
    // refusing.
    const auto stopped = [this] {
        isRunningKeys_ = false;
        TouchManager::getInstance()->setIsManagingTouch(false);
    };

    isRunningKeys_ = true;
    KeyChain{.view = this,
             .fromPopUp = true,
             .touchMap = map,
             .afterFirstKey = hideCloseButton,
             .onFinished = finished,
             .onStopped = stopped}
        .start();
}

void PopUpLayer::manageDataByTouch(const ValueMap& map, int tappedItem)
{
    logInfo("%s", "manageDataByTouch");
    DataManager* data = DataManager::sharedManager();
    AnswerManager* answers = AnswerManager::getInstance();

    const std::vector<int> gained = answers->manageGetItem(map);
    answers->manageRemoveItem(map, true);
    if (!gained.empty()) {
        Common::playSE("itemget.mp3");
        // When several items are gained at once, the close-up moves on to the first of them.
        data->setShowingItemID(gained.front());
        data->setShowingAngle(map["setAngle"].asInt());
        loadData();
    }
    answers->manageEnFlagIDs(map);

    if (map["needReload"].asBool()) {
        data->setNowBack(data->getNowBack(), ReplaceType::InPlace);
        Events::getInstance()->post(events::reloadItems);
    }
    if (map["removeAfterUse"].asBool()) {
        data->removeItemWithID(tappedItem);
        dismiss();
    }
    if (const std::optional<Warp> warp = WarpManager::getInstance()->takeFirst(); warp && warp->warpID > 0)
        data->setNowBack(warp->warpID, warp->replaceType);

    // A gained item keeps the layer open even if the map asks to close. The old frame goes, and
    // showItemImage builds a new one with its own pop-in. After "removeAfterUse" the layer has
    // already been dismissed, so nothing is rebuilt.
    if (!gained.empty() && !isDismissed_) {
        frame_->removeFromParent();
        showItemImage();
    } else if (gained.empty() && (map["close"].asBool() || answers->getWillClosePopup())) {
        logInfo("close popup");
        dismiss();
        data->setSelectedItemID(0);
    }
    // Comes last, since getWillClosePopup is still read above.
    answers->clear();
}

} // namespace obrin
