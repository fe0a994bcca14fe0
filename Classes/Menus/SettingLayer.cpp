/*
 * Builds the settings grid from two tables, one of switches and one of buttons, and answers the
 * taps. `init` picks the entries, derives the cell size and hands an empty panel to ContentsAlert;
 * `createMenues` then fills that panel through `createMenuItem`. A tapped switch goes to
 * `onSwitched`, which changes SettingDataManager at once, while saving waits until the dialog
 * closes. A tapped button runs the push method of its table row, which opens a further dialog, a
 * web page or the store.
 */
#include "Classes/Menus/SettingLayer.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Menus/QALayer.h"
#include "Classes/Menus/UserLayer.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Classes/Widgets/Palette.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/Menu.h"
#include "Engine/Widgets/MenuItemToggle.h"

#include <algorithm>

namespace obrin {
namespace {

using enum SettingMenu;
using Switches = SettingDataManager;

constexpr int columnCount = 4;
constexpr int offIndex = 1;

// The settings are kept as "off" flags, so both member pointers speak of the off state: true means
// stopped or hidden.
struct SwitchEntry {
    SettingMenu entry;
    std::string_view onIcon;
    std::string_view offIcon;
    bool (Switches::*isOff)() const;
    void (Switches::*setOff)(bool);
};

constexpr SwitchEntry switchEntries[]{
    {Music, "side_bgm_on.png", "side_bgm_off.png", &Switches::getStopBgm, &Switches::setStopBgm},
    {SoundEffects, "side_se_on.png", "side_se_off.png", &Switches::getStopSe, &Switches::setStopSe},
    {Vibration, "side_vibe_on.png", "side_vibe_off.png", &Switches::getStopVibe, &Switches::setStopVibe},
    {Progress, "progress_on.png", "progress_off.png", &Switches::getHideProgress, &Switches::setHideProgress},
};

// `push` is called on the open layer. A new button needs a row here and its entry in `menuList_`.
struct ActionEntry {
    SettingMenu entry;
    std::string_view icon;
    void (SettingLayer::*push)();
};

constexpr ActionEntry actionEntries[]{
    {Trash, "trash.png", &SettingLayer::pushTrash},       {OurGame, "ourgame.png", &SettingLayer::pushOurGame},
    {AboutUs, "aboutus.png", &SettingLayer::pushAboutUs}, {QA, "QA.png", &SettingLayer::pushSupport},
    {Privacy, "privacy.png", &SettingLayer::pushPrivacy}, {User, "user.png", &SettingLayer::pushUser},
    {Review, "review.png", &SettingLayer::pushReview},
};

// Works for both tables because both row types call their key `entry`. The result points into a
// constant table that lives as long as the program, so a callback may keep it. Null means that
// this table lacks the entry.
template <class Row, std::size_t count>
const Row* findIn(const Row (&table)[count], SettingMenu entry)
{
    const Row* row = std::ranges::find(table, entry, &Row::entry);
    return row == std::end(table) ? nullptr : row;
}

/// Null when the icon is missing.
MenuItem* createIconButton(std::string_view frameName, MenuItem::Callback callback = {})
{
    Sprite* icon = Sprite::createWithFrameName(frameName);
    if (!icon)
        return nullptr;
    icon->setColor(palette::shadow);
    return MenuItemScale::create(icon, icon, std::move(callback));
}

} // namespace

SettingLayer* SettingLayer::create(bool inGame)
{
    return makeAndInit<SettingLayer>(inGame);
}

SettingLayer::~SettingLayer()
{
    logInfo("SettingLayerが解放されました。");
}

bool SettingLayer::init(bool inGame)
{
    inGame_ = inGame;
    // This order is the order in the grid, which fills row by row from the top left.
    menuList_ = {Music, SoundEffects, Vibration, Progress};
    if (!inGame)
        menuList_.insert(menuList_.end(), {Trash, QA, User, Review});

    const double gridWidth = 0.9 * width();
    cellSpacing_ = 0.01 * gridWidth;
    // Four cells share the width with five gaps, three between them and one at each edge. In a
    // grid 1000 wide a gap is 10 and a cell is (1000 - 50) / 4 = 237.5.
    cellSize_ = (gridWidth - cellSpacing_ * (columnCount + 1)) / columnCount;
    // Rounds up, so a partly filled row counts: 4 entries give 7 / 4 = 1 row, 8 give 11 / 4 = 2,
    // and 9 would give 12 / 4 = 3.
    const int rows = (static_cast<int>(menuList_.size()) + columnCount - 1) / columnCount;

    Sprite* panel = Sprite::createRectangle({gridWidth, cellSize_ * rows + cellSpacing_ * (rows + 1)}, palette::light);
    panel->setCascadeOpacity(true);
    const ContentsLayout layout{.isVertical = true, .clipSize = panel->size(), .ratio = 0.9, .boxSize = {gridWidth, 0}};
    // Runs on closing, so several taps on the switches cost a single save.
    const auto save = [](CustomAlert*) { Switches::sharedManager()->saveSettingData(); };
    if (!ContentsAlert::init(panel, "SETTINGS", "", {"CLOSE"}, layout, save))
        return false;
    createMenues(panel);
    return true;
}

// `off` matters only for switches. An entry found in neither table gets an empty name.
std::string_view SettingLayer::getMenuFileName(SettingMenu entry, bool off)
{
    if (const SwitchEntry* row = findIn(switchEntries, entry))
        return off ? row->offIcon : row->onIcon;
    const ActionEntry* row = findIn(actionEntries, entry);
    return row ? row->icon : "";
}

void SettingLayer::createMenues(Sprite* panel)
{
    const double step = cellSize_ + cellSpacing_;
    // The centre of the top left cell. The y axis points up, so later rows are subtracted from it.
    const Vec2 firstCell{cellSpacing_ + cellSize_ / 2, panel->height() - cellSpacing_ - cellSize_ / 2};

    Menu* menu = Menu::create();
    for (int index = 0; index < std::ssize(menuList_); ++index) {
        MenuItem* item = createMenuItem(menuList_[index]);
        // A missing icon leaves its cell empty. The other buttons keep their places, since a
        // position follows from the index and not from the number of buttons added.
        if (!item)
            continue;
        const int row = index / columnCount;
        const int column = index % columnCount;
        item->setName(getMenuFileName(menuList_[index]));
        item->setScale(cellSize_ / item->height());
        item->setPosition(firstCell + Vec2{column * step, -row * step});
        menu->addChild(item);
    }
    panel->addChild(menu);
}

MenuItem* SettingLayer::createMenuItem(SettingMenu entry)
{
    if (const ActionEntry* row = findIn(actionEntries, entry)) {
        // A tap that arrives while the layer is closing is dropped, so no new dialog opens on a
        // layer that is about to go.
        return createIconButton(row->icon, [this, row](MenuItem*) {
            if (!getIsClosing())
                (this->*row->push)();
        });
    }

    // What is not an action has to be a switch, because the row is used without a null test.
    const SwitchEntry* row = findIn(switchEntries, entry);
    MenuItem* on = createIconButton(row->onIcon);
    MenuItem* off = createIconButton(row->offIcon);
    if (!on || !off)
        return nullptr;
    MenuItemToggle* toggle = MenuItemToggle::create({on, off});
    // The off picture comes second in the toggle, at `offIndex`. The same index later tells the
    // callback which state was chosen.
    toggle->setSelectedIndex((Switches::sharedManager()->*row->isOff)() ? offIndex : 0);
    toggle->setCallback([this, entry, toggle](MenuItem*) { onSwitched(entry, toggle->selectedIndex() == offIndex); });
    return toggle;
}

// `entry` must be a switch, since its row is used without a null test. The flag is set before the
// event is posted, so a listener that reads the setting finds the new value. Outside the game
// there is no music to start or stop here, and only hiding the progress is explained with a
// notice.
void SettingLayer::onSwitched(SettingMenu entry, bool off)
{
    Common::playClick();
    (Switches::sharedManager()->*findIn(switchEntries, entry)->setOff)(off);

    if (entry == Music && inGame_) {
        if (off)
            Common::stopBgm();
        else
            Common::playBGM(DataManager::sharedManager()->getBgmName());
    } else if (entry == Progress && inGame_) {
        Events::getInstance()->post(events::changeProgressBar);
    } else if (entry == Progress && off) {
        showNotice(this, "", appText("progressMenu"));
    }
}

void SettingLayer::pushTrash()
{
    EscapeDataManager::getInstance()->showDeleteCacheAlert(this);
}

void SettingLayer::pushOurGame()
{
    Common::playClick();
    NativeBridge::openStore(appSetting(setting::otherAppPackage));
}

void SettingLayer::pushAboutUs()
{
    Common::playClick();
    showChoices(this, "", appText("aboutus"),
                {{"OK", [] { NativeBridge::openUrl(appSetting(setting::makerPage)); }}, {"CLOSE"}});
}

void SettingLayer::pushSupport()
{
    Common::playClick();
    QALayer::create()->showAlert(this);
}

void SettingLayer::pushUser()
{
    Common::playClick();
    // Created without a callback because the callback needs the dialog's own pointer, which exists
    // only now.
    UserLayer* dialog = UserLayer::create({});
    dialog->setCallback([this, dialog](CustomAlert*) { onUserDialogClosed(*dialog); });
    dialog->showAlert(this);
}

void SettingLayer::onUserDialogClosed(const UserLayer& dialog)
{
    // The number is the button's position, so the titles in UserLayer must keep the order of this
    // enum. The third button asks for a download only in debug mode and otherwise just closes.
    // Other numbers do nothing.
    switch (static_cast<UserLayer::Button>(dialog.getSelectedButtonNum())) {
    case UserLayer::Button::MakeBackup:
        showMakingBackupAlert();
        break;
    case UserLayer::Button::Restore:
        if (UserDataManager::getInstance()->getRestorable())
            showRestoringBackupAlert();
        else
            showNotice(this, "!", appText("backup_restore_already"));
        break;
    case UserLayer::Button::CloseOrDebugDownload:
        if (dialog.getDebug())
            showDebugDLAlert();
        break;
    }
}

void SettingLayer::pushReview()
{
    Common::playClick();
    // Both choices lead somewhere, so the close button is added as the way to decline.
    showStackedChoices(this, appText("please_review_title"), appText("please_review"),
                       {{appText("review"), [] { NativeBridge::openUrl(appSetting(setting::reviewPage)); }},
                        {appText("detectBugs"), [this] { QALayer::create()->showAlert(this); }}})
        ->displayCloseButton();
}

void SettingLayer::pushPrivacy()
{
    Common::playClick();
    NativeBridge::openUrl(appSetting(setting::privacyPage));
}

} // namespace obrin
