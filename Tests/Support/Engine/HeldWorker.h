#pragma once

#include <latch>
#include <memory>

namespace obrin {

/// Keeps the engine's worker thread busy until it is let go, at the latest when it goes out of scope: what is given to
/// the worker meanwhile waits its turn, while the main thread runs free.
class HeldWorker {
public:
    HeldWorker();
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;
    ~HeldWorker();

    void letGo();
    /// Returns once the worker has come to the hold: what was given to it before has run, and posted what it posts.
    void waitUntilHeld() const;

private:
    std::shared_ptr<std::latch> gate_ = std::make_shared<std::latch>(1);
    std::shared_ptr<std::latch> reached_ = std::make_shared<std::latch>(1);
    bool isLetGo_ = false;
};

} // namespace obrin
