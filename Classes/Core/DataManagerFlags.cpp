/*
 * Keeps numbered flags in flags_ and keyed ones in otherFlags_, both saved to play data, and
 * temporary ones with a copy for photos in memory. A numbered flag is reached through the text key
 * of getFlagIDKey, so reading and writing agree on its spelling. Enabling one updates the map, the
 * hint and the file before it posts an event, so listeners find them up to date. setFlagCount must
 * have run before getProgress can give more than 0.
 */
#include "Classes/Core/DataManager.h"

#include "Classes/Core/DataFiles.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Scene/Events.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace obrin {
namespace {

constexpr double greatestFlagID = 4294967295;

// A title may name a flag with a text as long as its own files: a file too large to read again would lose every flag
// of the title at the next start, so such a flag is not set.
bool keepsInFile(ValueMap& flags, std::string_view key, Value value, std::string_view file)
{
    // The size depends on the whole map, so the value is set first and measured after; the former
    // one is copied beforehand to be put back.
    Value former = flags[key];
    flags.set(key, std::move(value));
    if (propertyList::isReadable(propertyList::measure(flags)))
        return true;
    logWarning("A flag is not set: %s would be too large to read again", file);
    flags.set(key, std::move(former));
    return false;
}

} // namespace

// Whole ids lose their decimals and others keep one: 12 gives "12", 12.5 gives "12.5". Ids that
// differ only beyond the first decimal, such as 12.31 and 12.34, share a key.
std::string DataManager::getFlagIDKey(double id)
{
    // Adding 0 turns a negative zero into the plain one.
    return formatText(std::floor(id) == id ? "%.0f" : "%.1f", id + 0.0);
}

void DataManager::loadFlagData()
{
    flags_ = readPlayData(dataFiles::flags).asMap();
    setFlagIDForHint();
}

void DataManager::saveFlagData() const
{
    savePlayData(dataFiles::flags, flags_);
}

bool DataManager::getEnableFlagWithFlagID(double id) const
{
    return id > 0 && flags_[getFlagIDKey(id)].asBool();
}

bool DataManager::getEnableFlagWithFlagIDs(std::initializer_list<double> ids) const
{
    return getEnableFlagWithFlagIDs(std::vector<double>(ids));
}

// Stops at the first missing flag, which is the one logged. An empty list needs nothing and is
// true.
bool DataManager::getEnableFlagWithFlagIDs(const std::vector<double>& ids) const
{
    for (double id : ids) {
        if (!getEnableFlagWithFlagID(id)) {
            logInfo("フラグ不足 %f", id);
            return false;
        }
    }
    return true;
}

bool DataManager::getEnableFlagWithFlagIDs(const ValueVector& ids) const
{
    for (const Value& id : ids) {
        if (!getEnableFlagWithFlagID(id.asDouble())) {
            logInfo("フラグ不足 %d", id.asInt());
            return false;
        }
    }
    return true;
}

// The results point into byFlag, so they are valid only while it lives unchanged. With keys "05",
// "5" and "7.0" the key "5" is taken at once, "05" is left out because it names flag 5 again, and
// "7.0" is kept as flag 7.
std::vector<std::pair<double, const ValueVector*>> DataManager::getListsByFlag(const ValueMap& byFlag,
                                                                               std::string_view where)
{
    struct Listed {
        std::size_t place;
        double id;
        const ValueVector* list;
    };
    // Keys written as the format writes flags name each flag once; only the others need looking at twice. A key is
    // read as text reads as a number, so that one that is no number ("a") reads as 0, which needs no flag.
    std::vector<Listed> written;
    std::vector<std::pair<std::string, Listed>> others;
    for (std::size_t place = 0; const auto& [key, list] : byFlag) {
        const double id = Value(key).asDouble();
        const Listed listed{place++, id, &list.asVector()};
        if (std::string flag = getFlagIDKey(id); flag == key)
            written.push_back(listed);
        else
            others.emplace_back(std::move(flag), listed);
    }

    // One flag, one list: however many ways a file spells an id, it is read once, as the format writes it if it can.
    const std::string* again = nullptr;
    if (!others.empty()) {
        std::set<std::string, std::less<>> named;
        for (const Listed& listed : written)
            named.insert(getFlagIDKey(listed.id));
        // Keys spelled as the format writes them are already in the set, so they win wherever they
        // stand; among the others the first one wins.
        for (auto& [flag, listed] : others) {
            if (named.insert(flag).second)
                written.push_back(listed);
            else
                again = again ? again : &flag;
        }
        // The odd spellings were appended at the end; sorting by place brings back the order of
        // byFlag.
        std::ranges::sort(written, {}, &Listed::place);
    }
    if (again)
        logWarning("%s: keys that name a flag again are left out, such as flag %s", where, *again);

    std::vector<std::pair<double, const ValueVector*>> lists;
    lists.reserve(written.size());
    for (const Listed& listed : written)
        lists.emplace_back(listed.id, listed.list);
    return lists;
}

