#include "Engine/Platform/MainLoopGuard.h"

#include <csignal>
#include <iterator>

#include <signal.h> // NOLINT(modernize-deprecated-headers): sigaction is POSIX, which <csignal> need not declare

namespace obrin {
namespace {

constexpr std::chrono::milliseconds lookInterval{50};
constexpr int quitSignals[] = {SIGINT, SIGTERM};

std::atomic<bool> quitSignalled = false;
struct sigaction previousActions[std::size(quitSignals)];
bool isListening = false;

void passOn(int signal)
{
    quitSignalled.store(true);
    for (std::size_t index = 0; index < std::size(quitSignals); ++index) {
        if (quitSignals[index] == signal && previousActions[index].sa_handler != SIG_DFL &&
            previousActions[index].sa_handler != SIG_IGN)
            previousActions[index].sa_handler(signal);
    }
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

void MainLoopGuard::listenToQuitSignals()
{
    if (isListening)
        return;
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
    isListening = false;
}

} // namespace obrin
