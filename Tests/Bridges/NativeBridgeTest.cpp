/*
 * Checks the calls that cross between the game and its host, with a fake host that records what it
 * is given. A test offers a host method under a key of class, name and short signature, calls the
 * bridge, and reads the arguments back with callsOf or lastCallOf under the same key. For the
 * opposite direction, answer plays the host and calls into the game.
 */
#include "Classes/Utils/NativeBridge.h"

#include "Classes/Core/SettingDataManager.h"
#include "Classes/Utils/AlertBridge.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Platform/Device.h"
#include "Tests/Support/Game/FakeHostTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;

using NativeBridgeTest = FakeHostTest;

TEST_F(NativeBridgeTest, TheLanguageIsAskedUntilItIsKnown)
{
    // With the method undefined the question fails and yields "error", which is not kept, so the
    // next call asks again. Once "ko" has come it is held, and the later offer of "ja" changes
    // nothing.
    HostMethods::getInstance()->undefine({"NativeBridge", "getCurrentLanguage", "()Ljava/lang/String;"});
    EXPECT_EQ(NativeBridge::getCurrentLanguage(), "error");
    offer("NativeBridge.getCurrentLanguage()S", "ko");
    EXPECT_EQ(NativeBridge::getCurrentLanguage(), "ko");
    offer("NativeBridge.getCurrentLanguage()S", "ja");
    EXPECT_EQ(NativeBridge::getCurrentLanguage(), "ko");
}

TEST_F(NativeBridgeTest, VibrationObeysItsSwitch)
{
    const std::string vibration = "NativeBridge.vibration(Z)V";
    offer(vibration);
    NativeBridge::vibration3D(false);
    SettingDataManager::getInstance()->setStopVibe(true);
    NativeBridge::vibration3D();
    EXPECT_THAT(callsOf(vibration), ElementsAre(ElementsAre(false)));
}

TEST_F(NativeBridgeTest, LinksAreBuiltFromTheSettings)
{
    AppSettings::getInstance()->set(setting::storePageFormat, "store?id=%s");
    AppSettings::getInstance()->set(setting::messengerTextFormat, "text/%s");
    offer("NativeBridge.openUrl(S)V");
    NativeBridge::openStore("a.b");
    EXPECT_THAT(lastCallOf("NativeBridge.openUrl(S)V"), ElementsAre("store?id=a.b"));

    std::string opened;
    Device::getInstance()->urlOpener = [&](const std::string& url) { return !(opened = url).empty(); };
    // The text is escaped byte by byte before it replaces %s: the space becomes %20, é its two
    // UTF-8 bytes %c3%a9, and % itself %25, while A and ~ pass unchanged.
    NativeBridge::openWithLINEText("A é~%");
    EXPECT_EQ(opened, "text/A%20%c3%a9~%25");
}

TEST_F(NativeBridgeTest, SharingGoesToTheSheetOrToOneApp)
{
    offer("NativeBridge.postTweet(SS)V");
    offer("NativeBridge.share(SSS)V");
    NativeBridge::openShareMenu(ShareType::Sheet, "all", "a.png");
    NativeBridge::openShareMenu(ShareType::Line, "one", "b.png");
    EXPECT_THAT(callsOf("NativeBridge.postTweet(SS)V"), ElementsAre(ElementsAre("all", "a.png")));
    EXPECT_THAT(callsOf("NativeBridge.share(SSS)V"), ElementsAre(ElementsAre("jp.naver.line.android", "one", "b.png")));
}

TEST_F(NativeBridgeTest, DeviceFactsAreReadFromTheHost)
{
    offer("NativeBridge.getDeviceOSVersion()S", "8.1.0");
    EXPECT_DOUBLE_EQ(NativeBridge::getDeviceOSVersionAsFloat(), 8.1);
    for (const bool tablet : {false, true}) {
        offer("NativeBridge.isTablet()Z", tablet);
        EXPECT_EQ(NativeBridge::judgeID("phone", "tablet"), tablet ? "tablet" : "phone");
    }
}

TEST_F(NativeBridgeTest, NotificationsGoOutOnTheChannelOfTheirId)
{
    const std::string fire = "NotificationBridge.fireLocalNotification(SIIS)V";
    offer(fire);
    // The ids lie on both sides of the borders: 3 and 10 belong to one channel, 4 and 9 to the
    // other.
    for (const auto& [id, channel] :
         std::map<int, std::string>{{3, "Stamps"}, {4, "PlayingStages"}, {9, "PlayingStages"}, {10, "Stamps"}}) {
        NotificationBridge::fireLocalNotification(3600, "Come back", id);
        // The host gets the text before the 3600, the reverse of their order in the C++ call.
        EXPECT_THAT(lastCallOf(fire), ElementsAre("Come back", 3600, id, channel));
    }
}

TEST_F(NativeBridgeTest, ChannelsAreDescribedInThePlayersLanguage)
{
    writeResource("app_text.plist", ValueMap{{"des_notification_stamp", ValueMap{{"en", "Card"}}},
                                             {"des_notification_playingstage", ValueMap{{"en", "Reminders"}}},
                                             {"des_notification_free_stage", ValueMap{{"en", "Free"}}}});
    const std::string create = "NotificationBridge.createNotificationChannels([S[S[S)V";
    offer(create);
    NotificationBridge::createNotificationChannels();
    // Three lists of equal length travel side by side, so one position stands for the same channel
    // in all of them.
    EXPECT_THAT(lastCallOf(create), ElementsAre(ValueVector{"Stamps", "PlayingStages", "FreeStages"},
                                                ValueVector{"Stamps", "Playing Stages", "Free Stages"},
                                                ValueVector{"Card", "Reminders", "Free"}));
}

TEST_F(NativeBridgeTest, ASystemAlertReportsItsButton)
{
    struct Delegate : native_plugin::AlertBridgeDelegate {
        MOCK_METHOD(void, alertClosed, (int, int), (override));
    } delegate;
    offer("AlertBridge.showAlert(ISSSSS)V");
    // A missing text ends the row: "orphan" comes after nullopt, so it is dropped and both places
    // reach the host as empty values.
    native_plugin::AlertBridge::showAlert(&delegate, 7, "title", "message", "cancel", std::nullopt, "orphan");
    EXPECT_THAT(lastCallOf("AlertBridge.showAlert(ISSSSS)V"),
                ElementsAre(7, "title", "message", "cancel", Value(), Value()));

    // gMock needs the expectation before the call that meets it. The 7 is the number given to
    // showAlert above.
    EXPECT_CALL(delegate, alertClosed(7, 1));
    answer("AlertBridge.alertClosedCPP(II)V", {7, 1});
}

} // namespace
} // namespace obrin
