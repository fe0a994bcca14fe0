/*
 * Runs the launch checks behind the splash and leaves for the loading scene once they are through.
 * When the scene has finished entering, three checks start side by side: remote configuration, app
 * information with its versions, and the tracking question. Each has its own flag, and
 * transition() goes on only with the three set, so the answers may come in any order. The version
 * check is the longest: app version, catalogue version, then perhaps a download. Its failures end
 * in a dialog that starts again from the app information or, where offered, accepts the present
 * catalogue.
 */
#include "Classes/Scenes/CorporationScene.h"

#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Classes/Widgets/VLIndicator.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Platform/Device.h"
#include "Engine/Text/Label.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace obrin {

using namespace screens;

namespace {

constexpr Color3B statusColor{50, 50, 50};
constexpr double leastFontSize = 40;

constexpr int catalogueDownloadTag = 1;

RemoteFetchMode remoteFetchMode()
{
    return DebugManager::getInstance()->remoteFetchMode;
}

bool offersOfflinePlay()
{
    return remoteFetchMode() != RemoteFetchMode::Waiting;
}

} // namespace

Scene* CorporationScene::createScene()
{
    return Scene::create(create());
}

CorporationScene* CorporationScene::create()
{
    return makeAndInit<CorporationScene>();
}

CorporationScene::CorporationScene() : ColorLayer(paper) {}

CorporationScene::~CorporationScene() = default;

bool CorporationScene::init()
{
    // A fiftieth of the width, but at least 40: a width of 1500 would give 30 and gets 40, one of
    // 2400 gets 48.
    fontSize_ = std::max(0.02 * width(), leastFontSize);
    // The order matters: the version label takes its height from the indicator, and the condition
    // label is placed by both.
    createLogo();
    createIndicator();
    createVersionLabel();
    createConditionLabel();
    return true;
}

void CorporationScene::onEnterTransitionDidFinish()
{
    // The configuration goes first: unless it is waited for, it sets its flag without calling
    // transition() and relies on the later answers to do so.
    startLoadingRemoteConfig();
    startLoadingFireStore();
    showATT();
}

// What the player sees

void CorporationScene::createLogo()
{
    Sprite* logo = createPicture("logo.png");
    scaleToWidth(logo, width());
    logo->setPosition(size().center());
    addChild(logo);
}

void CorporationScene::createIndicator()
{
    indicator_ = VLIndicator::create();
    scaleToWidth(indicator_, std::min(0.05 * width(), indicator_->width()));
    indicator_->setPosition(size().at(1, 1) - indicator_->size().center());
    addChild(indicator_);
}

void CorporationScene::createVersionLabel()
{
    std::string version = formatText("Ver.%s", Device::getInstance()->appVersion);
    if (DebugManager::getInstance()->getBuildMode() != BuildMode::Release)
        version += " DM";
    versionLabel_ = createLabel(version, fontSize_, statusColor);
    versionLabel_->setPosition({0.6 * versionLabel_->width(), indicator_->position().y});
    addChild(versionLabel_);
}

void CorporationScene::createConditionLabel()
{
    conditionLabel_ = createLabel("", fontSize_, statusColor);
    addChild(conditionLabel_);
    reloadConditionLabel();
}

// Names the first step not yet through: version, configuration, user data. The tracking question
// has no text of its own, so while only its answer is awaited the label already reads "Loading
// user data...".
std::string_view CorporationScene::conditionText() const
{
    if (!isCheckedVersion_)
        return isLoadedAppInfo_ ? "Downloading new version..." : "Checking version...";
    if (!isFetched_)
        return "Fetching app data...";
    return isLoadedUserData_ ? "Complete!" : "Loading user data...";
}

// The label is placed by its centre, so each new text needs a new position to end half a font size
// before the indicator. With the indicator's left edge at 950, a text 300 wide and a font size of
// 40, the centre is 950 - 340 / 2 = 780 and the text ends at 930.
void CorporationScene::reloadConditionLabel()
{
    conditionLabel_->setText(conditionText());
    conditionLabel_->setPosition(
        {indicator_->boundingBox().left() - (conditionLabel_->width() + fontSize_) / 2, versionLabel_->position().y});
}

// The checks

