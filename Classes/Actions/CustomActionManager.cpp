/*
 * Adds items that a saved game lacks, and gives the hooks defaults that complete at once. Making a
 * script runs initWithManager, which walks the repair entries and adds the item of each one that
 * needsRepair lets through.
 */
#include "Classes/Actions/CustomActionManager.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {
namespace {

bool needsRepair(const ValueMap& entry)
{
    const DataManager* data = DataManager::getInstance();
    if (!SupplementsManager::checkAddable(entry, ShowType::Live))
        return false;
    logInfo("%s checkNeedFlag OK", "bugFix");

    // An entry that names no flag skips this test; otherwise a flag already set rules it out.
    if (entry.has("noFlagID") && data->getEnableFlagWithFlagID(entry["noFlagID"].asDouble()))
        return false;
    logInfo("%s noflag is OK", "bugFix");

    // One held item is enough to refuse: with 3 and 7 listed, holding only 7 returns false. An
    // empty list refuses nothing.
    const auto isHeld = [data](const Value& item) { return data->findItemWithItemID(item.asInt()); };
    if (std::ranges::any_of(entry["noItemIDs"].asVector(), isHeld))
        return false;
    logInfo("%s noItemIDs is OK", "bugFix");
    return true;
}

} // namespace

void CustomActionManager::initWithManager()
{
    // An override that does not call this base version skips the repair pass for its script.
    bugFix();
}

void CustomActionManager::bugFix()
{
    logInfo("%s", "bugFix");
    DataManager* data = DataManager::getInstance();
    for (const Value& entry : data->getBugfixData()) {
        if (needsRepair(entry.asMap()) && entry.asMap().has("getItemID"))
            data->addNewItem(entry["getItemID"].asInt());
    }
}

// A script's overrides keep the completion past the call, so the hooks take it by value even where these only call it.
// NOLINTBEGIN(performance-unnecessary-value-param)
void CustomActionManager::touchAction(const std::string&, Node*, Completion completion)
{
    completion(true);
}

void CustomActionManager::itemAction(const std::string&, PopUpLayer*, Completion completion)
{
    completion(true);
}

void CustomActionManager::arrowAction(const std::string&, Node*, Completion completion)
{
    completion(true);
}

void CustomActionManager::openingAction(Node*, Completion completion)
{
    // The one default that reports false; the completion must still be called once.
    completion(false);
}

void CustomActionManager::storyAction(const std::string&, Node*, Completion completion)
{
    completion(true);
}
// NOLINTEND(performance-unnecessary-value-param)

} // namespace obrin
