#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"

#include <benchmark/benchmark.h>

namespace obrin {
namespace {

constexpr int titleEntries = 20;
constexpr int viewChanges = 1'000;
constexpr double megabyte = 1024.0 * 1024;

constexpr double mostInPlay = 175;
constexpr double mostAfterTitles = 182;

double residentMegabytes()
{
    return static_cast<double>(residentSetSize()) / megabyte;
}

/// Through the titles in turn, so that the last entry is into the first title, with as many view changes in each.
bool goThroughTitles(RealGame& game)
{
    constexpr auto titles = static_cast<int>(std::size(realTitles));
    for (int entry = 0; entry < titleEntries; ++entry) {
        const std::string_view title = realTitles[(entry + 1 - titleEntries % titles + titles) % titles];
        const std::vector<int> backs = game.enterTitle(title) ? RealGame::backs() : std::vector<int>{};
        if (backs.empty())
            return false;
        game.drawFrame();
        for (int change = 1; change <= viewChanges / titleEntries; ++change) {
            if (!game.showBack(backs[static_cast<std::size_t>(change) % backs.size()]))
                return false;
            game.drawFrame();
        }
    }
    return true;
}

/// The resident set in play, drawn on the GL at hand, and again in the same view after going through views and
/// titles. The limits lie about 4% above what the game holds (168 MB in play, 175 MB afterwards), so that a larger
/// page or a picture kept too long shows; and no more than 5% more afterwards.
void residentInPlay(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        RealGame game;
        const int firstBack = RealGame::backs().empty() ? 0 : RealGame::backs().front();
        if (!game.isRunning() || !game.showBack(firstBack)) {
            state.SkipWithError("the game does not start");
            return;
        }
        game.drawFrame();
        const double inPlay = residentMegabytes();
        if (!goThroughTitles(game) || !game.showBack(firstBack)) {
            state.SkipWithError("the titles cannot be played");
            return;
        }
        game.drawFrame();
        const double after = residentMegabytes();

        const double growth = 100 * (after - inPlay) / inPlay;
        state.counters["MB_in_play"] = inPlay;
        state.counters["MB_after"] = after;
        state.counters["growth_percent"] = growth;
        figures::record("Resident in play", inPlay, mostInPlay, "MB");
        figures::record("Resident after 1000 view changes and 20 titles", after, mostAfterTitles, "MB");
        figures::record("Growth of the resident set in the same view", growth, 5, "%");
    }
}

BENCHMARK(residentInPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace obrin
