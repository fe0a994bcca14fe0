#pragma once

#include <string_view>

/// The entries of "settings.json" that the game reads: `appSetting(setting::productPage)`.
namespace obrin::setting {

inline constexpr std::string_view storageBucket = "storageBucket";
/// Seconds that the splash waits for a new catalogue before it offers to try again or to play offline, and that a
/// start waits for the title that it enters by itself before it opens the collection.
inline constexpr std::string_view startDownloadSeconds = "startDownloadSeconds";

inline constexpr std::string_view supportMail = "supportMail";
inline constexpr std::string_view productPage = "productPage";
inline constexpr std::string_view reviewPage = "reviewPage";
inline constexpr std::string_view privacyPage = "privacyPage";
inline constexpr std::string_view makerPage = "makerPage";
inline constexpr std::string_view otherAppPackage = "otherAppPackage";
/// The maker's account in the messenger: as a link into that app, and as a web page.
inline constexpr std::string_view messengerAccountLink = "messengerAccountLink";
inline constexpr std::string_view messengerAccountPage = "messengerAccountPage";
/// Where players in Japan, and in Korea, add the maker as a friend.
inline constexpr std::string_view lineFriendPage = "lineFriendPage";
inline constexpr std::string_view kakaoChannelPage = "kakaoChannelPage";
/// Formats with one "%s": a package id, and an encoded message.
inline constexpr std::string_view storePageFormat = "storePageFormat";
inline constexpr std::string_view messengerTextFormat = "messengerTextFormat";

inline constexpr std::string_view bannerUnit = "bannerUnit";
inline constexpr std::string_view tabletBannerUnit = "tabletBannerUnit";
inline constexpr std::string_view rectangleUnit = "rectangleUnit";
/// Shown on the way back to the collection, and at a clear.
inline constexpr std::string_view collectionInterstitialUnit = "collectionInterstitialUnit";
/// Shown on returning to a stage from the background.
inline constexpr std::string_view stageInterstitialUnit = "stageInterstitialUnit";
inline constexpr std::string_view admobRewardUnit = "admobRewardUnit";
inline constexpr std::string_view fluctRewardGroup = "fluctRewardGroup";
inline constexpr std::string_view fluctRewardUnit = "fluctRewardUnit";

} // namespace obrin::setting