void DataManager::setEnableFlag(double id)
{
    if (id == 0)
        return;
    // Such a key would be kept for ever in the play data, and no title numbers a flag so.
    if (!(std::abs(id) <= greatestFlagID)) {
        // The negated comparison also brings NaN here, which a plain greater-than test would let
        // through.
        logWarning("The flag %g is out of range and is not set", id);
        return;
    }
    // Tested before the flag is set, so enabling a flag that is already on leaves the recorded
    // time alone.
    if (!getEnableFlagWithFlagID(id))
        enFlagTime_ = wallClock::now();

    flags_.set(getFlagIDKey(id), true);
    setFlagIDForHint();
    saveFlagData();
    Events::getInstance()->post(events::enFlag);
}

void DataManager::setEnableFlags(double from, double to)
{
    // Walks the title's own ids and not the numbers between the bounds, which are both included.
    // Each match is saved and announced on its own.
    for (double id : titleFlagIDs()) {
        if (from <= id && id <= to)
            setEnableFlag(id);
    }
}

void DataManager::setDisableFlag(double id)
{
    // The key stays in the map as false. The old hint is dropped before setFlagIDForHint runs, and
    // no event is posted here.
    flags_.set(getFlagIDKey(id), false);
    saveFlagData();
    hintFlagID_ = 0;
    setFlagIDForHint();
}

int DataManager::getEnableFlagCount(double from, double to) const
{
    const auto counts = [&](double id) { return from <= id && id <= to && getEnableFlagWithFlagID(id); };
    return static_cast<int>(std::ranges::count_if(titleFlagIDs(), counts));
}

// Uses the same bounds as getProgress, so the two counts cover the same ids; it has to run again
// when the title's ids change.
void DataManager::setFlagCount()
{
    const auto counts = [](double id) { return 0 <= id && id <= greatestFlagID; };
    flagCount_ = static_cast<int>(std::ranges::count_if(titleFlagIDs(), counts));
}

double DataManager::getProgress() const
{
    // Without a count the answer is 0, which avoids dividing by zero. 5 of 20 flags give 25.
    return flagCount_ > 0 ? getEnableFlagCount(0, greatestFlagID) * 100.0 / flagCount_ : 0;
}

Value DataManager::getTemporaryFlag(std::string_view key, ShowType type) const
{
    const Value& value = getTemporaryFlagMap(type)[key];
    logInfo(isShowTypePhoto(type) ? "photomapのtemporaryValueを取得 key:%s value:%d"
                                  : "temporaryValueを取得 key:%s value:%d",
            key, value.asInt());
    return value;
}

const ValueMap& DataManager::getTemporaryFlagMap(ShowType type) const
{
    return isShowTypePhoto(type) ? photoTemporaryFlags_ : temporaryFlags_;
}

void DataManager::setTemporaryFlag(std::string_view key, int value)
{
    logInfo("%s 一時的なフラグ key:%s value:%d", "setTemporaryFlag", key, value);
    temporaryFlags_.set(key, std::to_string(value));
}

