#pragma once

#include "Host/Bridge.h"

namespace obrin::host {

class CloudFolder;

/// The remote configuration: "RemoteConfig.json" in the cloud folder, laid over the bundled values once fetched.
class RemoteConfig {
public:
    explicit RemoteConfig(const CloudFolder& folder);

private:
    bool fetch();

    const CloudFolder& folder_;
    std::mutex mutex_;
    ValueMap values_;
    Bridge bridge_{"FireBaseBridge"};
};

} // namespace obrin::host
