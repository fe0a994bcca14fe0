/*
 * Sets up the engine for each test and drives it by hand. The constructor resets the singletons,
 * redirects the log, fixes time zone, clock and seed, and then calls start, which points the new
 * singletons at the temporary folders and the recorded sound. Time in the scene moves only through
 * ticks of the Director, which the helpers make. The log has a mutex because lines may come from
 * other threads.
 */
#include "Tests/Support/Engine/EngineTest.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace obrin {

void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.describe();
}

void PrintTo(const ValueMap& map, std::ostream* out)
{
    *out << Value(map).describe();
}

void PrintTo(const Vec2& point, std::ostream* out)
{
    *out << formatText("(%g, %g)", point.x, point.y);
}

void PrintTo(const Size& size, std::ostream* out)
{
    *out << formatText("%g x %g", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

EngineTest::EngineTest()
{
    resetSingletons();
    setLogSink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(logMutex_);
        logLines_.emplace_back(line);
        if (level != LogLevel::Info) {
            warnings_.emplace_back(line);
        }
    });
    // Which day the set clock shows must not depend on where the tests run.
    setenv("TZ", "UTC0", 1);
    tzset();
    // The folder's path ends in a separator, which is cut off here.
    setenv("XDG_DATA_HOME", dataHome.path().substr(0, dataHome.path().size() - 1).c_str(), 1);
    wallClock::set(startTime);
    seedRandom(1);
    start();
}

// The sink holds this, so it has to go before the log members do; it stays until the singletons
// have ended, so their last lines are still caught.
EngineTest::~EngineTest()
{
    resetSingletons();
    setLogSink({});
    wallClock::followSystem();
}

void EngineTest::TearDown()
{
    resetSingletons();
    start(); // The destructors of those members may use the engine in turn.
    if (HasFailure()) {
        for (const std::string& warning : warnings()) {
            std::cout << "warning: " << warning << '\n';
        }
    }
}

void EngineTest::start()
{
    FileSystem::getInstance()->setWritablePath(writable.path());
    FileSystem::getInstance()->setSearchPaths({resources.path()});
    audio_ = &RecordingAudio::install();
}

// The paths and the sound belong to the old singletons, so start must run again before onRestarted
// uses the engine. The log goes on from before.
void EngineTest::restart()
{
    resetSingletons();
    start();
    onRestarted();
}

void EngineTest::advance(double seconds)
{
    constexpr double roundingError = 1e-6;
    // Part of a frame counts as a whole one: 0.11 seconds are 6.6 frames and run 7. The small
    // allowance keeps a quotient just above 30 from becoming 31, and 0 seconds still run one
    // frame.
    const auto frames = std::max(1L, std::lround(std::ceil(seconds / frameSeconds - roundingError)));
    for (long frame = 0; frame < frames; ++frame) {
        Director::getInstance()->tick(frameSeconds);
    }
}

Scene* EngineTest::showScene(Node* layer)
{
    Scene* scene = Scene::create(layer);
    Director::getInstance()->replaceScene(scene);
    // A tick of no length lets the director take up the scene without moving time on.
    Director::getInstance()->tick(0);
    return scene;
}

void EngineTest::tap(Vec2 point)
{
    Events::getInstance()->touchBegan(point);
    Events::getInstance()->touchEnded(point);
}

void EngineTest::tap(const Node* node)
{
    ASSERT_NE(node, nullptr);
    tap(node->toWorld(node->size().center()));
}

void EngineTest::drag(Vec2 from, Vec2 to, int steps)
{
    Events::getInstance()->touchBegan(from);
    for (int step = 1; step <= steps; ++step) {
        Events::getInstance()->touchMoved(from + (to - from) * step / steps);
        advance();
    }
    Events::getInstance()->touchEnded(to);
}

std::string EngineTest::writeResource(std::string_view name, const Value& value) const
{
    return resources.write(name, propertyList::serialize(value));
}

// Gives a copy, so a caller can go through it while another thread logs.
std::vector<std::string> EngineTest::logLines() const
{
    const std::lock_guard lock(logMutex_);
    return logLines_;
}

std::vector<std::string> EngineTest::warnings() const
{
    const std::lock_guard lock(logMutex_);
    return warnings_;
}

bool EngineTest::logged(std::string_view part) const
{
    return std::ranges::any_of(logLines(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

void EngineTest::clearLog()
{
    const std::lock_guard lock(logMutex_);
    logLines_.clear();
    warnings_.clear();
}

} // namespace obrin