void DataManager::setTemporaryFlag(std::string_view key, std::string_view value)
{
    logInfo("%s 一時的なフラグ key:%s value:%s", "setTemporaryFlag", key, value);
    temporaryFlags_.set(key, value);
}

void DataManager::setTemporaryFlagWithMap(const ValueMap& map)
{
    // The list wins: with setTemporaryFlags present, a single setTemporaryFlag is not read. Both
    // forms take the value as an int.
    if (map.has("setTemporaryFlags")) {
        for (const Value& entry :
             titleRange::listIn(map["setTemporaryFlags"].asVector(), "setTemporaryFlags", "setTemporaryFlags"))
            setTemporaryFlag(entry["key"].asString(), entry["value"].asInt());
    } else if (const Value& entry = map["setTemporaryFlag"]; !entry.isNull()) {
        logInfo("セットする %s : %d", entry["key"].asString(), entry["value"].asInt());
        setTemporaryFlag(entry["key"].asString(), entry["value"].asInt());
    }
}

void DataManager::eraseTemporaryFlag(std::string_view key)
{
    temporaryFlags_.erase(key);
}

void DataManager::setValueToPhotoMap()
{
    // A full copy: later temporary flags reach the photo map only when this runs again.
    photoTemporaryFlags_ = temporaryFlags_;
}

void DataManager::loadOtherFlagData()
{
    otherFlags_ = readPlayData(dataFiles::otherFlags).asMap();
}

void DataManager::saveOtherFlagData() const
{
    savePlayData(dataFiles::otherFlags, otherFlags_);
}

Value DataManager::getOtherFlag(std::string_view key) const
{
    return otherFlags_[key];
}

void DataManager::setOtherFlag(std::string_view key, int value)
{
    logInfo("その他フラグ key:%s value:%d", key, value);
    if (keepsInFile(otherFlags_, key, std::to_string(value), dataFiles::otherFlags))
        saveOtherFlagData();
}

void DataManager::eraseOtherFlag(std::string_view key)
{
    otherFlags_.erase(key);
    saveOtherFlagData();
}

void DataManager::setOtherFlagWithMap(const ValueMap& map)
{
    // The flags of one entry are saved together.
    bool changed = false;
    const auto apply = [this, &changed](const ValueMap& entry) {
        if (!SupplementsManager::checkAddable(entry, ShowType::Live))
            return;
        const std::string key = entry["key"].asString();
        const int value = entry["value"].asInt();
        logInfo("その他フラグ key:%s value:%d", key, value);
        // keepsInFile has to stand on the left: with changed first, the short circuit would skip
        // setting every flag after the first success.
        changed = keepsInFile(otherFlags_, key, std::to_string(value), dataFiles::otherFlags) || changed;
    };

    if (map.has("setOtherFlags")) {
        for (const Value& entry : titleRange::listIn(map["setOtherFlags"].asVector(), "setOtherFlags", "setOtherFlags"))
            apply(entry.asMap());
    } else if (map.has("setOtherFlag")) {
        apply(map["setOtherFlag"].asMap());
    }
    if (changed)
        saveOtherFlagData();
}

bool DataManager::getEnableWithMap(const ValueMap& condition, const ValueMap& flags)
{
    const double current = flags[condition["key"].asString()].asDouble();
    // The candidate loses its fraction but the flag does not: 2.7 in the condition matches a flag
    // of 2, while a flag of 2.5 matches nothing. One match, in values or in value, is enough.
    const auto matches = [current](const Value& candidate) { return std::trunc(candidate.asDouble()) == current; };
    return std::ranges::any_of(condition["values"].asVector(), matches) ||
           (condition.has("value") && matches(condition["value"]));
}

bool DataManager::getEnableWithTemporaryFlagMap(const ValueMap& condition, ShowType type) const
{
    return getEnableWithMap(condition, getTemporaryFlagMap(type));
}

bool DataManager::getEnableWithOtherFlagMap(const ValueMap& condition) const
{
    return getEnableWithMap(condition, otherFlags_);
}

} // namespace obrin
