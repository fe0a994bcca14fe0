/*
 * Downloads an archive, unpacks it, runs the request's installer if it has one, and tells the
 * callers how it went. Control passes from `start` to `unpack`, then `install`, and ends in
 * `finish`, which a failure reaches early. `waiting_` holds the callbacks by remote path, and an
 * entry there means that the path is on its way. Further requests for it only join the list, so
 * one transfer answers them all.
 */
#include "Classes/Catalogue/ArchiveDownloads.h"

#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Catalogue/HttpAccessManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <memory>

namespace obrin {

namespace {

constexpr std::string_view damagedMessage = "The download is damaged, or could not be stored.";

/// Neither the host nor the unpacking says why a file is not in place. A folder that takes no file, or storage below
/// what the game keeps free, would have kept out any download of a size worth telling; else it is taken to be `likely`.
DownloadFailure failureIn(const std::string& folder, DownloadFailure likely)
{
    FileSystem* files = FileSystem::getInstance();
    const std::string probe = folder + ".probe";
    // The probe is an empty file that must be both written and removed again, so a successful test
    // leaves nothing behind in the folder.
    const bool takesFiles = files->writeBytes(probe, "") && files->remove(probe);
    if (!takesFiles || NativeBridge::storageAvailableMb() < freeStorage::leastToFetchATitle) {
        logWarning("A download to %s could not be kept on this device", folder);
        return DownloadFailure::NotStored;
    }
    return likely;
}

} // namespace

void ArchiveDownloads::start(const Request& request, Done done)
{
    // An empty `done` stays an empty `told`, which `finish` skips; wrapped, it would look callable
    // and fail when called.
    Told told;
    if (done) {
        told = [done = std::move(done)](DownloadFailure failure, const std::string& message) {
            done(failure == DownloadFailure::None, message);
        };
    }
    start(request, std::move(told));
}

void ArchiveDownloads::start(const Request& request, Told told)
{
    logInfo("%s:ダウンロードしたファイルの出力先は%s", "getUrlAndDownload", request.localDir);
    // Must be asked before the next line, which creates the entry and would make each path look as
    // if it were on its way.
    const bool onItsWay = waiting_.contains(request.path);
    waiting_[request.path].push_back(std::move(told));
    HttpAccessManager::postNotification(events::httpsUndownload);
    // A caller that joins gets the result of the first request; its own folder, installer and
    // expectations are not used.
    if (onItsWay) {
        return;
    }

    logInfo("android:::ファイルを直接ダウンロード開始::%s\n%s", request.path, request.localDir);
    if (FileSystem* files = FileSystem::getInstance(); !files->directoryExists(request.localDir)) {
        logInfo("ディレクトリが存在している%d", files->createDirectory(request.localDir));
    }
    // Progress is posted as a percentage, so a fraction of 0.5 goes out as 50.
    FireBaseBridge::getInstance()->downloadFile(
        request.path, request.localDir,
        [](double fraction) { HttpAccessManager::postNotification(events::downloadProgress, fraction * 100); },
        [this, request](bool ok, const std::string&, STRAGE_ERRORCODE, const std::string& message) {
            if (ok) {
                unpack(request);
            } else {
                finish(request.path, failureIn(request.localDir, DownloadFailure::NotDelivered), message);
            }
        });
}

void ArchiveDownloads::unpack(const Request& request)
{
    // Takes what follows the last slash. Without one, `rfind` returns `npos`, which wraps to 0
    // when 1 is added, and the whole path is the name. The folder and the name are joined as they
    // are, so `localDir` has to end in a slash.
    const std::string fileName = request.path.substr(request.path.rfind('/') + 1);
    logInfo("DL完了:zipファイルの所在地は%s", request.localDir + fileName);
    const auto unpacked = [this, request](bool whole) {
        if (!whole) {
            finish(request.path, failureIn(request.localDir, DownloadFailure::Damaged), std::string(damagedMessage));
        } else if (request.install) {
            install(request);
        } else {
            finish(request.path, DownloadFailure::None, "");
        }
    };
    HttpAccessManager::pushToUnzip(unpacked, request.localDir, fileName, request.expected);
}

// Installing may read a whole catalogue, which takes longer than a frame may.
void ArchiveDownloads::install(const Request& request)
{
    // Shared by the task, which writes the result, and the step after it, which reads it; both
    // outlive this function. The task gets a copy of the installer and not `this`, so it cannot
    // touch `waiting_`.
    const auto failure = std::make_shared<DownloadFailure>();
    Common::performAsyncTask([failure, install = request.install] { *failure = install(); },
                             [this, failure, path = request.path] {
                                 finish(path, *failure,
                                        *failure == DownloadFailure::None ? "" : std::string(damagedMessage));
                             });
}

void ArchiveDownloads::finish(const std::string& path, DownloadFailure failure, const std::string& message)
{
    // Taken out first, so that a caller can try again at once.
    const auto callers = waiting_.extract(path);
    // `mapped` needs an entry that was really extracted, so `finish` may run only once for each
    // download started.
    for (const Told& told : callers.mapped()) {
        if (told) {
            told(failure, message);
        }
    }
}

} // namespace obrin
