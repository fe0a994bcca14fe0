#pragma once

#include "Classes/Core/ReplaceType.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <optional>
#include <vector>

namespace obrin {

/// A change of back. Only a target above 0 leads anywhere.
struct Warp {
    int warpID = 0;
    ReplaceType replaceType = ReplaceType::InPlace;

    bool operator==(const Warp&) const = default;
};

/// The warps that a room's script or a right answer asks for while a tap's keys run. The first of them wins over the
/// touch area's own.
class WarpManager : public Singleton<WarpManager> {
public:
    void pushWarp(int back, ReplaceType type = ReplaceType::InPlace);
    const std::vector<Warp>& pending() const { return pending_; }
    void clear() { pending_.clear(); }
    /// The first pending warp, if any. The others are dropped.
    std::optional<Warp> takeFirst();

    /// Where a touch area or an arrow leads in the present play state.
    static Warp getWarpStruct(const ValueMap& map);
    /// The target of a "priorityWarp" entry, which either of two keys may carry.
    static int priorityTarget(const ValueMap& priorityWarp);
    static ReplaceType replaceTypeOf(const ValueMap& map, ReplaceType whenAbsent = ReplaceType::Default);

private:
    std::vector<Warp> pending_;
};

} // namespace obrin
