#include "Classes/Catalogue/EscapeDataManager.h"

#include "Classes/Catalogue/ArchiveDownloads.h"
#include "Classes/Catalogue/HttpAccessManager.h"
#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Utils/ConfirmAlertLayer.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

namespace obrin {

namespace {

constexpr std::size_t mostTitlesInJob = 6;
constexpr int megabytesPerTitle = 20;
constexpr std::string_view jobTimer = "全てのダウンロードを完了しました。";

void removeOlderVersions(const std::string& titleDir, const std::string& prefix, int version)
{
    FileSystem* files = FileSystem::getInstance();
    for (const std::string& name : files->listDirectory(titleDir)) {
        const std::string number = name.starts_with(prefix) ? name.substr(prefix.size()) : "";
        if (isVersionNumber(number) && Value(number).asInt() < version) {
            files->remove(titleDir + name);
        }
    }
}

/// What the player is told: the host's own words on what did not arrive, and the game's on what arrived but is not
/// kept.
std::string titleDownloadMessage(DownloadFailure failure, const std::string& message)
{
    switch (failure) {
    case DownloadFailure::Damaged:
        return ObrinCommon::getSystemMessage("stage_damaged_text");
    case DownloadFailure::NotStored:
        return ObrinCommon::getSystemMessage("stage_not_stored_text");
    case DownloadFailure::None:
    case DownloadFailure::NotDelivered:
        break;
    }
    return message;
}

void reportJobProgress(std::size_t finished, std::size_t total)
{
    const std::string progress = formatText("%d/%lu", finished, total);
    logInfo("全てのダウンロードを完了しました。::%s完了", progress);
    HttpAccessManager::postNotification(events::downloadProgressForAllDownload, progress);
}

} // namespace

void EscapeDataManager::getUrlAndDownload(const std::string& path, const std::string& localDir, DownloadDone done)
{
    downloads_->start({.path = path, .localDir = localDir}, std::move(done));
}

void EscapeDataManager::downloadVersionPlist(int versionCode, DownloadDone done)
{
    downloadVersionPlist(versionCode, [done = std::move(done)](DownloadFailure failure, const std::string& message) {
        if (done) {
            done(failure == DownloadFailure::None, message);
        }
    });
}

void EscapeDataManager::downloadVersionPlist(int versionCode, CatalogueDone done)
{
    const std::string name = formatText("%s_%d", "version", versionCode);
    const std::string localDir = getWritableFileDir("Version/");
    const std::string list = name + ".plist";
    downloads_->start(
        {
            .path = "Version/" + name + ".zip",
            .localDir = localDir,
            .expected = list,
            .install = [path = localDir + list, versionCode] { return installCatalogue(path, versionCode); },
        },
        std::move(done));
}

// The catalogue is kept as it came: written out again in the game's own layout, a text in another encoding, or one
// with many marks to escape, could grow past what a property list may hold, and be refused though it was read.
DownloadFailure EscapeDataManager::installCatalogue(const std::string& unpackedPath, int versionCode)
{
    FileSystem* files = FileSystem::getInstance();
    if (!isCatalogue(files->readMap(unpackedPath))) {
        files->remove(unpackedPath);
        logWarning("%s is no catalogue; the present one stays", unpackedPath);
        return DownloadFailure::Damaged;
    }

    const std::string path = downloadedCataloguePath();
    if (files->fileExists(path)) {
        logInfo("既存のversionを削除 %s", path);
    }
    // The version follows the catalogue, so that it never names one that is not in place yet: at worst it names the
    // one before, and the next start fetches this one again.
    if (!files->move(unpackedPath, path)) {
        files->remove(unpackedPath);
        return DownloadFailure::NotStored;
    }
    return files->writeValue(installedVersionPath(), ValueMap{{"VersionCode", versionCode}})
               ? DownloadFailure::None
               : DownloadFailure::NotStored;
}

void EscapeDataManager::downloadTitleData(int index, DownloadDone done)
{
    downloadTitleData(titleArchive(index), std::move(done));
}

void EscapeDataManager::downloadPlayTitleData(DownloadDone done)
{
    downloadTitleData(playTitleNum_, std::move(done));
}

void EscapeDataManager::downloadTitleData(const TitleArchive& title, DownloadDone done)
{
    const auto finished = [done = std::move(done)](DownloadFailure failure, const std::string& message) {
        logInfo("downloadTitleData :DL is finished");
        if (done) {
            done(failure == DownloadFailure::None, titleDownloadMessage(failure, message));
        }
    };
    if (title.key.empty() || !isVersionNumber(title.version)) {
        finished(DownloadFailure::NotDelivered, "The catalogue names no download for this title.");
        return;
    }

    const int version = Value(title.version).asInt();
    const std::string path = titleFolder(title.key) + title.name() + ".zip";
    const std::string localDir = getWritableFileDir(titleFolder(title.key));
    logInfo("%s バージョン:%d サーバーディレクトリ::%s\n出力先ディレクトリ::%s", __func__, version, path, localDir);
    const auto install = [localDir, prefix = title.prefix(), version] {
        removeOlderVersions(localDir, prefix, version);
        return DownloadFailure::None;
    };
    downloads_->start({.path = path, .localDir = localDir, .expected = title.name() + "/", .install = install},
                      finished);
}

const ValueVector& EscapeDataManager::getNeedDownloadTitleIndexVector()
{
    if (!needDownloadTitleIndexes_.isNull()) {
        logInfo("AllDL一度読み込みすみ。");
        return needDownloadTitleIndexes_.asVector();
    }

    logInfo("AllDLはじめて。");
    ValueVector& missing = needDownloadTitleIndexes_.editVector();
    for (int index = 0; index < std::ssize(getTitleDataVector()) && missing.size() < mostTitlesInJob; ++index) {
        if (!isExistTitleOnTitlesFolder(index) && getStageConditionWithIndex(index) != StageCondition::Placeholder &&
            !isExistTitleResource(index)) {
            missing.emplace_back(index);
        }
    }
    return missing;
}

int EscapeDataManager::getAboutAllTitleSize()
{
    return static_cast<int>(getNeedDownloadTitleIndexVector().size()) * megabytesPerTitle;
}

void EscapeDataManager::downloadAllTitleData()
{
    if (allTitleDataDownloadStatus_ == AllTitleDataDownloadStatus::Running) {
        return;
    }
    Common::startTimeForDebug(jobTimer);
    allTitleDataDownloadStatus_ = AllTitleDataDownloadStatus::Running;

    std::vector<TitleArchive> job;
    for (const Value& index : getNeedDownloadTitleIndexVector()) {
        job.push_back(titleArchive(index.asInt()));
    }
    downloadTitleData(std::move(job), 0, [this] {
        Common::stopTimeForDebug(jobTimer);
        allTitleDataDownloadStatus_ = AllTitleDataDownloadStatus::Idle;
        needDownloadTitleIndexes_ = ValueVector{};
        HttpAccessManager::postNotification(events::completeAllDownload);
    });
}

void EscapeDataManager::downloadTitleData(std::vector<TitleArchive> job, std::size_t position,
                                          const std::function<void()>& done)
{
    reportJobProgress(position, job.size());
    if (position == job.size()) {
        done();
        return;
    }
    // A title that fails stays missing, and is fetched when the player enters it.
    downloadTitleData(job[position],
                      [=, this](bool, const std::string&) { downloadTitleData(job, position + 1, done); });
}

void EscapeDataManager::deleteResourceData(int index) const
{
    if (!isExistTitleOnTitlesFolder(index) && isExistTitleResource(index)) {
        FileSystem::getInstance()->remove(getTitleResourceDir(index));
    }
}

void EscapeDataManager::deleteAllResourceData()
{
    performAllTitleAction([this](CollectionMode, int index) { deleteResourceData(index); });
    needDownloadTitleIndexes_ = {};
}

void EscapeDataManager::deleteResourceDataOfPlayTitle()
{
    deleteResourceData(playTitleNum_);
    needDownloadTitleIndexes_ = {};
}

void EscapeDataManager::showDeleteCacheAlert(Node* parent)
{
    Common::playClick();
    const auto closed = [this](CustomAlert* alert) {
        if (alert->getSelectedButtonNum() == 0) {
            operateDeleteCache(alert->parent());
        }
    };
    CustomAlert* alert =
        CustomAlert::create(ObrinCommon::getSystemMessage("delete_cache"),
                            ObrinCommon::getSystemMessage("delete_cache_text"), {"OK", "CLOSE"}, closed);
    alert->setCloseDuration(0.3);
    alert->showAlert(parent);
}

void EscapeDataManager::operateDeleteCache(Node* parent)
{
    deleteAllResourceData();
    ConfirmAlertLayer::create(ConfirmAlertType::Notice, ObrinCommon::getSystemMessage("delete_complete"), {})
        ->showAlert(parent);
}

} // namespace obrin
