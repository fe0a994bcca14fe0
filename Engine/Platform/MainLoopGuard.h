#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace obrin {

/// The loop hears a request to end between frames. A frame that never ends, such as a room stuck in an endless loop,
/// would keep it from ever hearing one: so when a request comes during a frame, and that frame is still running after
/// a while, the guard ends the program itself, from a thread of its own.
class MainLoopGuard {
public:
    using Ending = std::function<void()>;

    MainLoopGuard(std::chrono::milliseconds patience, Ending ending);
    MainLoopGuard(const MainLoopGuard&) = delete;
    MainLoopGuard& operator=(const MainLoopGuard&) = delete;
    ~MainLoopGuard();

    void frameStarted();
    void frameEnded();
    void noteQuitRequest();

    /// SIGINT and SIGTERM reach the guard as well as the handlers that were there before (those of the window's
    /// library, which turn them into a closing of the window). The library's are put in place first, without a
    /// display, so that a signal is heard while the library still waits for one. Without such handlers, as where a
    /// signal is ignored, what was there stays. False when it was listening already.
    static bool listenToQuitSignals();
    static void stopListeningToQuitSignals();

private:
    void watch();
    bool isRequested() const;

    const std::chrono::milliseconds patience_;
    const Ending ending_;
    std::atomic<std::uint64_t> frame_ = 0;
    std::atomic<bool> isInFrame_ = false;
    std::atomic<bool> isRequested_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isEnding_ = false;
    std::thread thread_;
};

/// What follows the loop once it has been asked to end, such as the window waiting for the drawing that it queued,
/// must not keep the game from ending: once armed, it ends the program itself if it still runs after a while. Its end
/// calls that off.
class EndingDeadline {
public:
    EndingDeadline() = default;
    EndingDeadline(const EndingDeadline&) = delete;
    EndingDeadline& operator=(const EndingDeadline&) = delete;
    ~EndingDeadline();

    /// Once; a second call is ignored.
    void arm(std::chrono::milliseconds patience, MainLoopGuard::Ending ending);

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isCalledOff_ = false;
    std::thread thread_;
};

/// Before the loop, nobody reads the closing of the window that a signal becomes, and a display that never answers
/// holds the window's library for ever, as it opens the window or shows why the game cannot start. While a start guard
/// lives, a signal that has not been obeyed after a while ends the program, from the guard's own thread: the signal's
/// handler only notes it, for nothing more may be done there.
class StartGuard {
public:
    StartGuard(std::chrono::milliseconds patience, MainLoopGuard::Ending ending);
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;
    ~StartGuard();

    /// A start that goes on step by step is not stuck: each step has the whole patience.
    void stepStarted();

private:
    MainLoopGuard guard_;
    bool isListening_ = false;
};

} // namespace obrin
