#include "Classes/Catalogue/UserDataManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Menus/Prompts.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Director.h"

#include <utility>

namespace obrin {

namespace {

constexpr std::string_view promotionsKey = "promotion";

constexpr std::size_t hyphenPosition = 9;
constexpr std::size_t shortestId = 16;
constexpr std::size_t longestId = 17;

std::string recordPath()
{
    return EscapeDataManager::getDataListsDirWithFile(userRecord::file);
}

// A fresh record is about to take the file's name, and the support desk may yet save something from this one.
void setAside(const std::string& path)
{
    FileSystem* files = FileSystem::getInstance();
    std::string aside = path + ".unreadable";
    for (int number = 2; files->fileExists(aside); ++number) {
        aside = formatText("%s.unreadable-%d", path, number);
    }
    if (files->move(path, aside)) {
        logWarning("The user record is unreadable; it is kept as %s", aside);
    }
}

ValueMap readRecord()
{
    FileSystem* files = FileSystem::getInstance();
    const std::string path = recordPath();
    const Value record = files->readValue(path);
    if (!record.isMap() && files->fileExists(path)) {
        setAside(path);
    }
    return record.asMap();
}

// The moment of creation from the year's last digit on, with a hyphen before the seconds, and four random digits.
std::string newUserId()
{
    const std::string moment = formatText("%014lld", serverDate(TimeUnit::Second)).substr(3);
    return formatText("%s-%s%04d", moment.substr(0, hyphenPosition), moment.substr(hyphenPosition), randomInt(0, 9999));
}

void reportFaultyId(const std::string& id, const std::string& installVersion)
{
    const ValueMap report{{"userid", id}, {"type", "incorrect userID"}, {"installVersion", installVersion}};
    FireBaseBridge::getInstance()->setValueToFireStore(
        formatText("%s/%sBugs", "Modes", EscapeDataManager::getFirebaseDownloadDir()),
        std::to_string(serverDate(TimeUnit::Second)), report, {});
}

} // namespace

void UserDataManager::loadUserData()
{
    logInfo("ユーザーデータのロード %s", __func__);
    // The file is read behind the write still due, so that it holds every change.
    writeDueRecord(Folding::BeforeTheWrite);
    adoptRecord(readRecord());
}

void UserDataManager::adoptRecord(ValueMap record)
{
    isAdopting_ = true;
    record_ = std::move(record);
    // What the writing thread tells of writes asked for before belongs to the record that this one replaces.
    writesTold_ = ++writesAsked_;
    countFoldableEntries();
    const bool idChanged = createUserID();
    readFields();
    getInstallVersion();
    DebugManager::getInstance()->setClearStage();
    loadStageClearCounts();
    migration();

    if (record_[userRecord::coinLog].asVector().empty()) {
        const Coins found = balances();
        addLog(LogType::Init, "", found.free, found.paid, true);
    } else if (idChanged) {
        save();
    }
    isAdopting_ = false;
    writeDueRecord(Folding::BeforeTheWrite);
}

void UserDataManager::readFields()
{
    userId_ = record_[userRecord::userId].asString();
    coinFree_ = record_[userRecord::freeCoins].asString();
    coinPaid_ = record_[userRecord::paidCoins].asString();
    usedCoinOld_ = record_["usedCoins"].asInt();
    usedCoinFree_ = record_[userRecord::usedFreeCoins].asInt();
    usedCoinPaid_ = record_[userRecord::usedPaidCoins].asInt();
    gotStampDateByMovie_ = record_["gotStampDate"].asDouble();
    totalStampCount_ = record_[userRecord::totalStamps].asInt();
    totalStampCountByMovie_ = record_[userRecord::totalStampsByMovie].asInt();
    setNowStampCount(record_[userRecord::stampsOnCard].asInt());
    restStampCount_ = record_[userRecord::stampsLeftToday].asInt();
    launchCount_ = record_[userRecord::launchCount].asInt();
    launchDate_ = record_[userRecord::launchDate].asDouble();
    backupCount_ = record_[userRecord::backupCount].asInt();
    stagesReleasedByCoin_ = record_[userRecord::stagesReleasedByCoin].asInt();
    loadClaimedRungs();
}

void UserDataManager::save()
{
    isSaveDue_ = true;
    if (isAdopting_) {
        return;
    }
    listenForTheBackground();
    if (!std::exchange(isWriteScheduled_, true)) {
        Director::getInstance()->runOnMainThread([this, alive = std::weak_ptr(alive_)] {
            if (alive.lock()) {
                isWriteScheduled_ = false;
                writeDueRecord(Folding::AfterTheWrite);
            }
        });
    }
}

void UserDataManager::writeDueRecord(Folding folding)
{
    if (!isSaveDue_) {
        return;
    }
    if (isRestoring_) {
        logInfo("The user record is saved once the restore under way has ended");
        return;
    }
    isSaveDue_ = false;
    if (folding == Folding::BeforeTheWrite) {
        makeRoomInTheRecord();
    }
    const std::string path = recordPath();
    // Told on the writing thread, which may outlive the director: the way back is taken here, on the main thread.
    const auto report =
        [this, path, write = ++writesAsked_, alive = std::weak_ptr(alive_),
         mainThread = Director::getInstance()->mainThreadQueue()](bool ok, const propertyList::Measure& measured) {
            logInfo("saveを行う success?%d path: %s", ok, path);
            mainThread.post([this, write, ok, measured, alive] {
                if (alive.lock()) {
                    noteWrite(write, ok, measured);
                }
            });
        };
    FileSystem::getInstance()->queueWrite(path, record_, report);
}

void UserDataManager::writeBeforeLeaving()
{
    if (isSaveDue_ || writesTold_ == writesAsked_) {
        writeDueRecord(Folding::BeforeTheWrite);
        return;
    }
    // The outcome of the last write may never come back now: where it was too large for want of a fold, the fold is
    // made here, and the record written again.
    if (!isRestoring_ && makeRoomInTheRecord(propertyList::measure(record_))) {
        isSaveDue_ = true;
        writeDueRecord(Folding::AfterTheWrite);
    }
}

void UserDataManager::noteWrite(int write, bool ok, const propertyList::Measure& measured)
{
    // A later write carries the whole record, and tells in its turn.
    if (write != writesAsked_) {
        return;
    }
    writesTold_ = write;
    const bool fits = propertyList::isReadable(measured);
    if (const std::optional<propertyList::Measure> folded = makeRoomInTheRecord(measured)) {
        save();
        // The folded record follows, and it tells.
        if (!ok && !fits && propertyList::isReadable(*folded)) {
            return;
        }
    }
    if (ok) {
        isToldOfFailedWrite_ = false;
        failedWriteScene_ = nullptr;
        return;
    }
    // Memory still holds it all, and the record is written whole: a later write that succeeds loses nothing.
    isSaveDue_ = true;
    listenForTheBackground();
    // Told once the player has closed the notice, and not twice over one scene: a notice shown over the splash may go
    // with it before anyone reads it.
    const Scene* scene = Director::getInstance()->runningScene();
    if (isToldOfFailedWrite_ || !scene || failedWriteScene_ == scene) {
        return;
    }
    failedWriteScene_ = scene;
    showNotice(nullptr, "Error", appText(fits ? "save_error" : "save_error_size"),
               {"CLOSE", [this, alive = std::weak_ptr(alive_)] {
                    if (alive.lock()) {
                        isToldOfFailedWrite_ = true;
                    }
                }});
}

// Going to the background is also how the game ends, and the last frame may have changed the record.
void UserDataManager::listenForTheBackground()
{
    if (backgroundListener_ == noListener) {
        constexpr int afterEveryScene = 1000;
        backgroundListener_ = Events::getInstance()->listenWithPriority(afterEveryScene, events::didEnterForeground,
                                                                        [this](const Value&) { writeBeforeLeaving(); });
    }
}

bool UserDataManager::getValueAsBool(std::string_view key) const
{
    return !getValueAsString(key).empty() && record_[key].asBool();
}

std::string UserDataManager::getValueAsString(std::string_view key) const
{
    return record_[key].asString();
}

void UserDataManager::setBoolValue(std::string_view key, bool value, bool save)
{
    record_.set(key, value);
    saveIf(save);
}

void UserDataManager::setStringValue(std::string_view key, std::string_view value, bool save)
{
    record_.set(key, value);
    saveIf(save);
}

void UserDataManager::saveIf(bool asked)
{
    if (asked) {
        save();
    }
}

void UserDataManager::store(int& field, std::string_view key, int value)
{
    field = value;
    record_.set(key, value);
}

std::string UserDataManager::getInstallVersion()
{
    if (getValueAsString(userRecord::installVersion).empty()) {
        const std::string& version = Device::getInstance()->appVersion;
        record_.set(userRecord::installVersion, version);
        logInfo("インストールしたバージョンを保存:%s", version);
    }
    return getValueAsString(userRecord::installVersion);
}

bool UserDataManager::isNewUser()
{
    return getInstallVersion() == Device::getInstance()->appVersion;
}

bool UserDataManager::createUserID()
{
    std::string id = getValueAsString(userRecord::userId);
    if (id.empty()) {
        storeUserID(newUserId());
        logInfo("ユーザIDを生成します : %s", userRecord::hiddenId);
        return true;
    }

    // A slash would split the id in a cloud path. A debug build always finds a fault, to try the report out.
    const std::size_t fault = DebugManager::getInstance()->getBuildMode() == BuildMode::Debug ? 0 : id.find('/');
    if (fault == std::string::npos) {
        logInfo("userID 異常なし");
        return false;
    }
    logInfo("userID 異常");
    reportFaultyId(id, getInstallVersion());
    id[fault] = '1';
    logInfo("savedUserID==%s", userRecord::hiddenId);
    storeUserID(std::move(id));
    return true;
}

void UserDataManager::storeUserID(std::string id)
{
    record_.set(userRecord::userId, id);
    userId_ = std::move(id);
}

std::string UserDataManager::insertHyphen(std::string_view typed)
{
    const std::size_t hyphen = typed.find('-');
    if (hyphen == hyphenPosition) {
        // The box puts the hyphen in after the ninth digit, so one typed there as the id is shown is dropped.
        std::string id(typed);
        const std::size_t after = hyphenPosition + 1;
        id.erase(after, id.find_first_not_of('-', after) - after);
        return id;
    }
    std::string id(typed.substr(0, hyphen));
    if (id.size() >= hyphenPosition) {
        id.insert(hyphenPosition, 1, '-');
    }
    return id;
}

std::string UserDataManager::fixFormat(std::string_view typed)
{
    return std::string(typed.substr(0, longestId));
}

bool UserDataManager::isCorrectFormat(std::string_view typed)
{
    return typed.size() >= shortestId && typed.size() <= longestId;
}

void UserDataManager::setPromotionValue(std::string_view key)
{
    record_.edit(promotionsKey).editMap().set(key, true);
    save();
}

bool UserDataManager::getPromotionValue(std::string_view key) const
{
    return record_[promotionsKey][key].asBool();
}

} // namespace obrin
