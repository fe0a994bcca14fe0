#pragma once

#include "Classes/Runtime/MainSpriteDelegate.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Scene/Events.h"

namespace obrin {

class MainSprite;
class ProgressBar;
class TopMenuSprite;
class UnderMenuSprite;

/// The layer in which a title is played: the stage view between its two bars, under the progress gauge.
class GameScene : public ColorLayer, public MainSpriteDelegate {
public:
    /// For the play title, at its room's default back.
    static Scene* createScene();
    static GameScene* create();
    /// The layer of the running scene; null when that is no stage.
    static GameScene* running();
    bool init();

    /// While one view gives way to another, still the old one.
    MainSprite* mainSprite() const;
    TopMenuSprite* topMenu() const;
    UnderMenuSprite* underMenu() const;
    ProgressBar* progressGauge() const;

    void changeMainSprite(ReplaceType type) override;
    bool isChangingMainSprite() const override;

protected:
    ~GameScene() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    /// A new view on its way in.
    struct Replacement {
        Handle<MainSprite> view;
        Handle<Node> touchBlocker;
        Handle<Node> curtain;
    };

    static void setDefaultBackNum();
    void createMain();
    void createTopMenu();
    void createUnderMenu();
    void createDownloadBar();
    void createProgressGauge();
    void showOrHideGauge();
    void addNotification();
    static void recordGameData();
    void showTitleNameLabel();

    void backChanged(ReplaceType type);
    Action curtainAction();
    void finishReplacement();

    static void returnedToForeground();
    static void wentToBackground();
    static void showIS();

    double barHeight() const;

    /// Kept free for a banner, both at the top of the screen and at its bottom.
    double margin_ = 0;
    Handle<MainSprite> mainSprite_;
    Handle<TopMenuSprite> topMenu_;
    Handle<UnderMenuSprite> underMenu_;
    Handle<ProgressBar> progressGauge_;
    Replacement replacement_;
    ListenerId downloadListener_ = noListener;
    bool bgmStarted_ = false;
};

} // namespace obrin
