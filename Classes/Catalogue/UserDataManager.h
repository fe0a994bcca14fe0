#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Scene/Events.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace obrin {

class Node;
class Scene;
class RestoreJob;
enum class Achievement;

/// Why the coin balance changed.
enum class LogType {
    Init = 0,
    StampMax = 1,
    MovieOnClear = 2,
    MovieOnPrePlay = 3,
    PrePlay = 6,
    UnlockSpecial = 7,
    UnlockTimeLock = 8,
    GetHint = 9,
    Repair = 11,
    Debug = 12,
};

/// What came of a restore: the settings menu tells the player with the text "restore_error_%d".
enum class RestoreError {
    None = 0,
    NotFound = 1,
    OwnId = 2,
    /// The cloud could not be read.
    Failed = 3,
    /// The backup holds what the game cannot take: too much, or fields of the wrong kind.
    Unusable = 4,
    /// Writing it would leave too little storage free.
    NoStorage = 5,
    /// Its files could not be written, as in a data folder that is read-only.
    NotWritten = 6,
};

/// Why a backup was not sent, where it was not for want of the cloud: a restore would refuse it.
enum class BackupRefusal {
    None,
    /// It holds what a restore cannot take, such as a field of the wrong kind.
    Unusable,
    /// It holds more than a restore reads back, or than the cloud keeps of a document.
    TooLarge,
};

/// An amount of coins, by the balance it belongs to.
struct Coins {
    int free = 0;
    int paid = 0;

    bool operator==(const Coins&) const = default;
};

/// The user record: what belongs to the player and to no single title, and its backup in the cloud.
///
/// The record is one map, written whole by `save`. Its most used values are mirrored in fields; a plain setter changes
/// only the field. The user id alone is enough to restore a record, so it never goes to the log.
class UserDataManager : public Singleton<UserDataManager> {
public:
    using Done = std::function<void(bool ok)>;
    using RestoreDone = std::function<void(RestoreError)>;

    void onCreated() { loadUserData(); }
    void onShutdown();

    // The record

    /// Reads the file, checks the id and runs the migrations that are due.
    void loadUserData();
    /// Asks for the record to be written whole. It is written once for all that one frame changes, by the writing
    /// thread: queued as the next frame begins, at once when the game goes to the background or ends, and before the
    /// file is read again. While a restore is under way, the write waits for its outcome: the restored record
    /// replaces this one.
    void save();
    bool getValueAsBool(std::string_view key) const;
    std::string getValueAsString(std::string_view key) const;
    void setBoolValue(std::string_view key, bool value, bool save);
    void setStringValue(std::string_view key, std::string_view value, bool save);
    /// The app's version at the first launch.
    std::string getInstallVersion();
    bool isNewUser();

    // The user id

    const std::string& getUserID() const { return userId_; }
    void setUserID(std::string value) { userId_ = std::move(value); }
    /// Makes an id, or mends a faulty one. True when the record changed.
    bool createUserID();
    /// These three help the player type an id. The hyphen follows the ninth digit: a hyphen elsewhere cuts the id
    /// there, and hyphens right after it are dropped, so that "123456789--1" reads "123456789-1".
    static std::string insertHyphen(std::string_view typed);
    static std::string fixFormat(std::string_view typed);
    static bool isCorrectFormat(std::string_view typed);

    // Coins

    int getTotalCoins() const;
    bool isEnoughCoin(int price) const;
    /// The total as the player reads it: "1,250".
    std::string getCoinSt() const;
    /// How a price would be met: paid coins go first.
    Coins getUseCoins(int price) const;
    /// The caller checks the balance and logs the spend beforehand.
    void useCoin(int price);
    void addCoin(int free, int paid, bool save, std::string_view note, LogType type);
    void addLog(LogType type, std::string_view note, double free, double paid, bool save);
    static std::string getLogTypeKey(LogType type);
    /// A balance is kept as the Base64 text of its digits.
    static std::string encodeCoinSt(int coins);
    static int decodeCoinSt(std::string_view text);
    /// The callback hears of every grant and spend for as long as the owner lives.
    static void addChangeCoinNotification(Node* owner, std::function<void()> callback);
    /// The coins that the log does not account for.
    Coins getDifferenceWithLog() const;
    /// Runs a one-shot refund, marks it as done and gives the coins refunded.
    int repair(std::string_view key);

