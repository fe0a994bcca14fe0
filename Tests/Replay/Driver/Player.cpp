/*
 * Runs the game inside the test's own process, one fixed step at a time. A launch sets the wall
 * clock and the random seed, opens the program and replaces the desktop's services with recorders,
 * before the application itself starts. Input goes straight to the engine's events, and time
 * passes only in `runFrame`, which the waits, drags and other inputs share. The date outlives the
 * game, so the next launch goes on where the last one ended. Input and waiting need a launched
 * game.
 */
#include "Tests/Replay/Driver/Player.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SilentAudio.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/HostMethods.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"
#include "Host/DesktopHost.h"
#include "Launcher/Program.h"
#include "Tests/Replay/Driver/Sight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace obrin::replay {
namespace {

/// Wednesday, 15 January 2025, at noon in Greenwich.
constexpr std::int64_t firstDate = 1736942400;
constexpr double tapSeconds = 0.05;
constexpr double restSeconds = 0.3;

int framesIn(double seconds)
{
    // Rounds, since a quotient such as 0.05 s / (1/60 s) may come out just below 3, and a plain
    // cast would lose a frame. Less than half a frame gives 0.
    return static_cast<int>(std::lround(seconds / Player::frameSeconds));
}

/// A room's slip of the pen, which names no sound and so plays none: nothing before the extension, a leading dot, the
/// extension twice, or the extension alone.
bool namesNoSound(std::string_view name)
{
    constexpr std::string_view extension = ".mp3";
    if (!name.ends_with(extension))
        return name.empty() || name == extension.substr(1);
    // "door.mp3.mp3" leaves "door.mp3", which still ends with the extension; "..mp3" leaves a lone
    // dot.
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    return stem.empty() || stem.starts_with('.') || stem.ends_with(extension);
}

/// Plays nothing, but notes every sound and looks for its file.
class Ear final : public SilentAudio {
public:
    // Both belong to the Player. A launch empties the outputs in place, so the reference to the
    // list stays valid.
    Ear(std::vector<std::string>& heard, Complaints& complaints) : heard_(heard), complaints_(complaints) {}

    bool start(SoundId id, const std::string& name, bool loop, double volume) override
    {
        // Leaves before the search for the file, so such a name is neither a complaint nor a sound
        // that was heard.
        if (namesNoSound(name))
            return false;
        if (!FileSystem::getInstance()->fileExists(name)) {
            complaints_.add(formatText("The sound %s is missing", name));
            return false;
        }
        heard_.push_back(name);
        return SilentAudio::start(id, name, loop, volume);
    }

private:
    std::vector<std::string>& heard_;
    Complaints& complaints_;
};

} // namespace

Player::Player(bool echoesLog) : complaints_(echoesLog), date_(firstDate)
{
    // SDL reads these when it starts video and audio, so they must be set before a launch opens
    // the program.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    // The user's own folders, where the cloud is by default, are the scratch's: every installation shares them.
    setenv("XDG_DATA_HOME", scratch_.path(".local/share").c_str(), 1);
    installation_.dataFolder = scratch_.path("first");
}

// Defined here because the header only declares Program, and the unique_ptr needs the whole type
// to delete it. A game still running ends as with `kill`, without being told.
Player::~Player() = default;

bool Player::launch()
{
    // Also stores the old game's time in `date_`, which the next line sets again.
    quit();
    wallClock::set(date_);
    // Another seed each time, or two installations would draw the same user id.
    seedRandom(installation_.seed + launches_++);
    outputs_ = {};
    // `quit` leaves this true, and the new game would then get no touches.
    isInBackground_ = false;

    program_ = Program::open({.dataFolder = installation_.dataFolder,
                              .settingsFile = scratch_.write("settings.json", json::serialize(installation_.settings)),
                              .language = installation_.language,
                              .windowSize = installation_.windowSize});
    if (!program_)
        return false;
    // Comes after the program is open and before the application starts, so that whatever it plays
    // or looks for while starting is already noted.
    standInForTheDesktop();
    if (!program_->application().applicationDidFinishLaunching())
        return false;
    runFrame();
    return true;
}

