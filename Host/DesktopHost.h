#pragma once

#include "Engine/Base/Singleton.h"

#include <memory>
#include <string>

namespace obrin::host {

/// The desktop's folder for the user's own data, in which each program keeps a folder of its own: $XDG_DATA_HOME, or
/// ~/.local/share. Empty when the user has no home.
std::string userDataHome();

/// The desktop's answer to everything the game's bridges ask of their host.
///
/// It follows these entries of AppSettings. "storageBucket" is the URL or folder that titles are downloaded from;
/// empty, it is the resources' "Bucket" folder. "cloudFolder" is an existing folder for backups, statistics and the
/// remote configuration; empty, it is the user's own (`defaultCloudFolder`). A download that stays below
/// "downloadLeastBytesPerSecond" (1024) for "downloadSlowSeconds" (30) fails as an unreachable bucket does.
class DesktopHost : public Singleton<DesktopHost> {
public:
    /// Offers every host method. The writable path and the search paths must be set by now.
    static DesktopHost* install() { return getInstance(); }

    DesktopHost();
    ~DesktopHost();

    /// Whether a download, a cloud request or other work of the director's is still to finish.
    bool hasPendingWork() const;
    /// Blocks until there is none, and delivers the answers. Main thread only.
    void finishPendingWork();

    void onShutdown();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace obrin::host
