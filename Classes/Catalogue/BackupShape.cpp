/*
 * Judges a backup document before a restore uses it and pulls its numbers into the range the game
 * can count with. `faultInSize` holds lists and total values against their budgets, `faultInShape`
 * holds types against the tables at the top, and both answer with the first fault as text, empty
 * when there is none. `bringIntoRange` edits the document in place and mostly reads fields without
 * looking at their types, so it belongs after the shape check. The tables of counters and dates
 * serve both that check and the clamping.
 */
#include "Classes/Catalogue/BackupShape.h"

#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/TitleRange.h"
#include "Engine/Base/Format.h"

#include <algorithm>
#include <span>
#include <utility>

namespace obrin::backupShape {

namespace {

// The kinds of value a field may hold, as flags; null always passes, as an absent key does.
enum Kind : unsigned {
    // One bit each, so that a field may accept several kinds: `text | number` is 1 | 2 = 3, and a
    // value fits when its own bit is in the mask.
    text = 1U << 0U,
    number = 1U << 1U,
    truth = 1U << 2U,
    map = 1U << 3U,
    list = 1U << 4U,
};

// A key and the mask of kinds that its value may have.
struct Field {
    std::string_view key;
    unsigned kinds;
};

// The top level of the record. For the lists and maps this settles just the container;
// `faultInShape` looks at their entries afterwards.
constexpr Field recordFields[]{
    {userRecord::userId, text},
    {userRecord::installVersion, text},
    {"os", text},
    {"version_app", text},
    {"language", text},
    {userRecord::freeCoins, number},
    {userRecord::paidCoins, number},
    {"coins", text | number},
    {"difference_paid", number},
    {"difference_free", number},
    {userRecord::coinLog, list},
    {"promotion", map},
    {"settingdata", map},
    {"titlerecord", map},
    {"stagerecord", map},
    {"playDataMap", map},
};

// A key listed here is both checked to be a number and clamped from 0 up, so a negative counter
// comes out as 0.
constexpr std::string_view counters[]{
    "usedCoins",
    userRecord::usedFreeCoins,
    userRecord::usedPaidCoins,
    userRecord::totalStamps,
    userRecord::totalStampsByMovie,
    userRecord::stampsOnCard,
    userRecord::stampsLeftToday,
    userRecord::launchCount,
    userRecord::backupCount,
    userRecord::stagesReleasedByCoin,
    "achieve_launchCount",
    "achieve_totalStampByMovie",
    "achieve_totalStamp",
    "achieve_cleartitle",
    "achieve_cleartitle_hard",
    "achieve_cleartitle_special",
    "achieve_cleartitle_daily",
    "achieve_usedCoin",
    "zombie_f",
    "zombie_p",
};

// Checked as numbers, with text allowed for the launch date, and clamped as dates in
// `bringIntoRange`.
constexpr std::string_view dates[]{"timeStamp", "timeStamp_backup", "timeStamp_restored", "gotStampDate",
                                   userRecord::launchDate};

// A flag that comes back from the cloud as 0 or 1 passes as well, because `mismatch` widens truth
// to number.
constexpr std::string_view truths[]{
    "migration_5_5",     "migration_coin", "migration_4_4", "migration_9_0",    "migration_4_2",
    "migration_bug_4_6", "repair_6_9",     "hardAlert",     "reviewisdone_new", "PerformAllLoad",
    "releaseAllNormal",  "StopBGM",        "StopSE",        "StopVibe",         "hideProgress",
};

// The settings store's switches; it keeps any other key as it finds it.
constexpr Field settingFields[]{
    {"StopBGM", truth},
    {"StopSE", truth},
    {"StopVibe", truth},
    {"hideProgress", truth},
};

constexpr Field logEntryFields[]{
    {"type", text}, {"note", text}, {"time", text | number}, {"coin_free", number}, {"coin_paid", number},
};

constexpr Field titleRecordFields[]{
    {recordKeys::cleared, truth},
    {recordKeys::lastPlayedVersion, text},
    {recordKeys::releaseTime, number},
};

// The two times are also clamped, by name, in `bringIntoRange`; a further time added to this table
// gets no clamping from it.
constexpr Field stageRecordFields[]{
    {recordKeys::allTitlesCleared, truth},   {recordKeys::prePlay, truth},     {recordKeys::unlockTime, number},
    {recordKeys::freePlayStartTime, number}, {recordKeys::gotPreBonus, truth},
};

// Three things follow from this table: what `emptyPlayFiles` creates, which kind `faultInPlayData`
// demands, and how many files `playFilesOf` counts for a title.
constexpr Field playFileFields[]{
    {dataFiles::items, list},        {dataFiles::flags, map},      {dataFiles::otherFlags, map},
    {dataFiles::releasedHints, map}, {dataFiles::playRecord, map},
};

// Gives one bit, or 0 for null and any type without a flag. A 0 matches no mask, which is why
// `mismatch` has to let null through separately.
unsigned kindOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::String:
        return text;
    case Value::Type::Integer:
    case Value::Type::Real:
        return number;
    case Value::Type::Bool:
        return truth;
    case Value::Type::Map:
        return map;
    case Value::Type::Vector:
        return list;
    default:
        return 0;
    }
}

