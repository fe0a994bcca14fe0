/*
 * Replaces the local notifications that call the player back to the game. Four groups are renewed
 * in turn: days without a visit, the month's end and the coming months, weekdays with stages still
 * to play, and upcoming releases. Each group cancels its ids before scheduling, so a reminder
 * whose reason has gone does not linger. Dated reminders are reckoned from the server time in
 * scheduleAt, which drops those whose hour is past.
 */
#include "Classes/Scenes/EscapeCollectionScene.h"

#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Scenes/SceneSupport.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Engine/Base/Log.h"

#include <set>

namespace obrin {

using namespace screens;

namespace {

// The ids of the notifications. The last two are the first of a run.
constexpr int comeBackIds[]{1, 2, 3};
constexpr int endOfMonthId = 10;
constexpr int releaseId = 11;
constexpr int newMonthId = 12;
constexpr int weekdayId = 15;

// The months use ids 12 to 14 and the weekdays 15 to 21, so a larger value here would run into the
// weekday ids.
constexpr int monthsAhead = 3;
constexpr int monthsPerYear = 12;
constexpr int daysPerWeek = 7;

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    static Date fromNumber(std::int64_t yyyyMMdd)
    {
        // 20301225 splits into 20301225 / 10000 = 2030, 203012 % 100 = 12 and 20301225 % 100 = 25.
        const int number = static_cast<int>(yyyyMMdd);
        return {number / 10000, number / 100 % 100, number % 100};
    }

    static Date at(std::int64_t time) { return fromNumber(Common::dateWithTimeStamp(TimeUnit::Day, time)); }
};

/// Unless that hour has passed.
void scheduleAt(int id, Date date, int hour, const std::string& text)
{
    const std::int64_t seconds = Common::getIntervalFromDate(serverTime(), date.year, date.month, date.day, hour, 0);
    if (seconds > 0)
        NotificationBridge::fireLocalNotification(static_cast<int>(seconds), text, id);
}

std::string monthName(int month)
{
    return appText(formatText("month_%d", month));
}

std::string unlockedText(const std::string& period)
{
    return formatText(appText("notification_unlockedSpecial"), period);
}

/// After two, five and eight days without a visit.
void renewComeBackReminders()
{
    // 3 * id - 1 gives 2, 5 and 8 for ids 1, 2 and 3. Cancelling first restarts the count at this
    // visit.
    for (const int id : comeBackIds) {
        NotificationBridge::cancelLocalNotification(id);
        NotificationBridge::fireLocalNotification(static_cast<int>((3 * id - 1) * secondsPerDay),
                                                  appText("notification_login"), id);
    }
}

void renewMonthlyReminders()
{
    const Date today = Date::at(serverTime());
    NotificationBridge::cancelLocalNotification(endOfMonthId);
    scheduleAt(endOfMonthId, {today.year, today.month, Common::getEndOfMonthDay(today.year, today.month)}, 12,
               formatText(appText("notification_endOfSpecial"), monthName(today.month)));

    for (int offset = 0; offset < monthsAhead; ++offset) {
        // Months count from 1, so the month number itself already points one month on. In month 11
        // the offsets give 11, 12 and 13: month 12 of this year, then months 1 and 2 of the next.
        const int monthsPassed = today.month + offset;
        const Date first{today.year + monthsPassed / monthsPerYear, monthsPassed % monthsPerYear + 1, 1};
        NotificationBridge::cancelLocalNotification(newMonthId + offset);
        scheduleAt(newMonthId + offset, first, 9, unlockedText(monthName(first.month)));
    }
}

std::set<int> weekdaysStillToPlay()
{
    // A set, so several stages on one weekday lead to a single reminder.
    std::set<int> weekdays;
    for (const Value& entry : catalogue()->getStageDataVector(CollectionMode::Daily)) {
        const ValueMap& stage = entry.asMap();
        const int weekday = EscapeDataManager::getLimitedDayOfWeek(stage);
        const Value cleared = playData()->getValueFromTitleRecordMapOrStageRecordMap(
            dataFiles::stageRecords, EscapeDataManager::getStageNameWithStageMap(stage), recordKeys::allTitlesCleared);
        const bool isOut = EscapeDataManager::getPreReleaseStageCondition(stage) != PreReleaseCondition::PreRelease;
        if (weekday >= 0 && weekday < daysPerWeek && isOut && !cleared.asBool())
            weekdays.insert(weekday);
    }
    return weekdays;
}

void renewDailyReminders()
{
    // Clears the whole run of seven, because fewer weekdays may be left to play than at the last
    // visit.
    for (int offset = 0; offset < daysPerWeek; ++offset)
        NotificationBridge::cancelLocalNotification(weekdayId + offset);

    const std::int64_t now = serverTime();
    for (int id = weekdayId; const int weekday : weekdaysStillToPlay()) {
        // With today as 3, weekday 5 is 2 days ahead, weekday 1 gives -2 + 7 = 5, and weekday 3
        // itself gives 0 + 7, a full week on.
        const int ahead = weekday - Common::getDayOfWeek(now);
        Date date = Date::at(now);
        date.day += ahead > 0 ? ahead : ahead + daysPerWeek;
        scheduleAt(id++, date, 8, unlockedText(appText(formatText("dayOfWeek_%d", weekday))));
    }
}

void renewReleaseReminder()
{
    NotificationBridge::cancelLocalNotification(releaseId);
    catalogue()->performAllCollectionModeAction([](CollectionMode mode) {
        const std::vector<int>& rows = playData()->getVisibleRowIdxs()[mode];
        if (rows.empty())
            return;
        // The first visible row is taken as the newest; its first title, at row times column
        // count, stands for the whole stage.
        const int newest = rows.front();
        const std::string title = catalogue()->getTitleNameWithIndex(newest * catalogue()->getStageColumnCount(mode));
        if (playData()->getTitleCondition(title) != TitleCondition::PreReleaseLocked)
            return;
        const int release =
            EscapeDataManager::getIntDateFromVersionPlist(catalogue()->getStageMapWithRowIndex(newest), "release_date");
        scheduleAt(releaseId, Date::fromNumber(release), 9,
                   formatText(appText("notification_unlocked"), catalogue()->getStageLocalNameWithRowIndex(newest)));
    });
}

} // namespace

void EscapeCollectionScene::manageNotifications()
{
    logInfo("通知 %s", "manageNotifications");
    renewComeBackReminders();
    renewMonthlyReminders();
    renewDailyReminders();
    renewReleaseReminder();
    Common::performProcessForDebug(NotificationBridge::logAllNotification);
}

} // namespace obrin
