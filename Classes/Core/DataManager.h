#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Classes/Core/HintType.h"
#include "Classes/Core/RecordType.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Core/ShowType.h"
#include "Classes/Core/TitleCondition.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

#include <set>

namespace obrin {

enum class NotificationCollectionBadge;
struct CollectionLayout;

/// The state of the title being played, its data files, and the player's records across all titles.
///
/// Every change of the items, the flags, the other flags or the released hints is saved at once. Whatever is missing
/// from a title's data reads as empty. References into that data last until the end of the frame in which the title
/// is left; whatever outlives the stage keeps a copy.
class DataManager : public Singleton<DataManager> {
public:
    static DataManager* sharedManager() { return getInstance(); }
    void onCreated();

    // Entering and leaving a title

    void loadPlayingData();
    /// Forgets the play state. Deleting the files starts the title over, though released hints stay released.
    void resetAllData(bool deleteFiles);
    bool isExistItemData() const;
    bool isExistFlagData() const;

    // The back on screen

    int getNowBack() const { return nowBack_; }
    /// With `notify` the stage follows, replacing its picture in the given way.
    void setNowBack(int back, ReplaceType type, bool notify = true);
    /// Also empties both passcodes.
    void reloadBackAndTouch() { reloadBackAndTouch(nowBack_); }
    void reloadBackAndTouch(int back);
    void reloadTouchVector() { reloadTouchVector(nowBack_); }
    void reloadTouchVector(int back) { loadedTouchBack_ = back; }
    void reloadNowBack() { reloadNowBack(nowBack_); }
    void reloadNowBack(int back) { loadedBack_ = back; }
    void reloadNowItem() { loadedItem_ = showingItemID_; }
    /// What the reload operations above last chose.
    const ValueVector& getTouchVector() const;
    const ValueMap& getNowBackData() const { return getBackData(loadedBack_); }
    const ValueMap& getNowItemData() const { return getItemData(loadedItem_); }

    // Items

    /// In the order of the item bar.
    const std::vector<int>& getOwnedItems() const { return ownedItems_; }
    bool findItemWithItemID(int id) const;
    void addNewItem(int id);
    /// Combining: `to` takes the place of `from` in the bar, unless `from` is an item that is never used up.
    void changeItemWithIDs(int from, int to);
    void separateItemWithIDs(int id, const ValueVector& parts);
    void removeItemWithID(int id);
    int getSelectedItemID() const { return selectedItemID_; }
    void setSelectedItemID(int id);
    void saveItemData() const;

    // Flags: the steps of a title's solution. Ids of 0 and below are never set.

    static std::string getFlagIDKey(double id);
    bool getEnableFlagWithFlagID(double id) const;
    bool getEnableFlagWithFlagIDs(std::initializer_list<double> ids) const;
    bool getEnableFlagWithFlagIDs(const std::vector<double>& ids) const;
    bool getEnableFlagWithFlagIDs(const ValueVector& ids) const;
    /// The lists of a map keyed by flag ids, in the map's order, each key read as a number ("a" reads as 0). Each flag
    /// counts once: under the key that the format writes for it ("5", not "05" or "5.0"), else under the first of its
    /// keys. The keys left out are logged once a map, under `where`.
    static std::vector<std::pair<double, const ValueVector*>> getListsByFlag(const ValueMap& byFlag,
                                                                             std::string_view where);
    void setEnableFlag(double id);
    /// Sets the title's flags from `from` to `to`, both included.
    void setEnableFlags(double from, double to);
    void setDisableFlag(double id);
    int getEnableFlagCount(double from, double to) const;
    /// Percent.
    double getProgress() const;
    int getFlagCount() const { return flagCount_; }
    void setFlagCount(int count) { flagCount_ = count; }
    /// Counts the title's flags.
    void setFlagCount();
    const ValueMap& getFlagMap() const { return flags_; }
    void saveFlagData() const;

    // Temporary flags: never saved. The photo view sees them as they were when the photo was taken.

    Value getTemporaryFlag(std::string_view key, ShowType type = ShowType::Live) const;
    const ValueMap& getTemporaryFlagMap(ShowType type = ShowType::Live) const;
    void setTemporaryFlag(std::string_view key, int value);
    void setTemporaryFlag(std::string_view key, std::string_view value);
    /// Applies the map's "setTemporaryFlags", or else its "setTemporaryFlag".
    void setTemporaryFlagWithMap(const ValueMap& map);
    void eraseTemporaryFlag(std::string_view key);
    void setValueToPhotoMap();

    // Other flags: named numbers that are saved.

