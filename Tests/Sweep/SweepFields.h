#pragma once

#include "Engine/Base/Value.h"
#include "Tests/Support/Game/TitleSetup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The fields of the title format, and the values that no real title holds, that the sweep plays a room with.
namespace obrin::sweep {

/// What a field holds, and so which extremes it meets.
enum class Kind {
    Number,
    Text,
    List,
    /// A map keyed by flag, angle or state numbers.
    Keyed,
};

struct Field {
    /// The file's member of the title, then keys and list indexes: "backs/1/rotateSprites/sprites/0/angle".
    const char* path;
    Kind kind = Kind::Number;
};

/// A value that no real title holds, made from the one that the field has.
struct Extreme {
    const char* name;
    Value (*make)(const Value& current);
    /// Else only in the long run.
    bool always = true;
};

struct Change {
    const Field* field;
    const Extreme* extreme;
    /// In place of the extreme's: a value at an end of the field's range, which a title may hold and which must be
    /// read as it stands.
    std::optional<Value> atBound = std::nullopt;
};

struct Variant {
    std::string name;
    std::vector<Change> changes;
};

/// Each field at each extreme of its kind, and at the ends of its range where the title's table gives one; with
/// OBRIN_SWEEP=all, the rarer extremes too, every kind's extremes on every field, and a hundred titles with several
/// fields broken at once.
std::vector<Variant> variants();
/// Whether OBRIN_SWEEP=all asks for the long run.
bool longRun();
/// The key whose range a change keeps to, as the log names it; empty when it is not one at a bound.
std::string boundKey(const Change& change);
/// The value at the path; null when the base title has none.
Value* slotAt(titleSetup::TitleData& title, std::string_view path);

} // namespace obrin::sweep
