#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace obrin {
namespace {

using Seconds = std::chrono::duration<double>;

/// The loop's time is the test's own: a sleep only moves it on, and no event ever comes.
class SetClock final : public LoopClock {
public:
    explicit SetClock(Clock::time_point& time) : time_(time) {}

    Clock::time_point now() const override { return time_; }
    void sleepUntil(Clock::time_point time) override { time_ = std::max(time_, time); }
    bool waitForEvent(std::chrono::milliseconds most) override
    {
        time_ += most;
        return false;
    }

private:
    Clock::time_point& time_;
};

/// A loop on a busy machine: time passes while it looks at the clock, and it wakes late, each by up to seven
/// milliseconds. It notes the shortest wait for an event that the loop asks for, which must never be below none: the
/// window library takes a negative one as a wait without end.
class BusyClock final : public LoopClock {
public:
    BusyClock(Clock::time_point& time, Clock::duration& shortestWait) : time_(time), shortestWait_(shortestWait) {}

    Clock::time_point now() const override { return time_ += busy(); }
    void sleepUntil(Clock::time_point time) override { time_ = std::max(time_, time) + busy(); }
    bool waitForEvent(std::chrono::milliseconds most) override
    {
        shortestWait_ = std::min<Clock::duration>(shortestWait_, most);
        time_ += std::max(most, std::chrono::milliseconds(0)) + busy();
        return false;
    }

private:
    Clock::duration busy() const
    {
        busy_ = busy_ * 1103515245 + 12345;
        return std::chrono::microseconds(busy_ / 65536 % 7000);
    }

    Clock::time_point& time_;
    Clock::duration& shortestWait_;
    mutable std::uint32_t busy_ = 1;
};

/// As the set clock, and the window library has these events from their times on.
class ClockWithInput final : public LoopClock {
public:
    struct Arrival {
        Clock::time_point at;
        std::vector<SDL_Event> events;
    };

    explicit ClockWithInput(Clock::time_point& time) : time_(time) {}

    /// In the order of their times.
    void add(Arrival arrival) { arrivals_.push_back(std::move(arrival)); }

    Clock::time_point now() const override { return time_; }

    void sleepUntil(Clock::time_point time) override
    {
        time_ = std::max(time_, time);
        deliver();
    }

    bool waitForEvent(std::chrono::milliseconds most) override
    {
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            return true;
        const auto end = time_ + most;
        if (next_ == arrivals_.size() || arrivals_[next_].at > end) {
            time_ = end;
            return false;
        }
        time_ = std::max(time_, arrivals_[next_].at);
        deliver();
        return true;
    }

private:
    void deliver()
    {
        for (; next_ < arrivals_.size() && arrivals_[next_].at <= time_; ++next_) {
            for (SDL_Event event : arrivals_[next_].events)
                SDL_PushEvent(&event);
        }
    }

    Clock::time_point& time_;
    std::vector<Arrival> arrivals_;
    std::size_t next_ = 0;
};

constexpr Vec2 rest{540, 1080};
constexpr double hop = 100;

/// The badge's bounce: up in 0.25 s, down in 0.25 s, a wait of 0.5 s, and again.
Action bounce()
{
    return act::forever(act::sequence({
        act::easeOut(act::moveBy(0.25, {0, hop}), 1.5),
        act::easeIn(act::moveBy(0.25, {0, -hop}), 1.5),
        act::wait(0.5),
    }));
}

/// The clock counts in nanoseconds, and so frames of 1/60 s add up to a hair less than the steps' ends: the engine
/// takes times closer than this for the same.
constexpr double sameTime = 1e-6;

/// Where the bounce has the badge after so long.
double heightAt(double seconds)
{
    double phase = seconds - std::floor(seconds);
    for (const double end : {0.25, 0.5, 1.0}) {
        if (std::abs(phase - end) < sameTime)
            phase = end == 1.0 ? 0 : end;
    }
    if (phase < 0.25)
        return rest.y + hop * (1 - std::pow(1 - phase / 0.25, 1.5));
    if (phase < 0.5)
        return rest.y + hop - hop * std::pow((phase - 0.25) / 0.25, 1.5);
    return rest.y;
}

class RestTest : public EngineTest, public Application {
protected:
    struct Frame {
        /// Since the bounce started.
        double at;
        bool drawn;
        double height;
    };

    void SetUp() override
    {
        ASSERT_NE(window, nullptr);
        scene = showScene();
        badge = Sprite::createRectangle({100, 100}, colors::red);
        badge->setPosition(rest);
        scene->addChild(badge);
        loop.emplace(*window, *this, std::make_unique<SetClock>(time));
        loop->runFrame();
    }

    void TearDown() override
    {
        loop.reset();
        EngineTest::TearDown();
    }

