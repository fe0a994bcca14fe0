#pragma once

#include "Host/Bridge.h"
#include "Host/Journal.h"

namespace obrin::host {

/// Records the latest analytics events in the data folder. Nothing leaves the machine.
class Analytics {
public:
    Analytics();

private:
    void record(const std::string& name, const Texts& keys = {}, const Texts& values = {});

    Journal journal_{"analytics.plist"};
    Bridge bridge_{"FireBaseBridge"};
};

} // namespace obrin::host
