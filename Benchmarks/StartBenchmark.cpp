#include "Benchmarks/Figures.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Scenes/CorporationScene.h"
#include "Classes/Scenes/EscapeCollectionScene.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Scene/Director.h"
#include "Launcher/Program.h"
#include "Tests/Replay/Driver/Sight.h"
#include "Tests/Support/Engine/Arrivals.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/TemporaryFolder.h"
#include "Tests/Support/Engine/ZipWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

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

constexpr int newerCatalogue = 1'000'000;

/// A cloud whose app information asks for the newer catalogue, with its bucket inside it: the settings file that
/// points the game there.
std::string askForTheNewerCatalogue(const TemporaryFolder& cloud)
{
    const ValueMap appInfo{{"NeedAppVersion", ValueMap{{"android", "1.0.0"}}},
                           {"Version", ValueMap{{"version", newerCatalogue}, {"android", newerCatalogue}}}};
    cloud.write("Documents/Modes/Release/AppInfo/AppInfo.json", json::serialize(appInfo));
    const ValueMap settings{{"storageBucket", "file://" + cloud.path("Bucket")}, {"cloudFolder", cloud.path()}};
    return cloud.write("settings.json", json::serialize(settings));
}

/// The bundled catalogue as a newer one may come: in Latin-1, with a padding text that takes it to the largest that a
/// property list may be, and that would take twice as much written out again.
std::string catalogueInLatin1()
{
    std::string text = FileSystem::getInstance()->readBytes("LocalVersion/version.plist").value_or("");
    // Letters beyond Latin-1 stand as references, so that the rest reads as it did.
    std::string latin1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        char32_t letter = length == 1 ? byte : byte & (0x3f >> (length - 1));
        for (std::size_t more = 1; more < length && at + more < text.size(); ++more) {
            letter = (letter << 6) | (static_cast<unsigned char>(text[at + more]) & 0x3f);
        }
        at += length - 1;
        latin1 += letter < 0x100 ? std::string(1, static_cast<char>(letter)) : formatText("&#%d;", letter);
    }
    const std::string_view declared = "encoding=\"UTF-8\"";
    latin1.replace(latin1.find(declared), declared.size(), "encoding=\"ISO-8859-1\"");
    const std::string start = "<dict>";
    std::string padding = "<key>padding</key><string></string>";
    padding.insert(padding.rfind('<'), propertyList::largestText - latin1.size() - padding.size(), '\xe9');
    return latin1.insert(latin1.find(start) + start.size(), padding);
}

bool isSettled()
{
    const Director* director = Director::getInstance();
    const Scene* scene = director->isChangingScene() ? nullptr : director->runningScene();
    const Node* layer = scene ? scene->layer() : nullptr;
    return dynamic_cast<const EscapeCollectionScene*>(layer) || dynamic_cast<const GameScene*>(layer);
}

/// A new player's first start, which finds a newer catalogue in the cloud, fetches it, keeps it and enters the first
/// title: the peak of memory, and the longest frame. The aims are those of any start: under 1 GB, and under 2 s.
void startWithTheLargestCatalogue(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder data;
        const TemporaryFolder cloud;
        const std::string settingsFile = askForTheNewerCatalogue(cloud);
        const auto program = Program::open({.dataFolder = data.path(), .settingsFile = settingsFile});
        if (!program) {
            state.SkipWithError("the game does not start");
            return;
        }
        const std::string name = formatText("version_%d", newerCatalogue);
        cloud.write("Bucket/Version/" + name + ".zip",
                    zipArchive({{name + ".plist", catalogueInLatin1()}}, ZipPacking::Stored));

        resetPeakMemory();
        double longest = 0;
        if (!program->application().applicationDidFinishLaunching()) {
            state.SkipWithError("the game does not start");
            return;
        }
        MainLoop loop(program->window(), program->application());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!isSettled() && std::chrono::steady_clock::now() < end) {
            const auto start = std::chrono::steady_clock::now();
            loop.runFrame();
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (EscapeDataManager::getInstance()->getVersionOfVersionValueMap() != newerCatalogue) {
            state.SkipWithError("the start did not reach a screen with the newer catalogue");
            return;
        }
        state.counters["longest_frame_ms"] = longest * 1000;
        state.counters["peak_MB"] = static_cast<double>(peakMegabytes());
        figures::record("A start that fetches a catalogue of 64 MiB in Latin-1: longest frame", longest * 1000, 2000,
                        "ms");
        figures::record("A start that fetches a catalogue of 64 MiB in Latin-1: peak memory",
                        static_cast<double>(peakMegabytes()), 1000, "MB");
    }
}

BENCHMARK(startWithTheLargestCatalogue)->Iterations(1)->Unit(benchmark::kSecond);

