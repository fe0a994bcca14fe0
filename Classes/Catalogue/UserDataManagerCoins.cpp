#include "Classes/Catalogue/UserDataManager.h"

#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Scene/Events.h"

#include <algorithm>
#include <limits>

namespace obrin {

namespace {

// A greater debug grant shows up as a difference, which is how the reports are tried out.
constexpr Coins greatestAccountedDebugGrant{.free = 1000, .paid = 1000};

Coins amountOf(const Value& entry)
{
    return {entry["coin_free"].asInt(), entry["coin_paid"].asInt()};
}

// Balances are held in range, yet a record may come from anywhere: no sum of coins wraps around.
int sumOf(std::int64_t sum)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

int plus(int a, int b)
{
    return sumOf(std::int64_t{a} + b);
}

int minus(int a, int b)
{
    return sumOf(std::int64_t{a} - b);
}

int totalOf(const Value& entry)
{
    const Coins amount = amountOf(entry);
    return plus(amount.free, amount.paid);
}

// yyyyMMdd
int dayOf(const Value& entry)
{
    return Value(entry["time"].asString().substr(0, 8)).asInt();
}

bool isOfType(const Value& entry, LogType type)
{
    return entry["type"].textView() == UserDataManager::getLogTypeKey(type);
}

// Entries that a repair looks for stay as they are, and so do debug grants, which a test build counts in a way of its
// own, and amounts beyond what a restore takes.
bool isFoldable(const Value& entry)
{
    const Coins amount = amountOf(entry);
    const auto fits = [](std::int64_t coins) { return std::abs(coins) <= backupShape::mostCounted; };
    return !isOfType(entry, LogType::UnlockTimeLock) && !isOfType(entry, LogType::Repair) &&
           !isOfType(entry, LogType::Debug) && entry["note"].textView() != "newyear" && fits(amount.free) &&
           fits(amount.paid);
}

/// Entries folded into one that counts as they did: the sums that tell the coins which the log does not account for
/// take every free amount and only the paid amounts spent.
class FoldedEntries {
public:
    /// False when the amount would take the sum beyond what a restore takes: that is for another fold.
    bool add(const Value& entry)
    {
        const Coins amount = amountOf(entry);
        const std::int64_t free = free_ + amount.free;
        const std::int64_t paid = paid_ + std::min(amount.paid, 0);
        if (std::abs(free) > backupShape::mostCounted || std::abs(paid) > backupShape::mostCounted) {
            return false;
        }
        free_ = free;
        paid_ = paid;
        const std::string time = entry["time"].asString();
        if (isDateNumber(time)) {
            time_ = time;
        }
        return true;
    }

    /// An "init" entry, as the log has always begun: the coins that it starts from, as of the last entry folded.
    Value entry() const
    {
        ValueMap entry{{"type", UserDataManager::getLogTypeKey(LogType::Init)},
                       {"time", time_.empty() ? std::to_string(serverDate(TimeUnit::Minute)) : time_}};
        if (free_ != 0) {
            entry.set("coin_free", static_cast<double>(free_));
        }
        if (paid_ != 0) {
            entry.set("coin_paid", static_cast<double>(paid_));
        }
        return entry;
    }

    /// The most that one such entry takes in the record.
    static propertyList::Measure largest()
    {
        FoldedEntries widest;
        widest.free_ = -backupShape::mostCounted;
        widest.paid_ = -backupShape::mostCounted;
        widest.time_ = "000000000000";
        return propertyList::measureEntry(widest.entry(), logDepth);
    }

    /// The coin log is a list in the record's map.
    static constexpr int logDepth = 1;

private:
    // yyyyMMddHHmm
    static bool isDateNumber(std::string_view text)
    {
        return text.size() == 12 &&
               std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    }

