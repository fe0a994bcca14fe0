#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Value.h"
#include "Tests/Support/Engine/RecordingAudio.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

namespace obrin {

class Node;
class Scene;

// How failed expectations show these types.
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const ValueMap& map, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

/// A fresh engine without a window: empty folders, a set clock and seed, recorded sound and a captured log.
/// It is ready from the constructor on, so a fixture's own constructor and members may use it.
class EngineTest : public testing::Test {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    /// 15 June 2024, noon UTC.
    static constexpr std::int64_t startTime = 1'718'452'800;

protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the singletons while the members of a derived fixture, which their callbacks may use, still exist.
    void TearDown() override;

    /// As if the program ended and started again: the files and the clock stay, every singleton is new.
    void restart();
    /// For a fixture to set up again what `restart` took away.
    virtual void onRestarted() {}

    /// Runs whole frames, at least one, until this much time has passed.
    void advance(double seconds = frameSeconds);
    /// Runs a new scene around the layer, which may be null.
    Scene* showScene(Node* layer = nullptr);
    /// Touches and lets go. No time passes.
    void tap(Vec2 point);
    /// Taps the middle of the node.
    void tap(const Node* node);
    /// Touches, moves in even steps with a frame after each, and lets go.
    void drag(Vec2 from, Vec2 to, int steps = 10);

    /// Writes a property list into the resource folder, and gives its path.
    std::string writeResource(std::string_view name, const Value& value) const;

    RecordingAudio& audio() const { return *audio_; }

    /// Every line logged so far, warnings too.
    std::vector<std::string> logLines() const;
    std::vector<std::string> warnings() const;
    bool logged(std::string_view part) const;
    void clearLog();

    const TemporaryFolder writable;
    /// The only search path.
    const TemporaryFolder resources;
    /// The desktop's folder for the user's data ($XDG_DATA_HOME) while the test runs, so that none touches the real
    /// one.
    const TemporaryFolder dataHome;

private:
    void start();

    RecordingAudio* audio_ = nullptr;
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
    std::vector<std::string> warnings_;
};

} // namespace obrin
