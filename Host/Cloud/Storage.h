#pragma once

#include "Host/Bridge.h"

#include <future>
#include <stop_token>

namespace obrin::host {

enum class TransferResult;

/// Downloads from the bucket, each on a thread of its own, so that a slow server holds up nothing else.
class Storage {
public:
    Storage();
    ~Storage();

    bool isBusy() const;
    void finishTransfers();
    /// Ends those under way; later ones fail at once.
    void cancelTransfers();

private:
    void start(std::function<void()> job);
    /// Empty for a path that leads out of the bucket.
    std::string urlOf(const std::string& path) const;
    TransferResult download(const std::string& path, std::function<bool(std::string_view)> receive) const;

    void findUrl(const std::string& path) const;
    void downloadToMemory(const std::string& path) const;
    void downloadToFolder(const std::string& path, const std::string& folder) const;
    void answerFile(const std::string& path, TransferResult result, std::string bytes = {}) const;

    Bridge bridge_{"FireBaseBridge"};
    mutable std::mutex mutex_;
    std::string bucket_;
    std::stop_source cancellation_;
    std::vector<std::shared_future<void>> jobs_;
};

} // namespace obrin::host
