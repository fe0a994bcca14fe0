#include "Benchmarks/Figures.h"
#include "Benchmarks/ThreadClock.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/HostMethods.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Engine/TemporaryFolder.h"
#include "Tests/Support/Game/FixtureTitle.h"
#include "Tests/Support/Game/StandInDevice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace obrin {
namespace {

constexpr int supplementsOnABack = 30;
constexpr int areasOnABack = 12;
constexpr int fewBacks = 10;
constexpr int manyBacks = 300;
/// The taps go round as many backs in either title, so that they touch as much memory: a machine whose other
/// programs crowd the processor's caches then slows both alike, and what is left between them is what the title's
/// size itself costs a tap.
constexpr int backsOnTheWay = fewBacks;

/// Every back is as full as the others, and its last touch area leads on to the next on the way round.
FixtureTitle titleOfBacks(int count)
{
    FixtureTitle title;
    for (int back = 1; back <= count; ++back) {
        std::string areas = "[";
        for (int area = 1; area < areasOnABack; ++area)
            areas += R"({"customActionKey": "look"},)";
        title.addBack(back, "{}", areas + formatText(R"({"warpID": %d}])", back % backsOnTheWay + 1));

        ValueVector names;
        for (int supplement = 0; supplement < supplementsOnABack; ++supplement)
            names.emplace_back(formatText("sup_%d_%d.png", back, supplement));
        title.backs.edit(std::to_string(back)).editMap().set("supplements", ValueMap{{"0", names}});
    }
    return title;
}

void enterStage(const FixtureTitle& title, const TemporaryFolder& resources, const TemporaryFolder& saves)
{
    FileSystem::getInstance()->setSearchPaths({resources.path()});
    FileSystem::getInstance()->setWritablePath(saves.path());
    StandInDevice::getInstance();
    HostMethods::getInstance()->define({"BannerBridge", "getBannerHeight", "()F"},
                                       [](const ValueVector&) { return 130.0; });
    DebugManager::getInstance()->setBuildMode(BuildMode::Release);
    FixtureTitle::standInForPictures();

    titleSetup::writeCatalogue(resources.path(), {titleSetup::stageEntry(FixtureTitle::stageKey)});
    titleSetup::writeTitle(resources.path(), FixtureTitle::key, title);
    titleSetup::enterTitle(FixtureTitle::key);
    Director::getInstance()->replaceScene(GameScene::createScene());
    Director::getInstance()->tick(0);
}

/// Each title is entered this many times, in turns with the other, so that a busy spell of the machine falls on both.
constexpr int rounds = 60;
constexpr int batchesInARound = 20;
constexpr int tapsInABatch = 10;

/// Milliseconds of the main thread a tap, from the touch to the end of the frame in which the view was rebuilt,
/// without drawing: one for each batch of taps of a round, in a title of as many backs. Empty when the taps did not
/// rebuild the view.
std::vector<double> tapsOfARound(int backs)
{
    const TemporaryFolder resources;
    const TemporaryFolder saves;
    enterStage(titleOfBacks(backs), resources, saves);

    const MainSprite* view = GameScene::running()->mainSprite();
    const Vec2 door = view->toWorld(view->size().at(FixtureTitle::cell(areasOnABack - 1).center()));
    const auto tapDoor = [door] {
        Events::getInstance()->touchBegan(door);
        Events::getInstance()->touchEnded(door);
        Director::getInstance()->tick(1.0 / 60);
    };
    // One way round first, so that every picture on it is loaded: what is measured is the tap, not the first look at
    // a back.
    for (int back = 0; back < backsOnTheWay; ++back)
        tapDoor();
    std::vector<double> batches;
    for (int batch = 0; batch < batchesInARound; ++batch) {
        // The main thread's own time: what a busy machine gives to other programs meanwhile is not the tap's.
        const double start = threadSeconds();
        for (int tap = 0; tap < tapsInABatch; ++tap)
            tapDoor();
        batches.push_back((threadSeconds() - start) * 1000 / tapsInABatch);
    }

    const int taps = batchesInARound * tapsInABatch;
    const bool everyTapWarped = DataManager::sharedManager()->getNowBack() == taps % backsOnTheWay + 1;
    if (!everyTapWarped || std::ssize(view->children()) != supplementsOnABack)
        batches.clear();
    resetSingletons();
    return batches;
}

/// The aim: a tap under 2 ms, and with 300 backs at most 1.2 times as long as with 10. Each title counts with its
/// least batch of all rounds: a busy machine only adds to a batch, by the caches that other programs take from it as
/// much as by the time it waits, and the least is what a tap costs when nothing broke into it. The titles take turns,
/// each one first in every other round, so that both meet the machine's quiet spells alike.
void tapToRebuiltView(benchmark::State& state)
{
    std::map<int, double> least{{fewBacks, std::numeric_limits<double>::infinity()},
                                {manyBacks, std::numeric_limits<double>::infinity()}};
    int round = 0;
    for ([[maybe_unused]] auto step : state) {
        const bool fewFirst = round++ % 2 == 0;
        for (const int backs : {fewFirst ? fewBacks : manyBacks, fewFirst ? manyBacks : fewBacks}) {
            const std::vector<double> batches = tapsOfARound(backs);
            if (batches.empty()) {
                state.SkipWithError("the taps did not rebuild the view");
                return;
            }
            least[backs] = std::min(least[backs], std::ranges::min(batches));
        }
    }
    const double ratio = least[manyBacks] / least[fewBacks];
    state.counters["us_10_backs"] = least[fewBacks] * 1000;
    state.counters["us_300_backs"] = least[manyBacks] * 1000;
    state.counters["ratio"] = ratio;
    for (const auto& [backs, milliseconds] : least)
        figures::record(formatText("Tap to rebuilt view, %d backs", backs), milliseconds, 2, "ms");
    figures::record(formatText("Tap with %d backs / with %d", manyBacks, fewBacks), ratio, 1.2, "x");
}

BENCHMARK(tapToRebuiltView)->Iterations(rounds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
