#pragma once

#include "Classes/Core/TitleRange.h"
#include "Engine/Base/Value.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

/// A number that a downloaded title may hold where a gadget reads one, though no real title does.
struct TitleExtreme {
    std::string_view name;
    Value value;
    /// Whether it lies outside what any key can serve, so that reading it must be logged. NaN reads as 0 where an
    /// int is read, and is logged only where a real one is.
    bool outOfRange;
};

inline std::vector<TitleExtreme> titleExtremes()
{
    using Limits = std::numeric_limits<int>;
    return {
        {"0", Value(0), false},
        {"-1", Value(-1), false},
        {"largest int", Value(Limits::max()), true},
        {"smallest int", Value(Limits::min()), true},
        {"1e300", Value(1e300), true},
        {"-1e300", Value(-1e300), true},
        {"NaN", Value(std::nan("")), false},
        {"a text", Value("abc"), false},
    };
}

/// The value with the entry at `path` replaced: "a/b" is key b of map a, and "a/0" the first entry of list a.
inline Value withValueAt(const Value& node, std::string_view path, const Value& value)
{
    if (path.empty())
        return value;
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (node.isVector()) {
        ValueVector list = node.asVector();
        Value& entry = list.at(std::stoul(std::string(head)));
        entry = withValueAt(entry, rest, value);
        return list;
    }
    ValueMap map = node.asMap();
    map.set(head, withValueAt(map[head], rest, value));
    return map;
}

/// A numeric key of an entry, and whether it is read as a real number.
struct NumericKey {
    std::string_view path;
    bool real = true;
};

/// Calls `work` with the entry holding each extreme at each key, a label for failures, and whether the value must be
/// logged.
inline void forEachExtreme(const ValueMap& entry, std::initializer_list<NumericKey> keys,
                           const std::function<void(const ValueMap&, const std::string&, bool)>& work)
{
    for (const NumericKey& key : keys) {
        for (const TitleExtreme& extreme : titleExtremes()) {
            const bool logged = extreme.outOfRange || (key.real && extreme.name == "NaN");
            work(withValueAt(entry, key.path, extreme.value).asMap(),
                 std::string(key.path) + " " + std::string(extreme.name), logged);
        }
    }
}

/// A list of 50,000 copies of the entry: far more than any title holds.
inline Value longList(const Value& entry = ValueMap{})
{
    return ValueVector(50'000, entry);
}

/// Whether the node stands, turns and scales by finite numbers, so that it can be drawn and touched.
inline bool isPlacedFinitely(const Node& node)
{
    const double numbers[] = {node.position().x, node.position().y, node.anchor().x, node.anchor().y,
                              node.scaleX(),     node.scaleY(),     node.rotation()};
    return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

/// Lets the longest steps that a gadget may take end, in frames as long as one such step.
inline void outlastGadgetSteps(int steps = 3)
{
    for (int step = 0; step <= steps; ++step)
        Director::getInstance()->tick(titleFields::stepSeconds.high);
}

} // namespace obrin
