#pragma once

#include <string>

namespace obrin::host {

/// The few things the host itself says to the player.
enum class HostText { WaitForReward, RewardEarned, Close, Copied, DownloadNotFound, DownloadNotStored, DownloadFailed };

/// In the device's language; in English when that is none of the game's.
std::string hostText(HostText text);

/// The device's language as the game expects it: "en", "ja", "zh-Hans", "zh-Hant" and so on.
std::string deviceLanguage();

} // namespace obrin::host
