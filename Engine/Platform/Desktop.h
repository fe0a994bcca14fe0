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

/// Points the window library at the desktop's display: left to itself, it falls back on a driver that shows nothing,
/// and the game would run unseen. False when there is no display and no driver is named.
bool chooseVideoDriver();
/// Shows a message in a box of the desktop's own and waits until the user closes it. False at once where there is no
/// desktop to show it on: no display, or a driver that draws off screen.
bool showMessage(const std::string& title, const std::string& message);

} // namespace obrin::desktop
