/*
 * Shows the waiting screen between scenes while loading work is carried out. The scene is created
 * with a list of loading types, builds its spinner, status lines and tips in init, and starts the
 * work once the transition has finished and the choice about an ad is made. Events about downloads
 * and unpacking then drive the two status lines. The back button and the notice lead out of a
 * loading that is not carried through.
 */
#include "Classes/Scenes/EscapeLoadingScene.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/PromotionManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Runtime/BarButton.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Utils/ConfirmAlertLayer.h"
#include "Classes/Utils/SettingKeys.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Classes/Widgets/VLIndicator.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"

#include <utility>

namespace obrin {

using namespace screens;

namespace {

constexpr double shortScreenHeight = 1200;
/// The back button's width, and its distance from the corner, in widths of the screen.
constexpr double backButtonWidth = 0.12;
constexpr double backButtonMargin = 0.03;

/// The mascot's speech cloud with the next tip in it, at the picture's own size.
Sprite* createTipCloud()
{
    Sprite* cloud = createPicture("pig_talk_cloud.png");
    // The part of the picture that holds text: a cloud of 200 by 150 leaves 168 by 130. A very
    // flat picture leaves no height, and then the cloud stays without a tip.
    const Size box{0.84 * cloud->width(), cloud->height() - 0.1 * cloud->width()};
    if (box.height > 0) {
        Label* tip = createLabel(ObrinCommon::getTalkMessage(), 0.33 * box.height, colors::black);
        fitInto(tip, box);
        tip->setFixedHeight(box.height);
        tip->setPosition(cloud->size().at(0.54, 0.5));
        cloud->addChild(tip);
    }
    return cloud;
}

} // namespace

Scene* EscapeLoadingScene::createScene(LoadingType type)
{
    return createScene(std::vector{type});
}

Scene* EscapeLoadingScene::createScene(std::vector<LoadingType> types)
{
    EscapeLoadingScene* layer = create(std::move(types));
    return layer ? Scene::create(layer) : nullptr;
}

EscapeLoadingScene* EscapeLoadingScene::create(std::vector<LoadingType> types)
{
    return makeAndInit<EscapeLoadingScene>(std::move(types));
}

EscapeLoadingScene::EscapeLoadingScene() : ColorLayer(paper) {}

EscapeLoadingScene::~EscapeLoadingScene()
{
    logInfo("エスケイプローディングシーンを解放");
}

bool EscapeLoadingScene::init(std::vector<LoadingType> types)
{
    if (types.empty())
        return false;
    loadingTypes_ = std::move(types);
    ObrinCommon::addBackGroundImages(this);
    // Must come before showTips, which places itself by the condition label made here.
    createMain();
    showTips();
    return true;
}

void EscapeLoadingScene::onEnterTransitionDidFinish()
{
    // Comes before showPanelAd, which reads the rectangle ad type.
    fetchABTests();
    // Reads the flag and clears it in one step, so the loading that finds it set shows no ad and
    // later ones may.
    const bool isFirstLoading = std::exchange(LoadingManager::getInstance()->isFirstLoading, false);
    if (user()->getTotalClearCount() > 0 && !isFirstLoading)
        showPanelAd();
    startLoadingTask();
}

void EscapeLoadingScene::createMain()
{
    indicator_ =
        VLIndicator::create(SwithInfo{.text = "circle.png", .count = 12, .interval = 0.3, .width = 0.7 * width()});
    indicator_->setPosition(size().at(0.5, height() < shortScreenHeight ? 0.63 : 0.55));
    addChild(indicator_);

    const auto addLine = [this] {
        Label* line = createLabel("", 0.025 * height());
        line->setBold(true);
        line->setItalic(true);
        addChild(line);
        return line;
    };
    conditionLabel_ = addLine();
    progressLabel_ = addLine();
    reloadConditionLabel(Common::localize("Loading...", "読み込み中..."));
}

void EscapeLoadingScene::showTips()
{
    if (getLoadingType() == LoadingType::NextTitle || getLoadingType() == LoadingType::Restart)
        return;

    // At a width of 1000 the unit is 190: the mascot spans 25 to 215 and the cloud 215 to 975, so
    // they meet without overlapping.
    const double unit = 0.19 * width();
    const double bottom = conditionLabel_->boundingBox().top();
    // Halfway between the label's top and the space kept for a banner at the top of the screen.
    const double y = (bottom + height() - BannerBridge::getBannerHeight()) / 2;

    Sprite* mascot = createPicture("logo_circle.png");
    scaleToWidth(mascot, unit);
    mascot->setPosition({width() / 2 - 2 * unit, y});
    addChild(mascot);

    Sprite* cloud = createTipCloud();
    scaleToWidth(cloud, 4 * unit);
    cloud->setPosition({width() / 2 + 0.5 * unit, y});
    addChild(cloud);
}

void EscapeLoadingScene::reloadConditionLabel(std::string_view text)
{
    // At a width of 1000, a line of 1880 gets scale 0.5 and one of 500 stays at 1. Taking the
    // width as at least 1 keeps an empty text from dividing by zero.
    conditionLabel_->setText(text);
    // A long stage name shrinks the line rather than running off the screen.
    conditionLabel_->setScale(std::min(1.0, 0.94 * width() / std::max(conditionLabel_->width(), 1.0)));
    conditionLabel_->setPosition({width() / 2, indicator_->boundingBox().top() + conditionLabel_->height()});
}

void EscapeLoadingScene::showProgress(double percent)
{
    progressLabel_->setText(formatText("%.1f%%", percent));
    progressLabel_->setPosition({width() / 2, indicator_->boundingBox().bottom() - conditionLabel_->height()});
}

void EscapeLoadingScene::addNotification()
{
    // Repeated calls add no second set of listeners, which would handle the same event twice.
    if (std::exchange(isListening_, true))
        return;

    Events* bus = Events::getInstance();
    // Asked when an event arrives, not when listening begins, so the answer follows the loading
    // type of that moment.
    const auto isDownloadingAll = [this] { return getLoadingType() == LoadingType::DownloadAllTitles; };
    bus->listen(this, events::downloadProgress, [this](const Value& percent) { showProgress(percent.asDouble()); });
    bus->listen(this, events::httpsUndownload, [=, this](const Value&) {
        logInfo("ローディングシーンで通知:ダウンロード開始");
        if (!isDownloadingAll()) {
            reloadConditionLabel(formatText(appText("downloading_stage"), catalogue()->getPlayStageLocalName()));
        }
    });
    bus->listen(this, events::httpsUnzip, [=, this](const Value&) {
        if (!isDownloadingAll())
            reloadConditionLabel(appText("expand_file"));
    });
    bus->listen(this, events::downloadProgressForAllDownload, [this](const Value& count) {
        conditionLabel_->setText(formatText("%s[%s]", appText("downloading"), count.asString()));
    });
    bus->listen(this, events::completeAllDownload, [=, this](const Value&) {
        if (isDownloadingAll())
            transitionOnAllTitleDL();
    });
}

void EscapeLoadingScene::fetchABTests()
{
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    analytics->fetchRemoteConfig("rectangleAD");
    Common::performProcessForDebug([analytics] {
        analytics->setHintJumpType(HintJumpType::Jump);
        analytics->setSideMenuType(SideMenuType::Settings);
        analytics->setRectangleAdType(RectangleAdType::Rectangle);
    });
}

void EscapeLoadingScene::showPanelAd()
{
    logInfo("%s", "showPanelAd");
    const double bottom = BannerBridge::getBannerHeight();
    // The ad goes between the bottom banner and the spinner. With the banner 100 high and top at
    // 500, the middle is 300.
    const double top = indicator_->position().y - indicator_->height();
    const double middle = (top + bottom) / 2;

    if (AnalyticsManager::getInstance()->getRectangleAdType() == RectangleAdType::Rectangle) {
        // The rectangle takes its y from the top edge, hence height() - middle, while the icon
        // below is placed from the bottom.
        BannerBridge::createRectangle(appSetting(setting::rectangleUnit), {width() / 2, height() - middle});
    } else if (MenuItemScale* icon = PromotionManager::getIconMenu()) {
        scaleToWidth(icon, 0.7 * (top - bottom));
        icon->setPosition({width() / 2, middle});
        addChild(Menu::create({icon}));
    }
}

void EscapeLoadingScene::showBackButton()
{
    // Built on first use and afterwards just shown or hidden.
    if (!backButton_) {
        MenuItem* button = createBarButton("close.png", Pressed::Dimmed, [this](MenuItem*) { leaveDownload(); });
        scaleToWidth(button, backButtonWidth * width());
        // Measured after scaling. At a width of 1000 the button is 120 wide, so half is 60, the
        // inset 30 + 60 = 90 and the centre lies at 910.
        const double half = button->boundingBox().size.width / 2;
        const double inset = backButtonMargin * width() + half;
        button->setPosition({width() - inset, height() - inset});
        backButton_ = Menu::create({button});
        addChild(backButton_);
    }
    backButton_->setVisible(true);
}

void EscapeLoadingScene::hideBackButton()
{
    if (backButton_)
        backButton_->setVisible(false);
}

void EscapeLoadingScene::hideRectangleAd()
{
    BannerBridge::hideBanner(appSetting(setting::rectangleUnit));
}

void EscapeLoadingScene::showNotice(std::string_view message)
{
    // Taken down first so that the ad does not stay up along with the notice.
    hideRectangleAd();
    ConfirmAlertLayer::create(ConfirmAlertType::Notice, message, [this](CustomAlert*) {
        giveUpTitle();
    })->showAlert(this);
}

} // namespace obrin
