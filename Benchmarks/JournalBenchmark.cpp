#include "Benchmarks/Figures.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Host/Journal.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

namespace obrin {
namespace {

/// As many events as the analytics keep.
constexpr std::size_t mostEvents = 1000;
/// Events of names this long fill the journal, at its largest, with as many as it keeps.
constexpr std::size_t nameBytes = 60 << 10;
constexpr int appends = 50;
/// The journal as it is held, one copy waiting to be written and one being written, the text of that one, one that a
/// newer copy replaced until the writing thread lets it go, and the pieces of the allocator's beyond them.
constexpr double mostMegabytes = 400;

ValueMap eventNamed(char letter, int number)
{
    return ValueMap{{"name", std::string(nameBytes, letter)}, {"time", number}};
}

/// A player's analytics at their largest, recorded event after event while the writing thread is busy writing the
/// journal that the last one left: what the queue holds of it, and how long one event holds the main thread.
void analyticsAtTheBound(benchmark::State& state)
{
    const TemporaryFolder folder;
    FileSystem* files = FileSystem::getInstance();
    const std::string formerFolder = files->writablePath();
    files->setWritablePath(folder.path());
    ValueVector events;
    for (int number = 0; number < static_cast<int>(mostEvents); ++number) {
        events.emplace_back(eventNamed('a', number));
    }
    folder.write("Host/analytics.plist", propertyList::serialize(ValueMap{{"events", std::move(events)}}));

    for ([[maybe_unused]] auto round : state) {
        host::Journal journal("analytics.plist");
        // The journal is read at its first event; what is measured is the recording of events once it is held.
        journal.edit([](ValueMap&) {});
        files->finishQueuedWrites();
        malloc_trim(0);
        resetPeakMemory();
        const long before = peakMegabytes();
        std::chrono::duration<double> longest{};
        std::chrono::duration<double> appending{};
        const auto start = std::chrono::steady_clock::now();
        for (int number = 0; number < appends; ++number) {
            const auto appendStart = std::chrono::steady_clock::now();
            journal.append("events", eventNamed('b', number), mostEvents);
            const std::chrono::duration<double> append = std::chrono::steady_clock::now() - appendStart;
            appending += append;
            longest = std::max(longest, append);
        }
        files->finishQueuedWrites();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto peak = static_cast<double>(peakMegabytes() - before);
        const std::size_t kept = files->readMap(folder.path("Host/analytics.plist"))["events"].asVector().size();
        state.counters["peak_MB"] = peak;
        state.counters["longest_append_ms"] = longest.count() * 1000;
        state.counters["mean_append_ms"] = appending.count() * 1000 / appends;
        state.counters["seconds"] = seconds;
        state.counters["kept"] = static_cast<double>(kept);
        const std::string name =
            formatText("journal/%d analytics events at the bound, %d KiB each", appends, nameBytes >> 10);
        figures::record(name + ": peak memory", peak, mostMegabytes, "MB");
        // Events that were refused would cost nothing, and pass for a journal that is cheap to keep.
        figures::record(name + ": events kept", static_cast<double>(kept), static_cast<double>(mostEvents) * 0.9, "",
                        true);
    }
    files->setWritablePath(formerFolder);
}

BENCHMARK(analyticsAtTheBound)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace obrin
