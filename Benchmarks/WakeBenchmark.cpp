#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"
#include "Classes/Core/DataManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Viewport.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Launcher/Program.h"
#include "Tests/Replay/Driver/Sight.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace obrin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A frame, and what a busy machine may add to it.
constexpr double firstFrameWithin = 0.05;

/// Each case is watched this many times, as the loop's sleeps fall differently on each.
constexpr int runsOfACase = 5;

/// A scene of nothing but what a case puts on it, before a white back that never changes.
class EmptyStage final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        layer = Layer::create();
        Sprite* back = Sprite::createRectangle({1080, 2160}, colors::white);
        back->setPosition({540, 1080});
        layer->addChild(back);
        Director::getInstance()->replaceScene(Scene::create(layer));
        return true;
    }

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    Layer* layer = nullptr;
};

/// A window of the empty stage, and the real loop that runs it; no loop when the window cannot be opened.
struct EmptyWindow {
    EmptyWindow()
    {
        if (window) {
            stage.applicationDidFinishLaunching();
            loop.emplace(*window, stage);
        }
    }

    std::unique_ptr<Window> window = Window::open({.title = "Wake"});
    EmptyStage stage;
    std::optional<MainLoop> loop;
};

/// Runs the loop until nothing has been drawn for so long: whatever the last case left is over.
void letItRest(MainLoop& loop, Seconds quiet)
{
    auto lastDrawn = Clock::now();
    while (Clock::now() - lastDrawn < quiet) {
        const long long drawn = loop.framesDrawn();
        loop.runFrame();
        if (loop.framesDrawn() != drawn)
            lastDrawn = Clock::now();
    }
}

/// What the player saw of a step that starts after a wait: when its first frame was drawn, counted from the step's
/// start, what the watched value was then, and how many frames were drawn until the step was over.
struct Seen {
    double firstAt = -1;
    double firstValue = 0;
    int frames = 0;
};

/// Runs `action` on its node at once, and watches the frames from `startsAfter` until `isOver` holds, or until a second
/// past the action's end.
Seen watch(MainLoop& loop, Node& runner, const Action& action, double startsAfter, const std::function<double()>& value,
           const std::function<bool()>& isOver)
{
    runner.run(action);
    // The run's time counts from the last tick, which ended just now.
    const auto start = Clock::now();
    const auto stepStart = start + std::chrono::duration_cast<Clock::duration>(Seconds(startsAfter));
    const auto giveUp = start + std::chrono::duration_cast<Clock::duration>(Seconds(action.duration() + 1));
    Seen seen;
    while (Clock::now() < giveUp) {
        const long long drawn = loop.framesDrawn();
        loop.runFrame();
        const auto now = Clock::now();
        if (loop.framesDrawn() == drawn || now < stepStart)
            continue;
        if (seen.firstAt < 0) {
            seen.firstAt = Seconds(now - stepStart).count();
            seen.firstValue = value();
        }
        ++seen.frames;
        if (isOver())
            break;
    }
    // A step that was never seen counts as seen when the watch ended.
    if (seen.firstAt < 0)
        seen.firstAt = Seconds(giveUp - stepStart).count();
    return seen;
}

struct FadeCase {
    double wait;
    double fade;
};

/// As rooms do about a hundred times, and the clear screen's buttons: a transparent picture waits, and fades in. Its
/// first frame comes as the fade starts, barely changed, and the fade is drawn at the full rate.
void fadeFromTransparent(benchmark::State& state)
{
    EmptyWindow empty;
    if (!empty.loop) {
        state.SkipWithError("no window");
        return;
    }
    MainLoop& loop = *empty.loop;
    Sprite* picture = Sprite::createRectangle({300, 300}, colors::red);
    picture->setPosition({540, 1080});
    empty.stage.layer->addChild(picture);

    for ([[maybe_unused]] auto round : state) {
        for (const FadeCase fade : {FadeCase{0.3, 0.2}, FadeCase{1, 0.1}, FadeCase{0.5, 0.5}}) {
            double latest = 0;
            double mostOpaque = 0;
            int fewestFrames = std::numeric_limits<int>::max();
            for (int run = 0; run < runsOfACase; ++run) {
                picture->setOpacity(0);
                letItRest(loop, Seconds(0.3));
                const Seen seen = watch(
                    loop, *picture, act::sequence({act::wait(fade.wait), act::fadeIn(fade.fade)}), fade.wait,
                    [picture] { return picture->opacity(); }, [picture] { return picture->opacity() == 255; });
                latest = std::max(latest, seen.firstAt);
                mostOpaque = std::max(mostOpaque, seen.firstValue);
                fewestFrames = std::min(fewestFrames, seen.frames);
            }
            const std::string what = formatText("a fade of %g s after a wait of %g s", fade.fade, fade.wait);
            figures::record("First frame of " + what + ", after its start", latest, firstFrameWithin, "s");
            figures::record("Opacity in the first frame of " + what, mostOpaque,
                            std::round(255 * std::min(firstFrameWithin / fade.fade, 1.0)), "of 255");
            // At 60 a second, with a few lost to a busy machine.
            figures::record("Frames drawn of " + what, fewestFrames, std::floor(fade.fade * 60 * 0.75), "frames", true);
        }
    }
    resetSingletons();
}

