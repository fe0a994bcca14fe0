#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace obrin {

/// Fetches archives from the cloud's storage and unpacks them. Main thread only.
class ArchiveDownloads {
public:
    using Done = std::function<void(bool ok, const std::string& message)>;

    struct Request {
        std::string path;
        std::string localDir;
        /// The file, or the folder with its slash, that the archive must hold. Empty takes whatever it holds.
        std::string expected;
        /// Runs once the archive is in place; false fails the download.
        std::function<bool()> install;
    };

    /// A request for a path that is on its way joins it: the work is done once, and everyone hears the result.
    void start(const Request& request, Done done);

private:
    void unpack(const Request& request);
    void finish(const std::string& path, bool ok, const std::string& message);

    std::map<std::string, std::vector<Done>> waiting_;
};

} // namespace obrin