/// The bundled catalogue as an older build kept a downloaded one: its version in its own text and none beside it,
/// with a padding text of references that takes it to the largest that a property list may be.
std::string keptCatalogueOfReferences()
{
    ValueMap catalogue = FileSystem::getInstance()->readMap("LocalVersion/version.plist");
    catalogue.set("VersionCode", newerCatalogue);
    catalogue.set("padding", "");
    const std::size_t room = propertyList::largestText - propertyList::serialize(catalogue).size();
    // Each & is written as a reference of five letters.
    catalogue.set("padding", std::string(room / std::string_view("&amp;").size(), '&'));
    return propertyList::serialize(catalogue);
}

bool showsTheSplash()
{
    const Scene* scene = Director::getInstance()->runningScene();
    return scene && dynamic_cast<const CorporationScene*>(scene->layer());
}

/// Two starts on a data folder that an older build left with that catalogue, whose version the cloud asks for: the
/// longest frame of each, on the splash, where the version is found, and up to the first screen after the loading
/// scene. The first start finds the version, the next knows it. A frame of the splash takes up to 0.1 s when idle, as
/// the loop sleeps until its indicator turns; the aim is that of any frame that does not load a screen, under 0.2 s.
void startWithAKeptCatalogueOfReferences(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder data;
        const TemporaryFolder cloud;
        const std::string settingsFile = askForTheNewerCatalogue(cloud);
        struct Frames {
            double splash = 0;
            double start = 0;
        } longest[2];
        for (Frames& frames : longest) {
            const auto program = Program::open({.dataFolder = data.path(), .settingsFile = settingsFile});
            if (!program) {
                state.SkipWithError("the game does not start");
                return;
            }
            // The bundled catalogue is found once the game knows where its resources lie.
            if (&frames == longest) {
                data.write("Version/version.plist", keptCatalogueOfReferences());
            }
            if (!program->application().applicationDidFinishLaunching()) {
                state.SkipWithError("the game does not start");
                return;
            }
            MainLoop loop(program->window(), program->application());
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!isSettled() && std::chrono::steady_clock::now() < end) {
                const bool isSplash = showsTheSplash();
                const auto start = std::chrono::steady_clock::now();
                loop.runFrame();
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                frames.start = std::max(frames.start, seconds);
                frames.splash = isSplash ? std::max(frames.splash, seconds) : frames.splash;
            }
            // A start that fetched the catalogue again, or lost it, would not measure what is meant.
            if (!isSettled() || EscapeDataManager::getInstance()->getVersionOfVersionValueMap() != newerCatalogue) {
                state.SkipWithError("the start did not reach a screen with the kept catalogue");
                return;
            }
        }
        state.counters["first_splash_ms"] = longest[0].splash * 1000;
        state.counters["first_start_ms"] = longest[0].start * 1000;
        state.counters["next_splash_ms"] = longest[1].splash * 1000;
        state.counters["next_start_ms"] = longest[1].start * 1000;
        const std::string name = "A start with a kept catalogue of 64 MiB of references and no version beside it";
        figures::record(name + ": longest frame of the splash", longest[0].splash * 1000, 200, "ms");
        figures::record(name + ": longest frame of the next start's splash", longest[1].splash * 1000, 200, "ms");
        // Entering the first title, or opening the collection, is the dearest frame of any start.
        figures::record(name + ": longest frame", std::max(longest[0].start, longest[1].start) * 1000, 2000, "ms");
    }
}

BENCHMARK(startWithAKeptCatalogueOfReferences)->Iterations(1)->Unit(benchmark::kSecond);

/// A player past the first row.
void writeClearedFirstRow(const TemporaryFolder& data)
{
    data.write("DataLists/titleRecordData.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>hut_0</key><dict><key>cleargame</key><true/></dict><key>hut_1</key><dict><key>cleargame</key><true/></dict>
<key>hut_2</key><dict><key>cleargame</key><true/></dict></dict></plist>)");
    data.write("DataLists/stageRecordData.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">
<dict><key>hut</key><dict><key>alltitleclear</key><true/></dict></dict></plist>)");
}

