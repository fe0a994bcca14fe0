/*
 * Keeps the player's running counts and the last claimed rung of each achievement. The plain
 * counters hand store() their member, its record key and the new value, while the clear counts are
 * filled from the title records and from then on raised in memory. A table ties each achievement
 * to its record key and its member of claimed_, and both loading and recording walk it.
 * getAchieveNowPoint() supplies the count that AchievementDataManager holds against the next rung.
 */
#include "Classes/Catalogue/UserDataManager.h"

#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/Achievement.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Engine/Base/Log.h"

#include <numeric>

namespace obrin {

namespace {

constexpr int videoStampsPerDay = 2;
constexpr int videoStampsPerDebugDay = 10;

} // namespace

void UserDataManager::incrementLaunchCount()
{
    store(launchCount_, userRecord::launchCount, launchCount_ + 1);
    record_.set(userRecord::launchDate, static_cast<double>(serverTime()));
    logInfo("launchcountをincrease");
    // Comes after both the count and the date are set, so that they are saved together. Most
    // counters here leave the call to save() to others.
    save();
}

void UserDataManager::reloadRestStampCount()
{
    const bool isDebug = DebugManager::getInstance()->getBuildMode() == BuildMode::Debug;
    // Refills the day's allowance to 2, or to 10 in a debug build, whatever was left over.
    store(restStampCount_, userRecord::stampsLeftToday, isDebug ? videoStampsPerDebugDay : videoStampsPerDay);
}

// Has no floor of its own: at 0 it passes -1 on, so check the rest before calling.
void UserDataManager::decreaseRestCount()
{
    store(restStampCount_, userRecord::stampsLeftToday, restStampCount_ - 1);
}

void UserDataManager::setNowStampCount(int count)
{
    store(nowStampCount_, userRecord::stampsOnCard, count);
}

void UserDataManager::addTotalStamp(int count)
{
    store(totalStampCount_, userRecord::totalStamps, totalStampCount_ + count);
}

void UserDataManager::addTotalStampByMovie(int count)
{
    store(totalStampCountByMovie_, userRecord::totalStampsByMovie, totalStampCountByMovie_ + count);
}

void UserDataManager::incrementStageReleasedCountByCoin()
{
    store(stagesReleasedByCoin_, userRecord::stagesReleasedByCoin, stagesReleasedByCoin_ + 1);
}

void UserDataManager::loadStageClearCounts()
{
    // Overwrites rather than adds, so loading twice doesn't count a title twice.
    for (const CollectionMode mode : collectionModes) {
        clearCounts_[mode] =
            DataManager::getInstance()->getTotalTitleRecordForCollectionMode(mode, recordKeys::cleared);
    }
}

void UserDataManager::increamentClearCount(CollectionMode mode, bool save)
{
    // A mode outside the collections isn't counted, but the save asked for still takes place.
    if (isCollectionMode(mode)) {
        ++clearCounts_[mode];
    }
    saveIf(save);
}

int UserDataManager::getTotalClearCount() const
{
    const int total = std::accumulate(clearCounts_.begin(), clearCounts_.end(), 0);
    logInfo("クリアトータル%d", total);
    return total;
}

struct UserDataManager::RungField {
    Achievement kind;
    std::string_view key;
    int ClaimedRungs::*rung;
};

// The keys are names in saved records, so changing one loses the rung claimed under it. A new
// achievement needs a row here, a case in getAchieveNowPoint() and a ladder in
// AchievementDataManager.
const std::array<UserDataManager::RungField, 8>& UserDataManager::rungFields()
{
    static constexpr std::array<RungField, 8> fields{{
        {Achievement::LoginDayCount, "achieve_launchCount", &ClaimedRungs::launchCount},
        {Achievement::TotalStampByMovie, "achieve_totalStampByMovie", &ClaimedRungs::totalStampByMovie},
        {Achievement::StageClear, "achieve_cleartitle", &ClaimedRungs::clearCount},
        {Achievement::StageClearHard, "achieve_cleartitle_hard", &ClaimedRungs::clearCountHard},
        {Achievement::StageClearMonthly, "achieve_cleartitle_special", &ClaimedRungs::clearCountMonthly},
        {Achievement::StageClearDaily, "achieve_cleartitle_daily", &ClaimedRungs::clearCountDaily},
        {Achievement::UsedCoin, "achieve_usedCoin", &ClaimedRungs::usedCoin},
        {Achievement::TotalStamp, "achieve_totalStamp", &ClaimedRungs::totalStamp},
    }};
    return fields;
}

void UserDataManager::loadClaimedRungs()
{
    for (const RungField& field : rungFields()) {
        claimed_.*field.rung = record_[field.key].asInt();
    }
}

// The rung is the target count itself, not its position: claiming the rung at 50 stores 50. A kind
// without a row stores nothing, yet the notification still goes out.
void UserDataManager::recordAchieve(Achievement kind, int rung)
{
    for (const RungField& field : rungFields()) {
        if (field.kind == kind) {
            store(claimed_.*field.rung, field.key, rung);
        }
    }
    DataManager::dispatchCollectionBadgeNotification(NotificationCollectionBadge::AchievementRecorded);
}

int UserDataManager::getAchieveNowPoint(Achievement kind) const
{
    switch (kind) {
    case Achievement::LoginDayCount:
        return launchCount_;
    case Achievement::TotalStampByMovie:
        return totalStampCountByMovie_;
    case Achievement::StageClear:
        return getTotalClearCount();
    case Achievement::StageClearHard:
        return getClearCount_Hard();
    case Achievement::StageClearMonthly:
        return getClearCount_Monthly();
    case Achievement::StageClearDaily:
        return getClearCount_Daily();
    case Achievement::UsedCoin:
        return usedCoinOld_ + usedCoinFree_ + usedCoinPaid_;
    case Achievement::TotalStamp:
        return totalStampCount_;
    case Achievement::None:
        break;
    }
    // Lies below every positive target, so a kind without a count never looks achievable.
    return -1;
}

} // namespace obrin
