#pragma once

#include <string>

/// What the desktop around the window knows and does.
namespace obrin::desktop {

/// Ends with a slash.
std::string programFolder();
/// The user's language as a tag such as "ja-JP"; "en" when none is set.
std::string preferredLanguage();
/// Hands a web or mail address to the user's browser. Anything else could start a program, and is refused.
bool openUrl(const std::string& url);
bool copyToClipboard(const std::string& text);

} // namespace obrin::desktop
