#pragma once

#include "Engine/Base/Value.h"

#include <functional>
#include <memory>

namespace obrin {

/// Writes property lists on a thread of its own, in the order asked. Safe on any thread.
class WriteQueue {
public:
    WriteQueue();
    /// Finishes every write first.
    ~WriteQueue();

    void add(std::string path, Value value, std::function<void(bool ok)> report = {});
    void finish();
    /// Waits only for the writes to this path or below it, so that loading a picture never waits for a save.
    void finishWritesTo(std::string_view path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace obrin
