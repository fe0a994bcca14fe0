/*
 * Works out what state each title of a collection is in, which titles and rows are shown, and how
 * large their cells are. loadingTitleConditions computes a condition for the titles the catalogue
 * walks and stores it by name; getFirstPreIndex and hasBadgeForSpecial read that store, so it must
 * be filled before they are asked. Visibility comes from isClearTitle and isClearStage instead,
 * and loadingCollectionData gathers it with the cleared and pre-release lists into collection_.
 */
#include "Classes/Core/DataManager.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Classes/Widgets/CollectionLayout.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

#include <limits>

namespace obrin {
namespace {

/// In one variant of the game, the normal collection opens up once more titles than this are cleared.
constexpr int clearsReleasedInOrder = 8;
constexpr double cellSpacing = 5;

EscapeDataManager* catalogue()
{
    return EscapeDataManager::getInstance();
}

int titleCount(CollectionMode mode)
{
    return static_cast<int>(catalogue()->getTitleDataVector(mode).size());
}

std::string_view describe(TitleCondition condition)
{
    switch (condition) {
    case TitleCondition::NotShown:
        return "未表示のtitle";
    case TitleCondition::PreReleaseLocked:
        return "先行ロック中title";
    case TitleCondition::Cleared:
        return "クリア済みのtitle";
    case TitleCondition::Playable:
        return "プレイ可能なtitle";
    case TitleCondition::WithinPeriod:
        return "解放期間内のtitle";
    case TitleCondition::LockedOutsidePeriod:
        return "期間外のロック中title";
    }
    return {};
}

bool isInPreRelease(int row)
{
    return catalogue()->getPreReleaseStageCondition(catalogue()->getStageMapWithRowIndex(row)) ==
           PreReleaseCondition::PreRelease;
}

/// Whether it is the month of a monthly row, or the weekday of a daily one.
bool isInFreePeriod(int row, bool monthly)
{
    const std::int64_t now = FireBaseBridge::getInstance()->getServerTimestamp();
    return monthly ? catalogue()->getLimitedMonth(row) == Common::getMonth(now)
                   : catalogue()->getLimitedDayOfWeek(row) == Common::getDayOfWeek(now);
}

} // namespace

void DataManager::loadingTitleConditions()
{
    titleConditions_.clear();
    catalogue()->performAllTitleAction([this](CollectionMode mode, int index) {
        setTitleCondition(catalogue()->getTitleNameWithIndex(index), getTitleConditionWithIndex(index, mode));
    });
}

// An unknown title and an empty name both give NotShown, so the answer does not tell whether the
// store has been filled.
TitleCondition DataManager::getTitleCondition(std::string_view title) const
{
    const auto stored = titleConditions_.find(title);
    return title.empty() || stored == titleConditions_.end() ? TitleCondition::NotShown : stored->second;
}

void DataManager::setTitleCondition(std::string_view title, TitleCondition condition)
{
    titleConditions_[std::string(title)] = condition;
}

void DataManager::loggingTitleCondition(TitleCondition condition, std::string_view title)
{
    const std::string text = formatText("condition:%s%s%s", describe(condition), title.empty() ? "" : " ", title);
    logInfo("%s:%d : %s", "loggingTitleCondition", condition, text);
}

TitleCondition DataManager::getTitleConditionWithIndex(int index) const
{
    return getTitleConditionWithIndex(index, catalogue()->getSelectedCollectionMode());
}

// The first matching check wins: range and placeholder, tutorial, pre-release, period, then
// release in order. The mode passed in serves only for the range check; the later rules follow the
// selected collection. Cleared is never returned.
TitleCondition DataManager::getTitleConditionWithIndex(int index, CollectionMode mode) const
{
    if (index < 0 || index >= titleCount(mode))
        return TitleCondition::NotShown;

    const StageCondition kind = catalogue()->getStageConditionWithIndex(index);
    if (kind == StageCondition::Placeholder)
        return TitleCondition::NotShown;
    if (kind == StageCondition::Tutorial)
        return TitleCondition::Playable;

    const CollectionMode selected = catalogue()->getSelectedCollectionMode();
    // Only the first title of a row can be held back by pre-release or period; titles in later
    // columns go straight to the in-order check.
    if (catalogue()->getColumn(index) == 0) {
        const int row = catalogue()->getRow(index);
        const Value bought =
            getValueFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, row, recordKeys::prePlay);
        if (isInPreRelease(row) && !bought.asBool())
            return TitleCondition::PreReleaseLocked;

        // A daily row gives WithinPeriod on its own weekday. On another day it is
        // LockedOutsidePeriod unless its unlock deadline still runs; then it drops through and
        // ends as Playable, as these modes are never released in order.
        if (const bool monthly = selected == CollectionMode::Monthly; monthly || selected == CollectionMode::Daily) {
            if (isInFreePeriod(row, monthly))
                return TitleCondition::WithinPeriod;
            if (!catalogue()->isInDeadlineOfUnlock(row, monthly))
                return TitleCondition::LockedOutsidePeriod;
        }
    }

