/*
 * Checks what the game gets from the desktop through its bridges once the host is installed: the
 * methods on offer, language, number format, links and clipboard, notifications and alerts. Calls
 * go in through the bridges, and the results are read from return values, from functions put in
 * place of the device's own, from the host's property list or from the nodes on the director's
 * overlay. What appears on the overlay is looked for only after time has been advanced.
 */
#include "Classes/Core/Common.h"
#include "Classes/Utils/AlertBridge.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/HostMethods.h"
#include "Engine/Scene/Director.h"
#include "Tests/Host/HostTest.h"

#include <regex>

namespace obrin {
namespace {

using testing::ElementsAre;

class SystemTest : public HostTest {
protected:
    SystemTest() { installHost(); }

    static Node& overlay() { return *Director::getInstance()->overlay(); }
};

TEST_F(SystemTest, OffersEveryMethodThatTheBridgesName)
{
    const std::string folder = OBRIN_SOURCE_DIR "/Classes/Utils/";
    // A match is either a HostClass declaration, with the class in group 1, or a required or
    // optional method, with its name and signature in groups 2 and 3.
    const std::regex mention(R"re(HostClass host\{"(\w+)"\}|host\.(?:required|optional)\(\s*"(\w+)",\s*"([^"]+)")re");
    int count = 0;
    for (const std::string& file : files().listDirectory(folder)) {
        const std::string source = files().readBytes(folder + file).value();
        std::string owner;
        for (std::sregex_iterator found(source.begin(), source.end(), mention), end; found != end; ++found) {
            // A class applies to the methods named after it, up to the next declaration in the
            // same source.
            if (found->length(1) > 0) {
                owner = found->str(1);
                continue;
            }
            ++count;
            EXPECT_TRUE(HostMethods::getInstance()->has({owner, found->str(2), found->str(3)})) << found->str();
        }
    }
    // Without a lower bound the test would also pass if the pattern matched nothing.
    EXPECT_GT(count, 80);
}

TEST_F(SystemTest, TellsTheGameTheDesktopsLanguage)
{
    // Chinese splits in two: Taiwan and Hong Kong give "tw", the rest "ch". Languages without a
    // code of their own, and an empty tag, fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja"}, {"zh", "ch"}, {"zh-CN", "ch"}, {"zh-Hans-HK", "ch"}, {"zh-TW", "tw"},
        {"zh_HK", "tw"},       {"tw", "tw"}, {"id", "id"},    {"de-CH", "en"},      {"", "en"},
    };
    for (const auto& [tag, code] : cases) {
        restartInLanguage(tag);
        EXPECT_EQ(Common::getLocalizeCode(), code) << tag;
    }
}

TEST_F(SystemTest, GroupsDigitsAndKnowsTheMachine)
{
    // Rounding comes before grouping, so 999.6 gains a comma, and -0.2 becomes 0 without a minus
    // sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {-0.2, "0"}, {999, "999"}, {999.6, "1,000"}, {1'234'567, "1,234,567"}, {-123'456, "-123,456"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(NativeBridge::transformThreeComma(number), text);
    }
    EXPECT_THAT(NativeBridge::createUUID(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4...-[89ab]...-.{12}"));
    EXPECT_NE(NativeBridge::createUUID(), NativeBridge::createUUID());
    // The free space has to be found even while the folder to write to does not exist.
    files().setWritablePath(writable.path("not/made/yet"));
    EXPECT_GT(NativeBridge::storageAvailableMb(), 0U);
}

TEST_F(SystemTest, HandsAddressesAndTextsToTheDesktopAsTheyAre)
{
    std::vector<std::string> handed;
    // One recorder stands in for both, so the order of the calls shows across links and copied
    // texts.
    Device::getInstance()->urlOpener = Device::getInstance()->clipboardWriter = [&](const std::string& text) {
        handed.push_back(text);
        return true;
    };
    // A shell would expand $(b) and split at the ampersand; the address has to arrive unchanged.
    NativeBridge::openUrl("https://obrin.example/?a=$(b)&c");
    NativeBridge::copyToClipBoard("123");
    NativeBridge::openShareMenu("I escaped!");
    EXPECT_THAT(handed, ElementsAre("https://obrin.example/?a=$(b)&c", "123", "I escaped!"));

    advance();
    EXPECT_EQ(overlay().children().size(), 1U) << "the player is told where the shared text went";
    advance(3);
    EXPECT_TRUE(overlay().children().empty());
}

TEST_F(SystemTest, RecordsNotificationsUntilTheyAreCancelled)
{
    const auto scheduled = [&] { return files().readValue(writable.path("Host/notifications.plist"))["scheduled"]; };
    NotificationBridge::fireLocalNotification(60, "Come back", 4);
    NotificationBridge::fireLocalNotification(90, "Stamps", 22);
    NotificationBridge::fireLocalNotification(90, "Stamps", 1);
    // The record has to outlast a restart: the cancellation after it finds 1 and leaves 4 and 22.
    restart();
    NotificationBridge::cancelLocalNotification(1);
    EXPECT_EQ(scheduled().asMap().size(), 2U);
    EXPECT_EQ(scheduled()["4"],
              Value(ValueMap{{"text", "Come back"}, {"time", startTime + 60}, {"channel", "PlayingStages"}}));
    NotificationBridge::cancelAllLocalNotification();
    EXPECT_TRUE(scheduled().asMap().empty());
}

TEST_F(SystemTest, AnAlertReportsThePressedButtonOnce)
{
    struct : native_plugin::AlertBridgeDelegate {
        void alertClosed(int tag, int buttonIndex) override { heard.emplace_back(tag, buttonIndex); }
        std::vector<std::pair<int, int>> heard;
    } delegate;
    native_plugin::AlertBridge::showAlert(&delegate, 7, "Title", "Message", "Cancel", "Retry");
    advance();
    const Handle<Node> retry = overlay().descendantNamed("Retry");
    ASSERT_TRUE(retry);
    const Vec2 point = retry->toWorld(retry->size().center());
    // A drag that starts outside the button and ends on it is no press.
    drag({10, 10}, point);
    EXPECT_THAT(delegate.heard, testing::IsEmpty());
    tap(point);
    // The second tap lands where the button was and must not be reported again.
    tap(point);
    advance();
    // Buttons count from 0 with Cancel first, so Retry is 1; 7 is the tag given to showAlert.
    EXPECT_THAT(delegate.heard, ElementsAre(std::pair(7, 1)));
}

} // namespace
} // namespace obrin
