/*
 * Answers questions about the played title from its property lists. Most files go through
 * getPlistMapWithKey, which reads each one on first use and keeps it; numberedEntry and
 * titleFlagIDs build their indexes on top of those maps. forgetTitleFiles drops maps and indexes
 * together, which must happen when another title is played, since the cache is keyed by file name
 * alone. What depends on raised flags, such as the picture of a back, is worked out anew on each
 * call.
 */
#include "Classes/Core/DataManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/AppResources.h"
#include "Classes/Core/TitleFields.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Core/ValueHelper.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <optional>
#include <unordered_map>

namespace obrin {
namespace {

constexpr std::string_view flagFile = "flag.plist";

/// Covers lie just above the supplements that name no order of their own.
constexpr int coverZOrder = 1;

// The folder follows the title being played at the moment of the call, while files already kept
// stay those of the title they were read for.
std::string resourcePath(std::string_view file)
{
    return EscapeDataManager::getInstance()->getPlayTitleResourceDirWithFile(file);
}

// The first key wins whenever it is present, even if its value is false; the second is looked at
// only when the first is missing.
const Value& eitherOf(const ValueMap& map, std::string_view key, std::string_view otherKey)
{
    return map[map.has(key) ? key : otherKey];
}

} // namespace

/// What has been read of the played title's files so far.
struct DataManager::TitleFiles : Ref {
    using Numbered = std::unordered_map<int, const Value*>;