    /// Runs the loop for so long on its clock.
    std::vector<Frame> play(double seconds)
    {
        std::vector<Frame> frames;
        const auto end = time + std::chrono::duration_cast<LoopClock::Clock::duration>(Seconds(seconds));
        while (time < end) {
            const long long drawn = loop->framesDrawn();
            loop->runFrame();
            frames.push_back({Seconds(time - origin).count(), loop->framesDrawn() > drawn, badge->position().y});
        }
        return frames;
    }

    /// Starts the bounce: its time counts from the frame before the one that plays it first.
    void startBouncing()
    {
        badge->run(bounce());
        origin = time;
    }

    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::unique_ptr<Window> window = Window::open({.size = PixelSize{216, 216}});
    LoopClock::Clock::time_point time{std::chrono::hours(1)};
    LoopClock::Clock::time_point origin = time;
    std::optional<MainLoop> loop;
    Scene* scene = nullptr;
    Sprite* badge = nullptr;
};

bool isWaiting(const auto& frame)
{
    const double phase = frame.at - std::floor(frame.at);
    return phase > 0.5 + sameTime && phase < 1 - sameTime;
}

// The frames that the bounce needs are drawn, 30 to a move at 60 a second, and none while it waits. The loop sleeps
// through the wait and wakes exactly at its end, and the badge is where the bounce has it at every frame.
TEST_F(RestTest, ABounceIsDrawnOnlyWhileItMovesAndMovesOnOnTime)
{
    startBouncing();
    const std::vector<Frame> frames = play(10);

    const auto drawn = std::ranges::count_if(frames, &Frame::drawn);
    EXPECT_NEAR(drawn, 10 * 30, 10);
    for (const Frame& frame : frames) {
        EXPECT_NEAR(frame.height, heightAt(frame.at), 1e-6) << frame.at;
        EXPECT_FALSE(frame.drawn && isWaiting(frame)) << frame.at;
    }
    // It looks up at least every tenth of a second, as for a sound that has ended, and no more often.
    const auto run = std::ranges::count_if(frames, [](const Frame& frame) { return isWaiting(frame); });
    EXPECT_LE(run, 10 * 5);
    for (int second = 1; second < 10; ++second) {
        EXPECT_TRUE(std::ranges::any_of(
            frames, [second](const Frame& frame) { return std::abs(frame.at - second) < sameTime; }))
            << "no frame at the end of the wait before " << second << " s";
    }
}

// Where the time runs out between two looks at the clock, the loop wakes at once instead of waiting for an event that
// may never come.
TEST_F(RestTest, ALoopThatIsLateForItsOwnWakingWakesAtOnce)
{
    LoopClock::Clock::duration shortestWait = std::chrono::hours(1);
    loop.emplace(*window, *this, std::make_unique<BusyClock>(time, shortestWait));
    startBouncing();
    play(60);
    EXPECT_GE(shortestWait, LoopClock::Clock::duration::zero());
}

// A node that is not shown changes nothing on the screen, as the collection's highlight does on every title but one:
// its changes draw no frame, nor keep the loop awake, and it is up to date when it is shown.
TEST_F(RestTest, AHiddenPulseDrawsNothingAndIsUpToDateWhenShown)
{
    Sprite* highlight = Sprite::createRectangle({100, 100}, colors::white);
    highlight->setVisible(false);
    scene->addChild(highlight);
    const Action swell = act::group({act::scaleTo(0.7, 1.25), act::fadeTo(0.7, 200)});
    highlight->run(act::forever(act::sequence({act::scaleTo(0, 0.9), act::fadeTo(0, 100), swell})));
    startBouncing();
    const std::vector<Frame> frames = play(10);

    EXPECT_NEAR(std::ranges::count_if(frames, &Frame::drawn), 10 * 30, 10);
    EXPECT_FALSE(std::ranges::any_of(frames, [](const Frame& frame) { return frame.drawn && isWaiting(frame); }));
    // Besides its looks every tenth of a second, the loop wakes where each round of the pulse starts.
    EXPECT_LE(std::ranges::count_if(frames, [](const Frame& frame) { return isWaiting(frame); }), 10 * 5 + 10);

    highlight->setVisible(true);
    const std::vector<Frame> shown = play(0.5);
    EXPECT_TRUE(std::ranges::all_of(shown, &Frame::drawn));
    const double round = std::fmod(shown.back().at, 0.7);
    EXPECT_NEAR(highlight->scaleX(), 0.9 + (1.25 - 0.9) * round / 0.7, 1e-6);
}

// A picture that waits transparent and then fades in, as rooms and the clear screen's buttons do, is drawn from the
// fade's start: its first frame comes within a frame of it, barely changed, and every frame of the fade is drawn.
TEST_F(RestTest, AFadeFromTransparentIsDrawnFromItsStart)
{
    for (const auto& [wait, fade] : {std::pair{0.3, 0.2}, std::pair{1.0, 0.1}, std::pair{0.5, 0.5}}) {
        badge->setOpacity(0);
        play(0.5);
        badge->run(act::sequence({act::wait(wait), act::fadeIn(fade)}));
        origin = time;
        struct Seen {
            double at;
            int opacity;
        };
        std::vector<Seen> drawn;
        const auto end = time + std::chrono::duration_cast<LoopClock::Clock::duration>(Seconds(wait + fade + 0.5));
        while (time < end) {
            const long long before = loop->framesDrawn();
            loop->runFrame();
            if (loop->framesDrawn() > before)
                drawn.push_back({Seconds(time - origin).count() - wait, badge->opacity()});
        }
        ASSERT_FALSE(drawn.empty());
        EXPECT_GE(drawn.front().at, -sameTime) << "drawn while it waits, with a fade of " << fade;
        EXPECT_LE(drawn.front().at, 1.0 / 60 + sameTime) << fade;
        EXPECT_LE(drawn.front().opacity, 255 / (fade * 60) + 1) << fade;
        EXPECT_NEAR(std::ssize(drawn), fade * 60, 1) << fade;
        EXPECT_EQ(drawn.back().opacity, 255);
    }
}

// A tap that comes while the loop sleeps reaches the screen at once: alone, after the pointer has moved to it, or just
// after one of the loop's looks at the clock. What it starts is drawn in a frame that does not wait for a beat.
TEST_F(RestTest, ATapOnAScreenAtRestIsDrawnAtOnce)
{
    using Clock = LoopClock::Clock;
    constexpr std::chrono::milliseconds interval(16);
    const struct {
        const char* tap;
        std::chrono::milliseconds pointerMoves;
        std::chrono::milliseconds tapped;
    } cases[]{
        {"a tap alone", std::chrono::milliseconds(0), std::chrono::milliseconds(50)},
        {"a tap after the pointer moved", std::chrono::milliseconds(50), std::chrono::milliseconds(53)},
        {"a tap after a look at the clock", std::chrono::milliseconds(0), std::chrono::milliseconds(5)},
    };
    Events::getInstance()->listenToTouches(scene, {.began = [](const Touch&) { return true; },
                                                   .ended =
                                                       [this](const Touch&) {
                                                           badge->run(act::place(badge->position() + Vec2{0, hop}));
                                                       }});
    for (const auto& each : cases) {
        auto input = std::make_unique<ClockWithInput>(time);
        ClockWithInput& clock = *input;
        loop.emplace(*window, *this, std::move(input));
        // The loop has just looked at the clock, and sleeps.
        play(0.5);
        const Clock::time_point looked = time;
        if (each.pointerMoves.count() > 0)
            clock.add({looked + each.pointerMoves, {{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 100}}}});
        const Clock::time_point tapped = looked + each.tapped;
        clock.add({tapped,
                   {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 108, .y = 108}},
                    {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 108, .y = 108}}}});

        const double height = badge->position().y;
        const long long drawn = loop->framesDrawn();
        while (loop->framesDrawn() == drawn && time < tapped + 10 * interval)
            loop->runFrame();
        EXPECT_NE(badge->position().y, height) << each.tap;
        EXPECT_LE(time - tapped, std::chrono::milliseconds(1)) << each.tap;
    }
}

