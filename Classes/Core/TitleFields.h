#pragma once

#include <span>
#include <string>
#include <string_view>

/// The ranges within which the stage reads a title's numbers and lists. A download may hold any value; each range lies
/// far beyond what a real title holds and keeps out only what the stage cannot serve: NaN, infinities, 1e300, a
/// negative wait, a list of millions. The readers take their ranges from here, the builder refuses a title outside
/// them (Tools/resources/titles/checks.py), and Docs/TitleFormat.md lists them; tests hold both to this table.
namespace obrin {

class Value;

namespace titleFields {

struct Range {
    double low;
    double high;
};

/// Entries of a list, and characters of an answer that is played or drawn one at a time.
inline constexpr Range entries{0, 1000};
/// A switch's states, a dial's positions, a frame: what a gadget counts.
inline constexpr Range states{0, 1000};
/// A state, position or frame: an index, within so much of 0.
inline constexpr Range indexes{-1000, 1000};
/// One step of a gadget or a supplement, or an answer's pause, in seconds. A title may wait a minute or more in one
/// step, and a tap holds the player for as long as its steps take.
inline constexpr Range stepSeconds{0, 3600};
/// Degrees of an angle, a turn or a spin.
inline constexpr Range angles{-36000, 36000};
/// Positions, sizes, scales and speeds, in fractions of the picture or the view.
inline constexpr Range reach{-100, 100};
/// Opacity, colour channels, and widths that lie within the view.
inline constexpr Range fraction{0, 1};
/// The particles of one entry: what the engine serves.
inline constexpr Range particles{0, 10000};
/// Seconds that an emitter emits; a negative duration emits for ever.
inline constexpr Range emission{-1, 1e6};

/// What a row bounds.
enum class Shape {
    /// A list's entries.
    Entries,
    /// A text's characters.
    Characters,
    Number,
};

/// A row of the table: what a field holds, its range, and the keys that hold it.
struct Field {
    std::string_view kind;
    Shape shape;
    Range range;
    /// Each key as OWNER.KEY, OWNER an enclosing key or `*` for any. Of the rows for a key, the one of the nearest
    /// enclosing owner holds, else the one of any.
    std::string_view keys;
};

/// Every ranged field of the title format, as Docs/TitleFormat.md lists them.
std::span<const Field> table();

/// The row for a value of that shape at the path: map keys and list places from the file's top. Keys that are numbers
/// (backs, flags, list places) name no field. None when no row bounds it.
const Field* fieldAt(std::span<const std::string> path, Shape shape);

/// Brings every number, list and answer of a title's file within its field's range, and logs each change with where
/// it was. What is not a number is left to its reader, which knows its default.
void bringIn(Value& file, std::string_view fileName);

} // namespace titleFields
} // namespace obrin
