/*
 * Sets up the screens, the frame rate, the cloud services and the picture atlases in one pass at
 * launch, then replaces the scene with the splash. Later calls stop and restart the animation as
 * the app leaves and returns, posting an event each time, and drop a piece of loading state when
 * it terminates.
 */
#include "Classes/Scenes/AppDelegate.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Classes/Scenes/CorporationScene.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Classes/Scenes/GameScreens.h"
#include "Classes/Scenes/LoadingManager.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"

namespace obrin {

bool AppDelegate::applicationDidFinishLaunching()
{
    Screens::install(std::make_unique<GameScreens>());
    EscapeStageSprite::prepareLocalTest();
    // Sixty frames a second, about 16.7 ms each.
    Director::getInstance()->setFrameInterval(1.0 / 60);

    FireBaseBridge* cloud = FireBaseBridge::getInstance();
    cloud->setUp();
    cloud->initRemoteConfig();
    cloud->checkConnectedRTDataBase();
    cloud->loadingTimestamp(true);

    Common::limitPictures();
    Common::addSpriteFrameCacheWithFile("gameAtlas_p", true);
    Common::addSpriteFrameCacheWithFile("gameAtlas_j", false);
    LoadingManager::manageCollectionPictures(true);
    // Both atlas calls have returned by now, so the flags go up together. While either is false,
    // `transition` logs and leaves the scene alone.
    loadPng_ = true;
    loadJpg_ = true;
    transition();
    return true;
}

void AppDelegate::transition() const
{
    logInfo("%s loadJpg:%d loadPng:%d", "transition", loadJpg_, loadPng_);
    if (loadJpg_ && loadPng_)
        Director::getInstance()->replaceScene(CorporationScene::createScene());
}

void AppDelegate::applicationDidEnterBackground()
{
    logInfo("Fluct：adxテスト：バックグラウンドに入りました");
    Director::getInstance()->stopAnimation();
    Events::getInstance()->post(events::didEnterForeground);
}

void AppDelegate::applicationWillEnterForeground()
{
    logInfo("Fluct：adxテスト：バックグラウンドから復帰しました");
    Director::getInstance()->startAnimation();
    Events::getInstance()->post(events::willEnterForeground);
}

void AppDelegate::applicationWillTerminate()
{
    EscapeLoadingScene::forgetAutomaticEntryInPlay();
}

} // namespace obrin
