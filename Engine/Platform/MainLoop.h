#pragma once

#include "Engine/Platform/Input.h"

#include <chrono>
#include <memory>

namespace obrin {

class Application;
class EndingDeadline;
class MainLoopGuard;
class Window;

/// The time that the loop goes by, and its sleeps: the system's, unless a test sets its own.
class LoopClock {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~LoopClock() = default;
    virtual Clock::time_point now() const;
    virtual void sleepUntil(Clock::time_point time);
    /// Until an event comes, but no longer than that. False when none came.
    virtual bool waitForEvent(std::chrono::milliseconds most);
};

/// Runs a launched application in real time. At rest it draws nothing and sleeps until there is input or work. Asked
/// to end by a signal while a frame never ends, it ends the program anyway.
class MainLoop {
public:
    /// Without a clock, on the system's.
    MainLoop(Window& window, Application& application, std::unique_ptr<LoopClock> clock = nullptr);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop();

    /// Until the window is closed or the process is asked to end. The application is in the background by then. When
    /// given, `afterwards` is armed as the loop ends, so that the rest of the ending, the application's and what its
    /// owner tears down after this call, cannot keep the game from ending within two seconds of the request.
    void run(EndingDeadline* afterwards = nullptr);
    /// Waits until a frame is due, and runs it.
    void runFrame();
    long long framesDrawn() const { return framesDrawn_; }

private:
    using Clock = LoopClock::Clock;

    void waitForFrame();
    bool shouldDraw() const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void enterBackground();
    void enterForeground();

    Window& window_;
    Application& application_;
    Input input_;
    std::unique_ptr<LoopClock> clock_;
    Clock::time_point lastTick_;
    Clock::time_point nextFrame_;
    /// What the last frame did decides whether the next waits for its beat.
    struct {
        bool drew = false;
        bool handledEvents = false;
    } lastFrame_;
    int framesBeforeTheirBeat_ = 0;
    long long framesDrawn_ = 0;
    bool isInBackground_ = false;
    bool isQuitting_ = false;
    std::unique_ptr<MainLoopGuard> guard_;
};

} // namespace obrin