    Value getOtherFlag(std::string_view key) const;
    const ValueMap& getOtherFlagMap() const { return otherFlags_; }
    void setOtherFlag(std::string_view key, int value);
    /// Applies the map's "setOtherFlags", or else its "setOtherFlag": each entry whose own conditions hold.
    void setOtherFlagWithMap(const ValueMap& map);
    void eraseOtherFlag(std::string_view key);
    void saveOtherFlagData() const;

    // Conditions {"key", "value", "values"}: the flag (0 when unset) is one of the values.

    static bool getEnableWithMap(const ValueMap& condition, const ValueMap& flags);
    bool getEnableWithTemporaryFlagMap(const ValueMap& condition, ShowType type = ShowType::Live) const;
    bool getEnableWithOtherFlagMap(const ValueMap& condition) const;

    static constexpr bool isShowTypeAnswer(ShowType type)
    {
        return type == ShowType::AnswerPreview || type == ShowType::AnswerDialog;
    }
    static constexpr bool isShowTypeHint(ShowType type)
    {
        return type == ShowType::HintPreview || type == ShowType::HintDialog;
    }
    static constexpr bool isShowTypePhoto(ShowType type) { return type == ShowType::Photo; }

    // What the stage shows, and where

    int getShowingItemID() const { return showingItemID_; }
    void setShowingItemID(int id) { showingItemID_ = id; }
    int getShowingAngle() const { return showingAngle_; }
    void setShowingAngle(int angle) { showingAngle_ = angle; }
    int getShowingPhotoID() const { return showingPhotoID_; }
    void setShowingPhotoID(int id) { showingPhotoID_ = id; }
    bool getStopPanelAd() const { return stopPanelAd_; }
    void setStopPanelAd(bool stop) { stopPanelAd_ = stop; }
    bool getIsShowingSideBar() const { return isShowingSideBar_; }
    void setIsShowingSideBar(bool showing) { isShowingSideBar_ = showing; }
    bool getIsShowingPromoteHint() const { return isShowingPromoteHint_; }
    void setIsShowingPromoteHint(bool showing) { isShowingPromoteHint_ = showing; }
    Rect getTopBarRect() const { return topBarRect_; }
    void setTopBarRect(const Rect& rect) { topBarRect_ = rect; }
    Rect getUnderBarRect() const { return underBarRect_; }
    void setUnderBarRect(const Rect& rect) { underBarRect_ = rect; }
    Rect getMainSpriteRect() const { return mainSpriteRect_; }
    void setMainSpriteRect(const Rect& rect) { mainSpriteRect_ = rect; }
    double getItemBoxWidth() const { return itemBoxWidth_; }
    void setItemBoxWidth(double width) { itemBoxWidth_ = width; }
    double getItemBoxSpace() const { return itemBoxSpace_; }
    void setItemBoxSpace(double space) { itemBoxSpace_ = space; }

    /// The reminder that is shown after the player has left in the middle of a title.
    std::string getNotificationString() const;
    static void dispatchCollectionBadgeNotification(NotificationCollectionBadge badge);

    // The title's data

    const ValueMap& getPlistMapWithKey(std::string_view file) const;
    const ValueMap& getFlagFileData() const;
    ValueVector getBugfixData() const;
    std::string getColorCodeData(std::string_view key) const;
    int getCodingVersion() const;
    std::string getBgmName() const;
    const ValueMap& getPanelData(int id) const;
    const ValueVector& getStoryData(std::string_view name) const;
    const ValueMap& getSpeakerData(std::string_view name) const;

    const ValueMap& getBackData() const { return getBackData(nowBack_); }
    const ValueMap& getBackData(int back) const;
    const ValueMap& getItemData(int id) const;
    /// The picture that the back shows under the present flags.
    std::string getBackName() const { return getBackName(nowBack_); }
    std::string getBackName(int back, ShowType type = ShowType::Live) const;
    int getZorderBySupName(std::string_view name, int defaultZ, int back) const;
    const ValueVector& getParticleVector(bool onItem, int id) const;
    std::string getAnswerString(int id, std::string_view name, bool onItem = false) const;

    static const ValueMap& getSupplementsMap(const ValueMap& entry);
    static const ValueVector& getTemporarySupplementsVec(const ValueMap& entry);
    static const ValueVector& getOtherFlagSupplementsVec(const ValueMap& entry);
    /// The supplements that the flags set so far have taken away.
    std::set<std::string, std::less<>> getRemoveSupplementsNames(const ValueMap& entry, bool onItem = false) const;
    const ValueMap& getCustomSupplementsMap(std::string_view name, int id, bool onItem) const;
    static const ValueMap& getCustomSupplementsMap(std::string_view name, const ValueMap& entry);
    static const ValueVector& getCustomSupplementsVector(std::string_view name, const ValueMap& entry);
    const ValueMap& getSpriteMapInCustomSupplementsMap(std::string_view name, int id, bool onItem, int index) const;
    /// False once the map's "disableFlagID" is set.
    bool checkCustomActionTouchable(const ValueMap& map) const;
    static bool getIsOnItem(const ValueMap& hint);

