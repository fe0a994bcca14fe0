/*
 * Collects what a right answer earns and applies it, together with a touch area's own data, to the
 * play state behind DataManager. The answer's flags, item gifts and removals go into queues, which
 * the manage methods read without emptying. So clear must come after the last of them, or the next
 * touch would apply the same effects again. Warps and custom action keys bypass the queues: they
 * take effect or are stored as soon as the answer is queued, and clear leaves them alone.
 */
#include "Classes/Core/AnswerManager.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Base/Log.h"

namespace obrin {
namespace {

DataManager* data()
{
    return DataManager::sharedManager();
}

/// The data may give one value, a list of them, or both.
ValueVector oneAndMany(const ValueMap& map, std::string_view oneKey, std::string_view manyKey)
{
    // The single value goes in front of the list: with 5 under the one key and 7, 8 under the
    // other, the answer is 5, 7, 8. Duplicates stay.
    const std::span<const Value> many = titleRange::listIn(map[manyKey].asVector(), "answer", manyKey);
    ValueVector values(many.begin(), many.end());
    if (map.has(oneKey))
        values.insert(values.begin(), map[oneKey]);
    return values;
}

/// The items that an answer or a touch area takes away by name.
std::vector<int> namedRemovals(const ValueMap& map)
{
    std::vector<int> items;
    for (const Value& item : oneAndMany(map, "removeItemID", "removeItemIDs"))
        items.push_back(item.asInt());
    // The item of this rule joins the others only if its flag is set at the moment of the call, so
    // an answer's rule is decided when it is queued, not when it is applied.
    if (const Value& rule = map["removeItemWithFlag"]; data()->getEnableFlagWithFlagID(rule["flag"].asDouble()))
        items.push_back(rule["id"].asInt());
    return items;
}

// A flag rule takes the decision away from here. A touch with needItemID and removeItemWithFlag
// keeps the selected item at this step, and loses the rule's item later through namedRemovals if
// the flag is set.
bool usesUpSelectedItem(const ValueMap& touch)
{
    const bool usesItem = touch.has("useItemID") || touch.has("needItemIDs") || touch.has("needItemID");
    const bool hasOwnRule = touch.has("retainItemWithFlag") || touch.has("removeItemWithFlag");
    return usesItem && !hasOwnRule && !touch["retainItemAfterUse"].asBool();
}

/// Items that serve several times stay until all of the rule's flags are set.
void removeRetainedItems(const ValueMap& rule, int shownItem)
{
    logInfo("check the deleted itemIDs with rerainFlags.");
    const std::span<const Value> listed =
        titleRange::listIn(rule["itemIDs"].asVector(), "retainItemWithFlag", "itemIDs");
    ValueVector items(listed.begin(), listed.end());
    if (rule["itemID"].asInt() > 0)
        items.push_back(rule["itemID"]);

    if (data()->getEnableFlagWithFlagIDs(oneAndMany(rule, "flagID", "flagIDs"))) {
        for (const Value& item : items)
            data()->removeItemWithID(item.asInt());
    }
    // The rule protects only the items it lists. With items 3 and 4 listed and a flag still
    // missing, a shown item 3 stays, while a shown item 9 goes at once.
    if (!ValueHelper::isContainsValueAsInt(items, shownItem)) {
        logInfo("showing item is deleted.");
        data()->removeItemWithID(shownItem);
    }
}

} // namespace

void AnswerManager::queueEffects(const ValueMap& answer)
{
    if (const double flag = answer["enFlagID"].asDouble(); flag != 0)
        pushBackFlagID(flag);
    if (answer.has("getItemID"))
        pushBackItemID(answer["getItemID"].asInt());
    for (const Value& flag : oneAndMany(answer, "setTemporaryFlag", "setTemporaryFlags"))
        queued_.temporaryFlags.push_back(flag);
    for (int item : namedRemovals(answer))
        pushBackRemoveItemID(item);

    // Zero means no warp. A missing replaceType is told apart from a given 0, which is passed on
    // as a type of its own.
    if (const int back = answer["warpID"].asInt(); back != 0) {
        const Value& type = answer["replaceType"];
        WarpManager::getInstance()->pushWarp(back, type.isNull() ? ReplaceType::Default : ReplaceType{type.asInt()});
    }

    if (answer.has("customActionKey_1"))
        customActionKey1_ = answer["customActionKey_1"].asString();
    if (answer.has("customActionKey_2"))
        customActionKey2_ = answer["customActionKey_2"].asString();
    if (answer["close"].asBool())
        willClosePopup_ = true;
}

void AnswerManager::pushBackTemporaryFlag(std::string_view key, int value)
{
    queued_.temporaryFlags.push_back(ValueMap{{"key", key}, {"value", value}});
}

// The passcodes, the custom action keys and the mystery mark outlast this.
void AnswerManager::clear()
{
    queued_ = {};
    willClosePopup_ = false;
}

void AnswerManager::manageEnFlagIDs(const ValueMap& touch)
{
    // A copy: whoever hears of a new flag may change the queues.
    const Queues queued = queued_;

    if (const double flag = touch["enFlagID"].asDouble(); flag > 0)
        data()->setEnableFlag(flag);
    for (double flag : queued.flagIDs)
        data()->setEnableFlag(flag);

    // Queued flags are set after the touch's own, so where both name the same key, the queued
    // value is written last.
    data()->setTemporaryFlagWithMap(touch);
    for (const Value& flag : queued.temporaryFlags)
        data()->setTemporaryFlag(flag["key"].asString(), flag["value"].asInt());

    data()->setOtherFlagWithMap(touch);
}

void AnswerManager::manageCameraData(const ValueMap& map)
{
    // The photo changes only if the one now showing is among the listed origins; without any
    // origins nothing happens.
    const ValueMap& camera = map["setCamera"].asMap();
    if (ValueHelper::isContainsValueAsInt(oneAndMany(camera, "from", "froms"), data()->getShowingPhotoID()))
        data()->setShowingPhotoID(camera["to"].asInt());
}

void AnswerManager::manageRemoveItem(const ValueMap& touch, bool)
{
    // Read first: removing the selected item makes the play state forget the shown one.
    const int shownItem = data()->getShowingItemID();

    if (usesUpSelectedItem(touch)) {
        data()->removeItemWithID(data()->getSelectedItemID());
        logInfo("%s deleted selecting item :%d.", "manageRemoveItem", data()->getSelectedItemID());
    }

    // The loop runs over a copy, so a removal that leads to a change of the queue can't upset it.
    for (int item : std::vector(queued_.itemsToRemove)) {
        data()->removeItemWithID(item);
        logInfo("deleted by cached itemID.");
    }

    // A retain rule outranks retainItemAfterUse: when both are given, only the rule decides about
    // the shown item.
    if (touch.has("retainItemWithFlag"))
        removeRetainedItems(touch["retainItemWithFlag"].asMap(), shownItem);
    else if (!touch["retainItemAfterUse"].asBool())
        data()->removeItemWithID(shownItem);

    for (int item : namedRemovals(touch))
        data()->removeItemWithID(item);
}

std::vector<int> AnswerManager::manageGetItem(const ValueMap& touch)
{
    // The order is the touch's list, its single item, then the queued ones. An id that occurs in
    // two of these is added twice and answered twice.
    std::vector<int> items;
    for (const Value& item : titleRange::listIn(touch["getItemIDs"].asVector(), "getItemIDs", "getItemIDs"))
        items.push_back(item.asInt());
    if (touch.has("getItemID"))
        items.push_back(touch["getItemID"].asInt());
    items.insert(items.end(), queued_.itemsToGive.begin(), queued_.itemsToGive.end());

    for (int item : items)
        data()->addNewItem(item);
    return items;
}

bool AnswerManager::manageWillShowPopUp(const ValueMap& map)
{
    return !map["dontShowPopUp"].asBool();
}

ValueVector AnswerManager::manageTemporaryFlags(const ValueVector& entries, ShowType type)
{
    ValueVector earlier;
    for (const Value& entry : titleRange::listIn(entries, "answer", "answer")) {
        std::string key = entry["key"].asString();
        // The oldest titles keep the hints' gadgets apart from the room's by the flags' names.
        if (data()->getCodingVersion() == 0)
            key = SupplementsManager::appendKey(key, type);

        // The old value must be read before the new one is written. If a key occurs twice, its
        // second entry in the answer holds what the first has just set.
        earlier.push_back(ValueMap{{"key", key}, {"value", data()->getTemporaryFlag(key)}});
        // An entry without a value erases the flag instead of setting it to 0.
        if (entry["value"].isNull())
            data()->eraseTemporaryFlag(key);
        else
            data()->setTemporaryFlag(key, entry["value"].asInt());
    }
    return earlier;
}

} // namespace obrin
