#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Classes/Widgets/VLCollectionView.h"
#include "Engine/Graphics/ColorLayer.h"

#include <map>

namespace obrin {

class EscapeCollectionCell;
class GaugeSprite;
class MenuItem;
class ModeSprite;

/// A button of the collection's upper menu.
enum class MenuType { Settings = 0, Achievements = 1, StampCard = 3 };

/// The screen on which a title is chosen. From the top: the menu, the progress gauge, the grid of the selected
/// collection, and the mode selector.
///
/// The grids list the newest row first. A `CellIndex` is a place in that order; `title` and `stageRow` are the
/// catalogue's. The data source answers for the selected collection, so only that collection's grid may move.
class EscapeCollectionScene : public ColorLayer, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    static Scene* createScene();
    static EscapeCollectionScene* create();

    EscapeCollectionScene();
    bool init();

    /// Null until the collection has been selected.
    VLCollectionView* collectionView(CollectionMode mode) const { return grids_[mode].view; }
    GaugeSprite* progressGauge() const;
    ModeSprite* modeSprite() const;

    CellIndex numberOfCellsInCollectionView(VLCollectionView* view) override;
    Size headerSizeForCollectionView(VLCollectionView* view, CellIndex row) override;
    Node* collectionHeaderAtIndex(VLCollectionView* view, Sprite* header, CellIndex row) override;
    Size collectionCellSizeForIndex(VLCollectionView* view, CellIndex index) override;
    VLCollectionViewCell* collectionCellAtIndex(VLCollectionView* view, CellIndex index) override;
    void collectionCellTouched(VLCollectionView* view, VLCollectionViewCell* cell) override;
    void scrollViewDidScroll(VLCollectionView* view) override;

protected:
    ~EscapeCollectionScene() override;
    void onEnterTransitionDidFinish() override;

private:
    static constexpr CellIndex noHighlight = 2147483647;

    struct Grid {
        Handle<VLCollectionView> view;
        Size cellSize;
        /// The lowest index that has glowed as the next title to play.
        CellIndex highlightIndex = noHighlight;
    };

    // The screen
    void createUpperMenu();
    MenuItem* createMenuButton(MenuType type, double side);
    void openMenu(MenuType type);
    void showStampLayer();
    void createContents(CollectionMode mode);
    void createProgressBar();
    void reloadProgress();
    void createModeSprite();
    void stopGrids();
    void showSelectedGrid();

    // The grid
    Grid& selectedGrid();
    static std::string getReuseKey(int stageRow);
    void dressCell(EscapeCollectionCell* cell, CellIndex index);
    bool takeHighlight(CellIndex index);

    // Choosing a title
    static void showComingSoonAlert(int title);
    void showUpdateAlert();
    void offerUnlock(int title, CoinSpot spot, SpriteFrame* icon, std::string_view message);
    void selectedUnlockAlert(int title, CoinSpot spot, int price, bool allowVideo);
    void showShortageAlert(const std::string& stage, bool offersVideo);
    void playBonusVideo(const std::string& stage);
    static void transition(int title);

    // What greets the player. Each `show` answers whether it had something to say.
    void showFirstOpenAlert();
    bool showRepairAlert();
    bool showDataMismatchAlert();
    bool showHardModeAlert();
    bool showPromotionAlert();
    void offerStampCard();
    static void manageNotifications();

    PerCollection<Grid> grids_;
    Handle<GaugeSprite> progressGauge_;
    Handle<ModeSprite> modeSprite_;
    double headerHeight_ = 0;
    double upperMenuHeight_ = 0;
    double modeSpriteHeight_ = 0;
    double progressHeight_ = 0;
    std::map<std::string, Handle<Sprite>> headerSprites_;
    std::map<std::string, Size> headerSizes_;
    bool isNewLaunchDate_ = false;
};

} // namespace obrin
