#include "Benchmarks/Figures.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Launcher/Program.h"
#include "Tests/Replay/Driver/Sight.h"
#include "Tests/Support/Engine/Arrivals.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace obrin {
namespace {

/// From opening the window, as a new player does, to the end of the first frame that is drawn: the splash. The aim is
/// under 0.5 s.
void launchToFirstFrame(benchmark::State& state)
{
    double slowest = 0;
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

/// A player past the first row, whose record holds a coin log of so many entries with notes of 150 letters: some
/// 36 MB, which a save writes whole.
void writeLongCoinLog(const TemporaryFolder& data, int entries)
{
    data.write("DataLists/titleRecordData.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>hut_0</key><dict><key>cleargame</key><true/></dict><key>hut_1</key><dict><key>cleargame</key><true/></dict>
<key>hut_2</key><dict><key>cleargame</key><true/></dict></dict></plist>)");
    data.write("DataLists/stageRecordData.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">
<dict><key>hut</key><dict><key>alltitleclear</key><true/></dict></dict></plist>)");
    std::string record = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>migration_5_5</key><true/><key>migration_coin</key><true/><key>migration_4_4</key><true/>
<key>migration_9_0</key><true/><key>userID_2</key><string>406151200-001234</string>
<key>coins_free</key><string>NTAw</string><key>coins_paid</key><string>MA==</string><key>logs</key><array>)";
    for (int entry = 0; entry < entries; ++entry) {
        std::string note(150, 'a');
        for (int letter = 0; letter < 150; ++letter)
            note[letter] = static_cast<char>('a' + (entry * 7 + letter * 13) % 26);
        record += formatText("<dict><key>coin_free</key><real>-2</real><key>note</key><string>%s</string>"
                             "<key>time</key><string>202401011200</string><key>type</key><string>getHint</string>"
                             "</dict>\n",
                             note);
    }
    data.write("DataLists/userRecordData.plist", record + "</array></dict></plist>");
}

/// That start, from the launch until the collection has been open for two seconds: the first opening repairs the log
/// and counts a launch day, each of which saves the record. The longest frame, and how often the record is written.
void startWithALongCoinLog(benchmark::State& state)
{
    constexpr int entries = 100'000;
    constexpr double collectionSeconds = 2;
    constexpr double mostSeconds = 60;
    double longest = 0;
    int writes = 0;
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder data;
        writeLongCoinLog(data, entries);
        Arrivals records(data.path("DataLists"), "userRecordData.plist");
        const auto program = Program::open({.dataFolder = data.path()});
        if (!program || !program->application().applicationDidFinishLaunching()) {
            state.SkipWithError("the game does not start");
            return;
        }
        MainLoop loop(program->window(), program->application());
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        std::optional<Clock::time_point> opened;
        while (!opened || Clock::now() - *opened < std::chrono::duration<double>(collectionSeconds)) {
            const auto before = Clock::now();
            loop.runFrame();
            const double seconds = std::chrono::duration<double>(Clock::now() - before).count();
            longest = std::max(longest, seconds);
            if (!opened && replay::sight::scene() == "collection")
                opened = Clock::now();
            if (Clock::now() - start > std::chrono::duration<double>(mostSeconds)) {
                state.SkipWithError("the collection does not open");
                return;
            }
        }
        FileSystem::getInstance()->finishQueuedWrites();
        writes = records.count();
        state.SetIterationTime(longest);
    }
    figures::record("Start with a coin log of 100,000 entries: longest frame", longest * 1000, 2000, "ms");
    figures::record("Start with a coin log of 100,000 entries: record writes (four saves in two frames)", writes, 2,
                    "");
}

BENCHMARK(startWithALongCoinLog)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
