/*
 * Runs one download through libcurl on the calling thread and sorts its outcome into a
 * TransferResult. `run` first turns away local paths that are no regular files, then `configure`
 * ties a fresh curl handle to a Running on its stack. While the transfer is performed, libcurl
 * hands each piece to `onBytes` and calls `onProgress` again and again, which reports the percent
 * and looks for a stop request. Both act on the transfer only through their return values, which
 * come back as curl codes for `resultOf` to translate.
 */
#include "Host/Cloud/Transfer.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/RegularFile.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace obrin::host {

namespace {

constexpr long connectSeconds = 15;
constexpr long mostRedirects = 5;
// In bytes, 536870912. The piece that would pass it is not handed on, and the transfer ends as
// NotStored.
constexpr std::size_t largestDownload = 512 << 20;

// What the callbacks know of one transfer. They reach it through the untyped pointers given to
// libcurl, so it must outlive the call that performs the transfer.
struct Running {
    const Transfer& transfer;
    std::stop_token stop;
    std::size_t received = 0;
    // Below zero, so that the first report of 0 percent still goes out.
    int percent = -1;

    void report(int newPercent)
    {
        // Reports only rise: a percent is told at most once, even if the counts start again after
        // a redirect.
        if (newPercent > percent && transfer.progress) {
            percent = newPercent;
            transfer.progress(percent / 100.0);
        }
    }
};

std::size_t onBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* context)
{
    auto& running = *static_cast<Running*>(context);
    running.received += count;
    const auto& receive = running.transfer.receive;
    // Returning less than `count` makes libcurl end the transfer with CURLE_WRITE_ERROR.
    return running.received <= largestDownload && (!receive || receive({bytes, count})) ? count : 0;
}

int onProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/)
{
    auto& running = *static_cast<Running*>(context);
    // The last percent waits until the transfer is known to be whole.
    running.report(total > 0 ? static_cast<int>(std::min<curl_off_t>(received * 100 / total, 99)) : 0);
    // Anything but zero makes libcurl end with CURLE_ABORTED_BY_CALLBACK.
    return running.stop.stop_requested() ? 1 : 0;
}

void configure(CURL* curl, Running& running)
{
    curl_easy_setopt(curl, CURLOPT_URL, running.transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, running.transfer.receive ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A redirect can never lead to a local file, nor from https down to http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     running.transfer.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
    // Without this, the page that a server sends with an error such as 404 would arrive as the
    // file's contents.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Transfers run on several threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, running.transfer.leastSpeed.bytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, running.transfer.leastSpeed.seconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &running);
    // Progress is off by default, and then `onProgress` would never run and a stop request would
    // go unseen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &running);
}

/// The path of a `file://` address, with its escapes undone; empty for any other address.
std::string localPath(std::string_view url)
{
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme))
        return {};
    std::string path;
    for (std::size_t at = scheme.size(); at < url.size(); ++at) {
        unsigned letter = 0;
        const char* escape = url.data() + at + 1;
        // Both characters must be hexadecimal digits: "%20" becomes a space, while "%4g" or a '%'
        // at the very end is kept as it stands.
        if (url[at] == '%' && at + 2 < url.size() &&
            std::from_chars(escape, escape + 2, letter, 16).ptr == escape + 2) {
            path += static_cast<char>(letter);
            at += 2;
        } else {
            path += url[at];
        }
    }
    return path;
}

/// The library would wait in its opening of a pipe in a bucket that is a folder until a writer came, and a device is
/// no archive: only a regular file is handed to it.
bool isLocalButNoFile(std::string_view url)
{
    const std::string path = localPath(url);
    std::error_code error;
    // A missing file is let through, since libcurl's own error for it becomes NotFound.
    if (path.empty() || RegularFile::open(path, error) || error == std::errc::no_such_file_or_directory)
        return false;
    logWarning("Cannot download %s: %s", url.substr(url.rfind('/') + 1), error.message());
    return true;
}

TransferResult resultOf(CURLcode code, long httpStatus)
{
    constexpr long httpNotFound = 404;
    // The status is checked before the code, because a 404 comes with a general HTTP error code
    // that would otherwise count as Unreachable, as a 403 does.
    if (code == CURLE_FILE_COULDNT_READ_FILE || httpStatus == httpNotFound) {
        return TransferResult::NotFound;
    }
    switch (code) {
    case CURLE_OK:
        return TransferResult::Done;
    case CURLE_WRITE_ERROR:
        return TransferResult::NotStored;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return TransferResult::Interrupted;
    // Timeouts land here too, among them that of a transfer slower than its least speed.
    default:
        return TransferResult::Unreachable;
    }
}

} // namespace

TransferResult Transfer::run(std::stop_token stop) const
{
    // A static local is initialised once even when several threads arrive together. If that fails,
    // every later transfer ends as Unreachable.
    static const bool isCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(isCurlReady ? curl_easy_init() : nullptr,
                                                                   &curl_easy_cleanup);
    if (!curl) {
        return TransferResult::Unreachable;
    }
    if (isLocalButNoFile(url)) {
        return TransferResult::NotFound;
    }
    Running running{*this, std::move(stop)};
    configure(curl.get(), running);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code == CURLE_OK) {
        running.report(100);
    } else if (code != CURLE_ABORTED_BY_CALLBACK) {
        // Only the file's name: the address may hold a password.
        logWarning("Cannot download %s: %s", url.substr(url.rfind('/') + 1), curl_easy_strerror(code));
    }
    // Stays 0 for a file address, which has no HTTP status.
    long httpStatus = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &httpStatus);
    return resultOf(code, httpStatus);
}

std::string escapePath(std::string_view path)
{
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/";
    std::string escaped;
    for (const char letter : path) {
        const bool isPlain = plain.find(letter) != std::string_view::npos;
        // The cast keeps a byte above 7F from being widened as a negative number: "é" in UTF-8
        // becomes "%C3%A9". A '%' is escaped as well, so escaping a path twice changes it.
        escaped += isPlain ? std::string(1, letter) : formatText("%%%02X", static_cast<unsigned char>(letter));
    }
    return escaped;
}

} // namespace obrin::host
