#include "Benchmarks/Figures.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Sweep/CostCases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace obrin {
namespace {

constexpr double longestFrame = 2;
constexpr double mostMegabytes = 1024;

/// A case of the sweep, played as the sweep plays it, with the time of each frame kept.
class TimedCase final : public CostCases {
public:
    void TestBody() override {}
    void end() { TearDown(); }

    double longest = 0;
    std::string longestWhat;

protected:
    void measure(const FrameCost& frame) override
    {
        if (frame.seconds > longest) {
            longest = frame.seconds;
            longestWhat = frame.what;
        }
    }
};

/// The longest frame of a cost case, its drawing included, at the window's default size, and the most that the
/// program held meanwhile. The aim: every frame under 2 s and under 1 GB.
void costCase(benchmark::State& state, const CostCase& played)
{
    for ([[maybe_unused]] auto round : state) {
        TimedCase run;
        (run.*played.play)();
        const double peak = static_cast<double>(peakMegabytes());
        run.end();
        state.counters["longest_frame_s"] = run.longest;
        state.counters["peak_MB"] = peak;
        state.SetLabel(run.longestWhat);
        figures::record(std::string(played.name) + ": longest frame", run.longest, longestFrame, "s");
        figures::record(std::string(played.name) + ": peak memory", peak, mostMegabytes, "MB");
    }
}

const bool registered = [] {
    for (const CostCase& played : costCases())
        benchmark::RegisterBenchmark((std::string("sweep/") + played.name).c_str(), costCase, played)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
} // namespace obrin
