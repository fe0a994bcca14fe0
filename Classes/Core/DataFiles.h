#pragma once

#include <string_view>

namespace obrin {

/// The files in which the player's progress is kept.
namespace dataFiles {

// In each title's play-data folder

inline constexpr std::string_view items = "itemData.plist";
inline constexpr std::string_view flags = "flagData.plist";
inline constexpr std::string_view otherFlags = "otherFlagData.plist";
inline constexpr std::string_view releasedHints = "releasedHintData.plist";
inline constexpr std::string_view playRecord = "recordData.plist";

// In the data-list folder

inline constexpr std::string_view titleRecords = "titleRecordData.plist";
inline constexpr std::string_view stageRecords = "stageRecordData.plist";
inline constexpr std::string_view settings = "settingData.plist";

} // namespace dataFiles

namespace recordKeys {

// Of a play record

inline constexpr std::string_view playSeconds = "recordtime";
inline constexpr std::string_view timingSince = "recorddate";
inline constexpr std::string_view hintCount = "recordhint";

// Of a title record

inline constexpr std::string_view cleared = "cleargame";
inline constexpr std::string_view lastPlayedVersion = "recordlastplayversion";
inline constexpr std::string_view releaseTime = "releasedatetimestamp";

// Of a stage record

inline constexpr std::string_view allTitlesCleared = "alltitleclear";
inline constexpr std::string_view prePlay = "preplay";
inline constexpr std::string_view unlockTime = "unlockedtimestampforspecial";
inline constexpr std::string_view freePlayStartTime = "starttimestampForFreeForSpecial";
inline constexpr std::string_view gotPreBonus = "gotPreBonus";

} // namespace recordKeys
} // namespace obrin
