#pragma once

#include "Tests/Replay/Driver/Player.h"
#include "Tests/Replay/Script/Places.h"

#include <map>

namespace obrin::replay {

/// Carries out the steps of a script with a player. Docs/Replays.md describes them.
class Replay {
public:
    /// Screenshots go to that folder.
    Replay(Player& player, std::string screenshotFolder);

    /// Every `monkey` step plays this many inputs, from this seed, in place of its own.
    void overrideMonkeys(std::optional<int> inputs, std::optional<std::uint64_t> seed)
    {
        monkeyInputs_ = inputs;
        monkeySeed_ = seed;
    }

    /// Stops at the first step that fails. Gives the report of that failure, or nothing.
    std::optional<std::string> play(const std::string& file);

private:
    enum class Needs { Nothing, RunningGame, NoGame };
    struct Command {
        void (Replay::*run)(Step&);
        Needs needs = Needs::RunningGame;
        bool settles = false;
    };
    static const Command* readCommand(Step& step);

    std::optional<std::string> playFile(const std::string& file);
    void perform(Step& step);
    void reportComplaints(Step& step);
    std::string withVariables(std::string line) const;
    /// A path that is not absolute counts from the script being played.
    std::string readPath(Step& step) const;
    std::optional<Vec2> find(const Place& place, Step& step);
    void settleWithin(double limit, Step& step);

    void useInstallation(Step& step);
    void copyData(Step& step);
    void keepData(Step& step);
    void addResources(Step& step);
    void setSetting(Step& step);
    void setLanguage(Step& step);
    void setNetwork(Step& step);
    void setDate(Step& step);
    void makeFolder(Step& step);
    void changeDisk(Step& step);

    void launch(Step& step);
    void quit(Step& step);
    void kill(Step& step);
    void background(Step& step);
    void foreground(Step& step);

    void tap(Step& step);
    void drag(Step& step);
    void wheel(Step& step);
    void shake(Step& step);
    void type(Step& step);
    void press(Step& step);
    void monkey(Step& step);

    void wait(Step& step);
    void settle(Step& step);
    void await(Step& step);
    void expect(Step& step);
    void remember(Step& step);
    void allow(Step& step);
    void include(Step& step);
    void screenshot(Step& step);
    void look(Step& step);

    Player& player_;
    std::string screenshotFolder_;
    /// The script being played comes last, after those that include it.
    std::vector<std::string> files_;
    std::map<std::string, std::string> variables_;
    std::optional<int> monkeyInputs_;
    std::optional<std::uint64_t> monkeySeed_;
};

} // namespace obrin::replay
