#include "Engine/Platform/MainLoop.h"
#include "Engine/Platform/MainLoopGuard.h"

#include "Engine/Base/Format.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Desktop.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"
#include "Engine/Widgets/EditBox.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace obrin {
namespace {

using testing::ElementsAre;

/// A window twice as wide as the picture: bars of 54 pixels on either side, and 10 points to a pixel.
class MainLoopTest : public EngineTest, public Application {
protected:
    void SetUp() override
    {
        ASSERT_NE(window, nullptr);
        loop.emplace(*window, *this);
        scene = showScene();
        loop->runFrame();
    }

    void TearDown() override
    {
        loop.reset();
        EngineTest::TearDown();
    }

    void send(std::initializer_list<SDL_Event> events)
    {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        loop->runFrame();
    }

    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }

    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    static SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0)
    {
        return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}};
    }

    void recordTouches()
    {
        const auto note = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                record.push_back(formatText("%s %.0f,%.0f", phase, touch.location.x, touch.location.y));
                return true;
            };
        };
        Events::getInstance()->listenToTouches(scene, {note("down"), note("move"), note("up"), note("cancel")});
    }

    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { record.emplace_back("background"); }
    void applicationWillEnterForeground() override { record.emplace_back("foreground"); }

    std::unique_ptr<Window> window = Window::open({.size = PixelSize{216, 216}});
    std::optional<MainLoop> loop;
    Scene* scene = nullptr;
    std::vector<std::string> record;
};

TEST_F(MainLoopTest, TheLeftButtonTouchesThePictureButNotTheBars)
{
    recordTouches();
    send({motion(60, 60), button(SDL_MOUSEBUTTONDOWN, 20, 100), motion(70, 70), button(SDL_MOUSEBUTTONUP, 70, 70),
          button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT)});
    send({button(SDL_MOUSEBUTTONDOWN, 64, 16), motion(64, 16), motion(44, 116), button(SDL_MOUSEBUTTONUP, 44, 116)});
    EXPECT_THAT(record, ElementsAre("down 100,2000", "move -100,1000", "up -100,1000"));
}

TEST_F(MainLoopTest, TheWheelTurnsUnderThePointer)
{
    Events::getInstance()->listenToWheel(scene, [this](Vec2 location, double notches) {
        record.push_back(formatText("%.0f,%.0f by %g", location.x, location.y, notches));
        return true;
    });
    send({motion(108, 108), {.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1.5F}}});
    EXPECT_THAT(record, ElementsAre("540,1080 by -1.5"));
}

TEST_F(MainLoopTest, KeysGoToAnEditBoxAndOtherwiseSShakes)
{
    std::vector<double> forces;
    Events::getInstance()->setAccelerometerEnabled(true);
    Events::getInstance()->listenToAcceleration(
        nullptr, [&](const Acceleration& sample) { forces.push_back(std::hypot(sample.x, sample.y, sample.z)); });
    EditBox* box = EditBox::create({500, 100}, nullptr);
    scene->addChild(box);
    box->beginEditing();
    SDL_SetClipboardText("pasted");

    send({key(SDLK_s), {.text = {.type = SDL_TEXTINPUT, .text = "sx"}}, key(SDLK_BACKSPACE), key(SDLK_v, KMOD_LCTRL)});
    EXPECT_EQ(box->text(), "spasted");
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_THAT(forces, testing::IsEmpty());

    send({key(SDLK_RETURN), key(SDLK_s)});
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The game's detector takes a third of each sample, and wants more than 1 and then less than 0.45.
    EXPECT_THAT(forces, ElementsAre(testing::Gt(3), testing::Lt(1.35)));
}

TEST_F(MainLoopTest, OnlyAChangeOrAnExposureIsDrawn)
{
    const long long before = loop->framesDrawn();
    send({motion(100, 100)});
    EXPECT_EQ(loop->framesDrawn(), before);
    scene->setOpacity(1);
    loop->runFrame();
    send({windowEvent(SDL_WINDOWEVENT_EXPOSED)});
    EXPECT_EQ(loop->framesDrawn(), before + 2);
}

// A picture shown by the last frame that ends after it gives its memory back without waiting for another frame.
TEST_F(MainLoopTest, APictureThatEndsBetweenFramesIsFreedWithoutAFrame)
{
    resources.write("page.png", Image({64, 64}, {0, 0, 255, 255}).encodePng());
    Handle<Sprite> shown = Sprite::createWithFile("page.png");
    scene->addChild(shown);
    loop->runFrame();
    scene->removeChild(shown);
    loop->runFrame();
    Pictures::getInstance()->releaseTexture("page.png");
    ASSERT_EQ(PictureBudget::getInstance()->bytesInUse(), 64 * 64 * 4);

    const long long drawn = loop->framesDrawn();
    shown = nullptr;
    loop->runFrame();
    EXPECT_EQ(loop->framesDrawn(), drawn);
    EXPECT_EQ(PictureBudget::getInstance()->bytesInUse(), 0);
}

