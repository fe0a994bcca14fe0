#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace obrin {

class ArchiveDownloads;
class Node;
struct CatalogueLists;

/// The catalogue of titles: which there are, which one is played, where their files lie and how they are fetched.
///
/// A stage is a themed room and one row of a collection; a title is one episode of it, known everywhere by its key
/// ("fairy_1"). An `index` counts titles and a `row` counts stages, in the selected collection unless a mode is given.
/// Beyond the end of a list everything reads as empty. The lists are built once a run, so a catalogue downloaded later
/// takes effect at the next start. Lookups and paths are safe on any thread.
class EscapeDataManager : public Singleton<EscapeDataManager> {
public:
    using DownloadDone = std::function<void(bool ok, const std::string& message)>;
    using CatalogueDone = std::function<void(DownloadFailure failure, const std::string& message)>;

    EscapeDataManager();
    ~EscapeDataManager();
    void onCreated() { init(); }
    /// Selects the collection that was selected last time.
    void init();

    // Selection

    CollectionMode getSelectedCollectionMode() const;
    void setSelectedCollectionMode(CollectionMode mode);
    int getPlayTitleNum() const { return playTitleNum_; }
    void setPlayTitleNum(int index) { playTitleNum_ = index; }
    int getNextPlayTitleNum() const { return playTitleNum_ + 1; }
    /// The title's number as the player counts, from 1.
    static int getPlayTitleNum(int index) { return index + 1; }

    /// During a walk the visited collection counts as the selected one, for the walking thread alone.
    void performAllCollectionModeAction(const std::function<void(CollectionMode)>& action);
    void performAllStageAction(const std::function<void(CollectionMode, int row)>& action);
    void performAllTitleAction(const std::function<void(CollectionMode, int index)>& action);

    // The catalogue file and its lists

    /// Read anew at every call: the downloaded catalogue when it is sound, else the bundled one.
    ValueMap getVersionValueMap() const;
    /// The version that the downloaded catalogue was installed as, without reading it; else the read one's own, which
    /// may take seconds and is kept beside the downloaded catalogue once found. Safe on any thread.
    int getVersionOfVersionValueMap() const;
    /// The version that the downloaded catalogue was installed as, when it is in use and its version is kept; else
    /// none, and only reading a catalogue tells it. Reads no catalogue.
    std::optional<int> getKeptVersionOfVersionValueMap() const;

    const PerCollection<ValueVector>& getAllStageDataVector() const;
    const ValueVector& getStageDataVector(CollectionMode mode) const;
    const ValueVector& getStageDataVector() const;
    const std::vector<std::string>& getStageNamesVector(CollectionMode mode) const;
    const PerCollection<ValueVector>& getAllTitleDataVector() const;
    const ValueVector& getTitleDataVector(CollectionMode mode) const;
    const ValueVector& getTitleDataVector() const;
    /// Whether the collection ends with a placeholder row.
    bool isContainEmpty(CollectionMode mode) const;

    // Rows and columns

    static int getStageColumnCount(CollectionMode mode);
    int getSelectedStageColumnCount() const;
    static int getRow(int index, CollectionMode mode);
    int getRow(int index) const;
    static int getColumn(int index, CollectionMode mode);
    int getColumn(int index) const;
    /// Screens list the newest row first. These turn a place on screen into one in the lists, and back.
    int transformRowIdxToStageVectorIdx(int row) const;
    int transformIdxToTitleVectorIdx(int index) const;

    // Stages and titles

    const ValueMap& getStageMapWithRowIndex(int row) const;
    std::string getStageNameWithRowIndex(int row, CollectionMode mode) const;
    std::string getStageNameWithRowIndex(int row) const;
    static std::string getStageNameWithStageMap(const ValueMap& stage);
    StageCondition getStageConditionWithRowIndex(int row) const;
    static StageCondition getStageConditionWithTitleMap(const ValueMap& stage);
    StageCondition getStageConditionWithIndex(int index) const;
    const ValueMap& getTitleMapWithIndex(int index) const;
    /// The title key; empty in a placeholder row.
    std::string getTitleNameWithIndex(int index, CollectionMode mode) const;
    std::string getTitleNameWithIndex(int index) const;
    std::string getStageLocalNameWithRowIndex(int row) const;
    std::string getStageLocalNameWithIndex(int index) const;
    std::string getTitleLocalNameWithIndex(int index) const;
    /// "Bakery 2/3" in the normal collection, "Bakery" in the others.
    std::string getTitleLocalNameWithIndexAndProgress(int index) const;

    // Dates (as yyyyMMdd) and versions

