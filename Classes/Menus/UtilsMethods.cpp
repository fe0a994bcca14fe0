/*
 * Shows a thank-you notice and the invitation to become friends in a messenger.
 * `showPromoteBecomingFriends` decides from stored values whether an invitation is due and counts
 * the call; the popup method shows it unconditionally and passes a yes to `acceptInvitation`.
 */
#include "Classes/Menus/UtilsMethods.h"

#include "Classes/Core/Common.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/StoredSettings.h"

namespace obrin {
namespace {

// These keys name values in the player's stored settings. Renaming one would forget an acceptance
// or restart the count.
constexpr std::string_view acceptedKey = "IsFriendPromoteLine@";
constexpr std::string_view callCountKey = "PromoteLine@Modified";
/// Earlier versions counted under this key, and marked the end of the invitations with this number.
constexpr std::string_view oldCallCountKey = "PromoteLine@";
constexpr int oldEndMark = 46;

constexpr int callsPerInvitation = 8;
constexpr int mostInvitations = 4;
// The titles are given as No, then Yes, so Yes has index 1.
constexpr int yesButton = 1;

void acceptInvitation(const std::function<void()>& onAccepted)
{
    // The maker has an account only in the messengers of Japan and Korea.
    const std::string url = Common::localize("", appSetting(setting::lineFriendPage), "", "",
                                             appSetting(setting::kakaoChannelPage), "", "");
    // For the other languages the address is empty and nothing opens, but the acceptance is still
    // recorded and the callback still runs.
    if (!url.empty())
        NativeBridge::openUrl(url);
    Common::performProcessOnlyRelease([] { StoredSettings::getInstance()->set(acceptedKey, true); });
    if (onAccepted)
        onAccepted();
}

} // namespace

void UtilsMethods::showThanksAlert(std::string_view message, std::function<void()> callback)
{
    showNotice(nullptr, "INFORMATION", message, {"OK", std::move(callback)});
}

void UtilsMethods::showPromoteBecomingFriends(int bonusCoins, std::function<void()> onAccepted)
{
    StoredSettings* stored = StoredSettings::getInstance();
    if (stored->get(acceptedKey).asBool() || stored->get(oldCallCountKey).asInt() == oldEndMark)
        return;

    const int calls = stored->get(callCountKey).asInt();
    // Invitations fall on the stored counts 0, 8, 16 and 24. At 32 the quotient is 4, which is no
    // longer below `mostInvitations`.
    if (calls % callsPerInvitation == 0 && calls / callsPerInvitation < mostInvitations)
        showPromoteBecomingFriendsPopup(bonusCoins, std::move(onAccepted));
    // Counts the call whether or not an invitation appeared; otherwise a count of 1 would never
    // reach 8.
    stored->set(callCountKey, calls + 1);
}

void UtilsMethods::showPromoteBecomingFriendsPopup(int bonusCoins, std::function<void()> onAccepted)
{
    logInfo("友達追加でライン友達");
    std::string message = appText("promoteFriendsMessage");
    // The plain message becomes the first argument of the bonus text. The coins are only mentioned
    // here, not granted.
    if (bonusCoins > 0)
        message = formatText(appText("promoteFriendsMessageWithBonus"), message, bonusCoins);

    const auto onAnswer = [onAccepted = std::move(onAccepted)](CustomAlert* popup) {
        if (popup->getSelectedButtonNum() == yesButton)
            acceptInvitation(onAccepted);
        logInfo("%d番目のボタンがおされました。", popup->getSelectedButtonNum());
    };
    ContentsAlert* popup =
        ContentsAlert::create("line@.png", appText("promoteFriendsTitle"), message,
                              {appText("promoteFriendsButton_No"), appText("promoteFriendsButton_Yes")}, onAnswer);
    logInfo("友達追加でライン友達２");
    popup->showAlert();
}

} // namespace obrin
