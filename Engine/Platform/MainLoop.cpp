#include "Engine/Platform/MainLoop.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoopGuard.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace obrin {
namespace {

using Seconds = std::chrono::duration<double>;

/// A sound that has ended wakes nobody, so even at rest the loop looks up this often.
constexpr Seconds longestSleep{0.1};
/// After a stall, such as loading a room, animations go on from where they were instead of leaping ahead.
constexpr Seconds longestStep{0.15};
/// The frame that an event wakes, and the one that draws what it started.
constexpr int mostFramesBeforeTheirBeat = 2;

/// A request to end is obeyed within two seconds, whatever the view holds: the frame that runs when it comes has this
/// long to end, and what follows the loop as long again.
constexpr std::chrono::milliseconds patienceWithAFrame{1000};
constexpr std::chrono::milliseconds patienceAfterTheLoop{800};

/// What was saved stays; what the stuck frame was doing is lost with it.
void endWithoutTheFrame()
{
    logError("Asked to end while a frame had run for over %d ms, the game ends without it",
             static_cast<int>(patienceWithAFrame.count()));
    FileSystem::getInstance()->finishWritesBeforeExit();
    std::_Exit(EXIT_FAILURE);
}

/// The window's library may wait for the drawing that it queued, however long that takes.
void endWithoutTheRest()
{
    logWarning("The game's ending took over %d ms, and the game ends without the rest",
               static_cast<int>(patienceAfterTheLoop.count()));
    FileSystem::getInstance()->finishWritesBeforeExit();
    std::_Exit(EXIT_SUCCESS);
}

void wakeEventLoop()
{
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace

LoopClock::Clock::time_point LoopClock::now() const
{
    return Clock::now();
}

void LoopClock::sleepUntil(Clock::time_point time)
{
    std::this_thread::sleep_until(time);
}

bool LoopClock::waitForEvent(std::chrono::milliseconds most)
{
    // The window library waits for ever when it is given less than none.
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<std::int64_t>(most.count(), 0))) != 0;
}

MainLoop::MainLoop(Window& window, Application& application, std::unique_ptr<LoopClock> clock)
    : window_(window), application_(application), clock_(clock ? std::move(clock) : std::make_unique<LoopClock>()),
      lastTick_(clock_->now()), nextFrame_(lastTick_),
      guard_(std::make_unique<MainLoopGuard>(patienceWithAFrame, endWithoutTheFrame))
{
    Director::getInstance()->setWakeHandler(wakeEventLoop);
    MainLoopGuard::listenToQuitSignals();
}

MainLoop::~MainLoop()
{
    MainLoopGuard::stopListeningToQuitSignals();
    Director::getInstance()->setWakeHandler({});
}

void MainLoop::run(EndingDeadline* afterwards)
{
    while (!isQuitting_)
        runFrame();
    if (afterwards)
        afterwards->arm(patienceAfterTheLoop, endWithoutTheRest);
    enterBackground();
    application_.applicationWillTerminate();
}

void MainLoop::runFrame()
{
    waitForFrame();
    guard_->frameStarted();

    // Time passes before the input is read: an action that a tap starts must not be given the sleep before the tap.
    const auto now = clock_->now();
    const Seconds elapsed = now - std::exchange(lastTick_, now);
    Director::getInstance()->tick(std::min(elapsed, longestStep).count());

    lastFrame_ = {};
    for (SDL_Event event; !isQuitting_ && SDL_PollEvent(&event);) {
        handle(event);
        lastFrame_.handledEvents = true;
    }
    Input::followEditing();

    if (shouldDraw()) {
        window_.drawFrame();
        ++framesDrawn_;
        lastFrame_.drew = true;
    } else {
        // A picture that ended after the last frame would otherwise hold its copy, and its budget, until the next.
        window_.dropUnusedPictures();
    }
    guard_->frameEnded();
}

void MainLoop::waitForFrame()
{
    const Director* director = Director::getInstance();
    // Drawn frames keep an even beat, which nothing cuts short. After a frame that drew nothing, an event need not wait
    // for the beat, and what the last frame's events started is ticked and drawn at once: a tap that wakes the loop
    // reaches the screen without waiting a frame for it. Only so many frames in a row come early, so that a stream of
    // events cannot drive the loop faster than its beat.
    const bool mayComeEarly = !lastFrame_.drew && framesBeforeTheirBeat_ < mostFramesBeforeTheirBeat;
    if (!mayComeEarly)
        clock_->sleepUntil(nextFrame_);
    auto wakeAt = mayComeEarly && lastFrame_.handledEvents ? lastTick_ : nextFrame_;

    // While every action only waits, the loop sleeps until the first of them is due, and not a moment longer: the
    // window library counts in milliseconds, and the rest of the last one is slept out.
    if (!shouldDraw()) {
        wakeAt = std::max(wakeAt, lastTick_ + std::chrono::duration_cast<Clock::duration>(
                                                  std::min(Seconds(director->secondsUntilDue()), longestSleep)));
    }
    // One look at the clock: time passes between two, and a wait below none would be a wait without end.
    const auto rest = wakeAt - clock_->now();
    if (rest > Clock::duration::zero()) {
        if (!clock_->waitForEvent(std::chrono::floor<std::chrono::milliseconds>(rest)))
            clock_->sleepUntil(wakeAt);
    }

    // One that comes late, or early for an event, starts a new beat instead of a race to catch up.
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director->frameInterval()));
    const auto now = clock_->now();
    const bool isEarly = now < nextFrame_;
    framesBeforeTheirBeat_ = isEarly ? framesBeforeTheirBeat_ + 1 : 0;
    nextFrame_ = (isEarly || now - nextFrame_ > interval ? now : nextFrame_) + interval;
}

bool MainLoop::shouldDraw() const
{
    return !isInBackground_ && Director::getInstance()->needsDrawing();
}

void MainLoop::handle(const SDL_Event& event)
{
    // SDL reports SIGINT and SIGTERM as it does the closing of the window.
    if (event.type == SDL_QUIT)
        isQuitting_ = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event);
    else if (!isInBackground_)
        input_.handle(event, Viewport(window_.size()));
}

void MainLoop::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Director::getInstance()->requestDrawing();
        break;
    default:
        break;
    }
}

void MainLoop::enterBackground()
{
    if (std::exchange(isInBackground_, true))
        return;
    input_.cancelTouch();
    application_.applicationDidEnterBackground();
}

void MainLoop::enterForeground()
{
    if (!std::exchange(isInBackground_, false))
        return;
    application_.applicationWillEnterForeground();
    Director::getInstance()->requestDrawing();
}

} // namespace obrin
