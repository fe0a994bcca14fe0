#pragma once

#include <string_view>

namespace obrin {

/// The data of `events::collectionBadge`.
enum class NotificationCollectionBadge { StampCardChanged = 1, AchievementRecorded = 2 };

/// The names of the game's custom events.
namespace events {

// The play state

/// Carries the ReplaceType as an int.
inline constexpr std::string_view willChangeBack = "willChangeBack";
inline constexpr std::string_view changeSelectedItemID = "changeSelectedItemID";
inline constexpr std::string_view enFlag = "EnFlag";
inline constexpr std::string_view reloadItems = "reloadItems";
inline constexpr std::string_view intoClear = "IntoClear";
inline constexpr std::string_view willShowPopup = "willShowPopup";
inline constexpr std::string_view changeProgressBar = "NotificationChangeProgressBar";

// The user record

inline constexpr std::string_view changeCoin = "ChangeCoin";
/// Carries a NotificationCollectionBadge as an int.
inline constexpr std::string_view collectionBadge = "collectionbadge";

// The app and the device

/// Despite its name, posted when the app goes to the background.
inline constexpr std::string_view didEnterForeground = "didenterforeground";
inline constexpr std::string_view willEnterForeground = "willenterforeground";
inline constexpr std::string_view shake = "notificationkeyshakelistener";

// Downloads

inline constexpr std::string_view httpsUndownload = "httpsundownload";
inline constexpr std::string_view httpsUnzip = "httpsunzip";
inline constexpr std::string_view downloadProgress = "downloadProgress";
inline constexpr std::string_view downloadProgressForAllDownload = "downloadProgressForAllDownload";
inline constexpr std::string_view completeAllDownload = "completeAllDownload";

} // namespace events
} // namespace obrin