    // Title 0 has no predecessor and never waits. In an in-order collection title 5 stays NotShown
    // until title 4 is cleared.
    const bool waits = index > 0 && getInOrderReleaseMode(selected) && !isClearTitle(index - 1);
    return waits ? TitleCondition::NotShown : TitleCondition::Playable;
}

// Uses the stored conditions. Without a pre-release title the result is the greatest int, so a
// test such as index < result holds for the real indexes.
int DataManager::getFirstPreIndex() const
{
    const int count = titleCount(catalogue()->getSelectedCollectionMode());
    for (int index = 0; index < count; ++index) {
        if (getTitleCondition(catalogue()->getTitleNameWithIndex(index)) == TitleCondition::PreReleaseLocked)
            return index;
    }
    return std::numeric_limits<int>::max();
}

// Applies to the normal collection alone, and releaseAllNormal ends it. With the InOrder lock type
// the number of clears does not matter; with another type 8 clears still keep the order and the
// ninth ends it.
bool DataManager::getInOrderReleaseMode(CollectionMode mode)
{
    if (mode != CollectionMode::Normal)
        return false;
    UserDataManager* user = UserDataManager::getInstance();
    if (user->getValueAsBool("releaseAllNormal"))
        return false;
    return AnalyticsManager::getInstance()->getNormalLockType() == NormalLockType::InOrder ||
           user->getClearCount_Normal() <= clearsReleasedInOrder;
}

bool DataManager::isVisibleTitle(int index) const
{
    if (index == 0)
        return true;
    const CollectionMode mode = catalogue()->getSelectedCollectionMode();
    // In the normal collection a title after the first column needs its predecessor cleared even
    // once in-order release has ended, while a title in column 0 then shows at once.
    const bool continuesRow = mode == CollectionMode::Normal && catalogue()->getColumn(index, mode) != 0;
    return !(continuesRow || getInOrderReleaseMode(mode)) || isClearTitle(index - 1);
}

bool DataManager::isVisibleStage(CollectionMode mode, int row) const
{
    if (row == 0 || !getInOrderReleaseMode(mode) || isClearStage(row - 1))
        return true;
    // A row whose predecessor is not cleared can still show if it is a placeholder and all stages
    // are cleared.
    return catalogue()->getStageConditionWithRowIndex(row) == StageCondition::Placeholder && isClearAllStage();
}

bool DataManager::hasBadgeForSpecial(int index) const
{
    if (isClearStage(catalogue()->getRow(index)))
        return false;
    const TitleCondition condition = getTitleCondition(catalogue()->getTitleNameWithIndex(index));
    return condition == TitleCondition::PreReleaseLocked || condition == TitleCondition::Playable ||
           condition == TitleCondition::WithinPeriod;
}

void DataManager::unlockedTitleWithCoin(std::string_view stage, CoinSpot spot, int coins)
{
    UserDataManager* user = UserDataManager::getInstance();
    // The split into free and paid coins is taken before useCoin runs and is logged as negative
    // amounts: 30 free and 20 paid become -30 and -20.
    const auto [free, paid] = user->getUseCoins(coins);

    ValueMap record;
    record.set(recordKeys::unlockTime, static_cast<double>(FireBaseBridge::getInstance()->getServerTimestamp()));
    if (spot == CoinSpot::PrePlay)
        record.set(recordKeys::prePlay, true);
    recordValueForDataLists(dataFiles::stageRecords, stage, record);

    user->incrementStageReleasedCountByCoin();
    AnalyticsManager::getInstance()->sendAnalytics(AnalyticsKeyType::UnlockStage, stage);
    const bool wasLocked = spot == CoinSpot::UnlockMonthly || spot == CoinSpot::UnlockOther;
    user->addLog(wasLocked ? LogType::UnlockSpecial : LogType::PrePlay, stage, -free, -paid, false);
    user->useCoin(coins);
}

