/*
 * Feeds the collection view with the headers and cells of the collection mode now selected. The
 * view asks by position; the catalogue turns positions into stage rows and title indexes, and the
 * play records decide what is visible, cleared or locked. A row that is not visible gets a zero
 * header size, and its cells take their own zero size and hidden state from that. Header sizes and
 * sprites are cached under a key of mode and row, while cells are reused and dressed afresh for
 * their title.
 */
#include "Classes/Scenes/EscapeCollectionScene.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Label.h"

namespace obrin {

using namespace screens;

namespace {

/// What a cell's two plates say.
struct PlateTexts {
    std::string first;
    std::string second;
};

CollectionMode selectedMode()
{
    return catalogue()->getSelectedCollectionMode();
}

bool isListed(const DataManager::IndexLists& lists, int index)
{
    return ValueHelper::isContainsValue(lists[selectedMode()], index);
}

int stageRowAt(CellIndex row)
{
    return catalogue()->transformRowIdxToStageVectorIdx(static_cast<int>(row));
}

int titleAt(CellIndex index)
{
    return catalogue()->transformIdxToTitleVectorIdx(static_cast<int>(index));
}

/// A covered title waits for the one before it: the previous stage as a whole for the first of a row.
std::string whatOpens(int title)
{
    const std::string before = catalogue()->getColumn(title) == 0
                                   ? catalogue()->getStageLocalNameWithRowIndex(catalogue()->getRow(title) - 1)
                                   : catalogue()->getTitleLocalNameWithIndexAndProgress(title - 1);
    return formatText(appText("clearToOpen"), before);
}

bool isWaitingToBePlayed(int stageRow)
{
    // Limited collections ask for the badge by the index of the row's first title: with 4 columns,
    // row 3 gives 12. Other modes look at whether the row's first title has been cleared.
    if (isLimitedCollection(selectedMode()))
        return playData()->hasBadgeForSpecial(stageRow * catalogue()->getSelectedStageColumnCount());
    const std::string firstTitle = formatText("%s_0", catalogue()->getStageNameWithRowIndex(stageRow));
    return !playData()
                ->getValueFromTitleRecordMapOrStageRecordMap(dataFiles::titleRecords, firstTitle, recordKeys::cleared)
                .asBool();
}

/// The plate grows with a long name, which leaves room for the badge.
Sprite* createNamePlate(int stageRow, Size least, double maxWidth)
{
    // With a least size of 180 by 50 the padding is 60, so a name 200 wide makes a plate of 260
    // and a name 100 wide leaves it at 180. The name is fitted first because the plate's width
    // follows from it.
    const double padding = 1.2 * least.height;
    Label* name = createLabel(catalogue()->getStageLocalNameWithRowIndex(stageRow), 0.6 * least.height, palette::light);
    Common::sizeFit(name, maxWidth - padding);

    const Size size{std::max(least.width, name->width() + padding), least.height};
    Sprite* plate = Sprite::createRectangle(size, ink);
    plate->setName("plate");
    name->setPosition(size.center());
    plate->addChild(name);

    if (Node* badge = isWaitingToBePlayed(stageRow) ? ObrinCommon::addBadgeSprite(plate, 0.7 * size.height) : nullptr) {
        // Right on the corner, it would hop over the edges of the grid.
        badge->setPosition(badge->position() + Vec2{0.2, -0.15} * size.height);
    }
    return plate;
}

std::string_view badgeFrame(TitleCondition condition, bool isCleared)
{
    // Tested first, so a cleared title keeps its crown even when its period is over and it is
    // locked again.
    if (isCleared)
        return "crown_icon.png";
    const bool isLocked =
        condition == TitleCondition::PreReleaseLocked || condition == TitleCondition::LockedOutsidePeriod;
    return isLocked ? "locked_icon.png" : "";
}

PlateTexts plateTexts(int title, TitleCondition condition, bool isCleared)
{
    const PromoteStageType promotion = AnalyticsManager::getInstance()->getPromoteStageType();
    const bool promotes = promotion == PromoteStageType::Label || promotion == PromoteStageType::LabelAndCloud;
    PlateTexts texts;
    // A limited stage needs the first plate for its date text, which is written below, so the news
    // goes to the second one there.
    if (promotes && condition == TitleCondition::PreReleaseLocked)
        (isLimitedCollection(selectedMode()) ? texts.second : texts.first) = appText("newRelease");

    const int row = catalogue()->getRow(title);
    const ValueMap& stage = catalogue()->getStageMapWithRowIndex(row);
    // A stage with neither a month nor a weekday, shown by a weekday below 0, is not limited and
    // is done here.
    const bool monthly = EscapeDataManager::getLimitedMonth(stage) > 0;
    if (!monthly && EscapeDataManager::getLimitedDayOfWeek(stage) < 0)
        return texts;

    texts.first = EscapeDataManager::getLimitedDateText(stage, monthly);
    logInfo("limited stage:%s conditon:%d", catalogue()->getTitleNameWithIndex(title), condition);
    if (const std::string name = catalogue()->getStageNameWithRowIndex(row);
        catalogue()->isInDeadlineOfUnlock(name, monthly)) {
        texts.second = formatText(appText("unlockedDate"),
                                  Common::getMonthDateSt(catalogue()->getDeadlineOfUnlock(name, monthly)));
    } else if (promotes && condition == TitleCondition::WithinPeriod && !isCleared) {
        // A title already cleared is offered no more; its crown says the rest.
        texts.second = appText("forFree");
    }
    return texts;
}

} // namespace

EscapeCollectionScene::Grid& EscapeCollectionScene::selectedGrid()
{
    return grids_[selectedMode()];
}

std::string EscapeCollectionScene::getReuseKey(int stageRow)
{
    // Mode 1 and row 4 give "1_4". Without the mode, row 4 of two collections would share one
    // cached header.
    return formatText("%d_%d", selectedMode(), stageRow);
}

CellIndex EscapeCollectionScene::numberOfCellsInCollectionView(VLCollectionView*)
{
    return std::ssize(catalogue()->getTitleDataVector());
}

// Headers

Size EscapeCollectionScene::headerSizeForCollectionView(VLCollectionView*, CellIndex row)
{
    const int stageRow = stageRowAt(row);
    // A new entry starts as a zero size and keeps it when the row is not visible. Visibility is
    // looked up just when the entry is made; later calls return the stored size.
    const auto [entry, isNew] = headerSizes_.try_emplace(getReuseKey(stageRow));
    if (isNew && isListed(playData()->getVisibleRowIdxs(), stageRow))
        entry->second = {width(), headerHeight_};
    return entry->second;
}

Node* EscapeCollectionScene::collectionHeaderAtIndex(VLCollectionView*, Sprite* header, CellIndex row)
{
    const int stageRow = stageRowAt(row);
    // The first sprite handed in for a key is the one kept; later calls get it back as it is, and
    // the sprite they pass is ignored.
    const auto [entry, isNew] = headerSprites_.try_emplace(getReuseKey(stageRow), header);
    if (isNew) {
        const Size least{0.28 * width(), 0.7 * headerHeight_};
        const double margin = 0.05 * least.width;
        Sprite* plate = createNamePlate(stageRow, least, width() - 2 * margin);
        plate->setPosition({margin + plate->width() / 2, headerHeight_ / 2});
        header->addChild(plate);
    }
    return entry->second;
}

// Cells

Size EscapeCollectionScene::collectionCellSizeForIndex(VLCollectionView* view, CellIndex index)
{
    // The row comes from the untranslated index, because headerSizeForCollectionView translates
    // rows itself; a row taken from titleAt would be translated twice.
    const bool isRowHidden = headerSizeForCollectionView(view, catalogue()->getRow(static_cast<int>(index))) == Size{};
    return isRowHidden ? Size{} : selectedGrid().cellSize;
}

VLCollectionViewCell* EscapeCollectionScene::collectionCellAtIndex(VLCollectionView* view, CellIndex index)
{
    auto* cell = static_cast<EscapeCollectionCell*>(view->dequeueCell());
    if (!cell) {
        const int title = titleAt(index);
        cell = EscapeCollectionCell::create(title, catalogue()->getRow(title), selectedGrid().cellSize);
    }
    // Set in both directions, since a reused cell may still be hidden from its last position. A
    // hidden cell is left undressed.
    cell->setVisible(collectionCellSizeForIndex(view, index) != Size{});
    if (cell->isVisible())
        dressCell(cell, index);
    return cell;
}

// The cell may have shown another title, so every part of it is written.
void EscapeCollectionScene::dressCell(EscapeCollectionCell* cell, CellIndex index)
{
    const int title = titleAt(index);
    const int row = catalogue()->getRow(title);
    const std::string key = catalogue()->getTitleNameWithIndex(title);
    const TitleCondition condition = playData()->getTitleCondition(key);
    const bool isPlaceholder = catalogue()->getStageConditionWithIndex(title) == StageCondition::Placeholder;
    const bool isCleared = isListed(playData()->getIsClearTitleIdxs(), title);
    const bool isOpen = !isPlaceholder && isListed(playData()->getIsVisibleTitleIdxs(), title);

    cell->setRow(row);
    cell->setName(catalogue()->getStageNameWithRowIndex(row));
    cell->setIconSpriteFileName(isPlaceholder ? "" : EscapeDataManager::getIconFileNameWithTitleName(key));
    cell->setBadgeSpriteFileName(badgeFrame(condition, isCleared), isCleared);

    const PlateTexts texts = plateTexts(title, condition, isCleared);
    cell->setFirstText(texts.first);
    cell->setSecondText(texts.second);

    // takeHighlight is reached just for a title that is open and not yet cleared in an in-order
    // mode, so other titles cannot claim the lowest index.
    const bool isNext = isOpen && !isCleared && DataManager::getInOrderReleaseMode(selectedMode());
    ObrinCommon::runFrameAniamtion(
        cell, selectedMode() == CollectionMode::Normal ? "frame_stage.png" : "frame_stage_hard.png",
        isNext && takeHighlight(index));
    cell->getCoverSprite()->setVisible(!isOpen);
    cell->setCoverText(isOpen || isPlaceholder ? "" : whatOpens(title));
}

bool EscapeCollectionScene::takeHighlight(CellIndex index)
{
    // With 7 stored, asking for 4 stores 4 and returns true; asking for 7 afterwards returns
    // false, and 4 again returns true, so dressing that cell again keeps its highlight.
    CellIndex& lowest = selectedGrid().highlightIndex;
    lowest = std::min(lowest, index);
    return lowest == index;
}

} // namespace obrin
