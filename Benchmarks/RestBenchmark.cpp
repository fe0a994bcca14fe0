#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Launcher/Program.h"
#include "Tests/Replay/Driver/Sight.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <filesystem>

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

/// The share of one core that a stretch of this long took, from the processor time before it.
double percentOfCore(std::clock_t processorBefore, Seconds passed)
{
    return 100 * static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC / passed.count();
}

/// What the window library alone takes to wait for events that long. On a display that cannot wait for them, as off
/// screen, it looks for them every millisecond, which costs a busy machine 2% of a core by itself.
Seconds waitForEvents(Seconds time)
{
    const auto start = std::chrono::steady_clock::now();
    for (SDL_Event event{};;) {
        const Seconds passed = std::chrono::steady_clock::now() - start;
        if (passed >= time)
            return passed;
        SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil((time - passed).count() * 1000)));
    }
}

/// How long a scene is measured, and what it may take meanwhile.
struct Rest {
    int seconds = 3;
    double frames = 0;
    /// Of one core, beyond waiting for events.
    double percentOfCore = 2;
};

/// Measures after `settling`, once what the scene does on entering is over, in turns of a second with the window
/// library waiting alone: what counts is what the loop takes beyond that, and how many frames it draws.
void measureRest(benchmark::State& state, MainLoop& loop, const std::string& what, Seconds settling, Rest rest = {})
{
    const int turns = rest.seconds;
    constexpr Seconds turn{1};
    runFor(loop, settling);
    for ([[maybe_unused]] auto round : state) {
        const long long framesBefore = loop.framesDrawn();
        double inTheLoop = 0;
        double waiting = 0;
        for (int count = 0; count < turns; ++count) {
            std::clock_t processorBefore = std::clock();
            inTheLoop += percentOfCore(processorBefore, runFor(loop, turn)) / turns;
            processorBefore = std::clock();
            waiting += percentOfCore(processorBefore, waitForEvents(turn)) / turns;
        }
        const auto frames = static_cast<double>(loop.framesDrawn() - framesBefore);
        state.counters["frames_drawn"] = frames;
        state.counters["percent_of_core"] = inTheLoop;
        state.counters["percent_waiting_alone"] = waiting;
        figures::record("Core used by " + what + ", beyond waiting for events", inTheLoop - waiting, rest.percentOfCore,
                        "%");
        figures::record(formatText("Frames drawn by %s in %d s", what, turns), frames, rest.frames, "frames");
    }
}

/// A still scene should draw no frames, and its loop take less than 2% of one core beyond waiting for events.
void stillScene(benchmark::State& state)
{
    const auto window = Window::open({.title = "Rest"});
    if (window) {
        StillLife application;
        application.applicationDidFinishLaunching();
        MainLoop loop(*window, application);
        measureRest(state, loop, "a still scene", Seconds(0.5));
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
    measureRest(state, loop, formatText("a room at rest (%s)", title), Seconds(5));
    state.SetLabel(std::string(title));
}

BENCHMARK(roomAtRest)->Iterations(1)->Unit(benchmark::kSecond);

/// A player who has cleared the whole normal collection comes back on a new day: the stamp card greets them, and
/// badges bounce on the buttons of the stamps, the missions and the hard mode, and on the newest row. Nothing else
/// on the screen moves, though every title's highlight runs hidden.
bool openCollection(replay::Player& player)
{
    std::error_code error;
    std::filesystem::copy(OBRIN_BUILD_DIR "/Fixtures/Veteran", player.installation().dataFolder,
                          std::filesystem::copy_options::recursive, error);
    constexpr double settleLimit = 60;
    return !error && player.launch() && player.settle(settleLimit) && replay::sight::scene() == "collection";
}

bool closeStampCard(replay::Player& player)
{
    for (const Node* node : replay::sight::nodesInReach()) {
        if (node->name() == "closeButton") {
            player.tap(replay::sight::centerOf(*node));
            return player.settle(60) && !replay::sight::frontDialog();
        }
    }
    return false;
}

/// The badges move for half of every second, at 60 frames a second and nearly in step: some 310 frames in 10 s. Each of
/// them is drawn whole, which on the software renderer takes about half what drawing every frame did.
constexpr Rest badgesBouncing{.seconds = 10, .frames = 330, .percentOfCore = 60};
/// The dimmed screen and the dialog above it cost each frame more.
constexpr Rest badgesBouncingBehindADialog{.seconds = 10, .frames = 330, .percentOfCore = 100};

/// The bounces take half of every second; the frames of the other half are not drawn, and the loop sleeps.
void collectionAtRest(benchmark::State& state)
{
    replay::Player player;
    if (!openCollection(player) || !closeStampCard(player)) {
        state.SkipWithError("the collection cannot be opened");
        return;
    }
    Program& program = player.program();
    MainLoop loop(program.window(), program.application());
    measureRest(state, loop, "the collection at rest with its badges", Seconds(1), badgesBouncing);
}

BENCHMARK(collectionAtRest)->Iterations(1)->Unit(benchmark::kSecond);

/// The same with the day's stamp card up, which dims the screen and draws a dialog above it in every frame.
void stampCardAtRest(benchmark::State& state)
{
    replay::Player player;
    if (!openCollection(player) || !replay::sight::frontDialog()) {
        state.SkipWithError("the stamp card does not come up");
        return;
    }
    Program& program = player.program();
    MainLoop loop(program.window(), program.application());
    measureRest(state, loop, "the collection with the stamp card up", Seconds(1), badgesBouncingBehindADialog);
}

BENCHMARK(stampCardAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace obrin
