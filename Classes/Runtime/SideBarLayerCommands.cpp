/*
 * Carries out what the side menu's buttons ask for. Plain buttons go through entryTapped to a push
 * method, while switches go through switchTapped to the settings, from which isSwitchedOff reads
 * their state when the menu is built. Going home, skipping the tutorial and restarting are
 * confirmed first and then end in leaveStage, which saves, silences the sound and asks Screens for
 * the loading scene. The camera stays in the menu and swaps the photo in place.
 */
#include "Classes/Runtime/SideBarLayer.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Utils/ConfirmAlertLayer.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Events.h"

namespace obrin {

namespace {

constexpr int okButton = 0;

} // namespace

void SideBarLayer::entryTapped(SideMenu entry)
{
    switch (entry) {
    case SideMenu::Home:
        Common::playClickSmallButton();
        return pushHome();
    case SideMenu::Restart:
        Common::playClickSmallButton();
        return pushRestart();
    case SideMenu::Skip:
        return pushSkip();
    case SideMenu::Camera:
        return pushCamera();
    case SideMenu::Settings:
        return pushSetting();
    // The switches do not pass through here, since their toggles call switchTapped.
    default:
        return;
    }
}

// The settings are kept as stop or hide, so true already means off and nothing has to be inverted.
// Plain entries count as on.
bool SideBarLayer::isSwitchedOff(SideMenu entry)
{
    const SettingDataManager* settings = SettingDataManager::sharedManager();
    switch (entry) {
    case SideMenu::Music:
        return settings->getStopBgm();
    case SideMenu::SoundEffects:
        return settings->getStopSe();
    case SideMenu::Vibration:
        return settings->getStopVibe();
    case SideMenu::Progress:
        return settings->getHideProgress();
    default:
        return false;
    }
}

void SideBarLayer::switchTapped(SideMenu entry, bool off)
{
    SettingDataManager* settings = SettingDataManager::sharedManager();
    switch (entry) {
    case SideMenu::Music:
        settings->setStopBgm(off);
        off ? Common::stopBgm() : Common::playBGM(DataManager::sharedManager()->getBgmName());
        break;
    case SideMenu::SoundEffects:
        settings->setStopSe(off);
        if (off)
            Common::stopAllSE();
        break;
    case SideMenu::Vibration:
        settings->setStopVibe(off);
        NativeBridge::vibration3D();
        break;
    case SideMenu::Progress:
        settings->setHideProgress(off);
        Events::getInstance()->post(events::changeProgressBar);
        break;
    default:
        break;
    }
    Common::playClickSmallButton();
}

void SideBarLayer::pushHome()
{
    confirm("interrupt_game", transitionToCollection);
}

void SideBarLayer::pushSkip()
{
    confirm("skipTutorial", skipTutorial);
}

void SideBarLayer::pushRestart()
{
    confirm("restart", [] { leaveStage(LoadingType::Restart); });
}

void SideBarLayer::pushSetting()
{
    Screens::current().showSettingsDialog(this);
}

void SideBarLayer::pushCamera()
{
    if (!isAnimated_)
        return;
    // Stays false until createPhotoSprite has brought in the new photo, so a second shot or a
    // closing tap cannot cut into the exchange.
    isAnimated_ = false;

    DataManager* data = DataManager::sharedManager();
    const int back = data->getNowBack();
    Common::playSE("camera.mp3");
    SupplementsManager::getInstance()->getCustomActionManager()->cameraShotAction(back);
    // Comes before the new photo is built, since that is drawn from the recorded state.
    data->setValueToPhotoMap();
    // init reads this ID, so the same photo is there when the menu is opened again.
    data->setShowingPhotoID(back);

    // Flies away from the bar by a whole screen width while it makes half a turn.
    const Action flyAway =
        act::group({act::fadeOut(0.2), act::moveBy(0.2, {inwards() * width(), 0}), act::rotateBy(0.2, 180)});
    // Run by the layer and not by the photo, because the old frame removes itself before the last
    // step. createPhotoSprite may only then put the new frame in photoFrame_.
    run(act::sequence({act::on(photoFrame_, act::sequence({flyAway, act::removeSelf()})),
                       act::call([this, back] { createPhotoSprite(back, true); })}));
}

void SideBarLayer::confirm(std::string_view messageKey, std::function<void()> onOk)
{
    const auto answered = [onOk = std::move(onOk)](CustomAlert* alert) {
        // Any other answer changes nothing and leaves the side bar open.
        if (alert->getSelectedButtonNum() == okButton)
            onOk();
    };
    const std::string message = ObrinCommon::getSystemMessage(messageKey);
    // If no alert can be created, the question counts as not confirmed and onOk does not run.
    if (CustomAlert* alert = ConfirmAlertLayer::create(ConfirmAlertType::Confirmation, message, true, answered))
        alert->showAlert(this);
}

void SideBarLayer::skipTutorial()
{
    DataManager* data = DataManager::sharedManager();
    for (int title = 0; title < tutorialTitleCount; ++title) {
        // Has to be read before the next line marks the title as cleared. If title 0 was cleared
        // before, only titles 1 and 2 raise the clear count and are reported.
        const bool wasCleared = data->isClearTitle(title);
        data->recordValueForDataLists(dataFiles::titleRecords, title, recordKeys::cleared, true);
        if (wasCleared)
            continue;
        UserDataManager::getInstance()->increamentClearCount(CollectionMode::Normal, false);
        AnalyticsManager::getInstance()->sendAnalytics(AnalyticsKeyType::ClearTitle,
                                                       EscapeDataManager::getInstance()->getTitleNameWithIndex(title));
    }
    data->recordValueForDataListsOnPlay(dataFiles::stageRecords, recordKeys::allTitlesCleared, true);

    // The last ID is included in the range.
    for (int id = NotificationBridge::firstPlayingStageId; id <= NotificationBridge::lastPlayingStageId; ++id)
        NotificationBridge::cancelLocalNotification(id);
    transitionToCollection();
}

void SideBarLayer::transitionToCollection()
{
    leaveStage(LoadingType::GameToCollection);
}

void SideBarLayer::leaveStage(LoadingType next)
{
    // Recording and saving come before the loading scene is asked for, since that replaces the
    // running scene and this menu with it.
    DataManager::sharedManager()->recordPlayData(RecordType::StopTiming);
    // The bar never closes on this way out, and closing is what saves its switches.
    SettingDataManager::sharedManager()->saveSettingData();
    Common::stopBgm();
    Common::stopAllSE();
    Screens::current().goToLoadingScene(next, {0.5, colors::white});
}

} // namespace obrin