TEST_F(MainLoopTest, MinimisedItIsInTheBackgroundAndDrawsNothing)
{
    recordTouches();
    const long long before = loop->framesDrawn();
    scene->setOpacity(1);
    send({windowEvent(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONDOWN, 108, 108),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(loop->framesDrawn(), before);
    send({windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(loop->framesDrawn(), before + 1);
    EXPECT_THAT(record, ElementsAre("down 540,1080", "cancel 540,1080", "background", "foreground"));
}

TEST_F(MainLoopTest, ASignalEndsItInTheBackground)
{
    Director::getInstance()->runInBackground([] {}, [] { std::raise(SIGTERM); });
    loop->run();
    EXPECT_THAT(record, ElementsAre("background"));
}

// The guard watches the main thread from its own, so it measures real time, and so do these tests. Each patience that
// must not run out is many times what the frame sleeps, and each wait for an ending lasts a minute at most but ends as
// soon as the guard does: a machine slowed tenfold neither ends a frame early nor misses an ending.
constexpr std::chrono::seconds mostWaitForAnEnding{60};

void waitForAnEnding(const std::atomic<int>& endings)
{
    const auto start = std::chrono::steady_clock::now();
    while (endings == 0 && std::chrono::steady_clock::now() - start < mostWaitForAnEnding)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(MainLoopTest, ASignalEndsTheGameWithinTwoSecondsThoughWhatFollowsTheLoopHangs)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endingThatHangs = [this] {
        Director::getInstance()->runInBackground([] {}, [] { std::raise(SIGTERM); });
        EndingDeadline ending;
        loop->run(&ending);
        // As the window's library does when it waits for the drawing it queued.
        std::this_thread::sleep_for(mostWaitForAnEnding);
        _exit(4);
    };
    // The deadline's own exit, not the hang's, tells that the deadline ended it. The time also counts starting the
    // test program again for the child, which a loaded machine or a sanitiser slows by seconds: so it is held only to a
    // sixth of the hang, and the two seconds themselves to the deadline's patience.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(endingThatHangs(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, mostWaitForAnEnding / 6);
}

// The off-screen driver does not wait at the swap: frames sent faster than they are drawn would pile up in it, with
// their memory. The frame before the one just sent has always been drawn, seen by a fence that follows it.
TEST_F(MainLoopTest, FramesDoNotPileUpInADriverThatDoesNotWaitAtTheSwap)
{
    constexpr int layers = 300;
    for (int layer = 0; layer < layers; ++layer) {
        Sprite* cover = Sprite::createRectangle(windowSize, colors::red);
        cover->setPosition({540, 1080});
        cover->setOpacity(10);
        scene->addChild(cover);
    }
    std::vector<GLsync> afterFrames;
    for (int frame = 0; frame < 30; ++frame) {
        window->drawFrame();
        if (frame >= 2) {
            GLint status = GL_UNSIGNALED;
            glGetSynciv(afterFrames[frame - 2], GL_SYNC_STATUS, 1, nullptr, &status);
            EXPECT_EQ(status, GL_SIGNALED) << "frame " << frame;
        }
        afterFrames.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    }
    for (GLsync fence : afterFrames)
        glDeleteSync(fence);
}

TEST_F(MainLoopTest, AScreenshotShowsThePictureWithoutItsBars)
{
    Sprite* upperLeft = Sprite::createRectangle({540, 1080}, colors::red);
    upperLeft->setPosition({270, 1620});
    scene->addChild(upperLeft);
    const Image image = window->screenshot();
    ASSERT_EQ(image.size(), (PixelSize{108, 216}));
    EXPECT_EQ(image.at(0, 0).rgb(), colors::red);
    EXPECT_EQ(image.at(53, 107).rgb(), colors::red);
    EXPECT_EQ(image.at(54, 107).rgb(), colors::black);
    EXPECT_EQ(image.at(53, 108).rgb(), colors::black);
}

TEST(MainLoopGuard, EndsOnlyAFrameThatOutlastsARequestToEnd)
{
    using std::chrono::milliseconds;
    std::atomic<int> endings = 0;
    {
        // Frames that end within the patience, after a request between frames and during one, are left alone.
        MainLoopGuard guard(milliseconds(10'000), [&] { ++endings; });
        guard.noteQuitRequest();
        std::this_thread::sleep_for(milliseconds(200));
        for (int frame = 0; frame < 3; ++frame) {
            guard.frameStarted();
            std::this_thread::sleep_for(milliseconds(600));
            guard.frameEnded();
        }
    }
    EXPECT_EQ(endings, 0);

    MainLoopGuard guard(milliseconds(20), [&] { ++endings; });
    guard.frameStarted();
    guard.noteQuitRequest();
    waitForAnEnding(endings);
    EXPECT_EQ(endings, 1);
}

TEST(MainLoopGuard, EndsALaterFrameThatHangsAfterTheRequestWasSeenInOneThatEnded)
{
    using std::chrono::milliseconds;
    std::atomic<int> endings = 0;
    MainLoopGuard guard(milliseconds(3000), [&] { ++endings; });
    guard.frameStarted();
    guard.noteQuitRequest();
    // Long enough for the guard to have seen the request in this frame, which ends well within the patience.
    std::this_thread::sleep_for(milliseconds(150));
    guard.frameEnded();
    EXPECT_EQ(endings, 0);

    guard.frameStarted();
    waitForAnEnding(endings);
    EXPECT_EQ(endings, 1);
}

/// Stands in for the window library's handler, which turns a signal into a closing of the window.
void closeTheWindow(int /*signal*/)
{
    constexpr char heard[] = "closing\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, heard, sizeof heard - 1);
}

TEST(MainLoopGuardDeathTest, ASignalDuringAFrameThatNeverEndsEndsTheProgram)
{
    // The other tests leave threads behind, which a plain fork would not take along.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto stuck = [] {
        std::signal(SIGTERM, closeTheWindow);
        MainLoopGuard::listenToQuitSignals();
        MainLoopGuard guard(std::chrono::milliseconds(20), [] { _exit(3); });
        guard.frameStarted();
        std::raise(SIGTERM);
        std::this_thread::sleep_for(mostWaitForAnEnding);
        _exit(0);
    };
    EXPECT_EXIT(stuck(), testing::ExitedWithCode(3), "closing");
}

TEST(MainLoopGuardDeathTest, ASignalDuringAFrameThatEndsStillEndsALaterFrameThatNeverEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto stuckLater = [] {
        std::signal(SIGTERM, closeTheWindow);
        MainLoopGuard::listenToQuitSignals();
        MainLoopGuard guard(std::chrono::milliseconds(3000), [] { _exit(3); });
        guard.frameStarted();
        std::raise(SIGTERM);
        // The window's closing is heard only in the next frame's events, after the frame's own work.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        guard.frameEnded();
        guard.frameStarted();
        std::this_thread::sleep_for(mostWaitForAnEnding);
        _exit(0);
    };
    EXPECT_EXIT(stuckLater(), testing::ExitedWithCode(3), "closing");
}

TEST(StartGuardDeathTest, ASignalThatTheStartDoesNotObeyEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing of the window's library has started yet, as in a game whose display never answers its opening.
    const auto stuck = [] {
        const StartGuard start(std::chrono::milliseconds(20), [] { _exit(3); });
        std::raise(SIGTERM);
        std::this_thread::sleep_for(mostWaitForAnEnding);
        _exit(0);
    };
    EXPECT_EXIT(stuck(), testing::ExitedWithCode(3), "");
}

TEST(StartGuardDeathTest, AStartThatGoesOnStepByStepIsNotEnded)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Together the steps outlast the patience after the signal; none does on its own.
    const auto slow = [] {
        {
            StartGuard start(std::chrono::milliseconds(3000), [] { _exit(3); });
            std::raise(SIGTERM);
            for (int step = 0; step < 4; ++step) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                start.stepStarted();
            }
        }
        _exit(0);
    };
    EXPECT_EXIT(slow(), testing::ExitedWithCode(0), "");
}

TEST(StartGuardDeathTest, AStartThatEndsWithoutASignalLeavesTheSignalsAsTheyWere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = [] {
        {
            const StartGuard guard(std::chrono::milliseconds(20), [] { _exit(3); });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::raise(SIGTERM);
        _exit(0);
    };
    EXPECT_EXIT(start(), testing::KilledBySignal(SIGTERM), "");
}

TEST(Desktop, OpensNothingButWebAndMailAddresses)
{
    for (const char* url : {"", "--help", "/usr/bin/env", "file:///etc/passwd"})
        EXPECT_FALSE(desktop::openUrl(url)) << url;
}

} // namespace
} // namespace obrin
