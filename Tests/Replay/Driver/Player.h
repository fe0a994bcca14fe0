#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Value.h"
#include "Engine/Graphics/Image.h"
#include "Tests/Replay/Driver/Complaints.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <functional>
#include <memory>
#include <span>

namespace obrin {
class Program;
}

namespace obrin::replay {

/// What the game finds when it is launched.
struct Installation {
    std::string dataFolder;
    std::string language = "en";
    /// Laid over the bundled settings.
    ValueMap settings;
    /// Searched before the built resources, the last one first.
    std::vector<std::string> resourceFolders;
    bool hasNetwork = true;
    std::uint64_t seed = 1;
    PixelSize windowSize{540, 1080};
};

/// What the game has sent out of its window since it was launched.
struct Outputs {
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    std::string clipboard;
};

/// Plays the real game, with its real host and resources, off screen and on the set clock. It has a player's means
/// and no others, and draws only for a screenshot. There is one at a time.
class Player {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    /// Longer than any button rests after a tap.
    static constexpr double quietSeconds = 0.6;

    /// It starts with an empty data folder of its own.
    explicit Player(bool echoesLog = false);
    ~Player();

    /// A change takes effect with the next launch.
    Installation& installation() { return installation_; }
    const TemporaryFolder& scratch() const { return scratch_; }
    Complaints& complaints() { return complaints_; }
    const Outputs& outputs() const { return outputs_; }

    // The process. All that follows this group needs a running game.

    bool launch();
    bool isRunning() const { return program_ != nullptr; }
    /// The game itself, for a tool that runs it in real time.
    Program& program() { return *program_; }
    /// As closing the window does: the game goes to the background first.
    void quit();
    /// Ends the game without telling it.
    void kill();
    /// In seconds since 1970. The clock goes on from there with every frame, also across launches.
    void setDate(std::int64_t time);

    // Input, in the game's points. The background takes none.

    void enterBackground();
    void enterForeground();
    void tap(Vec2 location);
    /// Through all the points, which share the time evenly. The finger rests before it lifts, unless it flings.
    void drag(std::span<const Vec2> path, double seconds, bool flings = false);
    void turnWheel(Vec2 location, double notches);
    void shake();

    // Time

    /// Whether every frame waits for the downloads and worker tasks under way, which makes a run repeatable. It does
    /// at first.
    void setWaitsForThreads(bool waits) { waitsForThreads_ = waits; }
    void wait(double seconds);
    /// The frames run since the player was made: the game's time, in steps of `frameSeconds`.
    std::int64_t frames() const { return frames_; }
    /// False when the condition does not come to hold within the limit.
    bool waitUntil(const std::function<bool()>& condition, double limit);
    /// Until the game has been waiting for the player for `quietSeconds`. False when it is still busy at the limit.
    bool settle(double limit);

    /// As a PNG file.
    bool saveScreenshot(const std::string& path);

private:
    void standInForTheDesktop();
    void runFrame();

    TemporaryFolder scratch_;
    Installation installation_;
    Complaints complaints_;
    Outputs outputs_;
    std::unique_ptr<Program> program_;
    std::int64_t date_;
    int launches_ = 0;
    std::int64_t frames_ = 0;
    bool isInBackground_ = false;
    bool waitsForThreads_ = true;
};

} // namespace obrin::replay
