#pragma once

#include "Classes/Core/ProgressBudget.h"
#include "Engine/Base/Value.h"

#include <cstdint>
#include <string>

/// A backup comes from the cloud, and so from outside: before any of it replaces what this device holds, the
/// restore checks that it is within the budgets of the progress and that every field it reads has the type it needs,
/// and brings its numbers into the range that the game can count with. What a real record holds stays as it is.
namespace obrin::backupShape {

/// The most coins a balance, and the most a counter, may hold, so that sums and later grants still fit. A balance may
/// lie as far below 0, since spending more than the total drives it there.
inline constexpr int mostCounted = 100'000'000;

/// How far ahead of this device's clock a date of the backup may lie. Its dates are the cloud's time, or the backing
/// device's where the cloud's was unknown, and a device clock can run ahead: set to the wrong day, or to a time zone
/// far from its own. Later dates would hold back the next backup, launch day or deadline for as long.
inline constexpr double clockDrift = 2 * 86'400;

/// The most entries of the coin log: as many as a record holds, which is read with a million values, beside the rest
/// of it, at four values an entry (the entry, its kind, its time and its amount). Twenty-five years of a grant or a
/// spend every hour fit in it.
inline constexpr int mostLogEntries = 240'000;

/// The most play-data files that a restore writes, all of them while the player waits: the five of each title that
/// the catalogue may offer.
inline constexpr int mostPlayFiles = 5 * progressBudget::mostTitles;

/// The most values of a whole backup, counted through all its lists and maps: a player's record at the most that it may
/// hold (a million values, as every file is read), and as much again for the rest, a hundred values for each title that
/// the catalogue may offer among them. The restore checks, copies and writes each while the player waits.
inline constexpr int mostValues = 2'000'000;

/// The most bytes of a backup as the cloud keeps it, compact JSON: as much as the cloud reads of a document. The
/// player's record at the most that its property list may hold takes at most twice as many there (a quote, a backslash
/// or the end of a line takes two bytes in JSON and one in a property list, all else fewer), and this leaves as much
/// again for the rest. Each of the settings, the records of titles and of stages and the play data may reach as much as
/// the record, so that a backup of all of them at their most is more than the cloud keeps: it is not made, and the
/// player is told why.
inline constexpr std::uintmax_t mostDocumentBytes = 192 << 20;

/// The five play-data files of a title, each empty: a list of items and four maps.
ValueMap emptyPlayFiles();

/// Empty when each list of the document is within its budget, and the whole within the most values; else which list
/// or field takes it past, led by its key. Counted before anything else is read, so that an oversized document is
/// refused before the rest of it is.
std::string faultInSize(const ValueMap& backup);

/// Empty when every field that a restore reads has the kind it needs; else what is wrong, led by the field's key.
std::string faultInShape(const ValueMap& backup);

/// Balances into [-`mostCounted`, `mostCounted`], counters into [0, `mostCounted`], the coin log's amounts likewise
/// either way, and dates into [0, `now` + `clockDrift`]; each change is logged. Values in range stay as they are.
void bringIntoRange(ValueMap& backup, double now);

} // namespace obrin::backupShape
