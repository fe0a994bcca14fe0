#pragma once

#include <string_view>

/// The user record's file, and those of its keys that more than one concern touches.
namespace obrin::userRecord {

inline constexpr std::string_view file = "userRecordData.plist";

inline constexpr std::string_view userId = "userID_2";
inline constexpr std::string_view installVersion = "InstallVersion";
inline constexpr std::string_view freeCoins = "coins_free";
inline constexpr std::string_view paidCoins = "coins_paid";
inline constexpr std::string_view usedFreeCoins = "usedCoins_free";
inline constexpr std::string_view usedPaidCoins = "usedCoins_paid";
inline constexpr std::string_view coinLog = "logs";
inline constexpr std::string_view launchCount = "launchCount";
inline constexpr std::string_view launchDate = "LaunchCountDate";
inline constexpr std::string_view totalStamps = "totalStamp";
inline constexpr std::string_view totalStampsByMovie = "totalStampByMovie";
inline constexpr std::string_view stampsOnCard = "nowStampCount";
inline constexpr std::string_view stampsLeftToday = "restStampCount";
inline constexpr std::string_view stagesReleasedByCoin = "totalStageReleasedByCoin";
inline constexpr std::string_view backupCount = "backup_count";
inline constexpr std::string_view restoreTime = "timeStamp_restored";

// What a backup holds besides the record

inline constexpr std::string_view settingsInBackup = "settingdata";
inline constexpr std::string_view titleRecordsInBackup = "titlerecord";
inline constexpr std::string_view stageRecordsInBackup = "stagerecord";
inline constexpr std::string_view playDataInBackup = "playDataMap";

/// What the log shows in place of the user id.
inline constexpr std::string_view hiddenId = "(hidden)";

} // namespace obrin::userRecord
