#include "Benchmarks/Figures.h"
#include "Benchmarks/ThreadClock.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace obrin {
namespace {

constexpr double frameSeconds = 1.0 / 60;

void showSwingingNodes(int count)
{
    const Action swing = act::forever(act::sequence({
        act::easeInOut(act::moveBy(0.5, {40, 0}), 1.5),
        act::group({act::moveBy(0.5, {-40, 0}), act::rotateBy(0.3, 15)}),
    }));
    Layer* layer = Layer::create();
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->run(swing);
        layer->addChild(node);
    }
    Director::getInstance()->replaceScene(Scene::create(layer));
    Director::getInstance()->tick(0);
}

double microsecondsPerTick(int actions)
{
    constexpr int frames = 120;
    showSwingingNodes(actions);
    const double start = threadSeconds();
    for (int frame = 0; frame < frames; ++frame)
        Director::getInstance()->tick(frameSeconds);
    const double spent = threadSeconds() - start;
    resetSingletons();
    return spent * 1e6 / frames;
}

/// Ten times the actions should cost at most twelve times as much: an action costs the same however many run. Each side
/// counts with its best round, in the main thread's own time, which a busy machine does not stretch. Both stay within
/// the processor's caches: past a few thousand swinging nodes, an action costs two to three times as much once their
/// state no longer fits there.
void tickingActions(benchmark::State& state)
{
    double hundred = std::numeric_limits<double>::infinity();
    double thousand = hundred;
    for ([[maybe_unused]] auto round : state) {
        hundred = std::min(hundred, microsecondsPerTick(100));
        thousand = std::min(thousand, microsecondsPerTick(1'000));
    }
    state.counters["us_100"] = hundred;
    state.counters["us_1000"] = thousand;
    state.counters["ratio"] = thousand / hundred;
    figures::record("Ticking 1000 actions / 100", thousand / hundred, 12, "x");
}

BENCHMARK(tickingActions)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace obrin
