/*
 * Picks promotions from the plist map and presents them as a one-time dialog or as a menu button.
 * Nothing is held here: the map is asked for at each call, and the marks of dialogs already seen
 * live in the user record. A dialog's key is marked when it closes, so the next call moves on to
 * the next unmarked one. Icons ignore those marks and can come up again and again.
 */
#include "Classes/Catalogue/PromotionManager.h"

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Utils/ContentsAlert.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {

namespace {

enum class PromotionType { Alert = 0, Icon = 1 };

bool isOfType(const Value& promotion, PromotionType type)
{
    // The types form a list, so one promotion can be both a dialog and an icon.
    return ValueHelper::isContainsValueAsInt(promotion["types"].asVector(), static_cast<int>(type));
}

std::optional<std::string> firstUnseenAlert(const ValueMap& promotions)
{
    for (const auto& [key, promotion] : promotions) {
        const bool isAlert = isOfType(promotion, PromotionType::Alert);
        logInfo("%s :isAlert:%d key:%s", "isThereAlertPromotion", isAlert, key);
        if (isAlert && !UserDataManager::getInstance()->getPromotionValue(key)) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace

ValueMap PromotionManager::getPromotionMap()
{
    return FileSystem::getInstance()->readMap("promotion.plist");
}

bool PromotionManager::isThereAlertPromotion()
{
    const bool found = firstUnseenAlert(getPromotionMap()).has_value();
    logInfo("%s :%d", __func__, found);
    return found;
}

void PromotionManager::showPromotion(Node* parent, std::function<void()> done)
{
    logInfo("%s", __func__);
    // Calling an empty std::function throws, and both paths below call it.
    if (!done) {
        done = [] {};
    }
    const ValueMap promotions = getPromotionMap();
    const std::optional<std::string> key = firstUnseenAlert(promotions);
    if (!key) {
        done();
        return;
    }

    const Value& promotion = promotions[*key];
    // Captures copies, since the callback runs after the local map is gone. Either button marks
    // the promotion as seen, but only button 0, "confirm", opens the link. Marking waits for the
    // close, so a dialog cut off by the game's end is shown again.
    const auto closed = [key, link = promotion["link"].asString(), done](CustomAlert* alert) {
        UserDataManager::getInstance()->setPromotionValue(*key);
        if (alert->getSelectedButtonNum() == 0) {
            NativeBridge::openUrl(link);
        }
        done();
    };
    Sprite* picture = Sprite::createWithFrameName(promotion["fileName"].asString());
    const std::string message = promotion["text"][Common::getLocalizeCode()].asString();
    const CustomAlert::ButtonTitles buttons{ObrinCommon::getSystemMessage("confirm"),
                                            ObrinCommon::getSystemMessage("close")};
    ContentsAlert::create(picture, "", message, buttons, ContentsLayout{.isVertical = true}, closed)->showAlert(parent);
}

MenuItemScale* PromotionManager::getIconMenu()
{
    ValueVector icons;
    for (const auto& [key, promotion] : getPromotionMap()) {
        if (isOfType(promotion, PromotionType::Icon)) {
            icons.push_back(promotion);
        }
    }
    if (icons.empty()) {
        return nullptr;
    }

    // Both ends are included: three icons give 0 to 2. With none the upper end would be -1, hence
    // the return above.
    const int index = randomInt(0, static_cast<int>(icons.size()) - 1);
    logInfo("%s :icon Index%d : ", __func__, index);
    const std::string frame = icons[index]["fileName_icon"].asString();
    const auto tapped = [link = icons[index]["link"].asString()](MenuItem*) {
        Common::playClick();
        NativeBridge::openUrl(link);
    };
    return MenuItemScale::create(Sprite::createWithFrameName(frame), Sprite::createWithFrameName(frame), tapped);
}

} // namespace obrin