void CorporationScene::startLoadingRemoteConfig()
{
    if (remoteFetchMode() == RemoteFetchMode::Waiting) {
        // The result is not looked at: a failed fetch sets the flag too and does not hold the
        // player on the splash.
        FireBaseBridge::getInstance()->fetchAndActivate([self = Handle(this)](bool) {
            self->isFetched_ = true;
            self->transition();
        });
        return;
    }
    // Here the fetch runs on by itself with an empty callback, and the check counts as through at
    // once.
    if (remoteFetchMode() == RemoteFetchMode::WithoutWaiting)
        FireBaseBridge::getInstance()->fetchAndActivate({});
    isFetched_ = true;
}

void CorporationScene::startLoadingFireStore()
{
    const std::string collection =
        formatText("%s/%s%s", "Modes", EscapeDataManager::getFirebaseDownloadDir(), "AppInfo");
    const auto read = [self = Handle(this)](bool ok, const Value& appInfo) {
        logInfo("gotFireStoreData.success?%d", ok);
        if (ok)
            self->checkVersions(appInfo);
        else if (FireBaseBridge::isUnusableDocument(ok, appInfo))
            self->showUnusableAppInfoAlert();
        else
            self->showNetworkErrorAlert();
    };
    FireBaseBridge::getInstance()->getDocumentWithPath(collection, "AppInfo", read);
}

void CorporationScene::checkVersions(const Value& appInfo)
{
    // Set before the versions are compared, so from here until a version is accepted the label
    // speaks of downloading, even while the local version is still being read.
    isLoadedAppInfo_ = true;
    reloadConditionLabel();

    const std::string neededAppVersion = appInfo["NeedAppVersion"]["android"].asString();
    if (!EscapeDataManager::isSupportedVersion(Device::getInstance()->appVersion, neededAppVersion)) {
        // OK opens the product page and also reads the app information again, so a player who
        // comes back with an app version still unsupported meets the notice anew when that read
        // succeeds.
        showUpdateAlert([this] {
            NativeBridge::openUrl(appSetting(setting::productPage));
            startLoadingFireStore();
        });
        return;
    }

    // The higher entry counts: with 12 under "version" and 15 under "android", 15 is needed.
    const int needed = std::max(appInfo["Version"]["version"].asInt(), appInfo["Version"]["android"].asInt());
    if (const std::optional<int> kept = catalogue()->getKeptVersionOfVersionValueMap()) {
        compareVersions(needed, *kept);
        return;
    }
    // Only the catalogue itself tells its version, and a large one takes seconds to read: the splash turns meanwhile.
    const auto found = std::make_shared<int>(0);
    Common::performAsyncTask([found] { *found = catalogue()->getVersionOfVersionValueMap(); },
                             [self = Handle(this), needed, found] { self->compareVersions(needed, *found); });
}

void CorporationScene::compareVersions(int needed, int local)
{
    logInfo("needPlistVersion is %d vs localVersion:%d", needed, local);
    if (needed <= local) {
        acceptVersion();
        return;
    }
    downloadCatalogue(needed);
}

void CorporationScene::downloadCatalogue(int version)
{
    // The number tells this download from those given up on. The first one is 1; if its time runs
    // out, catalogueDownloaded() raises the counter to 2, so a late answer carrying 1 is dropped,
    // and a retry that downloads again gets 3.
    const int download = ++catalogueDownload_;
    const auto done = [self = Handle(this), download](DownloadFailure failure, const std::string& message) {
        if (download == self->catalogueDownload_)
            self->catalogueDownloaded(failure, formatText("%s (%s)", appText("unknown_error"), message));
    };
    catalogue()->downloadVersionPlist(version, EscapeDataManager::CatalogueDone(done));
    // A download that trickles on above the host's least speed would keep the player here for ever.
    run(act::sequence({
            act::wait(startDownloadSeconds()),
            act::call([this, download] {
                if (download == catalogueDownload_)
                    catalogueDownloaded(DownloadFailure::NotDelivered, appText("network_error_text"));
            }),
        }),
        catalogueDownloadTag);
}

