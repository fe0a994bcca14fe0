/*
 * Names the achievements, with None for a kind that has no ladder.
 */
#pragma once

namespace obrin {

enum class Achievement {
    LoginDayCount,
    TotalStampByMovie,
    StageClear,
    StageClearHard,
    StageClearMonthly,
    StageClearDaily,
    UsedCoin,
    TotalStamp,
    None = 10,
};

} // namespace obrin
