#pragma once

#include "Tests/Replay/Driver/Player.h"

#include <deque>
#include <optional>
#include <random>
#include <set>

namespace obrin::replay {

/// Plays random input from a seed, as a restless child would: taps and drags anywhere on the screen, taps on what can
/// be pressed, shakes, trips to the background and keys for an edit box. After each input the game must still answer:
/// nothing may keep the player waiting for longer than `blockSeconds`, and the game may not complain. The same seed
/// from the same state plays the same inputs.
class Monkey {
public:
    /// Of the game's time: longer than any of its own animations, shorter than a player's patience.
    static constexpr double blockSeconds = 10;

    Monkey(Player& player, std::uint64_t seed);
    ~Monkey();

    /// Stops at the first fault, and gives its report with the seed and the number of the input; nothing when all
    /// went well. A crash under a sanitizer also names them.
    std::optional<std::string> play(int inputs);

    /// In words: how much was played, and where.
    std::string summary() const;

private:
    // The inputs. Each notes itself in words that a script can replay.

    void tapAnywhere();
    void tapSomethingToPress();
    void drag();
    void shake();
    void goToTheBackground();
    void useTheKeyboard();
    void pause();

    /// Plays the frames, and keeps watch after each.
    void wait(double seconds);
    /// False, with a report, once something has gone wrong.
    bool watch();
    /// An input: a crash from now on names it.
    void note(std::string step);
    void remember(std::string step);
    Vec2 anywhere();
    double between(double low, double high);
    bool chance(double probability);

    Player& player_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    int input_ = 0;
    /// The frame since which the player has been waiting, if they are.
    std::optional<std::int64_t> waitingSince_;
    std::string waitingFor_;
    std::deque<std::string> recentSteps_;
    std::optional<std::string> report_;
    std::int64_t firstFrame_ = 0;
    std::set<std::string> scenesSeen_;
    std::set<std::string> titlesSeen_;
};

} // namespace obrin::replay
