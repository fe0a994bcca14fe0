#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Launcher/Program.h"

#include <benchmark/benchmark.h>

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

/// Measures after `settling`, once what the scene does on entering is over.
void measureRest(benchmark::State& state, MainLoop& loop, const std::string& figure, Seconds settling)
{
    runFor(loop, settling);
    for ([[maybe_unused]] auto round : state) {
        const long long framesBefore = loop.framesDrawn();
        const std::clock_t processorBefore = std::clock();
        const Seconds passed = runFor(loop, Seconds(3));
        const double busy = static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC;
        state.counters["frames_drawn"] = static_cast<double>(loop.framesDrawn() - framesBefore);
        state.counters["percent_of_core"] = 100 * busy / passed.count();
        figures::record(figure, 100 * busy / passed.count(), 2, "%");
    }
}

/// A still scene should draw no frames and use less than 2% of one core.
void stillScene(benchmark::State& state)
{
    const auto window = Window::open({.title = "Rest"});
    if (window) {
        StillLife application;
        application.applicationDidFinishLaunching();
        MainLoop loop(*window, application);
        measureRest(state, loop, "Core used by a still scene", Seconds(0.5));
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
    measureRest(state, loop, formatText("Core used by a room at rest (%s)", title), Seconds(5));
    state.SetLabel(std::string(title));
}

BENCHMARK(roomAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace obrin