    const std::string& getCoinFree() const { return coinFree_; }
    void setCoinFree(std::string value) { coinFree_ = std::move(value); }
    const std::string& getCoinPaid() const { return coinPaid_; }
    void setCoinPaid(std::string value) { coinPaid_ = std::move(value); }
    int getUsedCoinOld() const { return usedCoinOld_; }
    void setUsedCoinOld(int value) { usedCoinOld_ = value; }
    int getUsedCoinFree() const { return usedCoinFree_; }
    void setUsedCoinFree(int value) { usedCoinFree_ = value; }
    int getUsedCoinPaid() const { return usedCoinPaid_; }
    void setUsedCoinPaid(int value) { usedCoinPaid_ = value; }

    // Launch days, stamps and clears

    /// Counts today as a launch day, and saves.
    void incrementLaunchCount();
    /// Refills the stamps that videos may earn today.
    void reloadRestStampCount();
    void decreaseRestCount();
    int getNowStampCount() const { return nowStampCount_; }
    void setNowStampCount(int count);
    void addTotalStamp(int count);
    void addTotalStampByMovie(int count);
    void incrementStageReleasedCountByCoin();
    /// Counts the cleared titles of each collection in the title records.
    void loadStageClearCounts();
    void increamentClearCount(CollectionMode mode, bool save);
    int getTotalClearCount() const;

    int getLaunchCount() const { return launchCount_; }
    void setLaunchCount(int value) { launchCount_ = value; }
    double getLaunchDate() const { return launchDate_; }
    void setLaunchDate(double value) { launchDate_ = value; }
    int getTotalStageReleasedCountsBycoin() const { return stagesReleasedByCoin_; }
    void setTotalStageReleasedCountsBycoin(int value) { stagesReleasedByCoin_ = value; }
    double getGotStampDateByMovie() const { return gotStampDateByMovie_; }
    void setGotStampDateByMovie(double value) { gotStampDateByMovie_ = value; }
    int getTotalStampCountByMovie() const { return totalStampCountByMovie_; }
    void setTotalStampCountByMovie(int value) { totalStampCountByMovie_ = value; }
    int getTotalStampCount() const { return totalStampCount_; }
    void setTotalStampCount(int value) { totalStampCount_ = value; }
    int getRestStampCount() const { return restStampCount_; }
    void setRestStampCount(int value) { restStampCount_ = value; }
    int getClearCount_Normal() const { return clearCounts_[CollectionMode::Normal]; }
    void setClearCount_Normal(int value) { clearCounts_[CollectionMode::Normal] = value; }
    int getClearCount_Hard() const { return clearCounts_[CollectionMode::Hard]; }
    void setClearCount_Hard(int value) { clearCounts_[CollectionMode::Hard] = value; }
    int getClearCount_Monthly() const { return clearCounts_[CollectionMode::Monthly]; }
    void setClearCount_Monthly(int value) { clearCounts_[CollectionMode::Monthly] = value; }
    int getClearCount_Daily() const { return clearCounts_[CollectionMode::Daily]; }
    void setClearCount_Daily(int value) { clearCounts_[CollectionMode::Daily] = value; }

    // Achievements

    /// Notes the rung as claimed, without saving.
    void recordAchieve(Achievement kind, int rung);
    /// How far the player has come; -1 for no achievement.
    int getAchieveNowPoint(Achievement kind) const;

