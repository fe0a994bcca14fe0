#pragma once

#include "Classes/Catalogue/UserDataManager.h"
#include "Engine/Base/Value.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace obrin {

/// What a restore put in place, as read back from its files.
struct RestoredRecords {
    /// Only when the backup brought settings.
    std::optional<ValueMap> settings;
    ValueMap titleRecords;
    ValueMap stageRecords;
    /// Of the catalogue's titles.
    ValueMap playRecords;
    ValueMap userRecord;
};

/// The work of a restore that keeps off the main thread: the checks, the writing and the reading back of a backup. It
/// touches no manager, so that the game plays on meanwhile; the main thread then takes in what it read back.
class RestoreJob {
public:
    /// `titles` are the catalogue's, whose play records are read back. Once `stopped` holds, the job ends before any
    /// file is in place or once all are.
    RestoreJob(Value newest, double now, std::vector<std::string> titles,
               std::shared_ptr<const std::atomic<bool>> stopped);

    /// On the worker thread.
    void run();

    /// What a restore on a fresh installation would make of the backup, as the cloud gives it back (with its whole
    /// numbers as reals): checked, brought into range and measured file by file, exactly as the restore writes them
    /// with its own time `now`, and nothing written. `reason` tells what would be refused.
    static BackupRefusal check(ValueMap backup, double now, std::string& reason);

    RestoreError error = RestoreError::None;
    RestoredRecords restored;

private:
    RestoreError write(ValueMap backup);
    void readBack();

    Value newest_;
    double now_;
    std::vector<std::string> titles_;
    std::shared_ptr<const std::atomic<bool>> stopped_;
    bool hasSettings_ = false;
};

} // namespace obrin
