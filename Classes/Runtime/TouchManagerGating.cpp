/*
 * Decides whether an area of the screen may be touched now. The area's data goes through a fixed
 * row of gates, each of which compares some of its keys with the game's state held by the
 * `DataManager`. The first gate that refuses ends the check and settles whether the area's refusal
 * sound is played. An area that asks for an item and passes makes the device vibrate, so the check
 * has effects of its own.
 */
#include "Classes/Runtime/TouchManager.h"

#include "Classes/Core/AudioManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

namespace {

DataManager& data()
{
    return *DataManager::sharedManager();
}

/// The numbers under these keys, each of which may hold one or a list of them.
std::vector<int> numbersUnder(const ValueMap& area, std::initializer_list<std::string_view> keys)
{
    // An area with "needItemID" 3 and "needItemIDs" [4, 5] gives 3, 4, 5. Missing keys add
    // nothing, so an empty result means that the area asks for nothing.
    std::vector<int> numbers;
    for (std::string_view key : keys) {
        const Value& value = area[key];
        if (!value.isNull() && !value.isVector())
            numbers.push_back(value.asInt());
        for (const Value& entry : value.asVector())
            numbers.push_back(entry.asInt());
    }
    return numbers;
}

std::vector<int> fittingItems(const ValueMap& area)
{
    return numbersUnder(area, {"needItemID", "useItemID", "needItemIDs"});
}

// An empty list sets no condition and lets any number through.
bool isAmongOrAny(int number, const std::vector<int>& allowed)
{
    return allowed.empty() || std::ranges::find(allowed, number) != allowed.end();
}

// Logs why a touch is turned away and returns false, so that it can stand behind `||` and run only
// when the condition before it has failed.
template <class... Arguments>
bool refuse(std::string_view reason, const Arguments&... arguments)
{
    logInfo(reason, arguments...);
    return false;
}

bool itemCanTurnFurther(const ValueMap& area)
{
    if (!area["changeAngle"].asBool())
        return true;
    const ValueVector& images = data().getItemData(data().getShowingItemID())["angles"]["images"].asVector();
    // The angle may run up to the number of images: with three of them, 0 to 2 can turn further
    // and 3 is the last.
    return data().getShowingAngle() != std::ssize(images) || refuse("最後のangle によるタッチ不可");
}

bool angleFits(const ValueMap& area)
{
    const int angle = data().getShowingAngle();
    return isAmongOrAny(angle, numbersUnder(area, {"needAngle", "needAngles"})) ||
           refuse("angle不正によるタッチ不可 now:%d", angle);
}

bool notDisabledByFlag(const ValueMap& area)
{
    return data().checkCustomActionTouchable(area) || refuse("disableフラグによるタッチ不可");
}

bool notDisabledByFlags(const ValueMap& area)
{
    const ValueVector& flags = area["disableFlagIDs"].asVector();
    // Here the flags turn the touch away when they are set. An empty list is let through first, so
    // it does not matter what the flag check says about no flags.
    return flags.empty() || !data().getEnableFlagWithFlagIDs(flags) || refuse("disableフラグsによるタッチ不可");
}

bool neededFlagsAreSet(const ValueMap& area)
{
    const auto isSet = [](const Value& flag) {
        return data().getEnableFlagWithFlagID(flag.asDouble()) ||
               refuse("必要フラグ不足によるタッチ不可 :%f", flag.asDouble());
    };
    const Value& single = area["needFlagID"];
    // Both forms count together: each flag in the list must be set, and the single one too. A
    // single number of 0 or less names no flag and asks for nothing.
    return std::ranges::all_of(area["needFlagIDs"].asVector(), isSet) && (single.asDouble() <= 0 || isSet(single));
}

bool selectedItemFits(const ValueMap& area)
{
    return isAmongOrAny(data().getSelectedItemID(), fittingItems(area)) || refuse("選択アイテム不良によるタッチ不可");
}

bool temporaryFlagsHold(const ValueMap& area)
{
    const auto holds = [](const Value& condition) { return data().getEnableWithTemporaryFlagMap(condition.asMap()); };
    const Value& single = area["needTemporaryFlag"];
    // The single condition is judged first so that its key can be logged; a failure in the list is
    // logged without one.
    if (!single.isNull() && !holds(single))
        return refuse("temporaryフラグ不良によるタッチ不可 %s", single["key"].asString());
    return std::ranges::all_of(area["needTemporaryFlags"].asVector(), holds) ||
           refuse("temporaryフラグス不良によるタッチ不可");
}

/// A shelf is one of the back's switches, and open in state 1.
bool shelfIsOpen(const ValueMap& area)
{
    if (!area.has("needShelfID"))
        return true;
    // The number is the switch's place in the group's "sprites", and is also passed on as its
    // index when the switch is built.
    const int number = area["needShelfID"].asInt();
    const ValueMap& group = DataManager::getCustomSupplementsMap("switchSprites", data().getBackData());
    const Value& entry = group["sprites"].at(number);

    // Only a switch knows its key, so one is built that is never shown.
    const std::string header = SupplementsManager::getSupplementHeaderName(group, data().getNowBack());
    const SwitchSprite* shelf = entry.isNull() ? nullptr
                                               : SwitchSprite::create(entry.asMap(), nullptr, {}, header, number,
                                                                      group["temporaryFlagKey"].asString());
    // Without a switch there is no state to ask for, so the shelf counts as closed and the touch
    // is refused.
    if (!shelf) {
        logWarning("Back %d has no switch %d to serve as a shelf", data().getNowBack(), number);
        return false;
    }
    const std::string key = shelf->getTemporaryKey();
    return data().getTemporaryFlag(key).asInt() == 1 || refuse("shelfIDによるタッチ不可 %s", key);
}

// An area that closes switches can be touched only while at least one switch on the back can be
// closed; otherwise the touch would do nothing.
bool thereIsASwitchToClose(const ValueMap& area)
{
    return !area["closeSwitches"].asBool() ||
           std::ranges::any_of(SupplementsManager::getInstance()->getSwitchSprites(false),
                               [](const SwitchSprite* gadget) { return gadget->getClosableSwitch(); });
}

bool otherFlagHolds(const ValueMap& area)
{
    return !area.has("needOtherFlag") || data().getEnableWithOtherFlagMap(area["needOtherFlag"].asMap()) ||
           refuse("otherフラグ不良によるタッチ不可");
}

// Audible plays the area's own "disableSE". An area without that entry stays silent either way.
enum class Refusal { Silent, Audible };

struct Gate {
    // Returns true to let the touch pass. It is a plain function pointer, so the table can be
    // `constexpr`.
    bool (*lets)(const ValueMap& area);
    Refusal refusal;
};

/// The first that refuses decides whether the player hears it.
constexpr Gate gates[]{
    {itemCanTurnFurther, Refusal::Silent},    {angleFits, Refusal::Silent},
    {notDisabledByFlag, Refusal::Audible},    {notDisabledByFlags, Refusal::Silent},
    {neededFlagsAreSet, Refusal::Audible},    {selectedItemFits, Refusal::Silent},
    {temporaryFlagsHold, Refusal::Audible},   {shelfIsOpen, Refusal::Silent},
    {thereIsASwitchToClose, Refusal::Silent}, {otherFlagHolds, Refusal::Audible},
};

} // namespace

bool TouchManager::checkTouchEnable(const ValueMap& touchMap)
{
    // The order of the table matters: if the angle does not fit and a needed flag is missing too,
    // the angle gate comes first and the refusal stays silent.
    for (const Gate& gate : gates) {
        if (gate.lets(touchMap))
            continue;
        if (gate.refusal == Refusal::Audible)
            disableAction(touchMap);
        return false;
    }

    // By now the selected item has passed its gate, so the vibration confirms that it fits. Each
    // passing call for such an area vibrates again, unless the area sets "noVibration".
    if (!fittingItems(touchMap).empty() && !touchMap["noVibration"].asBool())
        NativeBridge::vibration3D();
    return true;
}

void TouchManager::disableAction(const ValueMap& touchMap)
{
    if (touchMap.has("disableSE"))
        AudioManager::getInstance()->playSE(touchMap["disableSE"].asString(), true);
}

} // namespace obrin