void CorporationScene::catalogueDownloaded(DownloadFailure failure, std::string_view message)
{
    // Counting up first settles the outcome: whichever of answer and timeout comes second finds
    // another number and does nothing.
    ++catalogueDownload_;
    stopAction(catalogueDownloadTag);
    if (failure == DownloadFailure::None)
        acceptVersion();
    else if (failure == DownloadFailure::NotStored)
        showStorageAlert();
    else if (failure == DownloadFailure::Damaged)
        showDamagedAlert();
    else
        showRetryAlert(message, false);
}

// Playing offline ends here too, so the accepted catalogue may be older than the needed one.
void CorporationScene::acceptVersion()
{
    isCheckedVersion_ = true;
    transition();
}

// The callback is told no answer: the check is through once the question is dealt with, however
// the player decided.
void CorporationScene::showATT()
{
    NativeBridge::showRequestTrackingAuthorizationAlert([self = Handle(this)] {
        self->isAnsweredATT_ = true;
        self->transition();
    });
}

void CorporationScene::transition()
{
    logInfo("corp/%s : version:%d fetch:%d att:%d", "transition", isCheckedVersion_, isFetched_, isAnsweredATT_);
    reloadConditionLabel();
    if (!isCheckedVersion_ || !isFetched_ || !isAnsweredATT_)
        return;

    const auto load = [] {
        // Its first use reads the user record.
        UserDataManager::getInstance();
        LoadingManager::getInstance()->loadAds();
    };
    Common::performAsyncTask(load, [self = Handle(this)] {
        // Set before the label is reloaded, which then reads "Complete!".
        self->isLoadedUserData_ = true;
        self->reloadConditionLabel();
        NotificationBridge::createNotificationChannels();
        Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::Launch), quickFade);
    });
}

// Dialogs

void CorporationScene::showNetworkErrorAlert()
{
    showRetryAlert(appText("network_error_text"), true);
}

// Where offline play is offered, the given failure text gives way to one that names the reload
// button; it is shown only in Waiting mode.
void CorporationScene::showRetryAlert(std::string_view failure, bool stacksButtons)
{
    const std::string message = offersOfflinePlay()
                                    ? formatText(appText("network_error_text_offline"), appText("reload"))
                                    : std::string(failure);
    offerRetry(appText("network_error"), message, stacksButtons);
}

// The disk, not the connection, is what the player can mend.
void CorporationScene::showStorageAlert()
{
    std::string message;
    if (const std::uint64_t free = NativeBridge::storageAvailableMb(); free < freeStorage::leastToFetchATitle)
        message = formatText(appText("no_storage"), NativeBridge::transformThreeComma(static_cast<double>(free)));
    else if (offersOfflinePlay())
        message = formatText(appText("save_error_text_offline"), appText("reload"));
    else
        message = appText("save_error_text");
    offerRetry(appText("error"), message, false);
}

// The connection worked: what came is what is wrong. Retry fetches it anew, for damage on the way is mended by that,
// and a catalogue mended at its source may by then be named by a newer version.
void CorporationScene::showDamagedAlert()
{
    const std::string_view text = offersOfflinePlay() ? "download_damaged_text_offline" : "download_damaged_text";
    offerRetry(appText("error"), formatText(appText(text), appText("reload")), false);
}

// The server answered, with an app information that cannot be used: blaming the connection would send the player
// after the wrong fault. Retry reads it again, for it may have been mended at its source meanwhile.
void CorporationScene::showUnusableAppInfoAlert()
{
    const std::string_view text = offersOfflinePlay() ? "app_info_unusable_text_offline" : "app_info_unusable_text";
    offerRetry(appText("error"), formatText(appText(text), appText("reload")), true);
}

void CorporationScene::offerRetry(std::string_view title, std::string_view message, bool stacksButtons)
{
    // Retry goes back to the app information rather than to the download, so that a needed version
    // changed meanwhile is picked up.
    std::vector<Choice> choices{{appText("reload"), [this] { startLoadingFireStore(); }}};
    if (offersOfflinePlay())
        choices.push_back({appText("play_offline"), [this] { acceptVersion(); }});
    const auto show = stacksButtons ? showStackedChoices : showChoices;
    show(this, title, message, std::move(choices));
}

void CorporationScene::showUpdateAlert(std::function<void()> callback)
{
    showNotice(this, "information", appText("needUpdate"), {"OK", std::move(callback)});
}

} // namespace obrin
