/*
 * Builds the stage for the title in play and keeps it going. init sets the starting back first,
 * because the view reads it, then lays the two bars out from the view's box, and dresses the view
 * once the bars exist. From then on the scene works through events: a change of back, the app's
 * comings and goings, pop-ups and progress reach the handlers registered in addNotification.
 * Music, the title label and the panel wait until the entering transition is over.
 */
#include "Classes/Runtime/GameScene.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Core/ShakeGestureManager.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/StageOrder.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Runtime/TouchManager.h"
#include "Classes/Runtime/UnderMenuSprite.h"
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Widgets/ProgressBar.h"
#include "Classes/Widgets/VLDownloadingBar.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"

#include <algorithm>

namespace obrin {

namespace {

/// Titles from this coding version on have pictures that fill a tall screen.
constexpr int firstTallCodingVersion = 4;

CustomActionManager* script()
{
    return SupplementsManager::getInstance()->getCustomActionManager();
}

std::string titleName()
{
    const EscapeDataManager* catalogue = EscapeDataManager::getInstance();
    return catalogue->getTitleLocalNameWithIndexAndProgress(catalogue->getPlayTitleNum());
}

} // namespace

Scene* GameScene::createScene()
{
    return Scene::create(create());
}

GameScene* GameScene::create()
{
    return makeAndInit<GameScene>();
}

GameScene* GameScene::running()
{
    const Scene* scene = Director::getInstance()->runningScene();
    // One null covers three cases: no scene, a scene without a layer, and a layer of another
    // class.
    return scene ? dynamic_cast<GameScene*>(scene->layer()) : nullptr;
}

bool GameScene::init()
{
    setColor(Common::getColorFromHex("029d8f"));
    setOpacity(255);
    // Read before anything is laid out, since the bars, the gauge and barHeight are computed from
    // it.
    margin_ = BannerBridge::getBannerHeight();
    // The tap that cleared the last title never came to an end.
    TouchManager::getInstance()->setIsManagingTouch(false);

    setDefaultBackNum();
    createMain();
    createTopMenu();
    createUnderMenu();
    // Only now: a room's script may point at the bars.
    mainSprite_->dress();
    if (EscapeDataManager::getInstance()->getAllTitleDataDownloadStatus() == AllTitleDataDownloadStatus::Requested)
        createDownloadBar();
    createProgressGauge();
    addNotification();

    DataManager::sharedManager()->recordPlayData(RecordType::StartTiming);
    DebugManager::getInstance()->addDebugCoin();
    recordGameData();
    return true;
}

GameScene::~GameScene()
{
    logInfo("Game解放");
    // This listener is not bound to the scene, so it would outlive it unless removed by its id.
    Events::getInstance()->remove(downloadListener_);
}

MainSprite* GameScene::mainSprite() const
{
    return mainSprite_;
}

TopMenuSprite* GameScene::topMenu() const
{
    return topMenu_;
}

UnderMenuSprite* GameScene::underMenu() const
{
    return underMenu_;
}

ProgressBar* GameScene::progressGauge() const
{
    return progressGauge_;
}

void GameScene::setDefaultBackNum()
{
    DataManager::sharedManager()->setNowBack(script()->getDefaultBackNum(), ReplaceType::InPlace);
    DebugManager::getInstance()->setDebugNowBack({});
}

double GameScene::barHeight() const
{
    // A tenth of what the two margins leave: a height of 1000 with margins of 50 gives bars of 90.
    return (height() - 2 * margin_) * 0.1;
}

void GameScene::createMain()
{
    DataManager* data = DataManager::sharedManager();
    // A width of 400 gives a view 600 high for coding version 3, and 960 high from version 4 on.
    // It is centred, so on a shorter screen it runs out at both ends.
    const double aspect = data->getCodingVersion() < firstTallCodingVersion ? 1.5 : 2.4;
    mainSprite_ = MainSprite::create({size().center(), {width(), width() * aspect}}, false);
    mainSprite_->setDelegate(this);
    addChild(mainSprite_, stageOrder::view);
    // createDownloadBar reads this rectangle back, so it has to run after createMain.
    data->setMainSpriteRect(mainSprite_->boundingBox());
}

void GameScene::createTopMenu()
{
    // The bar hangs down from the lower of the two lines, inside the view. On a layer 400 by 1000
    // with a margin of 50, a view 600 high ends at 800 and the bar is centred at 755; a view 960
    // high ends at 980, so the margin's 950 counts and the centre is 905.
    const double top = std::min(height() - margin_, mainSprite_->boundingBox().top());
    topMenu_ = TopMenuSprite::create({{width() / 2, top - barHeight() / 2}, {width(), barHeight()}});
    addChild(topMenu_);
    DataManager::sharedManager()->setTopBarRect(topMenu_->boundingBox());
}

void GameScene::createUnderMenu()
{
    // The mirror of the top bar, standing on the higher of the two lines: with the same view of
    // 600 the bottom is 200 and the centre 245.
    const double bottom = std::max(margin_, mainSprite_->boundingBox().bottom());
    underMenu_ = UnderMenuSprite::create({{width() / 2, bottom + barHeight() / 2}, {width(), barHeight()}});
    addChild(underMenu_);
    DataManager::sharedManager()->setUnderBarRect(underMenu_->boundingBox());
}

void GameScene::createDownloadBar()
{
    const Handle<Node> bar = VLDownloadingBar::create();
    if (bar) {
        const Rect view = DataManager::sharedManager()->getMainSpriteRect();
        // Makes the bar 6% as high as the view. The position below is taken from the bounding box,
        // so the scale has to be set first.
        bar->setScale(view.size.height * 0.06 / bar->height());
        // A tall picture ends above the screen.
        const double top = std::min(view.top(), height());
        bar->setPosition({width() - 0.6 * bar->boundingBox().size.width, top - view.size.height * 0.034});
        addChild(bar, stageOrder::downloadBar);
    }

    const auto finished = [bar](const Value&) {
        logInfo("ダウンロード完了しました。");
        if (bar)
            bar->run(act::sequence({act::fadeOut(0.5), act::removeSelf()}));
    };
    // The downloads may end before the scene is on screen, where a listener bound to it would not hear them.
    downloadListener_ = Events::getInstance()->listenWithPriority(1, events::completeAllDownload, finished);
    EscapeDataManager::getInstance()->downloadAllTitleData();
}

void GameScene::createProgressGauge()
{
    // Half as high as the top margin and placed at its middle: a margin of 50 gives a gauge 25
    // high, positioned 25 below the upper edge.
    progressGauge_ = ProgressBar::create({width() * 0.8, margin_ * 0.5});
    if (!progressGauge_)
        return;
    progressGauge_->setPosition({width() / 2, height() - margin_ / 2});
    progressGauge_->setTitleString(titleName());
    if (const Label* title = progressGauge_->getTitleLabel())
        progressGauge_->setTitleLabelPos({progressGauge_->width() / 2, title->position().y});
    addChild(progressGauge_, stageOrder::controls);
    showOrHideGauge();
}

void GameScene::showOrHideGauge()
{
    progressGauge_->setOpacity(SettingDataManager::sharedManager()->getHideProgress() ? 0 : 255);
}

void GameScene::addNotification()
{
    Events* dispatcher = Events::getInstance();
    const auto on = [this, dispatcher](std::string_view event, std::function<void()> react) {
        dispatcher->listen(this, event, [react = std::move(react)](const Value&) { react(); });
    };

    dispatcher->listen(this, events::willChangeBack,
                       [this](const Value& type) { backChanged(static_cast<ReplaceType>(type.asInt())); });
    on(events::willEnterForeground, returnedToForeground);
    on(events::didEnterForeground, wentToBackground);
    on(events::willShowPopup, [this] { mainSprite_->showPopUp(); });
    on(events::changeSelectedItemID, [this] { script()->changeSelectedItemAction(mainSprite_); });

    // Without a gauge its three handlers are left out, as each would go through a null handle.
    if (!progressGauge_)
        return;
    on(events::enFlag, [this] { progressGauge_->reload(); });
    on(events::intoClear, [this] { progressGauge_->full(); });
    on(events::changeProgressBar, [this] { showOrHideGauge(); });
}

void GameScene::recordGameData()
{
    const std::string version = EscapeDataManager::getInstance()->getPlayTitleVersion();
    logInfo("タイトルのバージョンは%s", version);
    DataManager::sharedManager()->recordValueForDataListsOnPlay(dataFiles::titleRecords, recordKeys::lastPlayedVersion,
                                                                version);
}

void GameScene::onEnter()
{
    ShakeGestureManager::getInstance()->startShakeGesture();
}

void GameScene::onEnterTransitionDidFinish()
{
    // exchange returns the former value, so the music and the title label start at the first entry
    // and not when the scene is entered again.
    if (!std::exchange(bgmStarted_, true)) {
        Common::playBGM(DataManager::sharedManager()->getBgmName());
        showTitleNameLabel();
    }
    SupplementsManager::getInstance()->showPanel(mainSprite_);
    DebugManager::getInstance()->setDebugGameData();
    script()->onEnterTransitionDidFinishAction(mainSprite_);
}

void GameScene::onExit()
{
    ShakeGestureManager::getInstance()->stopShakeGesture();
}

void GameScene::showTitleNameLabel()
{
    const double fontSize = mainSprite_->boundingBox().size.width * 0.05;
    Label* label = Label::create(titleName(), Common::getLocalizeFontPath(), fontSize);
    label->setTextColor(Common::getColorFromHex("e7e7e7"));
    label->setOutline(colors::black, 2);
    label->setOpacity(0);
    label->setPosition({width() / 2, topMenu_->boundingBox().bottom() - 0.6 * label->height()});
    addChild(label, stageOrder::controls);
    // Gone after 4 seconds: 0.5 to fade in, 3 on show, 0.5 to fade out; the last step takes the
    // label off the scene.
    label->run(act::sequence({act::fadeIn(0.5), act::wait(3), act::fadeOut(0.5), act::removeSelf()}));
}

} // namespace obrin