    // Hints: those on offer belong to the hint flag, the next one that the player has to reach.

    double getFlagIDForHint() const { return hintFlagID_; }
    void setFlagIDForHint();
    const ValueMap& getFlagMapForFlag(double id) const;
    ValueVector getHintArray(bool withAnswer) const;
    static HintType getHintType(const ValueMap& hint);
    std::string getHintTitle() const;
    static const ValueMap& getUseImageInHintValueMap(const ValueMap& hint);
    /// The hint flag's first answer entry.
    const ValueMap& getUseImageInAnswerValueMap() const;

    void setReleasedHintIndex(int index);
    bool isReleasedHint(int index) const { return isReleasedHint(index, hintFlagID_); }
    bool isReleasedHint(int index, double flag) const;
    /// The index of the last hint in the unbroken run of released ones; -1 when the first is not released.
    int getReleasedHintNum(double flag, int count) const;
    void loadReleasedHintData();
    void saveReleasedHintData() const;

    /// Whether a gadget with this answer is to be shown already solved.
    bool getIsSecureAnswer(const Value& answer) const;
    /// True once in a play, when the player has been stuck for five minutes.
    bool checkAutoPromoteHint();
    std::int64_t getEnFlagTime() const { return enFlagTime_; }
    void setEnFlagTime(std::int64_t time) { enFlagTime_ = time; }
    bool getIsAutoPromoteHint() const { return isAutoPromoteHint_; }
    void setIsAutoPromoteHint(bool offered) { isAutoPromoteHint_ = offered; }

    // Play records: the time and the hints that a title took

    void loadAllPlayData();
    /// The keys of every title of the catalogue, for `readPlayRecords`.
    static std::vector<std::string> getAllTitleNames();
    /// Each title's play record, as its file holds it. Safe on any thread.
    static ValueMap readPlayRecords(const std::vector<std::string>& titles);
    /// Takes the play records, and the two record lists, in place of those held.
    void adoptRecords(ValueMap playRecords, ValueMap titleRecords, ValueMap stageRecords);
    void loadRecordDataFromAllRecordData();
    void recordPlayData(RecordType type);
    Value getRecordData(RecordType type) const;
    static std::string transformRecordTypeToKey(RecordType type);

    // Record lists. `file` is dataFiles::titleRecords or dataFiles::stageRecords; an index is a title's or a row's in
    // the selected collection.

    void loadTitleDataAndStageData();
    static bool isTitleDataList(std::string_view file);
    static std::string getProperName(std::string_view file, int index);
    static std::string getPlayingProperName(std::string_view file);
    const ValueMap& getTitleRecordMapOrStageRecordMap(std::string_view file) const;
    ValueMap getValueMapFromTitleRecordMapOrStageRecordMap(std::string_view file, std::string_view name) const;
    Value getValueFromTitleRecordMapOrStageRecordMap(std::string_view file, std::string_view name,
                                                     std::string_view key) const;
    Value getValueFromTitleRecordMapOrStageRecordMap(std::string_view file, int index, std::string_view key) const;
    Value getPlayingRecordValueFromDataLists(std::string_view file, std::string_view key) const;
    void recordValueForDataLists(std::string_view file, std::string_view name, const ValueMap& values);
    void recordValueForDataLists(std::string_view file, std::string_view name, std::string_view key, Value value);
    void recordValueForDataLists(std::string_view file, int index, std::string_view key, Value value);
    void recordValueForDataListsOnPlay(std::string_view file, const ValueMap& values);
    void recordValueForDataListsOnPlay(std::string_view file, std::string_view key, Value value);

    void recordOnClear();
    bool isClearTitle(int index, std::string_view key = "cleargame") const;
    int getTotalTitleRecord(std::string_view key) const;
    int getTotalTitleRecordForCollectionMode(CollectionMode mode, std::string_view key) const;
    /// Like the titles above, only stages of the catalogue count: the two totals are compared.
    int getTotalClearedStage() const;
    bool isClearAllStage() const;
    bool isClearTutorial() const;
    /// Whether the title has been updated since it was last played.
    bool isUpdateCondition(int index) const;
    /// True once a day.
    bool isNewLaunchDate();
    /// Marks the titles of every cleared row as cleared.
    void fixInconsistenceData();

