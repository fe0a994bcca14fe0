#include "Benchmarks/Figures.h"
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

#include <chrono>
#include <map>

namespace obrin {
namespace {

constexpr int supplementsOnABack = 30;
constexpr int areasOnABack = 12;

/// Every back is as full as the others, and its last touch area leads on to the next.
FixtureTitle ringOfBacks(int count)
{
    FixtureTitle title;
    for (int back = 1; back <= count; ++back) {
        std::string areas = "[";
        for (int area = 1; area < areasOnABack; ++area)
            areas += R"({"customActionKey": "look"},)";
        title.addBack(back, "{}", areas + formatText(R"({"warpID": %d}])", back % count + 1));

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

void recordTap(int backs, double milliseconds)
{
    static std::map<int, double> byBacks;
    byBacks[backs] = milliseconds;
    figures::record(formatText("Tap to rebuilt view, %d backs", backs), milliseconds, 2, "ms");
    if (byBacks.size() > 1)
        figures::record(formatText("Tap with %d backs / with %d", byBacks.rbegin()->first, byBacks.begin()->first),
                        byBacks.rbegin()->second / byBacks.begin()->second, 1.2, "x");
}

/// From the touch to the end of the frame in which the view was rebuilt, without drawing. The argument is the number of
/// backs. The aim: under 2 ms, and with 300 backs at most 1.2 times as long as with 10.
void tapToRebuiltView(benchmark::State& state)
{
    const TemporaryFolder resources;
    const TemporaryFolder saves;
    const auto backs = static_cast<int>(state.range(0));
    enterStage(ringOfBacks(backs), resources, saves);

    const MainSprite* view = GameScene::running()->mainSprite();
    const Vec2 door = view->toWorld(view->size().at(FixtureTitle::cell(areasOnABack - 1).center()));
    const auto tapDoor = [door] {
        Events::getInstance()->touchBegan(door);
        Events::getInstance()->touchEnded(door);
        Director::getInstance()->tick(1.0 / 60);
    };
    // One round first, so that every picture is loaded: what is measured is the tap, not the first look at a back.
    for (int back = 0; back < backs; ++back)
        tapDoor();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        tapDoor();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;

    const bool everyTapWarped = DataManager::sharedManager()->getNowBack() == state.iterations() % backs + 1;
    if (!everyTapWarped || std::ssize(view->children()) != supplementsOnABack)
        state.SkipWithError("the taps did not rebuild the view");
    else
        recordTap(backs, spent.count() / static_cast<double>(state.iterations()));
    resetSingletons();
}

BENCHMARK(tapToRebuiltView)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace obrin
