/*
 * Decides whether an entry of title data may show, and forms keys and header names for it. The
 * short checkAddable fills in the angle now showing; the long one tests angle, flags, temporary
 * flag and other flag in that order and stops at the first that refuses. A condition that the
 * entry does not carry counts as met.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Engine/Base/Log.h"

namespace obrin {

namespace {

bool flagsAllow(const ValueMap& entry)
{
    const DataManager* data = DataManager::getInstance();
    const auto isSet = [&](std::string_view key) { return data->getEnableFlagWithFlagID(entry[key].asDouble()); };
    const auto areSet = [&](std::string_view key) { return data->getEnableFlagWithFlagIDs(entry[key].asVector()); };

    // The list keys are answered by one call for the whole list, so removeFlagIDs hides the entry
    // on that single answer, not flag by flag.
    if (entry.has("needFlagID") && !isSet("needFlagID"))
        return false;
    if (entry.has("needFlagIDs") && !areSet("needFlagIDs"))
        return false;
    if (entry.has("removeFlagID") && isSet("removeFlagID"))
        return false;
    return !(entry.has("removeFlagIDs") && areSet("removeFlagIDs"));
}

bool temporaryFlagAllows(const Value& condition, ShowType view)
{
    if (condition.isNull() || DataManager::getInstance()->getEnableWithTemporaryFlagMap(condition.asMap(), view))
        return true;
    logInfo("needTemporary is false.");
    return false;
}

bool otherFlagAllows(const Value& condition, ShowType view)
{
    if (condition.isNull())
        return true;
    const std::string key = SupplementsManager::keyForView(condition["key"].asString(), view);
    // Both sides are compared as integers, and the values must be equal: a flag at 3 does not
    // satisfy a condition of 2.
    if (DataManager::getInstance()->getOtherFlag(key).asInt() == condition["value"].asInt())
        return true;
    logInfo("%s otherFlag不足 %s", "checkAddable", key);
    return false;
}

} // namespace

bool SupplementsManager::checkAddable(const ValueMap& entry, ShowType view)
{
    return checkAddable(entry, view, DataManager::getInstance()->getShowingAngle());
}

bool SupplementsManager::checkAddable(const ValueMap& entry, ShowType view, int angle)
{
    const bool angleAllows = !entry.has("needAngle") || entry["needAngle"].asInt() == angle;
    return angleAllows && flagsAllow(entry) && temporaryFlagAllows(entry["needTemporaryFlag"], view) &&
           otherFlagAllows(entry["needOtherFlag"], view);
}

std::string SupplementsManager::appendKey(std::string_view key, ShowType view)
{
    std::string result(key);
    // The key "lamp" becomes "lamphint" in a hint view and "lampanswer" in an answer view; other
    // views keep "lamp".
    if (DataManager::isShowTypeHint(view))
        result += "hint";
    else if (DataManager::isShowTypeAnswer(view))
        result += "answer";
    return result;
}

std::string SupplementsManager::keyForView(std::string_view key, ShowType view)
{
    return DataManager::getInstance()->getCodingVersion() == 0 ? appendKey(key, view) : std::string(key);
}

std::string SupplementsManager::getSupplementHeaderName(const ValueMap& group, int back)
{
    // With back 12 and no name of its own, the group is called "sup_12".
    return gadgetData::textOr(group, "name", formatText("sup_%d", back));
}

} // namespace obrin
