/*
 * Draws the bar of buttons that change between the collections, and carries out the change. Each
 * button is tagged with its mode's number, by which button() finds it again. A tap goes through
 * tapMode, which stops at the selected mode and at a locked one, to reload, which loads the icons,
 * calls the owner's callbacks around the change and redraws the buttons. The selected mode is kept
 * in the catalogue, not here. Clouds that announce new titles hang on the buttons and call reload
 * themselves.
 */
#include "Classes/Scenes/ModeSprite.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"

#include <algorithm>

namespace obrin {

using namespace screens;

namespace {

// In the order of CollectionMode. Each name stands for two pictures: mode_monthly gives
// mode_monthly.png when selected and mode_monthly_unselect.png when not.
constexpr PerCollection<std::string_view> modeNames{{"mode_normal", "mode_hard", "mode_monthly", "mode_daily"}};
constexpr std::string_view cloudFrameName = "mode_cloud.png";
constexpr int buttonCount = static_cast<int>(collectionModes.size());

bool isLocked(CollectionMode mode)
{
    return mode == CollectionMode::Hard && !isHardModeOpen();
}

} // namespace

ModeSprite* ModeSprite::create(const Rect& rect, OnChange onChange, std::function<void()> afterChange)
{
    return makeAndInit<ModeSprite>(rect, std::move(onChange), std::move(afterChange));
}

ModeSprite::~ModeSprite() = default;

bool ModeSprite::init(const Rect& rect, OnChange onChange, std::function<void()> afterChange)
{
    setTextureRect({{}, rect.size});
    setPosition(rect.origin);
    setOpacity(0);
    onChange_ = std::move(onChange);
    afterChange_ = std::move(afterChange);
    buttonHeight_ = 0.6 * height();
    // With a height of 100 the buttons are 60 high, and the selected one stands at 50 + 40 / 4 =
    // 60, ten above the others.
    selectedPositionY_ = height() / 2 + (height() - buttonHeight_) / 4;

    for (const double y : {1.0, height() - 1}) {
        Sprite* line = ObrinCommon::createLineSprite(width());
        line->setPosition({width() / 2, y});
        addChild(line);
    }
    createModeButtons();
    return true;
}

// The buttons

void ModeSprite::createModeButtons()
{
    modeMenu_ = Menu::create();
    addChild(modeMenu_);

    for (const CollectionMode mode : collectionModes) {
        const int index = static_cast<int>(mode);
        auto* item = make<MenuItemScale>();
        item->setCallback([this, mode](MenuItem*) { tapMode(mode); });
        // The tag and the place in the menu come before showButton, which finds the item through
        // them. The scaling below in turn needs the picture that showButton sets.
        item->setTag(index);
        modeMenu_->addChild(item);
        showButton(mode, mode == catalogue()->getSelectedCollectionMode());

        scaleToHeight(item, buttonHeight_);
        if (item->boundingBox().size.width > width() / buttonCount)
            scaleToWidth(item, 0.9 * width() / buttonCount);
        const double buttonWidth = item->boundingBox().size.width;
        // With a width of 400 and four buttons of 80, the gap is 80 / 6 = 13.3 and the centres lie
        // at 60, 153.3, 246.7 and 340, which leaves 20 free at either end.
        const double gap = std::max((width() - buttonCount * buttonWidth) / (buttonCount + 2), 0.0);
        item->setPositionX(width() / 2 + (index - (buttonCount - 1) / 2.0) * (buttonWidth + gap));
    }
}

MenuItemScale* ModeSprite::button(CollectionMode mode) const
{
    // The cast relies on modeMenu_ holding nothing but MenuItemScale; the clouds' menus are
    // children of the buttons instead.
    return static_cast<MenuItemScale*>(modeMenu_->childTagged(static_cast<int>(mode)));
}

Sprite* ModeSprite::createSprite(CollectionMode mode, bool selected)
{
    if (isLocked(mode))
        return createPicture("mode_locked_hard.png");
    return createPicture(formatText(selected ? "%s.png" : "%s_unselect.png", modeNames[mode]));
}

void ModeSprite::showButton(CollectionMode mode, bool selected)
{
    Sprite* picture = createSprite(mode, selected);
    button(mode)->setImages(picture, picture);
    button(mode)->setPositionY(selected ? selectedPositionY_ : height() / 2);
}

void ModeSprite::tapMode(CollectionMode mode)
{
    Common::playClick();
    const CollectionMode selected = catalogue()->getSelectedCollectionMode();
    if (mode == selected)
        return;
    if (isLocked(mode)) {
        const std::string stageToClear = Common::localize("VeviDuvi", "スノードーム");
        showNotice(parent(), "", formatText(appText("hardLockAlert"), stageToClear), {"OK"});
        return;
    }
    reload(mode, selected);
}

void ModeSprite::reload(CollectionMode newMode, CollectionMode oldMode)
{
    // Capturing by reference works only because manageIconsCache runs the callback before it
    // returns. The icons are loaded first, so they are there when onChange_ is called.
    LoadingManager::getInstance()->manageIconsCache(true, {newMode}, [&] {
        if (beforeChange_)
            beforeChange_();
        // Set between the two callbacks: beforeChange_ still finds the old mode in the catalogue,
        // onChange_ already the new one.
        catalogue()->setSelectedCollectionMode(newMode);
        if (onChange_) {
            logInfo("willChange");
            onChange_(newMode);
        }

        // The cloud of the selected collection can be tapped too.
        if (oldMode != newMode) {
            showButton(oldMode, false);
            // A cloud goes when its collection is left, not when it is opened.
            removeCloud(button(oldMode));
        }
        showButton(newMode, true);
        if (afterChange_)
            afterChange_();
    });
}

// Badges and clouds

void ModeSprite::addBadge(CollectionMode mode)
{
    if (Sprite* badge = ObrinCommon::addBadgeSprite(button(mode), 0.5 * button(mode)->height()))
        badge->setZOrder(1);
    addCloud(mode);
}

bool ModeSprite::canAddCloud(CollectionMode mode)
{
    const PromoteStageType promotion = AnalyticsManager::getInstance()->getPromoteStageType();
    logInfo("%s promoteType=%d", "canAddCloud", promotion);
    // The indexes are rows: with three columns, row 2 begins at title 6, and that title stands for
    // its whole row. One row still locked is enough for a cloud.
    const auto isStillLocked = [mode](int row) {
        const int firstTitle = row * EscapeDataManager::getStageColumnCount(mode);
        return playData()->getTitleConditionWithIndex(firstTitle, mode) == TitleCondition::PreReleaseLocked;
    };
    return promotion == PromoteStageType::LabelAndCloud &&
           std::ranges::any_of(playData()->getpreReleaseIndexs(mode), isStillLocked);
}

void ModeSprite::addCloud(CollectionMode mode)
{
    Sprite* cloud = canAddCloud(mode) ? Sprite::createWithFrameName(cloudFrameName) : nullptr;
    if (!cloud)
        return;
    Label* label = createLabel(appText("newRelease"), cloud->width(), colors::red);
    Common::sizeFit(label, 0.8 * cloud->width());
    label->setAlignment(TextAlign::Center);
    label->setPosition(cloud->size().at(0.5, 0.55));
    cloud->addChild(label);

    Node* owner = button(mode);
    MenuItem* item = MenuItemScale::create(
        cloud, cloud, [this, mode](MenuItem*) { reload(mode, catalogue()->getSelectedCollectionMode()); });
    item->setName(cloudFrameName);
    item->setAnchor({0.5, 0});
    item->setPosition(owner->size().at(0.5, 1));
    // Almost invisible until the first bounce, which comes after a second.
    item->setScale(0.01);

    Menu* menu = Menu::create({item});
    // removeCloud looks for this name among the button's children, and so takes the menu away with
    // the item in it.
    menu->setName(cloudFrameName);
    owner->addChild(menu, 1);

    // The first bounce grows the cloud to the button's width.
    const Action bounce = ObrinCommon::createBounceAction(item, 0.3, 0.1, owner->width() / item->width(), true);
    menu->run(act::sequence({act::wait(1), act::forever(act::sequence({bounce, act::wait(0.3)}))}));
}

void ModeSprite::removeCloud(Node* button)
{
    if (Node* cloud = button->childNamed(cloudFrameName))
        cloud->removeFromParent();
}

} // namespace obrin
