#pragma once

namespace obrin {

/// How a title stands in the collection.
enum class TitleCondition {
    NotShown = 0,
    PreReleaseLocked = 1,
    Cleared = 2,
    Playable = 4,
    WithinPeriod = 5,
    LockedOutsidePeriod = 6,
};

} // namespace obrin
