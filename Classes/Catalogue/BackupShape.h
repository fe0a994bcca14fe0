#pragma once

#include "Engine/Base/Value.h"

#include <string>

/// A backup comes from the cloud, and so from outside: before any of it replaces what this device holds, the
/// restore checks that every field it reads has the type it needs, and brings its numbers into the range that the
/// game can count with.
namespace obrin::backupShape {

/// The most coins a balance, and the most a counter, may hold, so that sums and later grants still fit.
inline constexpr int mostCounted = 100'000'000;

/// The most play-data files that a restore writes, all of them while the player waits: more than all the titles of
/// decades of daily play would hold.
inline constexpr int mostPlayFiles = 20'000;

/// Empty when the document can be restored; else what is wrong with it, led by the field's key.
std::string faultIn(const ValueMap& backup);

/// Coins and counters into [0, `mostCounted`], the coin log's amounts likewise either way, and dates into
/// [0, `now`]; each change is logged. Values in range stay as they are.
void bringIntoRange(ValueMap& backup, double now);

} // namespace obrin::backupShape
