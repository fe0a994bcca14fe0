/*
 * Answers lookups for ad ids: panels go by slot name through a short fixed table, the other two
 * give the same result on every call, and no state is kept.
 */
#include "Classes/Utils/AdConstants.h"

#include "Engine/Base/Log.h"

namespace obrin {

std::string AdConstants::getPanelID(std::string_view name)
{
    constexpr std::pair<std::string_view, const char*> panelUnits[]{
        {"a_small", ""}, {"a_big", ""}, {"b_small", ""}, {"b_big", ""}, {"c_small", ""}, {"c_big", ""},
    };
    for (const auto& [slot, unit] : panelUnits) {
        // The name must match in full, case included.
        if (slot == name) {
            return unit;
        }
    }
    return {};
}

std::map<std::string, std::string> AdConstants::getNativeUnitIdAndNibNameMap()
{
    return {{nativeAppId, "Big"}};
}

std::string AdConstants::getNativeAdvanceUnitId(std::string_view name)
{
    logInfo("パネル広告のIDは%s", name);
    return {};
}

} // namespace obrin
