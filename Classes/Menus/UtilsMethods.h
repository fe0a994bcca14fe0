#pragma once

#include <functional>
#include <string_view>

namespace obrin {

/// Ready-made pop-ups, shown over the running scene.
class UtilsMethods {
public:
    UtilsMethods() = delete;

    /// A message with an "OK" button. The callback runs when it has closed.
    static void showThanksAlert(std::string_view message, std::function<void()> callback = {});

    /// Shows the invitation below at every eighth call, four times at most, and never once it was accepted.
    static void showPromoteBecomingFriends(int bonusCoins, std::function<void()> onAccepted);
    /// Invites the player to add the maker as a friend in a messenger. Granting the bonus is up to the callback.
    static void showPromoteBecomingFriendsPopup(int bonusCoins = 0, std::function<void()> onAccepted = {});
};

} // namespace obrin
