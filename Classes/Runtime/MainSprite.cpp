/*
 * Shows the picture of the current back at the size the scene asks for and puts the room's
 * supplements, script and sound on it. Which back is shown comes from DataManager: warp writes it
 * there, and reloadSprite reads it again, redrawing this view or handing the change to the
 * delegate for a new one. The item pop-up and the touch blocker of a wait are added to the parent,
 * as a redraw removes the view's own children.
 */
#include "Classes/Runtime/MainSprite.h"

#include "Classes/Core/AudioManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"

namespace obrin {

namespace {

constexpr std::string_view popUpName = "popUp";
constexpr double beyondAnyScreen = 4294967296;

} // namespace

MainSprite* MainSprite::create(const Rect& rect, bool withSupplements)
{
    return makeAndInit<MainSprite>(rect, withSupplements);
}

bool MainSprite::init(const Rect& rect, bool withSupplements)
{
    area_ = rect.size;
    setSize(area_);
    showBackPicture();
    fillArea();
    setPosition(rect.origin);
    setCascadeOpacity(true);

    if (withSupplements)
        dress();
    addEventListner();
    return true;
}

/// False when the empty picture has to stand in.
bool MainSprite::showBackPicture()
{
    setName(DataManager::sharedManager()->getBackName());
    if (showPicture(name()))
        return true;
    logWarning("Back %d has no picture %s", DataManager::sharedManager()->getNowBack(), name());
    showPicture(emptyPicture, true);
    return false;
}

void MainSprite::fillArea()
{
    // Each axis is scaled by itself: a picture of 100 by 100 in an area of 400 by 600 gets 4 and
    // 6.
    setScale(area_.width / width(), area_.height / height());
}

void MainSprite::dress()
{
    addSupplements();
    backCustomAction();
}

void MainSprite::addSupplements()
{
    SupplementsManager* supplements = SupplementsManager::getInstance();
    supplements->addSupplementToMain(this, DataManager::sharedManager()->getNowBack(), true);
    supplements->clearPatternSprites(false);
    DebugManager::getInstance()->addDebugLabel(this, name(), false);
}

void MainSprite::backCustomAction()
{
    const DataManager* data = DataManager::sharedManager();
    const ValueMap& back = data->getBackData();
    if (back.has("customActionKey")) {
        SupplementsManager::getInstance()->customBackAction(this, data->getNowBack(),
                                                            back["customActionKey"].asString(), ShowType::Live);
    }

    const ValueMap& loop = back["bgm"].asMap();
    // dress runs again at a redraw, so the loop is asked for with noOverlap.
    if (!loop.empty() && SupplementsManager::checkAddable(loop, ShowType::Live)) {
        const double volume = loop.has("volume") ? loop["volume"].asDouble() : 1;
        AudioManager::getInstance()->playSE(loop["name"].asString(), /*noOverlap=*/true, /*loop=*/true, volume);
    }
}

void MainSprite::reloadSprite(ReplaceType type)
{
    if (type != ReplaceType::InPlace && type != ReplaceType::Default && delegate_) {
        // A finger still on this view must not start a tap when it lifts, as the view is on its
        // way out.
        touchCounts_ = false;
        delegate_->changeMainSprite(type);
        SupplementsManager::getInstance()->hidePanel();
        return;
    }

    removeAllChildren();
    stopAllActions();
    // Measured before the new picture changes the size. A shown width of 400 and a picture 800
    // wide give a scale of 0.5 for both axes, so the height follows the picture.
    const double shownWidth = boundingBox().size.width;
    // The empty picture is square; the touch areas need the shape of the stage.
    if (showBackPicture())
        setScale(shownWidth / width());
    else
        fillArea();
    dress();
}

void MainSprite::warp(int back, ReplaceType type)
{
    if (back <= 0)
        return;
    DataManager::sharedManager()->setNowBack(back, type);
    if (type == ReplaceType::InPlace)
        SupplementsManager::getInstance()->showPanel(this);
}

void MainSprite::showPopUp()
{
    if (!parent())
        return;
    SupplementsManager::getInstance()->hidePanel();
    if (PopUpLayer* earlier = popUp())
        earlier->removeFromParent();

    // By the time it closes, a warp may have replaced this view.
    PopUpLayer* layer =
        PopUpLayer::create([] { SupplementsManager::getInstance()->showPanel(SupplementsManager::getMainSprite()); });
    const Rect box = boundingBox();
    layer->setName(popUpName);
    layer->setMainRect({position(), box.size});
    // Reaches from the view's upper edge to far beyond the screen, so that touches above the view
    // pass the pop-up.
    layer->setTouchThroughRect({{0, box.top()}, {box.size.width, beyondAnyScreen}});
    parent()->addChild(layer);
}

PopUpLayer* MainSprite::popUp() const
{
    // Looked up by name on the parent, so a view that has taken this one's place finds the same
    // pop-up.
    return parent() ? parent()->childNamed<PopUpLayer>(popUpName) : nullptr;
}

void MainSprite::delayAndCallBack(double delay, std::function<void()> callback)
{
    const Handle<Node> layer = SupplementsManager::createDisableLayer();
    if (parent())
        parent()->addChild(layer);
    // The blocker goes first, so the callback may open something that needs touches.
    const auto finish = [layer, callback = std::move(callback)] {
        layer->removeFromParent();
        if (callback)
            callback();
    };
    run(act::sequence({act::wait(delay), act::call(finish)}));
}

} // namespace obrin
