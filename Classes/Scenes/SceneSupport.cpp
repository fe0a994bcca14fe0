/*
 * Answers the screens' common questions about settings and progress, and builds pictures, labels
 * and the coin notice for them. Nothing is remembered between calls: the setting and the hard mode
 * count are read afresh each time. The functions do not call one another, so they can be used in
 * any order.
 */
#include "Classes/Scenes/SceneSupport.h"

#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Label.h"

namespace obrin::screens {

namespace {

/// How long a download may take before the player is told that it failed, as the settings may set it.
constexpr double leastDownloadWait = 1;
constexpr double longestDownloadWait = 3600;

} // namespace

double startDownloadSeconds()
{
    constexpr double fallback = 120;
    const Value seconds = AppSettings::getInstance()->get(setting::startDownloadSeconds);
    // The fallback serves twice: it replaces a null setting before asDouble() reads it, and it
    // goes along to the range check.
    return titleRange::clamp(seconds.isNull() ? fallback : seconds.asDouble(), leastDownloadWait, longestDownloadWait,
                             fallback, "The settings", setting::startDownloadSeconds);
}

bool isHardModeOpen()
{
    // A count of zero or less opens the mode.
    return AnalyticsManager::getInstance()->getRestCountForReleaseHard(false) < 1;
}

Sprite* createPicture(std::string_view frameName)
{
    if (Sprite* picture = Sprite::createWithFrameName(frameName))
        return picture;
    logWarning("The picture %s is missing", frameName);
    return Sprite::create();
}

void scaleToWidth(Node* node, double width)
{
    // A width of zero would divide by zero. One scale serves both axes, so proportions stay: 200
    // wide, asked for 50, gives 0.25.
    if (node->width() > 0)
        node->setScale(width / node->width());
}

void scaleToHeight(Node* node, double height)
{
    if (node->height() > 0)
        node->setScale(height / node->height());
}

Label* createLabel(std::string_view text, double fontSize, Color3B color)
{
    Label* label = Label::create(text, Common::getLocalizeFontPath(), fontSize);
    label->setTextColor(color);
    return label;
}

void showCoinsEarned(int coins, std::function<void()> onClosed)
{
    CustomAlert* alert =
        showNotice(nullptr, "", formatText(appText("getCoinWithNum"), coins), {"CLOSE", std::move(onClosed)});
    alert->getMessageLabel()->setAlignment(TextAlign::Center);
}

} // namespace obrin::screens