    int getAchievementLaunchCount() const { return claimed_.launchCount; }
    void setAchievementLaunchCount(int value) { claimed_.launchCount = value; }
    int getAchievementTotalStampByMovie() const { return claimed_.totalStampByMovie; }
    void setAchievementTotalStampByMovie(int value) { claimed_.totalStampByMovie = value; }
    int getAchievementTotalStamp() const { return claimed_.totalStamp; }
    void setAchievementTotalStamp(int value) { claimed_.totalStamp = value; }
    int getAchievementClearCount() const { return claimed_.clearCount; }
    void setAchievementClearCount(int value) { claimed_.clearCount = value; }
    int getAchievementClearCountHard() const { return claimed_.clearCountHard; }
    void setAchievementClearCountHard(int value) { claimed_.clearCountHard = value; }
    int getAchievementClearCountMonthly() const { return claimed_.clearCountMonthly; }
    void setAchievementClearCountMonthly(int value) { claimed_.clearCountMonthly = value; }
    int getAchievementClearCountDaily() const { return claimed_.clearCountDaily; }
    void setAchievementClearCountDaily(int value) { claimed_.clearCountDaily = value; }
    int getAchievementUsedCoin() const { return claimed_.usedCoin; }
    void setAchievementUsedCoin(int value) { claimed_.usedCoin = value; }

    // Promotions

    /// Marks the promotion as shown, and saves.
    void setPromotionValue(std::string_view key);
    bool getPromotionValue(std::string_view key) const;

    // Backup and restore

    /// Makes a backup, or a copy for the support desk. `check` asks `canPostUserData` first; `manual` marks a backup
    /// that the player asked for.
    void postUserDataToFireStore(bool check, bool manual, bool support, Done done);
    void postUserDataToFireStore(bool check, bool manual, Done done);
    void postUserDataToFireStore(bool check, Done done);
    void postUserDataToFireStore(Done done);
    bool canPostUserData(bool manual) const;
    /// Whether enough has been cleared to be worth a backup.
    bool checkClearState() const;
    bool checkPostInterbal(bool manual) const;
    /// When the player last made a backup; 0 for never.
    std::int64_t getTimeStampOfBackUp() const;
    static std::string getBackupsCollectionDirectory(std::string_view id, bool support);
    int getBackupCount() const { return backupCount_; }
    /// Why the last backup asked for was not sent, when a restore could not have used it, rather than for want of the
    /// cloud.
    BackupRefusal getBackupRefusal() const { return backupRefusal_; }
    void setBackupCount(int value) { backupCount_ = value; }

    /// Replaces this device's progress with the newest backup of the id. After an error nothing has changed. The
    /// backup is checked, written and read back on the worker thread, and `done` follows on the main thread.
    void restoreUserData(const std::string& id, const RestoreDone& done);
    /// A record can be restored only once.
    bool getRestorable() const;
    /// For the support desk: writes the id's newest backups into the writable folder.
    void downloadUserData(const std::string& id, const RestoreDone& done) const;

    /// Reports the balances, in test builds only. Otherwise `done` is not called.
    void postAssetsToFireStore(Done done = {}) const;
    static bool getPostableAssets();
    static std::string getAssetsCollectionDirectory(std::string_view id);

private:
    /// The last claimed rung of each achievement.
    struct ClaimedRungs {
        int launchCount = 0;
        int totalStampByMovie = 0;
        int totalStamp = 0;
        int clearCount = 0;
        int clearCountHard = 0;
        int clearCountMonthly = 0;
        int clearCountDaily = 0;
        int usedCoin = 0;
    };
    struct RungField;
    static const std::array<RungField, 8>& rungFields();

    /// When the coin log is folded, where the record needs room.
    enum class Folding {
        /// Once the writing thread has measured the record in writing it: a frame's save holds the main thread no
        /// longer than its copy takes, and a fold that the record needs follows with a write of its own.
        AfterTheWrite,
        /// First, for a write that has to be right at once: before the file is read again, and as the game goes to
        /// the background or ends.
        BeforeTheWrite,
    };

