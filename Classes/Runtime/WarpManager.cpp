/*
 * Works out which back a touch area leads to, and holds the warps asked for while a tap runs. A
 * lookup starts from the plain target and lets each later condition that holds overwrite it, then
 * pairs the result with a replace type. Queued warps keep their order of arrival until the oldest
 * is taken, which empties the queue.
 */
#include "Classes/Runtime/WarpManager.h"

#include "Classes/Core/DataManager.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace obrin {

namespace {

/// A priority warp wins over a warp by temporary flag, that over one by flag, and that over the plain target.
int targetOf(const ValueMap& map)
{
    const DataManager* data = DataManager::sharedManager();
    int target = map["warpID"].asInt();

    const Value& byFlag = map["warpWithFlag"];
    if (data->getEnableFlagWithFlagID(byFlag["flagID"].asInt())) {
        logInfo("flagによるwarp指定");
        target = byFlag["warpID"].asInt();
    }

    const Value& byTemporary = map["warpWithTemporary"];
    // The null check comes first, since a missing entry could otherwise match: an absent flag
    // would be compared with an absent value.
    if (!byTemporary.isNull() &&
        data->getTemporaryFlag(byTemporary["key"].asString()).asInt() == byTemporary["value"].asInt()) {
        logInfo("temporaryflagによるwarp指定");
        target = byTemporary["warpID"].asInt();
    }

    const ValueMap& priority = map["priorityWarp"].asMap();
    if (data->getEnableFlagWithFlagID(priority["flag"].asDouble()))
        target = WarpManager::priorityTarget(priority);
    return target;
}

} // namespace

void WarpManager::pushWarp(int back, ReplaceType type)
{
    pending_.push_back({back, type});
}

std::optional<Warp> WarpManager::takeFirst()
{
    if (pending_.empty())
        return std::nullopt;
    const Warp first = pending_.front();
    pending_.clear();
    return first;
}

Warp WarpManager::getWarpStruct(const ValueMap& map)
{
    // No transition plays behind the pop-up of a gained item.
    return {targetOf(map), map.has("getItemID") ? ReplaceType::InPlace : replaceTypeOf(map)};
}

int WarpManager::priorityTarget(const ValueMap& priorityWarp)
{
    // When both keys carry a target the larger wins: 7 and 12 give 12.
    return std::max(priorityWarp["warp"].asInt(), priorityWarp["warpID"].asInt());
}

ReplaceType WarpManager::replaceTypeOf(const ValueMap& map, ReplaceType whenAbsent)
{
    return map.has("replaceType") ? static_cast<ReplaceType>(map["replaceType"].asInt()) : whenAbsent;
}

} // namespace obrin
