#include "Classes/Catalogue/EscapeDataManager.h"

#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Core/TitleRange.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

namespace {

constexpr std::int64_t coinUnlockSeconds = 30 * secondsPerDay;
constexpr std::int64_t freePlaySeconds = secondsPerDay;
// The years that a catalogue's dates may name.
constexpr int earliestYear = 1970;
constexpr int latestYear = 9999;

int dayAfter(const Value& time, std::int64_t seconds)
{
    return static_cast<int>(Common::dateWithTimeInterval(TimeUnit::Day, time.asInt64(), seconds));
}

} // namespace

PreReleaseCondition EscapeDataManager::getPreReleaseStageCondition(const ValueMap& stage)
{
    return getPreReleaseStageConditionWithReleaseTime(getIntDateFromVersionPlist(stage, "release_date"),
                                                      getIntDateFromVersionPlist(stage, "pre_release_date"));
}

PreReleaseCondition EscapeDataManager::getPreReleaseStageCondition(int index) const
{
    return getPreReleaseStageCondition(getStageMapWithRowIndex(getRow(index)));
}

PreReleaseCondition EscapeDataManager::getPreReleaseStageConditionWithReleaseTime(int release, int preRelease)
{
    const std::int64_t today = serverDate(TimeUnit::Day);
    if (today < preRelease) {
        return PreReleaseCondition::NotVisible;
    }
    return today < release ? PreReleaseCondition::PreRelease : PreReleaseCondition::Released;
}

int EscapeDataManager::getIntDateFromVersionPlist(const ValueMap& stage, std::string_view key, int addDays)
{
    const Value& date = stage[key];
    if (date.isNull()) {
        return 0;
    }
    // The catalogue is downloaded: its dates are brought onto the calendar before days are added to them.
    const int year = titleRange::clamp(date["year"].asInt(), earliestYear, latestYear, key, "year");
    const int month = titleRange::clamp(date["month"].asInt(), 1, 12, key, "month");
    const int day = titleRange::clamp(date["day"].asInt(), 1, 31, key, "day");
    const std::int64_t time = Common::timeStampWithDate(year, month, day + addDays);
    return static_cast<int>(Common::dateWithTimeStamp(TimeUnit::Day, time));
}

int EscapeDataManager::getIntDateFromVersionPlist(int index, std::string_view key, int addDays) const
{
    return getIntDateFromVersionPlist(getStageMapWithRowIndex(getRow(index)), key, addDays);
}

std::string EscapeDataManager::getDateString(int index, std::string_view key) const
{
    return Common::getMonthDateSt(getIntDateFromVersionPlist(index, key));
}

int EscapeDataManager::getLimitedMonth(const ValueMap& stage)
{
    return stage["limited_month"].asInt();
}

int EscapeDataManager::getLimitedMonth(int row) const
{
    return getLimitedMonth(getStageMapWithRowIndex(row));
}

int EscapeDataManager::getLimitedDayOfWeek(const ValueMap& stage)
{
    const Value& day = stage["limited_dayOfWeek"];
    return day.isNull() ? -1 : day.asInt();
}

int EscapeDataManager::getLimitedDayOfWeek(int row) const
{
    return getLimitedDayOfWeek(getStageMapWithRowIndex(row));
}

std::string EscapeDataManager::getLimitedDateText(const ValueMap& stage, bool monthly)
{
    if (const Value& own = stage[monthly ? "limited_month_text" : "limited_dayOfWeek_text"]; !own.isNull()) {
        return Common::getLocalizeText(own.asMap());
    }
    const std::string period = monthly ? formatText("month_%d", getLimitedMonth(stage))
                                       : formatText("dayOfWeek_%d", getLimitedDayOfWeek(stage));
    const char* gap = Common::getLocalizeCode() == "en" ? " " : "";
    return ObrinCommon::getSystemMessage(period) + gap + ObrinCommon::getSystemMessage("limited");
}

int EscapeDataManager::getDeadlineOfUnlock(const std::string& stageName, bool /*monthly*/) const
{
    const ValueMap record =
        DataManager::getInstance()->getValueMapFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, stageName);
    const int byCoin =
        record.has(recordKeys::unlockTime) ? dayAfter(record[recordKeys::unlockTime], coinUnlockSeconds) : 0;
    if (!record.has(recordKeys::freePlayStartTime)) {
        return byCoin;
    }
    const int byFreePlay = dayAfter(record[recordKeys::freePlayStartTime], freePlaySeconds);
    logInfo("%s,%s : deadline by coin:%d by free:%d", __func__, stageName, byCoin, byFreePlay);
    return std::max(byCoin, byFreePlay);
}

int EscapeDataManager::getDeadlineOfUnlock(int row, bool monthly) const
{
    const CollectionMode mode = monthly ? CollectionMode::Monthly : CollectionMode::Daily;
    return getDeadlineOfUnlock(getStageNameWithRowIndex(row, mode), monthly);
}

bool EscapeDataManager::isInDeadlineOfUnlock(const std::string& stageName, bool monthly) const
{
    return serverDate(TimeUnit::Day) <= getDeadlineOfUnlock(stageName, monthly);
}

bool EscapeDataManager::isInDeadlineOfUnlock(int row, bool monthly) const
{
    return serverDate(TimeUnit::Day) <= getDeadlineOfUnlock(row, monthly);
}

} // namespace obrin
