#pragma once

#include "Classes/Core/TitleCondition.h"
#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Menu;
class MenuItem;
class MenuItemScale;

/// Celebrates the last title of a row, records the clear, and leads on to the next title or to the collection.
class ClearScene : public ColorLayer {
public:
    static Scene* createScene();
    static ClearScene* create();

    ClearScene();
    bool init();

protected:
    ~ClearScene() override;
    void onEnterTransitionDidFinish() override;

private:
    struct Measures;
    /// The coins for watching the video.
    static constexpr int rewardCoins = 3;

    // Building the screen, from the top down
    void createSuccessObject();
    Node* addTitle(const Measures& measures, double maxWidth);
    /// Null when there is nothing to announce.
    Node* addHardModeNotice(const Measures& measures);
    void addPicture(const Measures& measures, Vec2 center);
    void addNewStageNotice(const Measures& measures, const Node* title, bool belowHardModeNotice);
    void addButtons(const Measures& measures, double y);
    void addIcons(const Measures& measures);
    void createAd();
    void showPanel() const;
    void showAnimation();
    void createParticle();

    static void manageData();
    bool decideRewardOffer() const;
    /// Whether the main button goes on to the next title rather than to the collection.
    bool leadsToNextTitle() const;
    bool hasReleasedNewStage() const;

    // The buttons
    void pushMainButton(MenuItemScale* button, bool toNextTitle);
    static void pushNext();
    void pushHome();
    void showDownloadAllAlert();
    void showAllClearAlert();
    void pushRewardButton(MenuItemScale* button);
    void grantReward(MenuItem* button);
    static void pushShare();
    void showReviewAlert();
    static bool hasReviewed();

    Handle<Menu> buttonMenu_;
    Handle<Menu> subMenu_;
    Handle<Node> reviewIcon_;
    bool isFirstClear_ = false;
    TitleCondition nextTitleCondition_ = TitleCondition::NotShown;
    /// The slot of the panel ad, by its centre.
    Size panelSize_;
    Vec2 panelPosition_;
};

} // namespace obrin
