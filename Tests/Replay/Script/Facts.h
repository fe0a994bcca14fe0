#pragma once

#include <functional>
#include <string>

namespace obrin::replay {

class Player;
class Step;

/// Something about the game, as text.
using Fact = std::function<std::string()>;

struct Verdict {
    bool holds = false;
    /// What there is instead, for the report.
    std::string seen;
};
using Condition = std::function<Verdict()>;

Fact readFact(Step& step, const Player& player);
/// A fact and the value it should have, or one of the conditions that simply hold or not; "no" before it denies it.
Condition readCondition(Step& step, const Player& player);

/// The texts that the player can read now, each in quotes.
std::string describeScreen();

} // namespace obrin::replay
