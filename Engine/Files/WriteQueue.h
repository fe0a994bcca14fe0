#pragma once

#include "Engine/Base/Value.h"
#include "Engine/Files/PropertyList.h"

#include <functional>
#include <memory>

namespace obrin {

/// Writes property lists on a thread of its own, in the order asked. Safe on any thread.
///
/// It holds at most one waiting copy of a file: a newer write of a path that still waits takes the place of the waiting
/// one, so a file saved again and again while the thread is busy costs one copy, not one for every save. To keep the
/// order across files, the writes that were asked for between the two are put in place with it, and none of them is
/// reported, nor read, before all of them are on the disk.
class WriteQueue {
public:
    WriteQueue();
    /// Finishes every write first.
    ~WriteQueue();

    /// Told whether the file is on the disk, and what the property list that it was given measures (see
    /// `propertyList::measure`), also when it was not written for being too large.
    using Report = std::function<void(bool ok, const propertyList::Measure& measured)>;

    /// `report` runs on the writing thread once the write is on the disk, or has failed. A write that a newer one of
    /// its path replaced before it began reports what the newer one did, since that one carries its file.
    void add(std::string path, Value value, std::function<void(bool ok)> report = {});
    void add(std::string path, Value value, Report report);
    void finish();
    /// Waits only for the writes to this path or below it, so that loading a picture never waits for a save.
    void finishWritesTo(std::string_view path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