    static PreReleaseCondition getPreReleaseStageCondition(const ValueMap& stage);
    PreReleaseCondition getPreReleaseStageCondition(int index) const;
    static PreReleaseCondition getPreReleaseStageConditionWithReleaseTime(int release, int preRelease);
    /// 0 when the stage has no such date.
    static int getIntDateFromVersionPlist(const ValueMap& stage, std::string_view key, int addDays = 0);
    int getIntDateFromVersionPlist(int index, std::string_view key, int addDays = 0) const;
    /// The date as month and day.
    std::string getDateString(int index, std::string_view key) const;
    /// 1 to 12; 0 when the stage has none.
    static int getLimitedMonth(const ValueMap& stage);
    int getLimitedMonth(int row) const;
    /// 0 (Sunday) to 6; -1 when the stage has none.
    static int getLimitedDayOfWeek(const ValueMap& stage);
    int getLimitedDayOfWeek(int row) const;
    static std::string getLimitedDateText(const ValueMap& stage, bool monthly);
    bool canPlayStageOnAppVersion(int index) const;
    /// Only the first two numbers of a version count.
    static bool isSupportedVersion(std::string_view version, std::string_view needed);

    // The play title

    std::string getPlayTitleName() const;
    std::string getPlayStageName() const;
    int getPlayTitleRow() const;
    int getPlayTitleColumn() const;
    std::string getPlayStageLocalName() const;
    std::string getPlayTitleVersion() const;
    StageCondition getTypePlayStageCondition() const;
    bool isUsedShakeListenerOnPlayTitle() const;

    // Where files lie. A "ForSave" path has its folder created.

    static std::string getWritableFileDir(std::string_view relative);
    /// "fairy_1" gives "Fairy_1/".
    static std::string transformFileToDirectory(std::string_view name);
    /// Whether the title's resources come with the app.
    bool isExistTitleOnTitlesFolder(int index) const;
    bool isExistPlayTitleOnTitlesFolder() const;
    std::string getTitleDirWithIndex(int index) const;
    std::string getTitleResourceDir(int index) const;
    bool isExistTitleResource(int index) const;
    bool isExistPlayTitleResource() const;
    std::string getPlayTitleResourceDir() const;
    std::string getPlayTitleResourceDirWithFile(std::string_view file) const;
    static std::string getTitleDataPlistsDirWithTitleName(std::string_view titleKey);
    std::string getTitleDataPlistsDirWithIndex(int index) const;
    std::string getTitleDataPlistsDirWithIndexAndFile(int index, std::string_view file) const;
    std::string getTitleDataPlistsDirForSaveWithIndexAndFile(int index, std::string_view file) const;
    std::string getPlayTitleDataPlistsDirWithFile(std::string_view file) const;
    std::string getPlayTitleDataPlistsDirForSaveWithFile(std::string_view file) const;
    static std::string getDataListsDir();
    static std::string getDataListsDirWithFile(std::string_view file);
    static std::string getDataListsDirForSaveWithFile(std::string_view file);
    static std::string getAchievementDataDir();
    std::string getIconDir(int row) const;
    std::string getIconDirWithStageName(int row, std::string_view suffix) const;
    static std::string getIconFileNameWithTitleName(std::string_view name);
    std::string getIconFileNameWithIndex(int index) const;
    /// The cloud keeps what released apps write apart from what test builds write.
    static std::string getFirebaseDownloadDir();
    static std::string getFirebaseBackupsDir();

    // Saving

    static void createDirectory(std::string_view path);
    /// Queues a list or a map for the title's play-data folder. Later reads and removals wait for it.
    void saveData(int index, std::string_view file, Value data) const;
    void saveDataOnPlay(std::string_view file, Value data) const;
    /// Writes a record list at once.
    static bool saveDataList(std::string_view file, const ValueMap& list);
    /// `saveDataList` of a list already written out as a property list.
    static bool saveDataListText(std::string_view file, std::string_view text);

    // Atlases

    /// Loads or releases the play title's atlases.
    void manageCacheAtlas(bool load, const std::function<void()>& done = {}) const;
    /// The same for counted atlases in a folder; loading goes on in the background and reports its progress.
    static void operateCache(int jpegCount, int pngCount, bool load, const std::string& folder,
                             const std::function<void()>& done = {});

    // Prices and unlocks

