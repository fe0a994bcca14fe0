/*
 * Runs the bar with the hint button, the side bar's button and a row of item boxes between them.
 * init derives the box size, which the buttons and boxes then share, and builds both. The row is
 * rebuilt whole whenever the items change, while a change of the item in hand merely updates the
 * looks through showSelection. The boxes carry their item's ID as tag, and DataManager holds which
 * item is in hand and which is open, with 0 for none.
 */
#include "Classes/Runtime/TopMenuSprite.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/BarButton.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Runtime/StageOrder.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItemToggle.h"

#include <algorithm>

namespace obrin {

namespace {

/// The two buttons, and four item boxes.
constexpr int placesInBar = 6;
constexpr int unselectedOpacity = 80;
constexpr double buttonRestSeconds = 0.5;

// The two looks of an item box.
constexpr int unselected = 0;
constexpr int selected = 1;

} // namespace

TopMenuSprite* TopMenuSprite::create(const Rect& rect)
{
    return makeAndInit<TopMenuSprite>(rect);
}

bool TopMenuSprite::init(const Rect& rect)
{
    place(rect, stageOrder::controls);
    boxSpace_ = Common::getDensity() * 5;
    // Both sizes must be known before the buttons and boxes are built. At density 2, a bar of 600
    // by 100 has a space of 10 and boxes of 600 / 6 - 10 = 90; a bar 80 high would cap them at 80.
    boxWidth_ = std::min(width() / placesInBar - boxSpace_, height());
    DataManager::sharedManager()->setItemBoxSpace(boxSpace_);
    DataManager::sharedManager()->setItemBoxWidth(boxWidth_);

    createMenuButton();
    createItemBoxes();
    addNotification();
    return true;
}

TopMenuSprite::~TopMenuSprite()
{
    logInfo("Top解放");
    // This listener is not tied to the bar's life, so without the removal it would go on calling a
    // destroyed object.
    Events::getInstance()->remove(reloadListener_);
}

void TopMenuSprite::createMenuButton()
{
    // The centre of the outermost place, used from both ends: with a space of 10 and boxes of 90
    // the buttons sit 55 in from the left and right.
    const double inset = boxSpace_ + boxWidth_ / 2;
    addButton("hint_icon.png", inset, showHintLayer);
    addButton("menu.png", width() - inset, [] { TouchManager::showSideBar(SideBarType::Right); });
}

void TopMenuSprite::addButton(std::string_view frameName, double x, std::function<void()> open)
{
    // The button is disabled before its action opens anything and rests for half a second
    // afterwards, so a quick second tap cannot open the same thing twice.
    MenuItem* button = createBarButton(frameName, Pressed::Dimmed, [this, open = std::move(open)](MenuItem* sender) {
        Common::playSE("pop_5.mp3");
        SupplementsManager::getInstance()->hidePanel();
        sender->setEnabled(false);
        run(act::sequence(
            {act::call(open), act::wait(buttonRestSeconds), act::call([sender] { sender->setEnabled(true); })}));
    });
    button->setScale(boxWidth_ / button->width());

    Menu* menu = Menu::create({button});
    menu->setPosition({x, height() / 2});
    addChild(menu);
}

void TopMenuSprite::showHintLayer()
{
    Screens::current().showHintDialog(HintOpening::ByPlayer, [] {
        // The panel returns just when no item's close-up is open.
        if (DataManager::sharedManager()->getShowingItemID() == 0)
            SupplementsManager::getInstance()->showPanel(SupplementsManager::getMainSprite());
    });
}

void TopMenuSprite::createItemBoxes()
{
    // The icons are one view: however many items the player holds, they dress them within one budget.
    const ViewBudget budget;
    MenuItemList boxes;
    // A copy: the room's script dresses each icon, and may change the items while it does.
    for (const int item : std::vector(DataManager::sharedManager()->getOwnedItems())) {
        if (MenuItemToggle* box = createItemBox(item))
            boxes.push_back(box);
    }

    Menu* menu = Menu::create(boxes);
    ViewBudget::drawWithin(menu);
    menu->alignHorizontally(boxSpace_);
    // The left edge of the first item box, past the hint button and a space on either side of it:
    // 10 + 90 + 10 = 110.
    const double rowStart = 2 * boxSpace_ + boxWidth_;
    const double rowWidth = static_cast<double>(boxes.size()) * (boxWidth_ + boxSpace_) - boxSpace_;
    // More than four boxes shrink, so that none hides the side bar's button or leaves the screen.
    const double room = width() - 2 * rowStart + boxSpace_;
    if (rowWidth > room)
        menu->setScale(room / rowWidth);
    // The menu is placed by its centre, so half the row's final width is added to its left edge.
    menu->setPosition({rowStart + std::min(rowWidth, room) / 2, height() / 2});

    removeChild(itemMenu_);
    itemMenu_ = menu;
    addChild(menu);
    // The new boxes do not yet reflect the item in hand.
    showSelection();
}

MenuItemToggle* TopMenuSprite::createItemBox(int itemID)
{
    Node* dim = SupplementsManager::getInstance()->createItemBox(itemID);
    // The width is a divisor below, so an empty box is refused along with a missing one.
    if (!dim || dim->width() <= 0) {
        logWarning("指定アイテム%dは存在しない", itemID);
        return nullptr;
    }
    dim->setOpacity(unselectedOpacity);
    Node* bright = SupplementsManager::getInstance()->createItemBox(itemID);

    // The order matters: the dim look has index 0 and the bright one index 1, as the constants
    // unselected and selected expect.
    MenuItemToggle* box =
        MenuItemToggle::create({MenuItemScale::create(dim, nullptr), MenuItemScale::create(bright, nullptr)},
                               [this](MenuItem* sender) { itemBoxTapped(static_cast<MenuItemToggle&>(*sender)); });
    box->setScale(boxWidth_ / dim->width());
    box->setTag(itemID);
    return box;
}

MenuItemToggle* TopMenuSprite::itemBox(int itemID) const
{
    return dynamic_cast<MenuItemToggle*>(itemMenu_->childTagged(itemID));
}

void TopMenuSprite::reloadItemBox()
{
    createItemBoxes();
}

/// The box has changed its look already.
void TopMenuSprite::itemBoxTapped(const MenuItemToggle& box)
{
    DataManager* data = DataManager::sharedManager();
    const int item = box.tag();

    // Unselected now means that the box was lit before the tap, so this is the second tap, which
    // opens the close-up.
    if (box.selectedIndex() == unselected) {
        data->setSelectedItemID(0);
        if (data->getShowingItemID() > 0)
            return logInfo("すでにポップアップ表示中");
        // Stored before the event is posted, so that its listeners can already read which item to
        // show.
        data->setShowingItemID(item);
        Events::getInstance()->post(events::willShowPopup);
    } else if (item == data->getShowingItemID()) {
        logInfo("表示中のアイテムですよ");
        // The tap lit the box although its item was not taken in hand, so the look is put back.
        showSelection();
    } else {
        Common::playSE("pa.mp3");
        NativeBridge::vibration3D(false);
        data->setSelectedItemID(item);
    }
}

void TopMenuSprite::showSelection()
{
    const int inHand = DataManager::sharedManager()->getSelectedItemID();
    for (Node* box : itemMenu_->children())
        static_cast<MenuItemToggle*>(box)->setSelectedIndex(box->tag() == inHand ? selected : unselected);
}

void TopMenuSprite::addNotification()
{
    Events* dispatcher = Events::getInstance();
    // Not bound to the bar: items that change while the scene is still on its way in must show as well.
    reloadListener_ = dispatcher->listenWithPriority(1, events::reloadItems, [this](const Value&) { reloadItemBox(); });
    // Bound to the bar, unlike the one above, so no ID is kept for the destructor.
    dispatcher->listen(this, events::changeSelectedItemID, [this](const Value&) { showSelection(); });
}

} // namespace obrin
