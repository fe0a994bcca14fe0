/*
 * Sends a moving finger to whatever the current touch is about, chosen by the key kept in the
 * touched map: a drag piece, a pattern pad or a script. When none of these claims the movement and
 * the touch is not in a pop-up, it is watched for a swipe from the side of the view. Such a swipe
 * first drops the touch in progress, then lays the side bar over the running stage and hides the
 * panel until the bar closes.
 */
#include "Classes/Runtime/TouchManager.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Gadgets/DragSprite.h"
#include "Classes/Gadgets/PatternSprite.h"
#include "Classes/Runtime/GadgetKey.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/SideBarLayer.h"
#include "Classes/Runtime/StageOrder.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Scene/Events.h"

#include <cmath>

namespace obrin {

namespace {

// A swipe that opens the side bar, in fractions of the view's width.
constexpr double swipeEdgeZone = 0.05;
constexpr double swipeTravel = 0.1;

/// The pad is made by the first stroke on it.
void drawPattern(Node* view, bool fromPopUp, Vec2 point)
{
    SupplementsManager* supplements = SupplementsManager::getInstance();
    const auto& pads = supplements->getPatternSprites(fromPopUp);
    if (pads.empty()) {
        const DataManager* data = DataManager::sharedManager();
        const ValueMap& entry = fromPopUp ? data->getNowItemData() : data->getNowBackData();
        supplements->addPatternSprite(view, fromPopUp, entry, ShowType::Live);
    }
    // Relies on `pads` being the live list and not a copy: a pad added just above shows up here,
    // and the list is still empty if none could be made.
    if (pads.empty())
        return;

    PatternSprite* pad = pads.front();
    // Undoes both scales, so the pad gets the point in its own units: x 300 with a view scale of 2
    // and a pad scale of 1.5 becomes 100.
    pad->drag({point.x / (view->scaleX() * pad->scaleX()), point.y / (view->scaleY() * pad->scaleY())}, fromPopUp);
}

} // namespace

void TouchManager::dragAction(bool isBegan, const Touch* touch, Node* view, bool fromPopUp)
{
    if (!touch)
        return;
    SupplementsManager* supplements = SupplementsManager::getInstance();
    const std::string key = touchedMap_["customActionKey"].asString();
    const GadgetKey gadget = GadgetKey::parse(key);
    const Vec2 point = pointOnView(view, touch->location);

    if (gadget.kind == GadgetKind::Drag) {
        if (DragSprite* piece = gadget.findIn(supplements->getDragSprites()))
            piece->drag(point / view->scale(), touchStartPoint_ / view->scale(), isBegan);
    } else if (gadget.kind == GadgetKind::Pattern) {
        drawPattern(view, fromPopUp, point);
    } else if (touchedMap_["useDrag"].asBool()) {
        supplements->getCustomActionManager()->dragAction(key, view, point);
    } else if (!fromPopUp) {
        watchForEdgeSwipe(view, point);
    }
}

void TouchManager::watchForEdgeSwipe(const Node* view, Vec2 point)
{
    // With a scaled width of 400, a touch that starts at x 12 has `start` 0.03 and lies in the
    // left zone; it opens the bar once the finger is more than 40 away.
    const double width = view->width() * view->scale();
    const double start = touchStartPoint_.x / width;
    const bool fromEdge = start < swipeEdgeZone || start > 1 - swipeEdgeZone;
    const bool farEnough = std::abs(point.x / width - start) > swipeTravel;
    if (!fromEdge || !farEnough || DataManager::sharedManager()->getIsShowingSideBar())
        return;

    // `start` was worked out before the reset, so the side is still known after it.
    resetTouchInfo();
    showSideBar(start < 0.5 ? SideBarType::Left : SideBarType::Right);
}

void TouchManager::showSideBar(SideBarType type)
{
    // Checked before the panel is hidden: without a stage there would be no bar whose closing
    // brings it back.
    GameScene* stage = GameScene::running();
    if (!stage)
        return;
    SupplementsManager::getInstance()->hidePanel();

    const auto onClosed = [] {
        SettingDataManager::sharedManager()->saveSettingData();
        SupplementsManager::getInstance()->showPanel(SupplementsManager::getMainSprite());
    };
    stage->addChild(SideBarLayer::create(type, onClosed), stageOrder::controls);
}

} // namespace obrin