    // Entries of a std::map stay in place when others are added, so references handed out earlier
    // and the pointers in `numbered` survive the reading of further files.
    std::map<std::string, ValueMap, std::less<>> maps;
    /// The entries of the files keyed by number, so that finding a back costs the same in a title of any size.
    std::map<std::string, Numbered, std::less<>> numbered;
    // Unset means not yet built. A title without flags has an empty list, which is kept like any
    // other and not built again.
    std::optional<std::vector<double>> flagIDs;
};

// Makes the store on first use, also after forgetTitleFiles, so callers need not prepare anything.
DataManager::TitleFiles& DataManager::titleFiles() const
{
    if (!titleFiles_)
        titleFiles_ = make<TitleFiles>();
    return *titleFiles_;
}

// References obtained earlier from the getters must not be held past the current frame. The next
// question makes a new store and reads the files again.
void DataManager::forgetTitleFiles()
{
    // The tap that ends a title is still reading its touch area.
    if (titleFiles_)
        keepUntilEndOfFrame(titleFiles_);
    titleFiles_ = nullptr;
}

// The reference stays good until the title's files are forgotten. Ranges are applied before the
// map is stored, so every reader sees values already brought in.
const ValueMap& DataManager::getPlistMapWithKey(std::string_view file) const
{
    auto& maps = titleFiles().maps;
    auto map = maps.find(file);
    if (map == maps.end()) {
        // A download may hold any value: each is brought within its field's range once, here.
        Value loaded = FileSystem::getInstance()->readMap(resourcePath(file));
        titleFields::bringIn(loaded, file);
        map = maps.emplace(file, std::move(loaded.editMap())).first;
    }
    return map->second;
}

// The index holds pointers into the kept map, which is not changed after reading; changing it
// would leave them dangling. A number without an entry gives the null value, so callers can go on
// to asMap or asVector.
const Value& DataManager::numberedEntry(std::string_view file, int number) const
{
    auto& indexes = titleFiles().numbered;
    auto index = indexes.find(file);
    if (index == indexes.end()) {
        TitleFiles::Numbered entries;
        for (const auto& [key, entry] : getPlistMapWithKey(file)) {
            // Only a key that a number prints as: "012" is not back 12.
            const int number = Value(key).asInt();
            if (std::to_string(number) == key)
                entries.emplace(number, &entry);
        }
        index = indexes.emplace(file, std::move(entries)).first;
    }
    const auto entry = index->second.find(number);
    return entry == index->second.end() ? Value::null() : *entry->second;
}

const ValueMap& DataManager::getFlagFileData() const
{
    // Looked up before the read, so that the path is logged only when the file is not yet in
    // memory.
    if (!titleFiles().maps.contains(flagFile))
        logInfo("%s %s", "getFlagFileData", resourcePath(flagFile));
    return getPlistMapWithKey(flagFile);
}

// The keys are turned into numbers before sorting, because as text "10" would come before "2".
// setFlagIDForHint depends on the order of this list.
const std::vector<double>& DataManager::titleFlagIDs() const
{
    auto& sorted = titleFiles().flagIDs;
    if (!sorted) {
        std::vector<double> ids;
        for (const auto& [key, flag] : getFlagFileData())
            ids.push_back(Value(key).asDouble());
        sorted = ValueHelper::sort(std::move(ids), true);
    }
    return *sorted;
}

// Unlike the other title files this one is not kept: each call reads it again, and the caller owns
// the result.
ValueVector DataManager::getBugfixData() const
{
    Value repairs = FileSystem::getInstance()->readVector(resourcePath("bugfix.plist"));
    titleFields::bringIn(repairs, "bugfix.plist");
    return std::move(repairs.editVector());
}

// Comes from the app's own resources and not from the title, so forgetting the title's files does
// not affect it.
std::string DataManager::getColorCodeData(std::string_view key) const
{
    return AppResources::getInstance()->propertyList("color.plist")[key].asString();
}

int DataManager::getCodingVersion() const
{
    return getPlistMapWithKey("stage.plist")["codingVersion"].asInt();
}

std::string DataManager::getBgmName() const
{
    return getPlistMapWithKey("stage.plist")["bgm"].asString();
}

const ValueMap& DataManager::getPanelData(int id) const
{
    return numberedEntry("panelAd.plist", id).asMap();
}

const ValueVector& DataManager::getStoryData(std::string_view name) const
{
    return getPlistMapWithKey("story.plist")[name]["messages"].asVector();
}

const ValueMap& DataManager::getSpeakerData(std::string_view name) const
{
    return getPlistMapWithKey("speaker.plist")[name].asMap();
}

const ValueMap& DataManager::getBackData(int back) const
{
    return numberedEntry("back.plist", back).asMap();
}

const ValueMap& DataManager::getItemData(int id) const
{
    return numberedEntry("item.plist", id).asMap();
}

// The back is taken from loadedTouchBack_, so the result changes with that member; a number
// without an entry leads to the null value's vector.
const ValueVector& DataManager::getTouchVector() const
{
    return numberedEntry("touch.plist", loadedTouchBack_).asVector();
}

// Backs and items are numbered separately: 3 means one entry in back.plist and another in
// item.plist, so the ID must always travel with onItem.
const ValueMap& DataManager::backOrItemData(int id, bool onItem) const
{
    return onItem ? getItemData(id) : getBackData(id);
}

// fileNameWithFlag goes before fileNameWithFlags, and plain fileName counts only if neither offers
// a condition. Once a condition has been tried its result replaces fileName, so for back 5 with
// none holding, the picture is "back_5.png".
std::string DataManager::getBackName(int back, ShowType type) const
{
    const ValueMap& entry = getBackData(back);
    std::string name = entry["fileName"].asString();

    if (entry.has("fileNameWithFlag")) {
        name = conditionalBackName(entry["fileNameWithFlag"].asMap(), back, type);
    } else {
        // The later a picture is listed, the further on in the story it is.
        const ValueVector& conditions = entry["fileNameWithFlags"].asVector();
        // Walks from the last entry to the first and stops at the first condition that holds, so
        // of two that hold the later one wins.
        for (auto index = std::ssize(conditions) - 1; index >= 0; --index) {
            name = conditionalBackName(conditions[index].asMap(), back, type);
            logInfo("fileNameWithFlags itr:%d :name:%s", index, name);
            if (!name.empty())
                break;
        }
    }
    return name.empty() ? formatText("back_%d.png", back) : name;
}

// An empty result tells getBackName that the condition does not hold. One that holds without a
// name therefore has to give a default: "back_5_1.png" for back 5.
std::string DataManager::conditionalBackName(const ValueMap& condition, int back, ShowType type) const
{
    if (!holdsPictureCondition(condition, type))
        return {};
    const std::string name = condition["name"].asString();
    return name.empty() ? formatText("back_%d_1.png", back) : name;
}

// The first kind of condition found decides alone: if "flag" is present and not raised, the result
// is false even where "otherFlag" would hold. An entry without any condition does not hold. Only
// temporary flags depend on the show type.
bool DataManager::holdsPictureCondition(const ValueMap& condition, ShowType type) const
{
    if (condition.has("flag"))
        return getEnableFlagWithFlagID(condition["flag"].asDouble());
    if (condition.has("flags"))
        return getEnableFlagWithFlagIDs(condition["flags"].asVector());

    if (const Value& other = eitherOf(condition, "otherFlag", "needOtherFlag"); !other.isNull()) {
        logInfo("otherFlagによる指定あり %s", other["key"].asString());
        return getEnableWithOtherFlagMap(other.asMap());
    }
    if (const Value& temporary = eitherOf(condition, "temporaryFlag", "needTemporaryFlag"); !temporary.isNull()) {
        logInfo("filenamewith :temporaryFlagによる指定あり %s", temporary["key"].asString());
        return getEnableWithTemporaryFlagMap(temporary.asMap(), type);
    }
    return false;
}

// An order named in zOrders wins over the cover's default, so a cover can be moved by listing it
// there. Names found in neither list get defaultZ.
int DataManager::getZorderBySupName(std::string_view name, int defaultZ, int back) const
{
    const ValueMap& entry = getBackData(back);
    for (const Value& order : titleRange::listIn(entry["zOrders"].asVector(), "zOrders", "zOrders")) {
        if (order["key"].asString() == name)
            return order["value"].asInt();
    }
    for (const Value& cover : titleRange::listIn(entry["coverNames"].asVector(), "coverNames", "coverNames")) {
        if (cover.asString() == name)
            return coverZOrder;
    }
    return defaultZ;
}

const ValueVector& DataManager::getParticleVector(bool onItem, int id) const
{
    return backOrItemData(id, onItem)["particles"].asVector();
}

std::string DataManager::getAnswerString(int id, std::string_view name, bool onItem) const
{
    return backOrItemData(id, onItem)[name]["answer"]["answer"].asString();
}

const ValueMap& DataManager::getSupplementsMap(const ValueMap& entry)
{
    return entry["supplements"].asMap();
}

const ValueVector& DataManager::getTemporarySupplementsVec(const ValueMap& entry)
{
    return entry["supplements_temporary"].asVector();
}

const ValueVector& DataManager::getOtherFlagSupplementsVec(const ValueMap& entry)
{
    return entry["supplements_other"].asVector();
}

// Only the lists of raised flags count. A name listed under several of them appears once, as the
// result is a set.
std::set<std::string, std::less<>> DataManager::getRemoveSupplementsNames(const ValueMap& entry, bool) const
{
    std::set<std::string, std::less<>> removed;
    for (const auto& [flag, names] : getListsByFlag(entry["supplements_remove"].asMap(), "supplements_remove")) {
        if (!getEnableFlagWithFlagID(flag))
            continue;
        for (const Value& name : titleRange::listIn(*names, "supplements_remove", "supplements_remove"))
            removed.insert(name.asString());
    }
    return removed;
}

const ValueMap& DataManager::getCustomSupplementsMap(std::string_view name, int id, bool onItem) const
{
    return getCustomSupplementsMap(name, backOrItemData(id, onItem));
}

const ValueMap& DataManager::getCustomSupplementsMap(std::string_view name, const ValueMap& entry)
{
    return entry[name].asMap();
}

const ValueVector& DataManager::getCustomSupplementsVector(std::string_view name, const ValueMap& entry)
{
    return entry[name].asVector();
}

const ValueMap& DataManager::getSpriteMapInCustomSupplementsMap(std::string_view name, int id, bool onItem,
                                                                int index) const
{
    return getCustomSupplementsMap(name, id, onItem)["sprites"].at(index).asMap();
}

// The flag works in reverse: the action can be touched until disableFlagID is raised.
bool DataManager::checkCustomActionTouchable(const ValueMap& map) const
{
    return !getEnableFlagWithFlagID(map["disableFlagID"].asDouble());
}

// Accepts either of two keys; "isItem" decides if both are present.
bool DataManager::getIsOnItem(const ValueMap& hint)
{
    return eitherOf(hint, "isItem", "onItem").asBool();
}

} // namespace obrin
