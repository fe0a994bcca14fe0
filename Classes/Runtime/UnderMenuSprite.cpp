/*
 * Builds the bar's three arrows and takes a tap on one of them to the next back. The arrows are
 * matched by name with the entries of the current back, which decides whether they can be seen and
 * tapped. A tap goes to the script's arrow hook first; only when the hook has called back are the
 * entry's flags, sounds and switches dealt with and the new back set.
 */
#include "Classes/Runtime/UnderMenuSprite.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/BarButton.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Runtime/StageOrder.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Menu.h"

namespace obrin {

namespace {

// `key` finds the entry in the back's data and also names the menu item. `usualType` is handed
// over together with the entry when the way of changing is chosen.
struct Arrow {
    std::string_view picture;
    std::string_view key;
    ReplaceType usualType;
};

constexpr Arrow arrowTable[]{
    {"left_arrow.png", "arrow_left", ReplaceType::Left},
    {"center_arrow.png", "arrow_center", ReplaceType::Default},
    {"right_arrow.png", "arrow_right", ReplaceType::Right},
};

void followArrow(const ValueMap& entry, ReplaceType usualType)
{
    DataManager* data = DataManager::sharedManager();
    // The flags, sounds and switches of an entry take effect even if it leads nowhere; only the
    // change of back depends on the target.
    data->setTemporaryFlagWithMap(entry);
    data->setOtherFlagWithMap(entry);

    if (entry["stopSE"].asBool())
        Common::stopAllSE();
    if (Node* view = SupplementsManager::getMainSprite(); view && entry["stopAction"].asBool())
        view->stopAllActions();
    Common::playSE(entry.has("playSE") ? entry["playSE"].asString() : "pa_low_small.mp3");
    if (entry["closeSwitches"].asBool())
        SupplementsManager::getInstance()->closeSwitches(false);

    // A target of 0 or less means that the stage stays on this back.
    if (const int target = WarpManager::getWarpStruct(entry).warpID; target > 0)
        data->setNowBack(target, WarpManager::replaceTypeOf(entry, usualType));
}

} // namespace

UnderMenuSprite* UnderMenuSprite::create(const Rect& rect)
{
    return makeAndInit<UnderMenuSprite>(rect);
}

bool UnderMenuSprite::init(const Rect& rect)
{
    place(rect, stageOrder::underBar);
    createArrows();
    return true;
}

UnderMenuSprite::~UnderMenuSprite()
{
    logInfo("Under解放");
}

void UnderMenuSprite::createArrows()
{
    const double side = DataManager::sharedManager()->getItemBoxWidth();
    Menu* menu = Menu::create();
    for (const Arrow& arrow : arrowTable) {
        MenuItem* item = createBarButton(arrow.picture, Pressed::Unchanged,
                                         [this, arrow](MenuItem*) { arrowTapped(arrow.key, arrow.usualType); });
        // Scales by height: a picture 120 high becomes 60 for a side of 60.
        item->setScale(side / item->height());
        item->setName(arrow.key);
        menu->addChild(item);
        arrows_.emplace_back(item);
    }
    menu->setPosition(size().center());
    // The width that three squares leave over is split between the two gaps: 400 wide with a side
    // of 60 gives 110 each.
    menu->alignHorizontally((width() - 3 * side) / 2);
    addChild(menu);
    reloadArrows();
}

void UnderMenuSprite::reloadArrows()
{
    const ValueMap& back = DataManager::sharedManager()->getBackData();
    for (MenuItem* arrow : arrows_) {
        const bool leadsSomewhere = back.has(arrow->name());
        // An arrow without an entry is hidden and disabled but stays in the menu, so the others
        // keep their places and the unseen one cannot be tapped.
        arrow->setOpacity(leadsSomewhere ? 255 : 0);
        arrow->setEnabled(leadsSomewhere);
    }
}

void UnderMenuSprite::arrowTapped(std::string_view key, ReplaceType usualType)
{
    // Leaving in the middle of a tap's keys would cut them off, and the stage would wait for them for ever.
    if (!getEnable() || TouchManager::getInstance()->getIsManagingTouch())
        return;
    DataManager* data = DataManager::sharedManager();
    // The hint dialog takes the place of the move: this tap is used up, and the arrow has to be
    // tapped again.
    if (data->checkAutoPromoteHint())
        return showPromoteHintLayer();

    // Over the top bar too: a close-up that reloads the back would stop the hook before it has answered.
    const Handle<Node> blocker = SupplementsManager::createDisableLayer();
    parent()->addChild(blocker);
    // The entry is looked up again when the hook calls back, so it is the one of the back shown
    // then. The hook's verdict is ignored: it can delay the move but not forbid it. `key` points
    // into the constant arrow table and so is still valid.
    const auto move = [blocker, key, usualType](bool) {
        blocker->removeFromParent();
        followArrow(DataManager::sharedManager()->getBackData()[key].asMap(), usualType);
    };
    SupplementsManager::getInstance()->getCustomActionManager()->arrowAction(
        data->getBackData()[key]["customActionKey"].asString(), SupplementsManager::getMainSprite(), move);
}

void UnderMenuSprite::showPromoteHintLayer()
{
    SupplementsManager::getInstance()->hidePanel();
    Screens::current().showHintDialog(HintOpening::Automatic, [] {
        // The time is taken when this callback runs, not when the dialog opens.
        DataManager::sharedManager()->setEnFlagTime(wallClock::now());
        SupplementsManager::getInstance()->showPanel(SupplementsManager::getMainSprite());
    });
}

} // namespace obrin