BENCHMARK(fadeFromTransparent)->Iterations(1)->Unit(benchmark::kSecond);

/// A picture, and the node above it, as a case finds them.
struct Pictures {
    Node* parent;
    Sprite* picture;
};

/// A step that changes what is seen while its picture is hidden or transparent. It starts after a wait that the loop
/// sleeps through, and lasts half a second.
struct StepKind {
    const char* what;
    std::function<Action(Pictures)> prepare;
};

constexpr double waitBefore = 0.4;
constexpr int runsOfAKind = 3;
constexpr double stepLength = 0.5;

const StepKind stepKinds[]{
    {"a fade-in",
     [](Pictures at) {
         at.picture->setOpacity(0);
         return act::on(at.picture, act::fadeIn(stepLength));
     }},
    {"a tint of a picture that fades in with it",
     [](Pictures at) {
         at.picture->setOpacity(0);
         return act::on(at.picture, act::group({act::tintTo(stepLength, colors::red), act::fadeIn(stepLength)}));
     }},
    {"a tint", [](Pictures at) { return act::on(at.picture, act::tintTo(stepLength, colors::red)); }},
    {"a scale from nothing",
     [](Pictures at) {
         at.picture->setScale(0);
         return act::on(at.picture, act::scaleTo(stepLength, 1));
     }},
    {"a move into view",
     [](Pictures at) {
         at.picture->setPosition({-400, 1080});
         return act::on(at.picture, act::moveTo(stepLength, {540, 1080}));
     }},
    {"a parent shown",
     [](Pictures at) {
         at.parent->setVisible(false);
         return act::sequence({act::call([parent = at.parent] { parent->setVisible(true); }),
                               act::on(at.picture, act::moveBy(stepLength, {0, 300}))});
     }},
    {"a parent made opaque",
     [](Pictures at) {
         at.parent->setOpacity(0);
         at.parent->setCascadeOpacity(true);
         return act::on(at.parent, act::fadeIn(stepLength));
     }},
    {"a fade-in of a child of a transparent parent",
     [](Pictures at) {
         at.parent->setOpacity(0);
         at.picture->setOpacity(0);
         return act::on(at.picture, act::fadeIn(stepLength));
     }},
    {"an eased fade-in",
     [](Pictures at) {
         at.picture->setOpacity(0);
         return act::on(at.picture, act::easeOut(act::fadeIn(stepLength), 2));
     }},
    {"a fade-in in a sequence",
     [](Pictures at) {
         at.picture->setOpacity(0);
         return act::on(at.picture, act::sequence({act::fadeTo(stepLength / 2, 128), act::fadeIn(stepLength / 2)}));
     }},
    {"a blink that repeats",
     [](Pictures at) {
         at.picture->setOpacity(0);
         return act::on(at.picture, act::repeat(act::sequence({act::fadeIn(0.125), act::fadeOut(0.125)}), 2));
     }},
    {"a fade-in of a picture that enters the scene",
     [](Pictures at) {
         at.picture->setOpacity(0);
         const Handle<Node> picture(at.picture);
         at.picture->removeFromParent();
         return act::sequence({act::call([picture, parent = at.parent] { parent->addChild(picture.get()); }),
                               act::on(at.picture, act::fadeIn(stepLength))});
     }},
};

/// Every kind of step that changes what is seen while its picture is hidden or transparent, on the real loop and its
/// real clock: each draws its first frame as it starts, and goes on at the full rate.
void stepsThatShowAPicture(benchmark::State& state)
{
    EmptyWindow empty;
    if (!empty.loop) {
        state.SkipWithError("no window");
        return;
    }
    MainLoop& loop = *empty.loop;
    Layer& layer = *empty.stage.layer;
    for ([[maybe_unused]] auto round : state) {
        for (const StepKind& kind : stepKinds) {
            double latest = 0;
            int fewestFrames = std::numeric_limits<int>::max();
            for (int run = 0; run < runsOfAKind; ++run) {
                Node* parent = Node::create();
                layer.addChild(parent);
                Sprite* picture = Sprite::createRectangle({300, 300}, colors::gray);
                picture->setPosition({540, 1080});
                parent->addChild(picture);
                const Handle<Sprite> kept(picture);
                const Action step = kind.prepare({parent, picture});
                letItRest(loop, Seconds(0.3));
                const auto end =
                    Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(waitBefore + stepLength));
                const Seen seen = watch(
                    loop, layer, act::sequence({act::wait(waitBefore), step}), waitBefore, [] { return 0.0; },
                    [end] { return Clock::now() >= end; });
                latest = std::max(latest, seen.firstAt);
                fewestFrames = std::min(fewestFrames, seen.frames);
                parent->removeFromParent();
            }
            figures::record(formatText("First frame of %s after a wait, after its start", kind.what), latest,
                            firstFrameWithin, "s");
            figures::record(formatText("Frames drawn of %s in %g s", kind.what, stepLength), fewestFrames,
                            std::floor(stepLength * 60 * 0.75), "frames", true);
        }
    }
    resetSingletons();
}