// The pointer that moves all the time, as a finger that drags does, does not drive the loop beyond its beat: frames
// that are drawn come a beat apart, and few others come between them.
TEST_F(RestTest, AStreamOfEventsDrawsNoMoreThanTheBeat)
{
    using Clock = LoopClock::Clock;
    auto input = std::make_unique<ClockWithInput>(time);
    ClockWithInput& clock = *input;
    loop.emplace(*window, *this, std::move(input));
    startBouncing();
    constexpr int seconds = 2;
    constexpr std::chrono::milliseconds between(2);
    for (auto at = time + between; at < time + std::chrono::seconds(seconds); at += between)
        clock.add({at, {{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 100}}}});

    std::vector<Clock::time_point> drawn;
    int frames = 0;
    for (const auto end = time + std::chrono::seconds(seconds); time < end; ++frames) {
        const long long before = loop->framesDrawn();
        loop->runFrame();
        if (loop->framesDrawn() > before)
            drawn.push_back(time);
    }
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(Seconds(Director::getInstance()->frameInterval()));
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_GE(drawn[i] - drawn[i - 1], interval) << i;
    EXPECT_NEAR(std::ssize(drawn), seconds * 30, 5);
    EXPECT_LE(frames, seconds * 60 * 3);
}

} // namespace
} // namespace obrin