// Joins the wording of each set bit for a message: 3 gives "a text or a number", and 0 gives an
// empty text.
std::string nameOf(unsigned kinds)
{
    constexpr std::pair<Kind, std::string_view> names[]{
        {text, "a text"}, {number, "a number"}, {truth, "a truth value"}, {map, "a map"}, {list, "a list"},
    };
    std::string name;
    // Inside the loop `text` is the wording of the pair and hides the flag of that name.
    for (const auto& [kind, text] : names) {
        if ((kinds & kind) != 0) {
            name += (name.empty() ? "" : " or ") + std::string(text);
        }
    }
    return name;
}

// Builds the place that a message leads with. An empty `where` stands for the top level and adds
// no slash, so the field's own key comes first.
std::string pathOf(std::string_view where, std::string_view key)
{
    return where.empty() ? std::string(key) : formatText("%s/%s", where, key);
}

/// Empty when the value is absent or of one of the kinds.
std::string mismatch(const Value& value, unsigned kinds, const std::string& where)
{
    // On the way to the cloud a truth value becomes a number, and nothing becomes an empty text.
    const unsigned crossed = (kinds & truth) != 0 ? kinds | number : kinds;
    // An empty text counts as absent even where a number or a map is wanted, so a field that
    // passed may still hold a text.
    const bool isAbsent = value.isNull() || (value.isString() && value.asString().empty());
    // With `truth` (4) wanted, the widened mask is 6, so the number 1 (bit 2) passes; with `map`
    // (8) wanted, it gives 2 & 8 = 0 and a fault.
    if (isAbsent || (kindOf(value) & crossed) != 0) {
        return {};
    }
    // The message names the kinds asked for, not the widened mask.
    return formatText("%s is %s where %s belongs", where, nameOf(kindOf(value)), nameOf(kinds));
}