    static int getCoinWithCoinSpot(CoinSpot spot);
    /// Where coins are about to be spent, remembered across the dialogs that lead there.
    CoinSpot getPendingCoinSpot() const { return pendingCoinSpot_; }
    void setPendingCoinSpot(CoinSpot spot) { pendingCoinSpot_ = spot; }
    /// The last day on which a coin unlock or a free play of the stage holds; 0 when there was neither.
    int getDeadlineOfUnlock(const std::string& stageName, bool monthly) const;
    /// The row lies in the monthly collection, or else in the daily one.
    int getDeadlineOfUnlock(int row, bool monthly) const;
    bool isInDeadlineOfUnlock(const std::string& stageName, bool monthly) const;
    bool isInDeadlineOfUnlock(int row, bool monthly) const;

    // Questions, permissions and news, from the catalogue of this run's lists

    ValueVector getAllQAVector() const;
    ValueVector getQAVector(QATag tag) const;
    /// Whether this player's record may be backed up unasked. Drawn once a run.
    bool getPostableFromVersionPlist();
    bool loadPostableFromVersionPlist() const;
    const ValueMap& getAppInfoMap() const { return appInfoMap_; }
    void setAppInfoMap(ValueMap info) { appInfoMap_ = std::move(info); }
    void loadingAppInfoFromFireBase(std::function<void(bool ok)> done);
    bool checkNeedUpdate() const;
    /// Null: this platform has no source of announcements.
    static Value getAnnounceValue() { return {}; }
    static AnnounceDetail getAnnounceDetail();

    // Downloads. A failed one leaves what was on disk as it was.

    /// Fetches the archive at the cloud path and unpacks it into the folder.
    void getUrlAndDownload(const std::string& path, const std::string& localDir, DownloadDone done);
    /// Installs the catalogue as it arrives, whatever its encoding, once it reads as one. It counts from the next
    /// start.
    void downloadVersionPlist(int versionCode, DownloadDone done);
    /// The same, telling why a catalogue that failed is not in place.
    void downloadVersionPlist(int versionCode, CatalogueDone done);
    /// Fetches the title's resources, and removes their older versions.
    void downloadTitleData(int index, DownloadDone done);
    void downloadPlayTitleData(DownloadDone done);

    /// The titles that the all-titles job would fetch.
    const ValueVector& getNeedDownloadTitleIndexVector();
    /// An estimate of that job, in megabytes.
    int getAboutAllTitleSize();
    void downloadAllTitleData();
    AllTitleDataDownloadStatus getAllTitleDataDownloadStatus() const { return allTitleDataDownloadStatus_; }
    void setAllTitleDataDownloadStatus(AllTitleDataDownloadStatus status) { allTitleDataDownloadStatus_ = status; }

    /// Play data stays, so a title that is fetched again goes on where the player left it.
    void deleteAllResourceData();
    void deleteResourceDataOfPlayTitle();
    void showDeleteCacheAlert(Node* parent);
    void operateDeleteCache(Node* parent);

private:
    /// A title as a download needs it, so that a change of collection meanwhile does no harm.
    struct TitleArchive {
        std::string key;
        std::string version;

        std::string prefix() const { return key + "_resource_"; }
        /// Of the archive, and of the folder in it.
        std::string name() const { return prefix() + version; }
    };

    static std::string downloadedCataloguePath();
    /// Beside the downloaded catalogue: the version that it was installed as, which its own text need not say.
    static std::string installedVersionPath();
    static bool isCatalogue(const ValueMap& contents);
    /// The catalogue in use, and whether it is the downloaded one.
    std::pair<ValueMap, bool> readCatalogueInUse() const;
    static DownloadFailure installCatalogue(const std::string& unpackedPath, int versionCode);
    /// The same below the resources, the writable folder and the cloud's storage.
    static std::string titleFolder(std::string_view titleKey);
    const CatalogueLists& lists() const;
    TitleArchive titleArchive(int index) const;
    void downloadTitleData(const TitleArchive& title, DownloadDone done);
    void downloadTitleData(std::vector<TitleArchive> job, std::size_t position, const std::function<void()>& done);
    void deleteResourceData(int index) const;

    std::atomic<CollectionMode> selectedCollectionMode_ = CollectionMode::Normal;
    std::atomic<int> playTitleNum_ = 0;
    mutable std::mutex listsMutex_;
    mutable std::unique_ptr<const CatalogueLists> lists_;

    CoinSpot pendingCoinSpot_ = CoinSpot::None;
    std::optional<bool> postable_;
    ValueMap appInfoMap_;

    std::unique_ptr<ArchiveDownloads> downloads_;
    AllTitleDataDownloadStatus allTitleDataDownloadStatus_ = AllTitleDataDownloadStatus::Idle;
    Value needDownloadTitleIndexes_;
};

} // namespace obrin
