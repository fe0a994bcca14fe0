#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace obrin {

/// Fetches archives from the cloud's storage and unpacks them. Main thread only.
class ArchiveDownloads {
public:
    using Done = std::function<void(bool ok, const std::string& message)>;
    using Told = std::function<void(DownloadFailure failure, const std::string& message)>;

    struct Request {
        std::string path;
        std::string localDir;
        /// The file, or the folder with its slash, that the archive must hold. Empty takes whatever it holds.
        std::string expected;
        /// Runs on a worker thread once the archive is in place; anything but `None` fails the download.
        std::function<DownloadFailure()> install;
    };

    /// A request for a path that is on its way joins it: the work is done once, and everyone hears the result.
    void start(const Request& request, Done done);
    void start(const Request& request, Told told);

private:
    void unpack(const Request& request);
    void install(const Request& request);
    void finish(const std::string& path, DownloadFailure failure, const std::string& message);

    std::map<std::string, std::vector<Told>> waiting_;
};

} // namespace obrin
