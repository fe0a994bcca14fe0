#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Value.h"

#include <functional>
#include <optional>

/// Reading the entries that gadgets and supplements are built from.
namespace obrin::gadgetData {

double numberOr(const ValueMap& entry, std::string_view key, double fallback);
/// The fallback also when the text is empty.
std::string textOr(const ValueMap& entry, std::string_view key, std::string_view fallback);
/// The "x" and "y" of a map.
Vec2 point(const ValueMap& entry);
/// A fraction of a picture or a view, brought within reach of it; `where` names the reader in the log.
double fraction(const ValueMap& entry, std::string_view key, double fallback, std::string_view where);
/// Likewise the "x" and "y" of a map, and of each map in a list that is no longer than an entry may be.
Vec2 fractions(const ValueMap& entry, std::string_view where, Vec2 fallback = {});
std::vector<Vec2> fractions(const ValueVector& entries, std::string_view where);
/// From the table of colours.
Color3B namedColor(std::string_view name);

/// The number that gadget `number` has in an answer text with that many digits for each; 0 beyond its end.
int digitsFor(int number, std::string_view answer, int digitsEach = 1);
/// What an answer list of {"key", "value"} maps gives the key; the last entry wins.
std::optional<int> valueFor(std::string_view key, const ValueVector& answer);
/// The temporary flag that the entry, or else its group, names for a gadget; empty when neither does.
std::string explicitKey(const ValueMap& entry, std::string_view groupKey, int number);

/// Whether what is listed under this flag id shows: the flag is set, or the id is 0, which needs none.
bool showsUnder(double flag);

/// The index brought into a list of `count` entries, also from below 0.
constexpr int wrap(int index, int count)
{
    return (index % count + count) % count;
}

/// The shake of a wrong answer: aside by the distance, as far past where it started, and home, in 0.4 s.
Action shake(double distance);

/// Calls a gadget's completion, which may be empty.
template <class... Arguments>
void notify(const std::function<void(Arguments...)>& done, Arguments... arguments)
{
    if (done)
        done(arguments...);
}

} // namespace obrin::gadgetData