    // The collection, as of the last `loadingCollectionData` and `loadingTitleConditions`

    void loadingTitleConditions();
    TitleCondition getTitleCondition(std::string_view title) const;
    void setTitleCondition(std::string_view title, TitleCondition condition);
    static void loggingTitleCondition(TitleCondition condition, std::string_view title);
    /// Worked out anew.
    TitleCondition getTitleConditionWithIndex(int index) const;
    TitleCondition getTitleConditionWithIndex(int index, CollectionMode mode) const;
    /// The first title that is locked until its release; the greatest int when there is none.
    int getFirstPreIndex() const;
    /// Whether each title waits for the one before it to be cleared.
    static bool getInOrderReleaseMode(CollectionMode mode);
    bool isVisibleTitle(int index) const;
    bool isVisibleStage(CollectionMode mode, int row) const;
    bool hasBadgeForSpecial(int index) const;
    void unlockedTitleWithCoin(std::string_view stage, CoinSpot spot, int coins);
    /// Seconds.
    std::int64_t getWaitingTimeToRelease(int index) const;
    std::string getWaitingTimeTextForTimeLocked(int index) const;

    /// Indexes into the catalogue's rows or titles, in the order of the screen: the newest row first.
    using IndexLists = PerCollection<std::vector<int>>;
    void loadingCollectionData();
    const IndexLists& getVisibleRowIdxs() const { return collection_.visibleRows; }
    const IndexLists& getpreReleaseIndexs_mode() const { return collection_.preReleaseRows; }
    const std::vector<int>& getpreReleaseIndexs(CollectionMode mode) const { return collection_.preReleaseRows[mode]; }
    const IndexLists& getIsVisibleTitleIdxs() const { return collection_.visibleTitles; }
    const IndexLists& getIsClearTitleIdxs() const { return collection_.clearedTitles; }
    const PerCollection<bool>& getIsClears_mode() const { return collection_.allCleared; }

    static CollectionLayout getEscapeCollectionLayout(CollectionMode mode);
    static Size getTitleCellSize(CollectionMode mode);
    static Size getTitleCellSize(CollectionMode mode, const CollectionLayout& layout);

    /// Where each collection was last scrolled to.
    std::map<CollectionMode, Vec2> savedInnerPositions;

private:
    struct TitleFiles;

    struct CollectionLists {
        IndexLists visibleRows;
        IndexLists preReleaseRows;
        IndexLists visibleTitles;
        IndexLists clearedTitles;
        PerCollection<bool> allCleared{};
    };

    static Value readPlayData(std::string_view file);
    static void savePlayData(std::string_view file, Value data);
    void loadItemData();
    void loadFlagData();
    void loadOtherFlagData();
    void itemsChanged() const;

    TitleFiles& titleFiles() const;
    void forgetTitleFiles();
    /// The ids of the title's flags, ascending.
    const std::vector<double>& titleFlagIDs() const;
    const ValueMap& backOrItemData(int id, bool onItem) const;
    /// The entry of a title file whose keys are numbers; null when there is none.
    const Value& numberedEntry(std::string_view file, int number) const;
    std::string conditionalBackName(const ValueMap& condition, int back, ShowType type) const;
    bool holdsPictureCondition(const ValueMap& condition, ShowType type) const;

    bool isClearStage(int row) const;

    int nowBack_ = 1;
    int loadedBack_ = 0;
    int loadedTouchBack_ = 0;
    int loadedItem_ = 0;
    std::vector<int> ownedItems_;
    int selectedItemID_ = 0;
    ValueMap flags_;
    int flagCount_ = 0;
    ValueMap temporaryFlags_;
    ValueMap photoTemporaryFlags_;
    ValueMap otherFlags_;

    int showingItemID_ = 0;
    int showingAngle_ = 0;
    int showingPhotoID_ = 0;
    bool stopPanelAd_ = false;
    bool isShowingSideBar_ = false;
    bool isShowingPromoteHint_ = false;
    Rect topBarRect_;
    Rect underBarRect_;
    Rect mainSpriteRect_;
    double itemBoxWidth_ = 0;
    double itemBoxSpace_ = 0;

    mutable Handle<TitleFiles> titleFiles_;

    double hintFlagID_ = 0;
    ValueMap releasedHints_;
    std::int64_t enFlagTime_ = 0;
    bool isAutoPromoteHint_ = false;

    ValueMap playRecord_;
    ValueMap allPlayRecords_;
    ValueMap titleRecords_;
    ValueMap stageRecords_;

    std::map<std::string, TitleCondition, std::less<>> titleConditions_;
    CollectionLists collection_;
};

} // namespace obrin
