/*
 * Serves the app's texts by key and language, composes the support mail, and answers small
 * questions about coins, versions and the data folder. The wording comes from property lists
 * through AppResources, while the place in the tips and the player's answers about notifications
 * are kept in StoredSettings. Both the mail and the notification alert take their texts from
 * getSystemMessage, which looks them up through getAppTextMap. The alert leads on to the native
 * request only when the player presses the accepting button.
 */
#include "Classes/Core/ObrinCommon.h"

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/AppResources.h"
#include "Classes/Core/Common.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/NotificationBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Platform/Device.h"

namespace obrin {
namespace {

constexpr std::string_view talkIndexKey = "pigtalkindex";

std::pair<int, int> majorAndMinor(std::string_view version)
{
    std::vector<std::string> numbers = Common::splitString(version, ".");
    // Leaves exactly two parts, so both can be indexed: "3.2.7" loses its third and "3" gains an
    // empty second.
    numbers.resize(2);
    return {Value(numbers[0]).asInt(), Value(numbers[1]).asInt()};
}

} // namespace

const ValueMap& ObrinCommon::getAppTextMap(std::string_view key)
{
    return AppResources::getInstance()->propertyList("app_text.plist")[key].asMap();
}

std::string ObrinCommon::getSystemMessage(std::string_view key)
{
    const ValueMap& texts = getAppTextMap(key);
    if (texts.empty())
        logWarning("The text %s is missing", key);
    // An unknown key gives this fixed text, not an empty one, so a caller cannot detect it with
    // empty().
    return texts.empty() ? "text is null." : texts[Common::getLocalizeCode()].asString();
}

std::string ObrinCommon::getTalkMessage()
{
    const ValueVector& lines = AppResources::getInstance()->propertyList("talk_text.plist").asVector();
    StoredSettings* settings = StoredSettings::getInstance();
    const auto first = static_cast<std::size_t>(settings->get(talkIndexKey).asInt());

    for (std::size_t skipped = 0; skipped < lines.size(); ++skipped) {
        const std::size_t index = (first + skipped) % lines.size();
        if (std::string line = Common::getLocalizeText(lines[index].asMap()); !line.empty()) {
            settings->set(talkIndexKey, static_cast<int>(index) + 1);
            return line;
        }
    }
    // Reached when the list is empty or no line has a text in this language; the stored place then
    // stays as it was.
    return {};
}

std::string ObrinCommon::getCustomerInfo(CustomerInfo kind)
{
    // Mail shares the wording of Bug; only Mystery gets the other opening.
    const bool isBugReport = kind == CustomerInfo::Bug || kind == CustomerInfo::Mail;
    const std::string opening = getSystemMessage("customerInfoPre") + "\n\n" +
                                getSystemMessage(isBugReport ? "customerInfoBugs" : "customerInfoMysteries");
    const std::string device =
        formatText("Device Name:%s\nOS Version:%s\nApp Version:%s\nUser ID:%s", NativeBridge::getDeviceModel(),
                   NativeBridge::getDeviceOSVersion(), Device::getInstance()->appVersion,
                   UserDataManager::getInstance()->getUserID());
    // The encoding covers the joined body, line breaks included, so its parts must go in
    // unencoded.
    return Common::urlEncode(formatText("%s\n\n\n%s\n%s\n%s", opening, getSystemMessage("customerInfoMessage"), device,
                                        getSystemMessage("customerInfoAttention")));
}

int ObrinCommon::getRandomCoins()
{
    const int percentile = randomInt(0, 99);
    // Below 80 gives 3, from 80 to 96 gives 2, and from 97 gives 5.
    return percentile < 80 ? 3 : percentile < 97 ? 2 : 5;
}

std::string ObrinCommon::getDataListPath()
{
    FileSystem* files = FileSystem::getInstance();
    std::string path = files->writablePath() + "DataLists/";
    if (!files->directoryExists(path)) {
        logInfo("ディレクトリを作成します");
        files->createDirectory(path);
    }
    return path;
}

bool ObrinCommon::isNewAppVersion(std::string_view version, std::string_view other)
{
    // The pairs compare as numbers, major first: 2.10 is later than 2.9, but 2.9.5 is not later
    // than 2.9.1.
    return majorAndMinor(version) > majorAndMinor(other);
}

void ObrinCommon::showNativeNotificationAlert()
{
    if (Common::isIOS())
        NotificationBridge::registerRemoteNotificationSetting({Common::getLocalizeCode(), "android"});
}

void ObrinCommon::showNotificationAlert(Node* node, bool okOnly)
{
    if (!Common::isIOS())
        return;

    // The index must follow the order of the titles below: OK stands alone at 0, or after NO at 1.
    const int acceptButton = okOnly ? 0 : 1;
    const auto onAnswer = [okOnly, acceptButton](CustomAlert* alert) {
        // Set whichever of the two buttons was pressed, so a NO is recorded as well.
        if (!okOnly)
            StoredSettings::getInstance()->set("RegistNotification", true);
        if (alert->getSelectedButtonNum() == acceptButton) {
            StoredSettings::getInstance()->set("RegistNotificationAgain", true);
            showNativeNotificationAlert();
        }
    };

    using Titles = CustomAlert::ButtonTitles;
    const Titles buttons = okOnly ? Titles{"OK"} : Titles{"NO", Common::localize("OK", "許可")};
    CustomAlert* alert = CustomAlert::create(getSystemMessage("recommend_info"),
                                             getSystemMessage("recommend_info_text"), buttons, onAnswer);
    if (!okOnly)
        alert->setButtonColor(Common::getColorFromHex("ff773e"), acceptButton);
    alert->showAlert(node);
}

} // namespace obrin
