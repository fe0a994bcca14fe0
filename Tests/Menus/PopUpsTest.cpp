/*
 * Shows the pop-ups of UtilsMethods directly on the empty scene and checks their callbacks, their
 * links and how often the invitation returns.
 */
#include "Classes/Menus/UtilsMethods.h"
#include "Engine/Files/AppSettings.h"
#include "Tests/Menus/MenuTest.h"

namespace obrin {
namespace {

using PopUpsTest = MenuTest;

TEST_F(PopUpsTest, TheThanksAlertReportsItsClosing)
{
    int closed = 0;
    UtilsMethods::showThanksAlert("Thank you", [&] { ++closed; });
    settle();
    EXPECT_THAT(shown(), ElementsAre("INFORMATION", "Thank you", "OK"));
    press("OK");
    EXPECT_EQ(closed, 1);
}

TEST_F(PopUpsTest, ARefusedInvitationComesBackThreeTimes)
{
    std::vector<int> shownAt;
    for (int call = 1; call <= 40; ++call) {
        UtilsMethods::showPromoteBecomingFriends(0, [] { ADD_FAILURE() << "it was refused"; });
        // Checked before any time passes: a dialog that is shown is in the scene at once, and the
        // calls that show none need no waiting.
        if (!front())
            continue;
        shownAt.push_back(call);
        settle();
        press(appText("promoteFriendsButton_No"));
    }
    // Every eighth call shows it until the fourth time; calls 26 to 40 show nothing.
    EXPECT_THAT(shownAt, ElementsAre(1, 9, 17, 25));
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(PopUpsTest, AcceptingEndsTheInvitationsAndOpensAPageOnlyWhereThereIsOne)
{
    int accepted = 0;
    for (const char* language : {"en", "ja", "ko"}) {
        restartInLanguage(language);
        UtilsMethods::showPromoteBecomingFriendsPopup(7, [&] { ++accepted; });
        settle();
        EXPECT_THAT(shown(), Contains(AllOf(HasSubstr(appText("promoteFriendsMessage")), HasSubstr("7"))));
        press(appText("promoteFriendsButton_Yes"));
    }
    EXPECT_EQ(accepted, 3);
    // Three acceptances give only two links, yet the callback ran all three times.
    EXPECT_THAT(openedUrls, ElementsAre(appSetting("lineFriendPage"), appSetting("kakaoChannelPage")));

    // The counted invitation stays away after an acceptance, so its empty callback is not needed.
    UtilsMethods::showPromoteBecomingFriends(0, {});
    EXPECT_EQ(front(), nullptr);
}

} // namespace
} // namespace obrin
