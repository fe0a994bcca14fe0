/*
 * Works out which achievement rung comes next and whether it can be claimed. A table joins each
 * kind to its key in achievement.plist and to the UserDataManager getter for its claimed rung. The
 * next target is found from these two on each call, so this class holds no progress: achieve()
 * hands the rung to UserDataManager, and the following call finds the one after it.
 */
#include "Classes/Core/AchievementDataManager.h"

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/AppResources.h"
#include "Classes/Core/Common.h"
#include "Engine/Base/Format.h"

#include <algorithm>

namespace obrin {
namespace {

struct Ladder {
    Achievement kind;
    std::string_view fileKey;
    int (UserDataManager::*claimedRung)() const;
};

// The order of the rows is the order getAchievementAtIndex() gives out, and their number is the
// count.
constexpr Ladder ladders[]{
    {Achievement::LoginDayCount, "LoginDayCount", &UserDataManager::getAchievementLaunchCount},
    {Achievement::TotalStampByMovie, "TotalStampByMovie", &UserDataManager::getAchievementTotalStampByMovie},
    {Achievement::StageClear, "StageClear", &UserDataManager::getAchievementClearCount},
    {Achievement::StageClearHard, "StageClearHard", &UserDataManager::getAchievementClearCountHard},
    {Achievement::StageClearMonthly, "StageClearMonthly", &UserDataManager::getAchievementClearCountMonthly},
    {Achievement::StageClearDaily, "StageClearDaily", &UserDataManager::getAchievementClearCountDaily},
    {Achievement::UsedCoin, "UsedCoin", &UserDataManager::getAchievementUsedCoin},
    {Achievement::TotalStamp, "TotalStamp", &UserDataManager::getAchievementTotalStamp},
};

// None has no row, so callers must expect a null pointer.
const Ladder* ladderOf(Achievement kind)
{
    const Ladder* ladder = std::ranges::find(ladders, kind, &Ladder::kind);
    return ladder == std::end(ladders) ? nullptr : ladder;
}

} // namespace

int AchievementDataManager::getAchievementCount() const
{
    return std::ssize(ladders);
}

Achievement AchievementDataManager::getAchievementAtIndex(int index) const
{
    return 0 <= index && index < getAchievementCount() ? ladders[index].kind : Achievement::None;
}

std::string AchievementDataManager::getAchievementFileKey(Achievement kind)
{
    const Ladder* ladder = ladderOf(kind);
    return std::string(ladder ? ladder->fileKey : "");
}

const ValueMap& AchievementDataManager::getAchievementFileMap() const
{
    return AppResources::getInstance()->propertyList("achievement.plist").asMap();
}

int AchievementDataManager::getAchievementTargetPoint(Achievement kind) const
{
    const Ladder* ladder = ladderOf(kind);
    if (!ladder)
        return 0;

    const int claimed = std::invoke(ladder->claimedRung, UserDataManager::getInstance());
    // Rungs must ascend in the file, because the first one above the claimed count is taken. With
    // rungs 10, 50 and 100 and 10 claimed the target is 50; with 100 claimed it is 0.
    for (const Value& rung : getAchievementFileMap()[ladder->fileKey]["achievePoints"].asVector()) {
        if (rung.asInt() > claimed)
            return rung.asInt();
    }
    return 0;
}

int AchievementDataManager::getAchievementNowPoint(Achievement kind) const
{
    return UserDataManager::getInstance()->getAchieveNowPoint(kind);
}

std::string AchievementDataManager::getAchievementString(Achievement kind) const
{
    const Value& texts = getAchievementFileMap()[getAchievementFileKey(kind)]["text"];
    return formatText(texts[Common::getLocalizeCode()].asString(), getAchievementTargetPoint(kind));
}

// The count isn't compared with the rung here, so call it only for a rung that has been reached.
void AchievementDataManager::achieve(Achievement kind)
{
    // A finished ladder has the target 0: recording that would offer all of its rungs again.
    if (const int rung = getAchievementTargetPoint(kind); rung != 0)
        UserDataManager::getInstance()->recordAchieve(kind, rung);
}

bool AchievementDataManager::existAchievableItems() const
{
    return std::ranges::any_of(ladders, [this](const Ladder& ladder) {
        const int target = getAchievementTargetPoint(ladder.kind);
        // The test for 0 keeps finished ladders out, since any count from 0 up would meet that
        // target.
        return target != 0 && getAchievementNowPoint(ladder.kind) >= target;
    });
}

} // namespace obrin
