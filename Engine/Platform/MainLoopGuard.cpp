#include "Engine/Platform/MainLoopGuard.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <signal.h> // NOLINT(modernize-deprecated-headers): sigaction is POSIX, which <csignal> need not declare

namespace obrin {
namespace {

constexpr std::chrono::milliseconds lookInterval{50};
constexpr int quitSignals[] = {SIGINT, SIGTERM};

std::atomic<bool> quitSignalled = false;
// Set from a signal's handler, where only a store that takes no lock is safe.
static_assert(std::atomic<bool>::is_always_lock_free);
struct sigaction previousActions[std::size(quitSignals)];
bool isListening = false;

void passOn(int signal)
{
    const int error = errno;
    quitSignalled.store(true);
    for (std::size_t index = 0; index < std::size(quitSignals); ++index) {
        if (quitSignals[index] == signal && previousActions[index].sa_handler != SIG_DFL &&
            previousActions[index].sa_handler != SIG_IGN)
            previousActions[index].sa_handler(signal);
    }
    errno = error;
}

} // namespace

MainLoopGuard::MainLoopGuard(std::chrono::milliseconds patience, Ending ending)
    : patience_(patience), ending_(std::move(ending)), thread_([this] { watch(); })
{
}

MainLoopGuard::~MainLoopGuard()
{
    {
        const std::scoped_lock lock(mutex_);
        isEnding_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void MainLoopGuard::frameStarted()
{
    ++frame_;
    isInFrame_ = true;
}

void MainLoopGuard::frameEnded()
{
    isInFrame_ = false;
}

void MainLoopGuard::noteQuitRequest()
{
    isRequested_ = true;
}

bool MainLoopGuard::isRequested() const
{
    return isRequested_ || quitSignalled;
}

void MainLoopGuard::watch()
{
    using Clock = std::chrono::steady_clock;
    std::uint64_t watchedFrame = 0;
    Clock::time_point heard;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, lookInterval, [this] { return isEnding_; })) {
        if (!isRequested() || !isInFrame_)
            continue;
        // Each frame that runs after the request gets its own patience: the loop may hear the request only in a
        // later frame, and that one may be the frame that never ends.
        if (const std::uint64_t frame = frame_; frame != watchedFrame) {
            watchedFrame = frame;
            heard = Clock::now();
        } else if (Clock::now() - heard >= patience_) {
            ending_();
            return;
        }
    }
}

EndingDeadline::~EndingDeadline()
{
    {
        const std::scoped_lock lock(mutex_);
        isCalledOff_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void EndingDeadline::arm(std::chrono::milliseconds patience, MainLoopGuard::Ending ending)
{
    if (thread_.joinable())
        return;
    thread_ = std::thread([this, patience, ending = std::move(ending)] {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, patience, [this] { return isCalledOff_; }))
            ending();
    });
}

bool MainLoopGuard::listenToQuitSignals()
{
    if (isListening)
        return false;
    // The library sets its handlers as its events start, where they would otherwise start only as it opens the
    // display, which may never answer.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    quitSignalled = false;
    for (std::size_t index = 0; index < std::size(quitSignals); ++index) {
        struct sigaction action {};
        sigaction(quitSignals[index], nullptr, &previousActions[index]);
        if (previousActions[index].sa_handler == SIG_DFL || previousActions[index].sa_handler == SIG_IGN ||
            (previousActions[index].sa_flags & SA_SIGINFO) != 0)
            continue;
        action.sa_handler = passOn;
        sigemptyset(&action.sa_mask);
        sigaction(quitSignals[index], &action, nullptr);
    }
    isListening = true;
    return true;
}

void MainLoopGuard::stopListeningToQuitSignals()
{
    if (!isListening)
        return;
    for (std::size_t index = 0; index < std::size(quitSignals); ++index) {
        struct sigaction current {};
        sigaction(quitSignals[index], nullptr, &current);
        if (current.sa_handler == passOn)
            sigaction(quitSignals[index], &previousActions[index], nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    isListening = false;
}

StartGuard::StartGuard(std::chrono::milliseconds patience, MainLoopGuard::Ending ending)
    : guard_(patience, std::move(ending)), isListening_(MainLoopGuard::listenToQuitSignals())
{
    // Each step of the start is a frame, which the loop's first frame follows.
    guard_.frameStarted();
}

void StartGuard::stepStarted()
{
    guard_.frameStarted();
}

StartGuard::~StartGuard()
{
    guard_.frameEnded();
    if (isListening_)
        MainLoopGuard::stopListeningToQuitSignals();
}

} // namespace obrin