std::int64_t DataManager::getWaitingTimeToRelease(int index) const
{
    const std::int64_t release =
        getValueFromTitleRecordMapOrStageRecordMap(dataFiles::titleRecords, index, recordKeys::releaseTime).asInt64();
    return Common::differenceTime(
        Common::dateWithTimeStamp(TimeUnit::Minute, FireBaseBridge::getInstance()->getServerTimestamp()),
        Common::dateWithTimeStamp(TimeUnit::Minute, release));
}

std::string DataManager::getWaitingTimeTextForTimeLocked(int index) const
{
    // Seconds become minutes, and both divisions round down: 7199 seconds are 119 minutes and show
    // as 1 hour, 3599 show as 59 minutes, and less than a minute shows as 0.
    const std::int64_t minutes = getWaitingTimeToRelease(index) / 60;
    return minutes >= 60 ? formatText(ObrinCommon::getSystemMessage("hourTime"), minutes / 60)
                         : formatText(ObrinCommon::getSystemMessage("minTime"), minutes);
}

void DataManager::loadingCollectionData()
{
    // Filled apart and moved into collection_ at the end, so the old lists stay whole until the
    // new ones are complete.
    CollectionLists lists;

    catalogue()->performAllStageAction([&](CollectionMode mode, int screenRow) {
        const int row = catalogue()->transformRowIdxToStageVectorIdx(screenRow);
        if (isVisibleStage(mode, row))
            lists.visibleRows[mode].push_back(row);
        if (isInPreRelease(row))
            lists.preReleaseRows[mode].push_back(row);
    });

    catalogue()->performAllTitleAction([&](CollectionMode mode, int screenIndex) {
        const int index = catalogue()->transformIdxToTitleVectorIdx(screenIndex);
        if (isVisibleTitle(index))
            lists.visibleTitles[mode].push_back(index);

        // A collection without titles never gets here, and so is not cleared.
        if (screenIndex == 0)
            lists.allCleared[mode] = true;
        // Only the first title sets allCleared to true, so the walk has to begin at screen index
        // 0; a later uncleared title turns it false for good. Placeholders do not keep a
        // collection from counting as cleared.
        if (isClearTitle(index))
            lists.clearedTitles[mode].push_back(index);
        else if (catalogue()->getStageConditionWithIndex(index) != StageCondition::Placeholder)
            lists.allCleared[mode] = false;
    });

    collection_ = std::move(lists);
}

CollectionLayout DataManager::getEscapeCollectionLayout(CollectionMode mode)
{
    return {.vSpacing = cellSpacing,
            .hSpacing = cellSpacing,
            .columns = catalogue()->getStageColumnCount(mode),
            .fromBottom = true};
}

Size DataManager::getTitleCellSize(CollectionMode mode)
{
    return getTitleCellSize(mode, getEscapeCollectionLayout(mode));
}

Size DataManager::getTitleCellSize(CollectionMode mode, const CollectionLayout& layout)
{
    const Scene* scene = Director::getInstance()->runningScene();
    const double sceneWidth = scene ? scene->width() : windowSize.width;
    // Both edges have a gap, so there is one more than there are columns. A scene 320 wide with 3
    // columns gives (320 - 20) / 3 = 100. With 1 column it gives 310 and, outside the normal mode,
    // a height of (310 - 10) / 3 = 100. The layout needs at least one column.
    const double width = (sceneWidth - layout.hSpacing * (layout.columns + 1)) / layout.columns;
    // A wide cell is as high as the three squares that would fit in its place.
    return {width, mode == CollectionMode::Normal ? width : (width - 2 * layout.hSpacing) / 3};
}

} // namespace obrin