/// A player past the first row, whose record holds a coin log of so many entries with notes of 150 letters: some
/// 36 MB, which a save writes whole.
void writeLongCoinLog(const TemporaryFolder& data, int entries)
{
    writeClearedFirstRow(data);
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

/// The record of a player of many years, as the game writes it, within a few bytes of what its reader takes: a coin
/// log of `entries` entries of the kind, with notes as long as it takes, and 500 coins.
void writeFullRecord(const TemporaryFolder& data, const char* type, std::size_t entries, std::size_t shortOfTheBound)
{
    writeClearedFirstRow(data);
    ValueMap record{{"migration_5_5", true},
                    {"migration_coin", true},
                    {"migration_4_4", true},
                    {"migration_9_0", true},
                    {"userID_2", "406151200-001234"},
                    {"coins_free", UserDataManager::encodeCoinSt(500)},
                    {"coins_paid", UserDataManager::encodeCoinSt(0)}};
    const ValueMap entry{{"type", type}, {"coin_free", -2.0}, {"note", ""}, {"time", "202401011200"}};
    record.set("logs", ValueVector{entry});
    const std::size_t oneEntry = propertyList::serialize(record).size();
    record.set("logs", ValueVector{entry, entry});
    const std::size_t perEntry = propertyList::serialize(record).size() - oneEntry;
    const std::size_t rest = oneEntry - perEntry;
    const std::size_t note = (propertyList::largestText - shortOfTheBound - rest) / entries - perEntry;
    ValueVector log(
        entries,
        ValueMap{{"type", type}, {"coin_free", -2.0}, {"note", std::string(note, 'a')}, {"time", "202401011200"}});
    record.set("logs", log);
    const std::size_t size = propertyList::serialize(record).size();
    log.back().editMap().set("note", std::string(note + propertyList::largestText - shortOfTheBound - size, 'a'));
    record.set("logs", std::move(log));
    FileSystem::getInstance()->writeValue(data.path("DataLists/userRecordData.plist"), record);
}

/// That player fills a stamp card: the longest frame in the two seconds after its grant of 5 coins, and the coins at
/// the next start.
struct Grant {
    double longest = 0;
    int coinsAfter = 0;
};

std::optional<Grant> grantIntoTheRecord(benchmark::State& state, const TemporaryFolder& data)
{
    constexpr double mostSeconds = 60;
    Grant grant;
    {
        const auto program = Program::open({.dataFolder = data.path()});
        if (!program || !program->application().applicationDidFinishLaunching()) {
            state.SkipWithError("the game does not start");
            return std::nullopt;
        }
        MainLoop loop(program->window(), program->application());
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        std::optional<Clock::time_point> granted;
        while (!granted || Clock::now() - *granted < std::chrono::seconds(2)) {
            const auto before = Clock::now();
            loop.runFrame();
            if (granted) {
                grant.longest = std::max(grant.longest, std::chrono::duration<double>(Clock::now() - before).count());
            } else if (replay::sight::scene() == "collection") {
                UserDataManager::getInstance()->addCoin(5, 0, true, "", LogType::StampMax);
                granted = Clock::now();
            }
            if (Clock::now() - start > std::chrono::duration<double>(mostSeconds)) {
                state.SkipWithError("the collection does not open");
                return std::nullopt;
            }
        }
    }
    const auto program = Program::open({.dataFolder = data.path()});
    if (!program) {
        state.SkipWithError("the game does not start again");
        return std::nullopt;
    }
    grant.coinsAfter = UserDataManager::getInstance()->getTotalCoins();
    return grant;
}

/// A log of spends with notes of 150 letters: the grant takes the record past its reader's bound, and the save makes
/// room.
void grantIntoAFullRecord(benchmark::State& state)
{
    Grant grant;
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder data;
        const ValueMap spend{{"type", "getHint"}, {"coin_free", -2.0}, {"note", std::string(150, 'a')}};
        writeFullRecord(data, "getHint", propertyList::largestText / propertyList::serialize(spend).size(), 60);
        const std::optional<Grant> made = grantIntoTheRecord(state, data);
        if (!made)
            return;
        grant = *made;
        state.SetIterationTime(grant.longest);
    }
    figures::record("A grant into a record at its bound: longest frame after it", grant.longest * 1000, 2000, "ms");
    figures::record("A grant into a record at its bound: coins at the next start (500 and 5)", grant.coinsAfter, 505,
                    "", true);
}

BENCHMARK(grantIntoAFullRecord)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// 150,001 time-locked unlocks, which no fold touches, 700 bytes short of the bound: short of the room that a restore
/// needs, and no fold can make it. What the stamp's save holds the main thread for is what its copy takes.
void grantIntoARecordThatNoFoldShrinks(benchmark::State& state)
{
    Grant grant;
    for ([[maybe_unused]] auto round : state) {
        const TemporaryFolder data;
        writeFullRecord(data, "unlockTimeLock", 150'001, 700);
        const std::optional<Grant> made = grantIntoTheRecord(state, data);
        if (!made)
            return;
        grant = *made;
        state.SetIterationTime(grant.longest);
    }
    figures::record("A grant into a record at its bound that no fold shrinks: longest frame after it",
                    grant.longest * 1000, 2000, "ms");
    figures::record("A grant into a record at its bound that no fold shrinks: coins at the next start (500 and 5)",
                    grant.coinsAfter, 505, "", true);
}

BENCHMARK(grantIntoARecordThatNoFoldShrinks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