// Looks up the table's keys in the entry and stops at the first misfit. Keys of the entry that the
// table lacks are passed over.
std::string faultInFields(const ValueMap& entry, std::span<const Field> fields, std::string_view where)
{
    for (const Field& field : fields) {
        if (std::string fault = mismatch(entry[field.key], field.kinds, pathOf(where, field.key)); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

/// Each entry of a map or a list: of the kinds, and when a map, with fields of theirs.
std::string faultInEntries(const Value& container, unsigned kinds, std::span<const Field> fields,
                           std::string_view where)
{
    // The entry's own kind comes first, and its fields are read after that has passed. With no
    // fields, as for `promotion`, the kind is the whole check.
    const auto check = [&](const Value& entry, std::string_view key) {
        std::string fault = mismatch(entry, kinds, pathOf(where, key));
        return fault.empty() ? faultInFields(entry.asMap(), fields, pathOf(where, key)) : fault;
    };
    for (const auto& [key, entry] : container.asMap()) {
        if (std::string fault = check(entry, key); !fault.empty()) {
            return fault;
        }
    }
    // Entries of a list have no key, so their position from 0 stands in the path: the `time` of
    // the third one ends in `2/time`.
    int index = 0;
    for (const Value& entry : container.asVector()) {
        if (std::string fault = check(entry, std::to_string(index++)); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

/// Every title is given its five files, and any others that it names.
std::size_t playFilesOf(const Value& playData)
{
    // A title counts its five files even when it names none of them; one that also names a file
    // outside the table counts 6.
    std::size_t count = 0;
    for (const auto& [title, files] : playData.asMap()) {
        count += std::size(playFileFields);
        for (const auto& [name, contents] : files.asMap()) {
            // Files of the table are in the five already, so naming one adds nothing.
            const bool isOwn = std::ranges::any_of(playFileFields, [&](const Field& own) { return own.key == name; });
            count += isOwn ? 0 : 1;
        }
    }
    return count;
}

// Goes from the title's folder to the files of the table to the files of other names, and keeps
// the first fault it meets. A file of the table passes through the looser last check as well,
// which cannot undo a fault found before.
std::string faultInPlayData(const Value& playData)
{
    constexpr std::string_view where = "playDataMap";
    for (const auto& [title, files] : playData.asMap()) {
        const std::string folder = pathOf(where, title);
        std::string fault = mismatch(files, map, folder);
        if (fault.empty()) {
            fault = faultInFields(files.asMap(), playFileFields, folder);
        }
        // Files of other names are written too, as a map or a list.
        for (const auto& [name, contents] : files.asMap()) {
            if (fault.empty()) {
                fault = mismatch(contents, map | list, pathOf(folder, name));
            }
        }
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

// Adds both sizes because a value is either a map or a list, and the side it is not is expected to
// be empty.
std::size_t entriesOf(const Value& container)
{
    return container.asMap().size() + container.asVector().size();
}

// Exactly `most` entries still pass. `std::cmp_greater` compares the unsigned count with the
// signed limit by value, without converting the limit to unsigned.
std::string overBudget(std::string_view where, std::size_t count, int most)
{
    return std::cmp_greater(count, most) ? formatText("%s holds %d entries, more than %d", where, count, most)
                                         : std::string();
}

// Leaves a missing key missing, and writes only on a change, so that a value in range keeps its
// type: an integer does not turn into a real.
void clampNumber(ValueMap& entry, std::string_view key, double low, double high, std::string_view where)
{
    if (!entry.has(key)) {
        return;
    }
    const double value = entry[key].asDouble();
    const double kept = titleRange::clamp(value, low, high, 0, where, key);
    // NaN differs from everything, so it is replaced too.
    if (kept != value) {
        entry.set(key, kept);
    }
}

/// Likewise for a count of coins, which may come as text and is kept a whole number.
void clampCount(ValueMap& entry, std::string_view key, int low, int high, std::string_view where)
{
    if (!entry.has(key)) {
        return;
    }
    const double value = entry[key].asDouble();
    if (const double kept = titleRange::clamp(value, low, high, 0, where, key); kept != value) {
        // Both bounds are ints, so the clamped value fits the cast.
        entry.set(key, static_cast<int>(kept));
    }
}

} // namespace

// Follows the same table as the check, so what it makes passes `faultInPlayData`.
ValueMap emptyPlayFiles()
{
    ValueMap files;
    for (const Field& file : playFileFields) {
        files.set(file.key, file.kinds == list ? Value(ValueVector{}) : Value(ValueMap{}));
    }
    return files;
}

// Works from the outside in: entries of the lists, entries of the play files, files to be written,
// and last the values of the whole, which takes the deepest walk.
std::string faultInSize(const ValueMap& backup)
{
    using namespace progressBudget;
    // These limits count direct entries; whatever is nested inside them is left to the total at
    // the end.
    constexpr std::pair<std::string_view, int> lists[]{
        {"titlerecord", mostTitles},           {"stagerecord", mostStages},         {"playDataMap", mostTitles},
        {userRecord::coinLog, mostLogEntries}, {"settingdata", mostEntriesOfAFile}, {"promotion", mostEntriesOfAFile},
    };
    for (const auto& [key, most] : lists) {
        if (std::string fault = overBudget(key, entriesOf(backup[key]), most); !fault.empty()) {
            return fault;
        }
    }
    for (const auto& [title, files] : backup["playDataMap"].asMap()) {
        for (const auto& [name, contents] : files.asMap()) {
            const std::string where = formatText("playDataMap/%s/%s", title, name);
            if (std::string fault = overBudget(where, entriesOf(contents), mostEntriesOfAFile); !fault.empty()) {
                return fault;
            }
        }
    }
    // With `mostTitles` titles their own five files use up the limit, so a single file of another
    // name then takes it past.
    if (const std::size_t count = playFilesOf(backup["playDataMap"]); count > mostPlayFiles) {
        return formatText("playDataMap would write %d files, more than %d", count, mostPlayFiles);
    }
    // The count runs on across the fields, so the one named is where the total passed the limit,
    // not necessarily the largest: after 1,999,990 values, a field of 20 is named.
    std::size_t count = 0;
    for (const auto& [key, value] : backup) {
        countValues(value, count, mostValues);
        if (count > mostValues) {
            return formatText("%s brings the backup past %d values", key, mostValues);
        }
    }
    return {};
}

// Reports the first fault in a fixed order. The kinds of the containers are settled before their
// entries are walked, so a text where a map belongs is named as such.
std::string faultInShape(const ValueMap& backup)
{
    std::string fault;
    // Once a fault is found, the remaining checks are skipped, and the first message stays.
    const auto check = [&fault](const auto& findFault) {
        if (fault.empty()) {
            fault = findFault();
        }
    };
    check([&] { return faultInFields(backup, recordFields, ""); });
    for (const std::string_view key : counters) {
        check([&] { return mismatch(backup[key], number, std::string(key)); });
    }
    for (const std::string_view key : dates) {
        // An older version kept the launch date as text.
        const unsigned kinds = key == userRecord::launchDate ? number | text : number;
        check([&] { return mismatch(backup[key], kinds, std::string(key)); });
    }
    for (const std::string_view key : truths) {
        check([&] { return mismatch(backup[key], truth, std::string(key)); });
    }
    // The kind check lets an absent id pass like any other field; here the text itself has to
    // satisfy `isUserId`.
    check([&] {
        const bool isId = isUserId(backup[userRecord::userId].asString());
        return isId ? std::string() : formatText("%s holds no user id", userRecord::userId);
    });
    check([&] { return faultInEntries(backup[userRecord::coinLog], map, logEntryFields, userRecord::coinLog); });
    check([&] { return faultInEntries(backup["promotion"], truth, {}, "promotion"); });
    check([&] { return faultInFields(backup["settingdata"].asMap(), settingFields, "settingdata"); });
    check([&] { return faultInEntries(backup["titlerecord"], map, titleRecordFields, "titlerecord"); });
    check([&] { return faultInEntries(backup["stagerecord"], map, stageRecordFields, "stagerecord"); });
    check([&] { return faultInPlayData(backup["playDataMap"]); });
    return fault;
}

// Edits the backup in place. `now` is in seconds, as `clockDrift` is two days of 86,400: with
// `now` at 1,000,000, the latest date kept is 1,172,800.
void bringIntoRange(ValueMap& backup, double now)
{
    constexpr std::string_view where = "The backup";
    // An older version's balance too, which the migrations take as it is.
    for (const std::string_view key : {userRecord::freeCoins, userRecord::paidCoins, std::string_view("coins")}) {
        clampCount(backup, key, -mostCounted, mostCounted, where);
    }
    for (const std::string_view key : counters) {
        clampNumber(backup, key, 0, mostCounted, where);
    }
    // A date still to come would hold back the next backup or launch day until it comes.
    const double latest = now + clockDrift;
    for (const std::string_view key : dates) {
        clampNumber(backup, key, 0, latest, where);
    }
    // An unlock in the future would keep its stage open for as long.
    ValueMap stages = backup["stagerecord"].asMap();
    // The loop reads the records in the backup while the changes go into the copy `stages`, so
    // nothing is replaced under the iteration.
    for (const auto& [stage, record] : backup["stagerecord"].asMap()) {
        ValueMap kept = record.asMap();
        for (const std::string_view key : {recordKeys::unlockTime, recordKeys::freePlayStartTime}) {
            clampNumber(kept, key, 0, latest, formatText("The backup's stage %s", stage));
        }
        // A null record passes the shape check; it is left as it was, not turned into an empty
        // map.
        if (record.isMap()) {
            stages.set(stage, std::move(kept));
        }
    }
    // Without this condition a backup that lacks the key would gain an empty map.
    if (backup.has("stagerecord")) {
        backup.set("stagerecord", std::move(stages));
    }
    if (backup.has(userRecord::coinLog)) {
        for (Value& entry : backup.edit(userRecord::coinLog).editVector()) {
            for (const std::string_view key : {"coin_free", "coin_paid"}) {
                clampNumber(entry.editMap(), key, -mostCounted, mostCounted, "The backup's coin log");
            }
        }
    }
}

} // namespace obrin::backupShape
