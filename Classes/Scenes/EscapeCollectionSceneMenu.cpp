/*
 * Builds the bar at the top of the collection, with three buttons on the left and the coin display
 * on the right. A menu entry gives a button its icon, its caption and, for some, the kind of
 * notice that governs a badge. Badges are checked once when a button is made and again when an
 * event of that kind arrives, while a tap goes through openMenu to the layer it opens.
 */
#include "Classes/Scenes/EscapeCollectionScene.h"

#include "Classes/Core/AchievementDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Menus/AchievementLayer.h"
#include "Classes/Menus/SettingLayer.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Scenes/StampLayer.h"
#include "Classes/Widgets/CoinLabelMenu.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"

#include <optional>

namespace obrin {

using namespace screens;

namespace {

constexpr std::string_view badgeName = "badge";
constexpr int pressedOpacity = 127;

struct MenuEntry {
    std::string_view icon;
    std::string caption;
    /// The notice at which the button's badge is tested again.
    std::optional<NotificationCollectionBadge> badge = {};
};

MenuEntry menuEntry(MenuType type)
{
    switch (type) {
    case MenuType::Settings:
        return {"setting.png", appText("setting")};
    case MenuType::StampCard:
        return {"stampcard_icon.png", appText("stamp"), NotificationCollectionBadge::StampCardChanged};
    case MenuType::Achievements:
        return {"trophy.png", appText("mission"), NotificationCollectionBadge::AchievementRecorded};
    }
    return {};
}

/// A transparent square whose first child is the icon.
Node* createButtonImage(const MenuEntry& entry, double side, double fontSize, int opacity)
{
    Node* image = Node::create();
    image->setSize({side, side});

    Sprite* icon = createPicture(entry.icon);
    scaleToHeight(icon, side / 2);
    icon->setColor(ink);
    icon->setOpacity(opacity);
    icon->setPosition(image->size().center());
    // Goes in before the caption, because createMenuButton takes child 0 as the icon that carries
    // the badge.
    image->addChild(icon);

    Label* caption = createLabel(entry.caption, fontSize);
    caption->setBold(true);
    caption->setOpacity(opacity);
    caption->setPosition(image->size().at(0.5, 0.15));
    Common::sizeFit(caption, side);
    image->addChild(caption);
    return image;
}

void updateBadge(Node* icon, NotificationCollectionBadge kind, double side)
{
    const bool isDue = kind == NotificationCollectionBadge::StampCardChanged
                           ? user()->getRestStampCount() > 0
                           : AchievementDataManager::getInstance()->existAchievableItems();
    // Acts just on a change, so repeated notices neither stack badges nor remove a missing one.
    Node* shown = icon->childNamed(badgeName);
    if (shown && !isDue) {
        shown->removeFromParent();
    } else if (!shown && isDue) {
        // The badge is a child of the scaled icon, so dividing by the scale cancels it: side 24 at
        // scale 0.5 becomes 48, which shows as 24. The name is what lets the next check find it.
        if (Sprite* badge = ObrinCommon::addBadgeSprite(icon, side / icon->scale()))
            badge->setName(badgeName);
    }
}

void keepBadgeCurrent(Node* icon, NotificationCollectionBadge kind, double side)
{
    updateBadge(icon, kind, side);
    // The listener keeps a bare pointer to the icon and so must not outlive it; the icon is also
    // what it is registered under.
    Events::getInstance()->listen(icon, events::collectionBadge, [=](const Value& changed) {
        if (changed.asInt() == static_cast<int>(kind))
            updateBadge(icon, kind, side);
    });
}

} // namespace

void EscapeCollectionScene::createUpperMenu()
{
    const double side = 0.8 * upperMenuHeight_;
    const double gap = 0.1 * side;

    Sprite* bar = Sprite::createRectangle({width(), upperMenuHeight_});
    bar->setPosition({width() / 2, height() - upperMenuHeight_ / 2});
    addChild(bar);

    Sprite* line = ObrinCommon::createLineSprite(width());
    line->setPosition({width() / 2, 1});
    bar->addChild(line);

    Menu* menu = Menu::create();
    // With a bar 100 high, side is 80 and gap 8, so the button centres fall at 40, 128 and 216.
    double x = side / 2;
    for (const MenuType type : {MenuType::Settings, MenuType::StampCard, MenuType::Achievements}) {
        MenuItem* button = createMenuButton(type, side);
        // The menu belongs to the scene, not the bar, so y is the bar's place in the scene; the
        // coins below sit inside the bar and use its own height.
        button->setPosition({x, bar->position().y});
        menu->addChild(button);
        x += side + gap;
    }
    addChild(menu);

    CoinLabelMenu* coins = CoinLabelMenu::create(side, withAlpha(ink, 255));
    coins->setPosition({width() - coins->gettotalWidth() / 2 - gap, upperMenuHeight_ / 2});
    bar->addChild(Menu::create({coins}));
}

MenuItem* EscapeCollectionScene::createMenuButton(MenuType type, double side)
{
    const MenuEntry entry = menuEntry(type);
    const double fontSize = upperMenuHeight_ / 8;
    Node* normal = createButtonImage(entry, side, fontSize, 255);
    Node* pressed = createButtonImage(entry, side, fontSize, pressedOpacity);
    // Just the normal image carries a badge; the pressed one is built without it.
    if (entry.badge)
        keepBadgeCurrent(normal->childAt(0), *entry.badge, 0.3 * side);

    MenuItem* button = MenuItemScale::create(normal, pressed, [this, type](MenuItem*) { openMenu(type); });
    button->setName(entry.icon);
    return button;
}

void EscapeCollectionScene::openMenu(MenuType type)
{
    Common::playClickSmallButton();
    switch (type) {
    case MenuType::Settings:
        SettingLayer::create()->showAlert(this);
        break;
    case MenuType::StampCard:
        showStampLayer();
        break;
    case MenuType::Achievements:
        AchievementLayer::create()->showAlert(this);
        break;
    }
}

// Also called by offerStampCard, so it must work without a button press.
void EscapeCollectionScene::showStampLayer()
{
    logInfo("%s", "showStampLayer");
    addChild(StampLayer::create({}));
}

} // namespace obrin
