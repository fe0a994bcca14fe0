/*
 * Turns the game's requests for bucket files into jobs on threads of their own and sends what each
 * one found back over the bridge. A request goes through `start`, which keeps the job's future;
 * the job builds a URL from the path, runs a Transfer on it and ends with one "gotURL" or
 * "gotFile" answer. The jobs share the bucket's address, which is read and set under the mutex
 * that also guards the list of futures. They also share one stop source that is never renewed, so
 * a cancel is final.
 */
#include "Host/Cloud/Storage.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/AtomicFile.h"
#include "Engine/Files/FileSystem.h"
#include "Host/Cloud/CloudPath.h"
#include "Host/Cloud/Transfer.h"
#include "Host/HostText.h"

#include <algorithm>
#include <filesystem>

namespace obrin::host {

namespace {

// A wait of zero seconds only polls. The jobs start with std::launch::async, so their status is
// never "deferred", and it turns ready once the job has returned.
bool isOver(const std::shared_future<void>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The bucket's address, which may be a plain folder, as a URL that ends with a slash.
std::string bucketUrl(std::string address)
{
    if (address.empty()) {
        const std::vector<std::string> resources = FileSystem::getInstance()->searchPaths();
        const std::string found = FileSystem::getInstance()->find("Bucket");
        // When the search finds no such folder, the address still points below the first search
        // path, so that a request ends as a file that is not there.
        address = found.empty() && !resources.empty() ? resources.front() + "Bucket" : found;
    }
    if (address.find("://") == std::string::npos) {
        std::error_code ignored;
        address = "file://" + escapePath(std::filesystem::absolute(address, ignored).string());
    }
    return address.ends_with('/') ? address : address + '/';
}

/// From the settings "downloadLeastBytesPerSecond" and "downloadSlowSeconds", each in a range that still lets a
/// transfer end.
Transfer::LeastSpeed leastSpeed()
{
    const auto setting = [](std::string_view key, long fallback, long most) {
        const Value value = AppSettings::getInstance()->get(key);
        const long wanted = value.isNull() ? fallback : value.asInt();
        // The lower bound is 1 because a zero in either value switches off libcurl's check for
        // slow transfers. A "downloadSlowSeconds" of 7200 becomes 3600 with a warning; a missing
        // setting takes the default.
        const long kept = std::clamp(wanted, 1L, most);
        if (kept != wanted) {
            logWarning("The setting %s %ld is out of range, %ld is used", key, wanted, kept);
        }
        return kept;
    };
    const Transfer::LeastSpeed defaults;
    constexpr long mostBytesPerSecond = 1 << 20;
    constexpr long mostSeconds = 3600;
    return {
        .bytesPerSecond = setting("downloadLeastBytesPerSecond", defaults.bytesPerSecond, mostBytesPerSecond),
        .seconds = setting("downloadSlowSeconds", defaults.seconds, mostSeconds),
    };
}

/// The game shows this to the player.
std::string messageFor(TransferResult result)
{
    switch (result) {
    case TransferResult::Done:
        return {};
    case TransferResult::NotFound:
        return hostText(HostText::DownloadNotFound);
    case TransferResult::NotStored:
        return hostText(HostText::DownloadNotStored);
    default:
        return hostText(HostText::DownloadFailed);
    }
}

} // namespace

Storage::Storage()
{
    bridge_.offer("setUpFirebase", [this](Text bucket) {
        const std::lock_guard lock(mutex_);
        bucket_ = std::move(bucket);
    });
    // The path is captured by value, since the job runs on after this call has returned.
    bridge_.offer("getURL", [this](const Text& path) { start([=, this] { findUrl(path); }); });
    bridge_.offer("downloadFile", [this](const Text& path) { start([=, this] { downloadToMemory(path); }); });
    bridge_.offer("downloadFile", [this](const Text& path, const Text& folder) {
        start([=, this] { downloadToFolder(path, folder); });
    });
}

Storage::~Storage()
{
    // The jobs use the members through `this`, so none may still be running when the members are
    // destroyed after this body.
    cancelTransfers();
}

bool Storage::isBusy() const
{
    const std::lock_guard lock(mutex_);
    return !std::ranges::all_of(jobs_, isOver);
}

void Storage::finishTransfers()
{
    std::unique_lock lock(mutex_);
    // The wait is on a copy, without the lock: a job takes the same mutex in `urlOf`, and waiting
    // with it held could block both for ever. A job started after the copy is not waited for.
    const auto jobs = jobs_;
    lock.unlock();
    std::ranges::for_each(jobs, &std::shared_future<void>::wait);
}

void Storage::cancelTransfers()
{
    // Asked for before the wait, so that running transfers stop at their next progress call and
    // not at their natural end.
    cancellation_.request_stop();
    finishTransfers();
}

void Storage::start(std::function<void()> job)
{
    const std::lock_guard lock(mutex_);
    // Only finished jobs are dropped. Letting go of the last future of an std::async job blocks
    // until it ends, here under a lock that the job may need.
    std::erase_if(jobs_, isOver);
    jobs_.emplace_back(std::async(std::launch::async, std::move(job)));
}

std::string Storage::urlOf(const std::string& path) const
{
    const std::lock_guard lock(mutex_);
    const std::string bucket = bucket_.empty() ? appSetting("storageBucket") : bucket_;
    // A path that ends with a slash names no file and is refused too. Only the path is escaped
    // here, since `bucketUrl` returns an address that is already a URL.
    return parseCloudPath(path) && !path.ends_with('/') ? bucketUrl(bucket) + escapePath(path) : "";
}

TransferResult Storage::download(const std::string& path, std::function<bool(std::string_view)> receive) const
{
    const Transfer transfer{
        .url = urlOf(path),
        .receive = std::move(receive),
        .progress = [&](double fraction) { bridge_.answer("gotProgress", path, static_cast<float>(fraction)); },
        .leastSpeed = leastSpeed(),
    };
    // An empty URL marks a refused path, which is answered as not found without starting a
    // transfer.
    return transfer.url.empty() ? TransferResult::NotFound : transfer.run(cancellation_.get_token());
}

void Storage::findUrl(const std::string& path) const
{
    const Transfer probe{.url = urlOf(path), .leastSpeed = leastSpeed()};
    // Any failure counts as not there, an unreachable server as much as a missing file.
    const bool isThere = !probe.url.empty() && probe.run(cancellation_.get_token()) == TransferResult::Done;
    bridge_.answer("gotURL", isThere ? probe.url : Text(), path, isThere);
}

void Storage::downloadToMemory(const std::string& path) const
{
    std::string bytes;
    const TransferResult result = download(path, [&](std::string_view piece) {
        bytes += piece;
        return true;
    });
    // Pieces that came before a failure are dropped, so the game never gets part of a file.
    answerFile(path, result, result == TransferResult::Done ? std::move(bytes) : "");
}

void Storage::downloadToFolder(const std::string& path, const std::string& folder) const
{
    TransferResult result = TransferResult::Done;
    // A broken file is gone before the game hears of it.
    {
        // Only the last part of the path is kept: "a/b/c.zip" is saved as "c.zip" directly in the
        // folder.
        AtomicFile file(folder / std::filesystem::path(path).filename());
        result = download(path, [&](std::string_view piece) { return file.append(piece); });
        if (result == TransferResult::Done && !file.commit()) {
            result = TransferResult::NotStored;
        }
    }
    answerFile(path, result);
}

void Storage::answerFile(const std::string& path, TransferResult result, std::string bytes) const
{
    // The number is the enumerator's position, for example 3 for Interrupted, so reordering
    // TransferResult changes what the game is told.
    bridge_.answer("gotFile", Bytes{std::move(bytes)}, path, result == TransferResult::Done, static_cast<int>(result),
                   messageFor(result));
}

} // namespace obrin::host