    void saveIf(bool asked);
    /// Queues the write that `save` asked for, when one is due.
    void writeDueRecord(Folding folding);
    /// As the game goes to the background or ends, when the outcome of a write may never come back.
    void writeBeforeLeaving();
    /// What the writing thread found of the write of that number: folds the log where the record needs room, and
    /// tells the player of a record that could not be written, once until one is, and has the next chance write it.
    /// `measured` tells whether the record was within what it is read with, or the disk let it down.
    void noteWrite(int write, bool ok, const propertyList::Measure& measured);
    void listenForTheBackground();
    /// Folds the oldest entries of the coin log into a few, when the record would be too large to read again, or
    /// leave no room for a restore. False when it is too large all the same, by what no fold reaches.
    bool makeRoomInTheRecord();
    /// The same for a record of that measure. What the record measures after a fold that made room; nothing when no
    /// fold was needed, or none could help.
    std::optional<propertyList::Measure> makeRoomInTheRecord(const propertyList::Measure& whole);
    void countFoldableEntries();
    /// Whether folding every entry that a fold takes would leave the room.
    bool couldMakeRoom(const propertyList::Measure& whole, std::size_t entries,
                       const propertyList::Measure& room) const;
    /// Takes the record in place of the one held, checks the id and runs the migrations that are due.
    void adoptRecord(ValueMap record);
    void readFields();
    void loadClaimedRungs();
    void storeUserID(std::string id);
    /// Sets a counter in its field and in the record.
    void store(int& field, std::string_view key, int value);

    Coins balances() const;
    void storeBalances(Coins coins);
    void announceCoinChange(Coins change) const;
    ValueVector& coinLog();

    void migration();
    void adoptStoredSettings();
    void splitCoins();
    void encodeCoins();
    void moveSettingsOut();
    int refundDoubleUnlocks();
    int refundEarlyNewYearUnlocks();

    /// Notes in the record what every backup notes, made or not, and makes room for it and for what a backup made at
    /// `now` notes besides. False, with the note taken back, when the record would not be read back all the same.
    bool noteBackupAttempt(double now, bool manual);
    ValueMap makeBackup(double now) const;
    void noteBackup(double time, bool manual);
    void restore(Value newest, const RestoreDone& answer);
    RestoreError finishRestore(RestoreJob& job);

    ValueMap record_;
    std::string userId_;
    int launchCount_ = 0;
    double launchDate_ = 0;
    std::string coinFree_;
    std::string coinPaid_;
    int usedCoinOld_ = 0;
    int usedCoinFree_ = 0;
    int usedCoinPaid_ = 0;
    int stagesReleasedByCoin_ = 0;
    PerCollection<int> clearCounts_{};
    int nowStampCount_ = 0;
    double gotStampDateByMovie_ = 0;
    int totalStampCountByMovie_ = 0;
    int totalStampCount_ = 0;
    int restStampCount_ = 0;
    ClaimedRungs claimed_;
    int backupCount_ = 0;
    bool isRestoring_ = false;
    BackupRefusal backupRefusal_ = BackupRefusal::None;
    bool isSaveDue_ = false;
    bool isWriteScheduled_ = false;
    /// The number of the latest write asked for, and of the latest whose outcome has come back. Only the latest tells:
    /// the record is written whole.
    int writesAsked_ = 0;
    int writesTold_ = 0;
    /// The entries of the coin log that a fold would take, and what they measure in the record: what a fold could
    /// free at the most, known without walking the log.
    struct Foldable {
        std::size_t count = 0;
        propertyList::Measure measured;

        void add(const Value& entry);
    };
    Foldable foldable_;
    /// The player has closed the notice that the record could not be written, and no write has succeeded since.
    bool isToldOfFailedWrite_ = false;
    /// The scene that shows that notice: one that went with its scene unread is shown again at the next failure.
    const Scene* failedWriteScene_ = nullptr;
    /// While a record is taken in; the first time on the start-up worker, which no frame follows.
    bool isAdopting_ = false;
    ListenerId backgroundListener_ = noListener;
    /// What is queued for the main thread asks whether the manager is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<std::atomic<bool>> restoreStopped_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace obrin