void Player::standInForTheDesktop()
{
    // Each folder goes in front of those before it: of "a" and "b", "b" is searched first.
    for (const std::string& folder : installation_.resourceFolders)
        FileSystem::getInstance()->addSearchPath(folder, true);

    Device::getInstance()->urlOpener = [this](const std::string& url) {
        outputs_.urls.push_back(url);
        return true;
    };
    Device::getInstance()->clipboardWriter = [this](const std::string& text) {
        outputs_.clipboard = text;
        return true;
    };
    // The value is copied now, so a later change of `hasNetwork` waits for the next launch.
    HostMethods::getInstance()->define({"NativeBridge", "isOnline", "()Z"},
                                       [online = installation_.hasNetwork](const ValueVector&) { return online; });

    Audio::getInstance()->setBackend(std::make_unique<Ear>(outputs_.sounds, complaints_));
    Pictures::getInstance()->setMissingListener([this](std::string_view name) {
        // A particle's picture is looked for in the atlases first, and then as a file.
        if (!name.empty() && !FileSystem::getInstance()->fileExists(name))
            complaints_.add(formatText("The picture %s is missing", name));
    });
}

void Player::quit()
{
    // As the window's loop ends.
    if (program_) {
        // Does nothing if the game is in the background already, so it is not told twice.
        enterBackground();
        program_->application().applicationWillTerminate();
    }
    kill();
}

void Player::kill()
{
    // Without a game the clock may never have been set, and reading it before the first launch
    // would replace `firstDate`.
    if (program_)
        date_ = wallClock::now();
    program_.reset();
}

void Player::setDate(std::int64_t time)
{
    // One line serves the next launch, the other a game that is running now.
    date_ = time;
    wallClock::set(time);
}

void Player::enterBackground()
{
    // The exchange gives the former state, so a repeated call does not reach the application.
    if (!std::exchange(isInBackground_, true))
        program_->application().applicationDidEnterBackground();
}

void Player::enterForeground()
{
    if (std::exchange(isInBackground_, false))
        program_->application().applicationWillEnterForeground();
}

void Player::tap(Vec2 location)
{
    // A path of one point: the finger stays down for 3 frames and lifts in the same place. It
    // counts as a fling only to skip the rest before lifting.
    drag({&location, 1}, tapSeconds, true);
}

void Player::drag(std::span<const Vec2> path, double seconds, bool flings)
{
    if (isInBackground_ || path.empty())
        return;
    Events* events = Events::getInstance();
    events->touchBegan(path.front());
    if (path.size() == 1)
        wait(seconds);
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        // With three points and one second, each of the two legs takes 30 frames. A very short leg
        // still gets one, so its end is reached.
        const int frames = std::max(1, framesIn(seconds / static_cast<double>(path.size() - 1)));
        for (int frame = 1; frame <= frames; ++frame) {
            // The frame runs before the move, so the game sees the touch begin before it sees it
            // travel. The last fraction is 1, which puts the finger exactly on the point.
            runFrame();
            events->touchMoved(path[leg - 1] + (path[leg] - path[leg - 1]) * (static_cast<double>(frame) / frames));
        }
    }
    if (!flings)
        wait(restSeconds);
    events->touchEnded(path.back());
    runFrame();
}

void Player::turnWheel(Vec2 location, double notches)
{
    // In the background the input is dropped but the frame still runs, unlike in `drag`, which
    // returns at once.
    if (!isInBackground_)
        Events::getInstance()->wheelTurned(location, notches);
    runFrame();
}

void Player::shake()
{
    if (!isInBackground_)
        shakeDevice();
    runFrame();
}

void Player::runFrame()
{
    // Work under way ends before the tick, so its results arrive in the same frame in every run,
    // however fast the machine is.
    if (waitsForThreads_)
        host::DesktopHost::getInstance()->finishPendingWork();
    Director::getInstance()->tick(frameSeconds);
    ++frames_;
}

void Player::wait(double seconds)
{
    for (int frame = framesIn(seconds); frame > 0; --frame)
        runFrame();
}

bool Player::waitUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is asked before the first frame and again after the last one: a limit of one
    // second allows 60 frames and 61 questions. A limit of 0 asks once and runs nothing.
    for (int framesLeft = framesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        runFrame();
    }
    return true;
}

bool Player::settle(double limit)
{
    int quietFrames = 0;
    const auto hasSettled = [&] {
        // Counts quiet moments in a row, and anything pending starts the count again. As each call
        // counts, this must be asked once per frame. It needs 37 quiet answers, so at least 36
        // frames pass.
        quietFrames = sight::whatIsPending().empty() ? quietFrames + 1 : 0;
        return quietFrames > framesIn(quietSeconds);
    };
    // The extra time lets a game that falls quiet just at the limit still prove it.
    return waitUntil(hasSettled, limit + quietSeconds);
}

bool Player::saveScreenshot(const std::string& path)
{
    return FileSystem::getInstance()->writeBytes(path, program_->window().screenshot().encodePng());
}

} // namespace obrin::replay