    std::int64_t free_ = 0;
    std::int64_t paid_ = 0;
    std::string time_;
};

} // namespace

std::string UserDataManager::encodeCoinSt(int coins)
{
    return Common::base64Encode(std::to_string(coins));
}

int UserDataManager::decodeCoinSt(std::string_view text)
{
    std::string digits;
    return Common::base64Decode(text, digits) ? Value(digits).asInt() : 0;
}

Coins UserDataManager::balances() const
{
    return {decodeCoinSt(coinFree_), decodeCoinSt(coinPaid_)};
}

void UserDataManager::storeBalances(Coins coins)
{
    coinFree_ = encodeCoinSt(coins.free);
    coinPaid_ = encodeCoinSt(coins.paid);
    record_.set(userRecord::freeCoins, coinFree_);
    record_.set(userRecord::paidCoins, coinPaid_);
}

void UserDataManager::announceCoinChange(Coins change) const
{
    if (change.paid > 0) {
        postAssetsToFireStore();
    }
    Events::getInstance()->post(events::changeCoin);
}

int UserDataManager::getTotalCoins() const
{
    const Coins held = balances();
    return plus(held.free, held.paid);
}

bool UserDataManager::isEnoughCoin(int price) const
{
    return getTotalCoins() >= price;
}

std::string UserDataManager::getCoinSt() const
{
    // Not through the host's grouping, which takes a float: a balance above 16,777,216 would show rounded.
    return groupThousands(getTotalCoins());
}

Coins UserDataManager::getUseCoins(int price) const
{
    const int paid = std::min(price, balances().paid);
    return {minus(price, paid), paid};
}

void UserDataManager::useCoin(int price)
{
    const Coins held = balances();
    const Coins spent = getUseCoins(price);
    storeBalances({minus(held.free, spent.free), minus(held.paid, spent.paid)});
    store(usedCoinFree_, userRecord::usedFreeCoins, plus(usedCoinFree_, spent.free));
    store(usedCoinPaid_, userRecord::usedPaidCoins, plus(usedCoinPaid_, spent.paid));
    announceCoinChange(spent);
    save();
}

void UserDataManager::addCoin(int free, int paid, bool save, std::string_view note, LogType type)
{
    const Coins held = balances();
    storeBalances({plus(held.free, free), plus(held.paid, paid)});
    addLog(type, note, free, paid, false);
    announceCoinChange({free, paid});
    saveIf(save);
}

void UserDataManager::addChangeCoinNotification(Node* owner, std::function<void()> callback)
{
    Events::getInstance()->listen(owner, events::changeCoin,
                                  [callback = std::move(callback)](const Value&) { callback(); });
}

ValueVector& UserDataManager::coinLog()
{
    return record_.edit(userRecord::coinLog).editVector();
}

void UserDataManager::addLog(LogType type, std::string_view note, double free, double paid, bool save)
{
    ValueMap entry{{"type", getLogTypeKey(type)}, {"time", std::to_string(serverDate(TimeUnit::Minute))}};
    if (!note.empty()) {
        entry.set("note", note);
    }
    if (free != 0) {
        entry.set("coin_free", free);
    }
    if (paid != 0) {
        entry.set("coin_paid", paid);
    }
    if (isFoldable(entry)) {
        foldable_.add(entry);
    }
    coinLog().emplace_back(std::move(entry));
    saveIf(save);
}

std::string UserDataManager::getLogTypeKey(LogType type)
{
    constexpr std::pair<LogType, const char*> keys[]{
        {LogType::Init, "init"},
        {LogType::StampMax, "stampMax"},
        {LogType::MovieOnClear, "movieOnClear"},
        {LogType::MovieOnPrePlay, "movieOnPrePlay"},
        {LogType::PrePlay, "prePlay"},
        {LogType::UnlockSpecial, "unlockSpecial"},
        {LogType::UnlockTimeLock, "unlockTimeLock"},
        {LogType::GetHint, "getHint"},
        {LogType::Repair, "repair"},
        {LogType::Debug, "debug"},
    };
    for (const auto& [known, key] : keys) {
        if (known == type) {
            return key;
        }
    }
    return {};
}

Coins UserDataManager::getDifferenceWithLog() const
{
    const bool isTestBuild = DebugManager::getInstance()->getBuildMode() != BuildMode::Release;
    // A long log, as a restored backup may bring, is summed in a wider number than a balance.
    std::int64_t free = balances().free;
    std::int64_t paid = balances().paid;
    for (const Value& entry : record_[userRecord::coinLog].asVector()) {
        const Coins amount = amountOf(entry);
        if (isTestBuild && isOfType(entry, LogType::Debug)) {
            free -= amount.free <= greatestAccountedDebugGrant.free ? amount.free : 0;
            paid -= amount.paid <= greatestAccountedDebugGrant.paid ? amount.paid : 0;
        } else {
            free -= amount.free;
            paid -= std::min(amount.paid, 0);
        }
    }
    return {.free = sumOf(free), .paid = sumOf(paid)};
}

void UserDataManager::Foldable::add(const Value& entry)
{
    ++count;
    measured += propertyList::measureEntry(entry, FoldedEntries::logDepth);
}

void UserDataManager::countFoldableEntries()
{
    foldable_ = {};
    for (const Value& entry : record_[userRecord::coinLog].asVector()) {
        if (isFoldable(entry)) {
            foldable_.add(entry);
        }
    }
}

// As if every entry that a fold takes became one.
bool UserDataManager::couldMakeRoom(const propertyList::Measure& whole, std::size_t entries,
                                    const propertyList::Measure& room) const
{
    const propertyList::Measure largestFold = FoldedEntries::largest();
    const auto left = [](std::size_t size, std::size_t freed, std::size_t added) {
        return size - std::min(size, freed) + added;
    };
    return left(whole.bytes, foldable_.measured.bytes, largestFold.bytes) + room.bytes <= propertyList::largestText &&
           left(whole.values, foldable_.measured.values, largestFold.values) + room.values <= mostValuesOfAFile &&
           left(entries, foldable_.count, 1) <= static_cast<std::size_t>(backupShape::mostLogEntries);
}

bool UserDataManager::makeRoomInTheRecord()
{
    const propertyList::Measure whole = propertyList::measure(record_);
    return propertyList::isReadable(makeRoomInTheRecord(whole).value_or(whole));
}

// The log grows with every grant and spend, and the record must stay within what its reader takes, and its log within
// what a restore takes, or its backup could not be used. Folding well below that leaves room for a long while of play
// before the next fold.
std::optional<propertyList::Measure> UserDataManager::makeRoomInTheRecord(const propertyList::Measure& whole)
{
    const Value& logs = record_[userRecord::coinLog];
    constexpr auto mostEntries = static_cast<std::size_t>(backupShape::mostLogEntries);
    // A restore gives the record back with the times of its backup and of itself: they too must fit.
    constexpr propertyList::Measure roomForARestore{.bytes = 1024, .values = 16};
    const bool leavesRoom = whole.bytes + roomForARestore.bytes <= propertyList::largestText &&
                            whole.values + roomForARestore.values <= mostValuesOfAFile;
    if (!logs.isVector() || (leavesRoom && logs.asVector().size() <= mostEntries)) {
        return std::nullopt;
    }
    // Each fold walks the whole log. One that could not make room for a restore, by all that the entries it takes
    // would free, is made only once the record or its backup could not be used without it.
    const bool isNeeded = !propertyList::isReadable(whole) || logs.asVector().size() > mostEntries;
    if (foldable_.count < 2 || (!isNeeded && !couldMakeRoom(whole, logs.asVector().size(), roomForARestore))) {
        return std::nullopt;
    }
    const auto beyond = [](std::size_t size, std::size_t bound) { return size - std::min(size, bound / 4 * 3); };
    const propertyList::Measure excess{beyond(whole.bytes, propertyList::largestText),
                                       beyond(whole.values, mostValuesOfAFile)};
    const std::size_t excessEntries = beyond(logs.asVector().size(), mostEntries);
    const propertyList::Measure largestFold = FoldedEntries::largest();

    ValueVector& log = coinLog();
    const std::size_t entries = log.size();
    ValueVector folds;
    ValueVector kept;
    kept.reserve(log.size());
    FoldedEntries fold;
    propertyList::Measure freed;
    std::size_t foldedCount = 0;
    bool isEnough = false;
    const auto hasFoldedEnough = [&] {
        const std::size_t folding = folds.size() + 1;
        return freed.bytes >= excess.bytes + largestFold.bytes * folding &&
               freed.values >= excess.values + largestFold.values * folding && foldedCount >= excessEntries + folding;
    };
    Foldable stillFoldable;
    for (Value& entry : log) {
        isEnough = isEnough || hasFoldedEnough();
        const bool foldable = isFoldable(entry);
        if (isEnough || !foldable) {
            if (foldable) {
                stillFoldable.add(entry);
            }
            kept.push_back(std::move(entry));
            continue;
        }
        if (!fold.add(entry)) {
            folds.push_back(fold.entry());
            fold = {};
            fold.add(entry);
        }
        freed += propertyList::measureEntry(entry, FoldedEntries::logDepth);
        ++foldedCount;
    }
    if (foldedCount > 0) {
        folds.push_back(fold.entry());
    }
    for (const Value& folded : folds) {
        stillFoldable.add(folded);
    }
    foldable_ = stillFoldable;
    logInfo("The user record holds %d bytes and %d values, and its coin log %d entries: the log's %d oldest entries "
            "that no repair reads are folded into %d",
            whole.bytes, whole.values, entries, foldedCount, folds.size());
    propertyList::Measure after{whole.bytes - std::min(whole.bytes, freed.bytes),
                                whole.values - std::min(whole.values, freed.values)};
    for (const Value& folded : folds) {
        after += propertyList::measureEntry(folded, FoldedEntries::logDepth);
    }
    const bool hasGained = foldedCount > folds.size();
    std::ranges::move(kept, std::back_inserter(folds));
    log = std::move(folds);
    return hasGained ? std::optional(after) : std::nullopt;
}

int UserDataManager::repair(std::string_view key)
{
    int refund = 0;
    if (key == "migration_4_2") {
        refund = refundDoubleUnlocks();
    } else if (key == "migration_bug_4_6") {
        refund = refundEarlyNewYearUnlocks();
    }
    StoredSettings::getInstance()->set(key, true);
    setBoolValue(key, true, true);
    return refund;
}

// From that day on, a version charged for time-locked stages that were open already.
int UserDataManager::refundDoubleUnlocks()
{
    constexpr int firstFaultyDay = 2019'12'02;
    constexpr int price = 20;
    const auto count = std::erase_if(coinLog(), [](const Value& entry) {
        const bool isDouble =
            dayOf(entry) >= firstFaultyDay && isOfType(entry, LogType::UnlockTimeLock) && totalOf(entry) == -price;
        if (isDouble) {
            logInfo("アンロック重複を発見 %s", entry["note"].asString());
        }
        return isDouble;
    });

    const int refund = sumOf(static_cast<std::int64_t>(count) * price);
    if (refund > 0) {
        addCoin(refund, 0, false, "", LogType::Repair);
    }
    return refund;
}

// The New Year's stage could be paid for before its period began.
int UserDataManager::refundEarlyNewYearUnlocks()
{
    constexpr int firstDayOfPeriod = 2020'01'01;
    std::erase_if(coinLog(), [](const Value& entry) { return isOfType(entry, LogType::Repair); });

    int refund = 0;
    for (const Value& entry : coinLog()) {
        if (dayOf(entry) < firstDayOfPeriod && entry["note"].asString() == "newyear") {
            refund = minus(refund, totalOf(entry));
            logInfo("2020:期間外のアンロックを発見　%d", refund);
        }
    }
    if (refund > 0) {
        addCoin(refund, 0, false, "4_6", LogType::Repair);
    }
    return refund;
}

} // namespace obrin
