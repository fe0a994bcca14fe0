/*
 * Answers what the catalogue offers and which collection and title are current. The catalogue
 * comes from the downloaded file or, failing that, the bundled one; `lists` sorts it on first use,
 * and the getters for rows and titles read from that result. Getters without a mode use the
 * selected collection, which a walk through all collections replaces for its own thread. Titles
 * are numbered through a collection, and row and column follow from that index and the number of
 * columns.
 */
#include "Classes/Catalogue/EscapeDataManager.h"

#include "Classes/Catalogue/ArchiveDownloads.h"
#include "Classes/Catalogue/CatalogueLists.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/StoredSettings.h"

namespace obrin {

namespace {

constexpr std::string_view selectedModeSetting = "selectedMode";
constexpr int titlesPerNormalRow = 3;

// The loading scene walks the collections on the worker thread while the main thread goes on with the selected one.
thread_local std::optional<CollectionMode> visitedCollection;

// An index outside the list, negative ones included, gives a default value: an empty name, or
// `StageCondition::Ordinary`, which is 0.
template <class T>
T entryOrEmpty(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

ValueMap readCatalogue(const std::string& path)
{
    logInfo("%s : version.plistを[%s]から引っ張ってくる", "getVersionValueMap", path);
    return FileSystem::getInstance()->readMap(path);
}

} // namespace

EscapeDataManager::EscapeDataManager() : downloads_(std::make_unique<ArchiveDownloads>()) {}

EscapeDataManager::~EscapeDataManager() = default;

// The stored number is cast unchecked, because the setter turns one outside the four collections
// into Normal; it also writes the result back to the settings.
void EscapeDataManager::init()
{
    setSelectedCollectionMode(CollectionMode{StoredSettings::getInstance()->get(selectedModeSetting).asInt()});
}

// During a walk this is the collection being visited on the calling thread; other threads still
// get the selected one.
CollectionMode EscapeDataManager::getSelectedCollectionMode() const
{
    return visitedCollection.value_or(selectedCollectionMode_);
}

// A mode outside the enum becomes Normal; a negative one fails the check too, since the cast to an
// unsigned type makes it huge.
void EscapeDataManager::setSelectedCollectionMode(CollectionMode mode)
{
    if (!isCollectionMode(mode)) {
        mode = CollectionMode::Normal;
    }
    // Within a walk the change lasts for the current visit at most and reaches neither the
    // selection nor the stored setting.
    if (visitedCollection) {
        visitedCollection = mode;
        return;
    }
    selectedCollectionMode_ = mode;
    StoredSettings::getInstance()->set(selectedModeSetting, static_cast<int>(mode));
}

// Runs the action once per collection, with that collection posing as the selected one, so getters
// without a mode work inside it.
void EscapeDataManager::performAllCollectionModeAction(const std::function<void(CollectionMode)>& action)
{
    if (!action) {
        return;
    }
    // Kept and put back afterwards, so that a walk started inside another leaves the outer one on
    // its collection.
    const std::optional<CollectionMode> outerVisit = visitedCollection;
    for (const CollectionMode mode : collectionModes) {
        // Set afresh for each round, so a change of mode made by the action does not carry over to
        // the next.
        visitedCollection = mode;
        action(mode);
    }
    visitedCollection = outerVisit;
}

// Passes the collection and the row in its list. An empty action is tolerated: the collections are
// walked, but nothing is called.
void EscapeDataManager::performAllStageAction(const std::function<void(CollectionMode, int)>& action)
{
    performAllCollectionModeAction([&](CollectionMode mode) {
        for (int row = 0; action && row < std::ssize(getStageDataVector(mode)); ++row) {
            action(mode, row);
        }
    });
}

void EscapeDataManager::performAllTitleAction(const std::function<void(CollectionMode, int)>& action)
{
    performAllCollectionModeAction([&](CollectionMode mode) {
        for (int index = 0; action && index < std::ssize(getTitleDataVector(mode)); ++index) {
            action(mode, index);
        }
    });
}

std::string EscapeDataManager::downloadedCataloguePath()
{
    return getWritableFileDir("Version/version.plist");
}

// Holds just the version number, so that a start need not read the whole catalogue for it.
std::string EscapeDataManager::installedVersionPath()
{
    return getWritableFileDir("Version/versionCode.plist");
}

// A file that could not be read has no list of stages and so fails this test, while a catalogue
// whose list is empty passes it.
bool EscapeDataManager::isCatalogue(const ValueMap& contents)
{
    return contents["StageInfo"].isVector();
}

ValueMap EscapeDataManager::getVersionValueMap() const
{
    return readCatalogueInUse().first;
}

// The flag tells whether the downloaded catalogue was the one taken. The debug switch
// `localCatalogue` passes over the download without touching it.
std::pair<ValueMap, bool> EscapeDataManager::readCatalogueInUse() const
{
    const std::string path = downloadedCataloguePath();
    const bool downloaded = FileSystem::getInstance()->fileExists(path);
    logInfo("%s isExistFile_downloaded? %d", "getVersionValueMap", downloaded);
    if (downloaded && !DebugManager::getInstance()->localCatalogue) {
        if (ValueMap catalogue = readCatalogue(path); isCatalogue(catalogue)) {
            return {std::move(catalogue), true};
        }
        // Without its version the next start counts the bundled one's, and fetches the catalogue again.
        logWarning("The downloaded catalogue is unreadable; the bundled one takes its place");
        FileSystem::getInstance()->remove(installedVersionPath());
    }
    // The bundled catalogue is returned unchecked; `lists` tests it again before sorting.
    return {readCatalogue("LocalVersion/version.plist"), false};
}

// Finds the version without opening the catalogue. There is none when the debug switch asks for
// the bundled catalogue, when no download exists, or when the small file holds anything but an
// integer.
std::optional<int> EscapeDataManager::getKeptVersionOfVersionValueMap() const
{
    FileSystem* files = FileSystem::getInstance();
    // The version file counts only beside a downloaded catalogue; left over alone, it would claim
    // a version that is not there.
    if (!DebugManager::getInstance()->localCatalogue && files->fileExists(downloadedCataloguePath())) {
        if (const Value installed = files->readMap(installedVersionPath())["VersionCode"];
            installed.type() == Value::Type::Integer) {
            return installed.asInt();
        }
    }
    return std::nullopt;
}

// Tries the small file first and reads the whole catalogue only when that gives nothing.
int EscapeDataManager::getVersionOfVersionValueMap() const
{
    if (const std::optional<int> kept = getKeptVersionOfVersionValueMap()) {
        return *kept;
    }
    // The flag matters below: the bundled catalogue's version must not be written to the small
    // file, because an unreadable download stays in place and would be taken for that version at
    // the next start.
    const auto [catalogue, downloaded] = readCatalogueInUse();
    const int version = catalogue["VersionCode"].asInt();
    // A catalogue that an older build kept carries its version in its own text. Kept beside it, the version is found
    // at the next start without reading the catalogue again.
    if (downloaded &&
        !FileSystem::getInstance()->writeValue(installedVersionPath(), ValueMap{{"VersionCode", version}})) {
        logWarning("The version of the downloaded catalogue cannot be kept; the next start reads the catalogue again");
    }
    return version;
}

// Sorts on first use and may be called from several threads. Two threads that arrive together may
// both sort; the first to store its result wins and the other copy is dropped, so a reference
// already handed out stays valid.
const CatalogueLists& EscapeDataManager::lists() const
{
    // The lock lasts for this `if` alone, and is released before the catalogue is read.
    if (const std::scoped_lock lock(listsMutex_); lists_) {
        return *lists_;
    }

    // Sorting asks other singletons, which another thread may be creating, so it must not hold the lock.
    const ValueMap catalogue = getVersionValueMap();
    if (!isCatalogue(catalogue)) {
        logInfo("ステージデータはありません。");
        // This empty result is not stored in `lists_`, so the next call tries the catalogue again.
        static const CatalogueLists none;
        return none;
    }
    auto sorted = std::make_unique<const CatalogueLists>(catalogue);

    const std::scoped_lock lock(listsMutex_);
    // Asked again, because another thread may have stored its lists while this one was sorting.
    if (!lists_) {
        lists_ = std::move(sorted);
    }
    return *lists_;
}

const PerCollection<ValueVector>& EscapeDataManager::getAllStageDataVector() const
{
    return lists().stageDataVectors;
}

const ValueVector& EscapeDataManager::getStageDataVector(CollectionMode mode) const
{
    return lists().stageDataVectors[mode];
}

const ValueVector& EscapeDataManager::getStageDataVector() const
{
    return getStageDataVector(getSelectedCollectionMode());
}

const std::vector<std::string>& EscapeDataManager::getStageNamesVector(CollectionMode mode) const
{
    return lists().stageNamesVectors[mode];
}

const PerCollection<ValueVector>& EscapeDataManager::getAllTitleDataVector() const
{
    return lists().titleDataVectors;
}

const ValueVector& EscapeDataManager::getTitleDataVector(CollectionMode mode) const
{
    return lists().titleDataVectors[mode];
}

const ValueVector& EscapeDataManager::getTitleDataVector() const
{
    return getTitleDataVector(getSelectedCollectionMode());
}

bool EscapeDataManager::isContainEmpty(CollectionMode mode) const
{
    return lists().containEmptyFlags[mode];
}

// `CatalogueLists` trims its rows to this number, and the row and column arithmetic divides by it,
// so they have to agree.
int EscapeDataManager::getStageColumnCount(CollectionMode mode)
{
    return mode == CollectionMode::Normal ? titlesPerNormalRow : 1;
}

int EscapeDataManager::getSelectedStageColumnCount() const
{
    return getStageColumnCount(getSelectedCollectionMode());
}

// In Normal, title 7 is in row 7 / 3 = 2 and column 7 % 3 = 1; elsewhere the row equals the index.
int EscapeDataManager::getRow(int index, CollectionMode mode)
{
    return index / getStageColumnCount(mode);
}

int EscapeDataManager::getRow(int index) const
{
    return getRow(index, getSelectedCollectionMode());
}

int EscapeDataManager::getColumn(int index, CollectionMode mode)
{
    return index % getStageColumnCount(mode);
}

int EscapeDataManager::getColumn(int index) const
{
    return getColumn(index, getSelectedCollectionMode());
}

// Screens count rows from the end of the list. With nine Normal titles the last row is 8 / 3 = 2,
// so row 0 on screen is row 2 of the list, and row 2 is row 0. The same call turns a list row back
// into a screen row.
int EscapeDataManager::transformRowIdxToStageVectorIdx(int row) const
{
    return getRow(static_cast<int>(getTitleDataVector().size()) - 1) - row;
}

// Turns the rows around but keeps the columns: with nine Normal titles, index 1 is row 0, column
// 1, and becomes 2 * 3 + 1 = 7.
int EscapeDataManager::transformIdxToTitleVectorIdx(int index) const
{
    return transformRowIdxToStageVectorIdx(getRow(index)) * getSelectedStageColumnCount() + getColumn(index);
}

const ValueMap& EscapeDataManager::getStageMapWithRowIndex(int row) const
{
    return valueAt(getStageDataVector(), row).asMap();
}

std::string EscapeDataManager::getStageNameWithRowIndex(int row, CollectionMode mode) const
{
    return entryOrEmpty(getStageNamesVector(mode), row);
}

std::string EscapeDataManager::getStageNameWithRowIndex(int row) const
{
    return getStageNameWithRowIndex(row, getSelectedCollectionMode());
}

std::string EscapeDataManager::getStageNameWithStageMap(const ValueMap& stage)
{
    return stage["file_name"].asString();
}

// A row outside the list reads as Ordinary, so this cannot tell whether the row exists.
StageCondition EscapeDataManager::getStageConditionWithRowIndex(int row) const
{
    return entryOrEmpty(lists().stageConditionVectors[getSelectedCollectionMode()], row);
}

// Types such as "hard" or "daily" choose a collection, not a condition, and so come out as
// Ordinary.
StageCondition EscapeDataManager::getStageConditionWithTitleMap(const ValueMap& stage)
{
    const std::string type = stage["type"].asString();
    if (type == "tutorial") {
        return StageCondition::Tutorial;
    }
    return type == "empty" ? StageCondition::Placeholder : StageCondition::Ordinary;
}

StageCondition EscapeDataManager::getStageConditionWithIndex(int index) const
{
    return getStageConditionWithRowIndex(getRow(index));
}

const ValueMap& EscapeDataManager::getTitleMapWithIndex(int index) const
{
    return valueAt(getTitleDataVector(), index).asMap();
}

// Empty for an index outside the list and also for the titles of a placeholder.
std::string EscapeDataManager::getTitleNameWithIndex(int index, CollectionMode mode) const
{
    return entryOrEmpty(lists().titleNamesVectors[mode], index);
}

std::string EscapeDataManager::getTitleNameWithIndex(int index) const
{
    return getTitleNameWithIndex(index, getSelectedCollectionMode());
}

std::string EscapeDataManager::getStageLocalNameWithRowIndex(int row) const
{
    return Common::getLocalizeText(getStageMapWithRowIndex(row)["localized_name"].asMap());
}

std::string EscapeDataManager::getStageLocalNameWithIndex(int index) const
{
    return getStageLocalNameWithRowIndex(getRow(index));
}

std::string EscapeDataManager::getTitleLocalNameWithIndex(int index) const
{
    return getTitleMapWithIndex(index)["localized_name"][Common::getLocalizeCode()].asString();
}

// Adds the place within the row, counted from 1: index 7 in Normal is column 1 and ends in "2/3".
// The other collections have one title to a row, so the stage's name is enough.
std::string EscapeDataManager::getTitleLocalNameWithIndexAndProgress(int index) const
{
    std::string name = getStageLocalNameWithIndex(index);
    if (getSelectedCollectionMode() != CollectionMode::Normal) {
        return name;
    }
    return formatText("%s %d/%d", name, getColumn(index) + 1, titlesPerNormalRow);
}

// `playTitleNum_` is an index into the selected collection, so it names another title once the
// selection changes. In a local test the name comes from the debug settings, not from the
// catalogue.
std::string EscapeDataManager::getPlayTitleName() const
{
    const DebugManager* debug = DebugManager::getInstance();
    return debug->localTestMode == LocalTestMode::Off ? getTitleNameWithIndex(playTitleNum_) : debug->debugStage;
}

// A test names a title, so the stage is what stands before the first underscore: `circus_1` gives
// `circus`. Without an underscore the whole name is used.
std::string EscapeDataManager::getPlayStageName() const
{
    const DebugManager* debug = DebugManager::getInstance();
    if (debug->localTestMode == LocalTestMode::Off) {
        return getStageNameWithRowIndex(getPlayTitleRow());
    }
    return debug->debugStage.substr(0, debug->debugStage.find('_'));
}

int EscapeDataManager::getPlayTitleRow() const
{
    return getRow(playTitleNum_);
}

int EscapeDataManager::getPlayTitleColumn() const
{
    return getColumn(playTitleNum_);
}

std::string EscapeDataManager::getPlayStageLocalName() const
{
    return getStageLocalNameWithIndex(playTitleNum_);
}

std::string EscapeDataManager::getPlayTitleVersion() const
{
    return titleArchive(playTitleNum_).version;
}

StageCondition EscapeDataManager::getTypePlayStageCondition() const
{
    return getStageConditionWithIndex(playTitleNum_);
}

bool EscapeDataManager::isUsedShakeListenerOnPlayTitle() const
{
    const std::string title = getPlayTitleName();
    return title == "christmas" || title == "circus" || title == "twothousandnineteen";
}

// Pairs a title's name with its version, both looked up by the same index in the selected
// collection.
EscapeDataManager::TitleArchive EscapeDataManager::titleArchive(int index) const
{
    return {getTitleNameWithIndex(index), getTitleMapWithIndex(index)["title_version"].asString()};
}

} // namespace obrin
