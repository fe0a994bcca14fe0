#include "Benchmarks/Figures.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Launcher/Program.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace obrin {
namespace {

/// From opening the window, as a new player does, to the end of the first frame that is drawn: the splash. The aim is
/// under 0.5 s.
void launchToFirstFrame(benchmark::State& state)
{
    double slowest = 0;
    // The cloud lies in the user's own folders, which a new player has too.
    const TemporaryFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder data;
        const auto start = std::chrono::steady_clock::now();
        const auto program = Program::open({.dataFolder = data.path()});
        if (!program || !program->application().applicationDidFinishLaunching()) {
            state.SkipWithError("the game does not start");
            return;
        }
        MainLoop loop(program->window(), program->application());
        while (loop.framesDrawn() == 0)
            loop.runFrame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    figures::record("Launch to first frame (slowest of 5)", slowest * 1000, 500, "ms");
}

BENCHMARK(launchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
