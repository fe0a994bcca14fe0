/*
 * Lays out the screen on which a title is chosen and keeps one grid for each collection opened so
 * far. init() builds the selected collection's grid, then the gauge that counts its cells, then
 * the mode selector. The selector works through callbacks: one stops rolling grids before a
 * change, one adds the grid of a collection, and one shows the selected grid alone and recounts
 * the gauge. Scroll positions are kept in the play data rather than in the scene.
 */
#include "Classes/Scenes/EscapeCollectionScene.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Scenes/ModeSprite.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Widgets/GaugeSprite.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"

namespace obrin {

using namespace screens;

namespace {

// The list has to follow the values of CollectionMode, which index it.
int clearCount(CollectionMode mode)
{
    const PerCollection<int> counts{{user()->getClearCount_Normal(), user()->getClearCount_Hard(),
                                     user()->getClearCount_Monthly(), user()->getClearCount_Daily()}};
    return counts[mode];
}

/// This gauge is tall enough to hold its labels, which others carry on their edges.
void placeInGauge(Node* label, LabelPos end)
{
    // The label must already hang in the gauge, whose size is read from its parent. With a gauge
    // of 800 by 40 and a label 100 wide the inset is 60: the centre goes to 60 or 740, and 10
    // stays free at the end.
    const Size gauge = label->parent()->size();
    const double inset = label->width() / 2 + gauge.height / 4;
    label->setPosition({end == LabelPos::LeftEnd ? inset : gauge.width - inset, gauge.height / 2});
}

/// Of the selected collection.
bool hasSomethingToPlay(CollectionMode mode)
{
    if (!isLimitedCollection(mode))
        return !playData()->getIsClears_mode()[mode] && (mode == CollectionMode::Normal || isHardModeOpen());
    // The title list is that of the selected collection, so the answer fits mode only while mode
    // is selected. One title with a badge is enough.
    for (int title = 0; title < std::ssize(catalogue()->getTitleDataVector()); ++title) {
        if (playData()->hasBadgeForSpecial(title))
            return true;
    }
    return false;
}

} // namespace

Scene* EscapeCollectionScene::createScene()
{
    return Scene::create(create());
}

EscapeCollectionScene* EscapeCollectionScene::create()
{
    return makeAndInit<EscapeCollectionScene>();
}

EscapeCollectionScene::EscapeCollectionScene() : ColorLayer(paper) {}

EscapeCollectionScene::~EscapeCollectionScene() = default;

bool EscapeCollectionScene::init()
{
    setName("Collection");
    isNewLaunchDate_ = playData()->isNewLaunchDate();
    if (isNewLaunchDate_) {
        user()->reloadRestStampCount();
        user()->incrementLaunchCount();
    }

    // The measures come before the parts, which are placed by them. A height of 2000 gives 200
    // each for the menu and the selector and 140 for the gauge.
    upperMenuHeight_ = 0.1 * height();
    modeSpriteHeight_ = 0.1 * height();
    headerHeight_ = 0.05 * height();
    progressHeight_ = 0.7 * upperMenuHeight_;

    ObrinCommon::addBackGroundImages(this);
    createUpperMenu();
    createContents(catalogue()->getSelectedCollectionMode());
    createProgressBar();
    createModeSprite();
    return true;
}

void EscapeCollectionScene::onEnterTransitionDidFinish()
{
    BannerBridge::removeAllPanelAd();
    showFirstOpenAlert();
    DebugManager::getInstance()->addDebugCoin();
}

GaugeSprite* EscapeCollectionScene::progressGauge() const
{
    return progressGauge_;
}

ModeSprite* EscapeCollectionScene::modeSprite() const
{
    return modeSprite_;
}

// The grids

void EscapeCollectionScene::createContents(CollectionMode mode)
{
    Grid& grid = grids_[mode];
    // A second call leaves the present grid, with its scroll position, as it is.
    if (grid.view) {
        logInfo("collection 追加済み");
        return;
    }

    logInfo("%s mode:%d", "createContents", mode);
    const CollectionLayout layout = DataManager::getEscapeCollectionLayout(mode);
    logInfo("%s got layout", "createContents");
    grid.cellSize = DataManager::getTitleCellSize(mode, layout);
    logInfo("%s got cellsize", "createContents");

    // The grid fills what the other bands leave: at a height of 2000 with a banner of 100 it runs
    // from 300 to 1660.
    const double bottom = BannerBridge::getBannerHeight() + modeSpriteHeight_;
    const double top = height() - upperMenuHeight_ - progressHeight_;
    VLCollectionView* view = VLCollectionView::create(layout, this, {width(), top - bottom});
    logInfo("%s created view", "createContents");
    view->setTag(static_cast<int>(mode));
    view->setName(formatText("c_%d", mode));
    view->setPosition({0, bottom});
    view->setBounces(true);
    view->setScrollBarWidth(layout.hSpacing / 3);
    view->setScrollBarInset({layout.hSpacing / 2, view->scrollBarInset().y});
    view->setDelegate(this);

    logInfo("load innerPos");
    // On a first visit this stores the view's starting position, and nothing is restored. Later
    // the stored position stays as it was and the grid returns to it, except in modes released in
    // order, which begin at the starting position again.
    const auto [saved, isFirstVisit] = playData()->savedInnerPositions.try_emplace(mode, view->innerPosition());
    if (isFirstVisit)
        logInfo("innerPos %d NULL", mode);
    else if (!DataManager::getInOrderReleaseMode(mode))
        view->setInnerPosition(saved->second);

    addChild(view);
    grid.view = view;
}

void EscapeCollectionScene::scrollViewDidScroll(VLCollectionView* view)
{
    playData()->savedInnerPositions[CollectionMode{view->tag()}] = view->innerPosition();
}

void EscapeCollectionScene::stopGrids()
{
    for (const Grid& grid : grids_) {
        if (grid.view && grid.view->isAutoScrolling())
            grid.view->stopAutoScroll();
    }
}

void EscapeCollectionScene::showSelectedGrid()
{
    selectedGrid().highlightIndex = noHighlight;
    for (const Grid& grid : grids_) {
        if (grid.view)
            grid.view->setVisible(&grid == &selectedGrid());
    }
    reloadProgress();
}

// The gauge

void EscapeCollectionScene::createProgressBar()
{
    const double bottom = height() - upperMenuHeight_ - progressHeight_;
    progressGauge_ = GaugeSprite::create({0.8 * width(), 0.5 * progressHeight_});
    progressGauge_->setPosition({width() / 2, bottom + progressHeight_ / 2});

    const double fontSize = 0.7 * progressGauge_->height();
    progressGauge_->createDisplayLabel("", fontSize);
    progressGauge_->createTitleLabel(appText("clearCount"), fontSize);
    placeInGauge(progressGauge_->getTitleLabel(), LabelPos::LeftEnd);
    addChild(progressGauge_);

    Sprite* line = ObrinCommon::createLineSprite(width());
    line->setPosition({width() / 2, bottom - 1});
    addChild(line);
    reloadProgress();
}

void EscapeCollectionScene::reloadProgress()
{
    const CollectionMode mode = catalogue()->getSelectedCollectionMode();
    // Placeholder cells must not count as titles, so one row's worth is taken off: 33 cells in 3
    // columns make a total of 30. A clear count of 12 then shows 40 percent and "12/30", and one
    // of 31 is capped at 30.
    const int placeholders = catalogue()->isContainEmpty(mode) ? EscapeDataManager::getStageColumnCount(mode) : 0;
    const int total = static_cast<int>(numberOfCellsInCollectionView(collectionView(mode))) - placeholders;
    const int cleared = std::min(clearCount(mode), total);

    progressGauge_->setPercentage(total > 0 ? 100.0 * cleared / total : 0, true, 0.1);
    progressGauge_->setDisplayString(formatText("%d/%d", cleared, total));
    // Placed again each time, since the width of the text changes with its numbers.
    placeInGauge(progressGauge_->getDisplayLabel(), LabelPos::RightEnd);
}

// The mode selector

void EscapeCollectionScene::createModeSprite()
{
    logInfo("%s", "createModeSprite");
    const auto addGrid = [this](CollectionMode mode) {
        createContents(mode);
        // Its clouds reach up over the grid, so the selector stays in front.
        addChild(modeSprite_);
    };
    const Vec2 center{width() / 2, BannerBridge::getBannerHeight() + modeSpriteHeight_ / 2};
    modeSprite_ = ModeSprite::create({center, {width(), modeSpriteHeight_}}, addGrid, [this] { showSelectedGrid(); });
    modeSprite_->setBeforeChange([this] { stopGrids(); });
    addChild(modeSprite_);

    // The badges are worked out here once, when the selector is made; showSelectedGrid() does not
    // renew them.
    catalogue()->performAllCollectionModeAction([this](CollectionMode mode) {
        if (hasSomethingToPlay(mode))
            modeSprite_->addBadge(mode);
    });
}

} // namespace obrin
