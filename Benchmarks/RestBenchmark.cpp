#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Launcher/Program.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace obrin {
namespace {

using Seconds = std::chrono::duration<double>;

class StillLife final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Layer* layer = Layer::create();
        for (int i = 0; i < 100; ++i)
            layer->addChild(Sprite::createRectangle({100, 100}));
        Director::getInstance()->replaceScene(Scene::create(layer));
        return true;
    }

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

Seconds runFor(MainLoop& loop, Seconds time)
{
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < time)
        loop.runFrame();
    return std::chrono::steady_clock::now() - start;
}

/// The share of one core that a stretch of this long took, from the processor time before it.
double percentOfCore(std::clock_t processorBefore, Seconds passed)
{
    return 100 * static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC / passed.count();
}

/// What the window library alone takes to wait for events that long. On a display that cannot wait for them, as off
/// screen, it looks for them every millisecond, which costs a busy machine 2% of a core by itself.
Seconds waitForEvents(Seconds time)
{
    const auto start = std::chrono::steady_clock::now();
    for (SDL_Event event{};;) {
        const Seconds passed = std::chrono::steady_clock::now() - start;
        if (passed >= time)
            return passed;
        SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil((time - passed).count() * 1000)));
    }
}

/// Measures after `settling`, once what the scene does on entering is over, in turns with the window library waiting
/// alone: what counts is what the loop takes beyond that, and that it draws no frame.
void measureRest(benchmark::State& state, MainLoop& loop, const std::string& what, Seconds settling)
{
    constexpr int turns = 3;
    constexpr Seconds turn{1};
    runFor(loop, settling);
    for ([[maybe_unused]] auto round : state) {
        const long long framesBefore = loop.framesDrawn();
        double inTheLoop = 0;
        double waiting = 0;
        for (int count = 0; count < turns; ++count) {
            std::clock_t processorBefore = std::clock();
            inTheLoop += percentOfCore(processorBefore, runFor(loop, turn)) / turns;
            processorBefore = std::clock();
            waiting += percentOfCore(processorBefore, waitForEvents(turn)) / turns;
        }
        const auto frames = static_cast<double>(loop.framesDrawn() - framesBefore);
        state.counters["frames_drawn"] = frames;
        state.counters["percent_of_core"] = inTheLoop;
        state.counters["percent_waiting_alone"] = waiting;
        figures::record("Core used by " + what + ", beyond waiting for events", inTheLoop - waiting, 2, "%");
        figures::record("Frames drawn by " + what, frames, 0, "frames");
    }
}

/// A still scene should draw no frames, and its loop take less than 2% of one core beyond waiting for events.
void stillScene(benchmark::State& state)
{
    const auto window = Window::open({.title = "Rest"});
    if (window) {
        StillLife application;
        application.applicationDidFinishLaunching();
        MainLoop loop(*window, application);
        measureRest(state, loop, "a still scene", Seconds(0.5));
    } else
        state.SkipWithError("no window");
    resetSingletons();
}

BENCHMARK(stillScene)->Iterations(1)->Unit(benchmark::kSecond);

/// The same for the real stage scene with a room of the catalogue, its bars and its back, in real time.
void roomAtRest(benchmark::State& state)
{
    constexpr std::string_view title = "oldhouse_0";
    RealGame game;
    if (!game.isRunning() || !game.enterTitle(title)) {
        state.SkipWithError("the room cannot be entered");
        return;
    }
    Program& program = game.player().program();
    MainLoop loop(program.window(), program.application());
    // The title's name shows for four seconds after entering.
    measureRest(state, loop, formatText("a room at rest (%s)", title), Seconds(5));
    state.SetLabel(std::string(title));
}

BENCHMARK(roomAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace obrin