BENCHMARK(stepsThatShowAPicture)->Iterations(1)->Unit(benchmark::kSecond);

/// Where the window reports a touch at this point of the game.
Vec2 pixelOf(PixelSize surface, Vec2 point)
{
    const Rect area = Viewport(surface).area();
    return {area.left() + point.x / windowSize.width * area.size.width,
            surface.height - area.bottom() - point.y / windowSize.height * area.size.height};
}

void pushButton(Uint32 type, Vec2 pixel)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(pixel.x);
    event.button.y = static_cast<Sint32>(pixel.y);
    SDL_PushEvent(&event);
}

const Node* arrowInReach()
{
    for (const Node* node : replay::sight::nodesInReach()) {
        if (node->name() == "arrow_right" || node->name() == "arrow_left")
            return node;
    }
    return nullptr;
}

constexpr int tapsOnTheArrow = 20;

/// A pointer that moves onto the arrow and taps it a moment later, at a time that the loop cannot foresee. Notes when
/// the window library has the tap.
std::thread tapLater(Vec2 pixel, std::chrono::milliseconds idle, std::atomic<Clock::rep>& tappedAt)
{
    return std::thread([=, &tappedAt] {
        std::this_thread::sleep_for(idle);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<Sint32>(pixel.x);
        motion.motion.y = static_cast<Sint32>(pixel.y);
        SDL_PushEvent(&motion);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        tappedAt = Clock::now().time_since_epoch().count();
        pushButton(SDL_MOUSEBUTTONDOWN, pixel);
        pushButton(SDL_MOUSEBUTTONUP, pixel);
    });
}

/// Milliseconds from the tap to the end of the first frame that shows the next back; negative when none came.
double untilTheNextBackIsDrawn(MainLoop& loop, const std::atomic<Clock::rep>& tappedAt)
{
    const int back = DataManager::sharedManager()->getNowBack();
    for (const auto giveUp = Clock::now() + std::chrono::seconds(2); Clock::now() < giveUp;) {
        const long long drawn = loop.framesDrawn();
        loop.runFrame();
        const Clock::rep at = tappedAt;
        if (loop.framesDrawn() != drawn && at != 0 && DataManager::sharedManager()->getNowBack() != back)
            return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch() - Clock::duration(at))
                .count();
    }
    return -1;
}

/// The arrow of a room at rest, which the loop sleeps through, from the moment that the window library has the tap to
/// the end of the frame that shows the next back. The pointer moves onto it first, as a mouse does, and its motion
/// wakes the loop.
void tapOnAnIdleRoom(benchmark::State& state)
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
    letItRest(loop, Seconds(5));
    std::mt19937 random(7);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto round : state) {
        for (int tap = 0; tap < tapsOnTheArrow; ++tap) {
            letItRest(loop, Seconds(1));
            const Node* arrow = arrowInReach();
            if (!arrow) {
                state.SkipWithError("the room shows no arrow");
                return;
            }
            std::atomic<Clock::rep> tappedAt{0};
            std::thread finger =
                tapLater(pixelOf(program.window().size(), replay::sight::centerOf(*arrow)),
                         std::chrono::milliseconds(std::uniform_int_distribution(150, 350)(random)), tappedAt);
            const double latency = untilTheNextBackIsDrawn(loop, tappedAt);
            finger.join();
            if (latency < 0) {
                state.SkipWithError("a tap on the arrow did not show the next back");
                return;
            }
            milliseconds.push_back(latency);
        }
    }
    std::ranges::sort(milliseconds);
    const double median = milliseconds[milliseconds.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["slowest_ms"] = milliseconds.back();
    // The frame that the motion wakes used to hold the tap back for the rest of a frame's time.
    figures::record(formatText("Tap on the arrow of a room at rest (%s) to the screen, median", title), median, 8,
                    "ms");
}

BENCHMARK(tapOnAnIdleRoom)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace obrin
