#include "Classes/Catalogue/ArchiveDownloads.h"

#include "Classes/Catalogue/HttpAccessManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

namespace obrin {

void ArchiveDownloads::start(const Request& request, Done done)
{
    logInfo("%s:ダウンロードしたファイルの出力先は%s", "getUrlAndDownload", request.localDir);
    const bool onItsWay = waiting_.contains(request.path);
    waiting_[request.path].push_back(std::move(done));
    HttpAccessManager::postNotification(events::httpsUndownload);
    if (onItsWay) {
        return;
    }

    logInfo("android:::ファイルを直接ダウンロード開始::%s\n%s", request.path, request.localDir);
    if (FileSystem* files = FileSystem::getInstance(); !files->directoryExists(request.localDir)) {
        logInfo("ディレクトリが存在している%d", files->createDirectory(request.localDir));
    }
    FireBaseBridge::getInstance()->downloadFile(
        request.path, request.localDir,
        [](double fraction) { HttpAccessManager::postNotification(events::downloadProgress, fraction * 100); },
        [this, request](bool ok, const std::string&, STRAGE_ERRORCODE, const std::string& message) {
            if (ok) {
                unpack(request);
            } else {
                finish(request.path, false, message);
            }
        });
}

void ArchiveDownloads::unpack(const Request& request)
{
    const std::string fileName = request.path.substr(request.path.rfind('/') + 1);
    logInfo("DL完了:zipファイルの所在地は%s", request.localDir + fileName);
    const auto unpacked = [this, request](bool whole) {
        const bool ok = whole && (!request.install || request.install());
        finish(request.path, ok, ok ? "" : "The download is damaged, or could not be stored.");
    };
    HttpAccessManager::pushToUnzip(unpacked, request.localDir, fileName, request.expected);
}

void ArchiveDownloads::finish(const std::string& path, bool ok, const std::string& message)
{
    // Taken out first, so that a caller can try again at once.
    const auto callers = waiting_.extract(path);
    for (const Done& done : callers.mapped()) {
        if (done) {
            done(ok, message);
        }
    }
}

} // namespace obrin
