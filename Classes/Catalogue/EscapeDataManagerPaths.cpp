/*
 * Builds the paths and cloud folder names under which titles, play data, lists and icons are kept,
 * and writes data to some of them. Resources of a title that comes with the app are found by a
 * relative path, those of other titles under the writable path; play data is under the writable
 * path for both. Folder paths end with a slash, so a file name can be appended directly. The
 * methods with ForSave in their name also create the folder. Play data is written through a queue,
 * data lists at once.
 */
#include "Classes/Catalogue/EscapeDataManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

namespace obrin {

namespace {

bool isReleaseBuild()
{
    return DebugManager::getInstance()->getBuildMode() == BuildMode::Release;
}

} // namespace

std::string EscapeDataManager::getWritableFileDir(std::string_view relative)
{
    // No separator is put between the two, so the writable path has to bring its own closing
    // slash.
    return FileSystem::getInstance()->writablePath().append(relative);
}

std::string EscapeDataManager::transformFileToDirectory(std::string_view name)
{
    // The slash goes on first, so front() has a character to look at even when the name is empty.
    std::string folder = std::string(name) + "/";
    // Only a to z are raised: "forest" becomes "Forest/", while "1st" just gets its slash.
    if (char& first = folder.front(); first >= 'a' && first <= 'z') {
        first += 'A' - 'a';
    }
    return folder;
}

std::string EscapeDataManager::titleFolder(std::string_view titleKey)
{
    return "Titles/" + transformFileToDirectory(titleKey);
}

// The tutorial counts as present whatever its flag says. The answer decides both where a title's
// folder lies and what its resource folder is called.
bool EscapeDataManager::isExistTitleOnTitlesFolder(int index) const
{
    return getTitleMapWithIndex(index)["existLocalResource"].asBool() ||
           getStageConditionWithIndex(index) == StageCondition::Tutorial;
}

bool EscapeDataManager::isExistPlayTitleOnTitlesFolder() const
{
    return isExistTitleOnTitlesFolder(playTitleNum_);
}

std::string EscapeDataManager::getTitleDirWithIndex(int index) const
{
    const std::string folder = titleFolder(getTitleNameWithIndex(index));
    return isExistTitleOnTitlesFolder(index) ? folder : getWritableFileDir(folder);
}

std::string EscapeDataManager::getTitleResourceDir(int index) const
{
    const TitleArchive title = titleArchive(index);
    // With the key "forest", a title that comes with the app has its resources in
    // "forest_resource/" within its title folder; for others the folder bears the archive's name.
    return getTitleDirWithIndex(index) + (isExistTitleOnTitlesFolder(index) ? title.key + "_resource" : title.name()) +
           "/";
}

// Only the folder is looked for. What it holds is not checked, so an empty one counts as existing.
bool EscapeDataManager::isExistTitleResource(int index) const
{
    const std::string folder = getTitleResourceDir(index);
    const bool exists = FileSystem::getInstance()->directoryExists(folder);
    logInfo("リソースディレクトリ[%s]--存在しているかどうか%d", folder, exists);
    return exists;
}

bool EscapeDataManager::isExistPlayTitleResource() const
{
    return isExistTitleResource(playTitleNum_);
}

std::string EscapeDataManager::getPlayTitleResourceDir() const
{
    // Any local test mode swaps the resource folder only. The play data paths do not ask for it,
    // so saves still go to the title's own folder.
    const bool localTest = DebugManager::getInstance()->localTestMode != LocalTestMode::Off;
    return localTest ? Common::getLocalTestDir() : getTitleResourceDir(playTitleNum_);
}

std::string EscapeDataManager::getPlayTitleResourceDirWithFile(std::string_view file) const
{
    return getPlayTitleResourceDir().append(file);
}

std::string EscapeDataManager::getTitleDataPlistsDirWithTitleName(std::string_view titleKey)
{
    // For the key "forest" this is "Titles/Forest/PlayDataPlists/" under the writable path. A
    // title that does not come with the app has its resources in the same "Titles/Forest/", so
    // removing that whole folder would take the saves along.
    return getWritableFileDir(titleFolder(titleKey) + "PlayDataPlists/");
}

std::string EscapeDataManager::getTitleDataPlistsDirWithIndex(int index) const
{
    return getTitleDataPlistsDirWithTitleName(getTitleNameWithIndex(index));
}

// Creates nothing, which suits reading and queued writes; a direct write to a new folder needs the
// ForSave variant.
std::string EscapeDataManager::getTitleDataPlistsDirWithIndexAndFile(int index, std::string_view file) const
{
    return getTitleDataPlistsDirWithIndex(index).append(file);
}

std::string EscapeDataManager::getTitleDataPlistsDirForSaveWithIndexAndFile(int index, std::string_view file) const
{
    std::string folder = getTitleDataPlistsDirWithIndex(index);
    createDirectory(folder);
    return folder.append(file);
}

std::string EscapeDataManager::getPlayTitleDataPlistsDirWithFile(std::string_view file) const
{
    return getTitleDataPlistsDirWithIndexAndFile(playTitleNum_, file);
}

std::string EscapeDataManager::getPlayTitleDataPlistsDirForSaveWithFile(std::string_view file) const
{
    return getTitleDataPlistsDirForSaveWithIndexAndFile(playTitleNum_, file);
}

std::string EscapeDataManager::getDataListsDir()
{
    return getWritableFileDir("DataLists/");
}

std::string EscapeDataManager::getDataListsDirWithFile(std::string_view file)
{
    return getDataListsDir().append(file);
}

std::string EscapeDataManager::getDataListsDirForSaveWithFile(std::string_view file)
{
    std::string folder = getDataListsDir();
    if (FileSystem* files = FileSystem::getInstance(); !files->directoryExists(folder)) {
        // The folder is created by the argument of this log call, so the line cannot be dropped as
        // mere logging.
        logInfo("ディレクトリの存在確認Dir%d", files->createDirectory(folder));
    }
    return folder.append(file);
}

std::string EscapeDataManager::getAchievementDataDir()
{
    // This is the path of the file itself, and its folder is not created here.
    return getWritableFileDir("Achievement/achievement.plist");
}

std::string EscapeDataManager::getIconDir(int row) const
{
    return getWritableFileDir("Icons/" + getStageNameWithRowIndex(row) + "_icon/");
}

std::string EscapeDataManager::getIconDirWithStageName(int row, std::string_view suffix) const
{
    // For a stage named "cave" and the suffix ".png" this ends in "Icons/cave_icon/cave_icon.png".
    // It takes a row of the catalogue, not a title's index.
    return (getIconDir(row) + getStageNameWithRowIndex(row) + "_icon").append(suffix);
}

std::string EscapeDataManager::getIconFileNameWithTitleName(std::string_view name)
{
    return std::string(name) + "_icon.png";
}

std::string EscapeDataManager::getIconFileNameWithIndex(int index) const
{
    return getIconFileNameWithTitleName(getTitleNameWithIndex(index));
}

// Every build mode other than Release shares the Debug folder. The slash is included, so a key
// such as "AppInfo" follows directly.
std::string EscapeDataManager::getFirebaseDownloadDir()
{
    return isReleaseBuild() ? "Release/" : "Debug/";
}

std::string EscapeDataManager::getFirebaseBackupsDir()
{
    // Unlike the download folder, this has no closing slash; whoever appends to it has to add one.
    return isReleaseBuild() ? "Backups_Release" : "Backups_Debug";
}

void EscapeDataManager::createDirectory(std::string_view path)
{
    if (FileSystem* files = FileSystem::getInstance(); !files->directoryExists(path)) {
        // As with the data lists, the argument of the log call does the creating.
        logInfo("%s %s isCreated?%d", __func__, path, files->createDirectory(path));
    }
}

void EscapeDataManager::saveData(int index, std::string_view file, Value data) const
{
    // Anything but a vector or a map is dropped with a warning, and the caller is not told.
    if (!data.isVector() && !data.isMap()) {
        logWarning("Classes/EscapeDataManager %s: VectorとMap以外のデータを保存しようとしている。", __func__);
        return;
    }
    // The write creates the folder. Asking for it here would wait for the writes before this one.
    const std::string path = getTitleDataPlistsDirWithIndexAndFile(index, file);
    // The text is chosen while `data` still holds its value, since the call below moves it away.
    const char* report =
        data.isVector() ? "%s [%s]にValueVectorを書き出しました。%d" : "%s [%s]にValueMapを書き出しました。%d";
    // The caller goes on before the write has ended, and its outcome reaches only the log. The
    // callback holds its own copy of the path and nothing of the manager. The method is named by
    // hand because __func__ within a lambda would give the lambda's own name.
    FileSystem::getInstance()->queueWrite(path, std::move(data),
                                          [report, path](bool ok) { logInfo(report, "saveData", path, ok); });
}

void EscapeDataManager::saveDataOnPlay(std::string_view file, Value data) const
{
    saveData(playTitleNum_, file, std::move(data));
}

// Writes before returning and hands back the outcome, unlike saveData, which only queues.
bool EscapeDataManager::saveDataList(std::string_view file, const ValueMap& list)
{
    const std::string path = getDataListsDirForSaveWithFile(file);
    const bool ok = FileSystem::getInstance()->writeValue(path, list);
    logInfo("%s success ? %d : fullPath : %s", __func__, ok, path);
    return ok;
}

bool EscapeDataManager::saveDataListText(std::string_view file, std::string_view text)
{
    const std::string path = getDataListsDirForSaveWithFile(file);
    // The text goes to the file as it is, with no check that it forms a list.
    const bool ok = FileSystem::getInstance()->writeBytes(path, text);
    logInfo("%s success ? %d : fullPath : %s", "saveDataList", ok, path);
    return ok;
}

} // namespace obrin
