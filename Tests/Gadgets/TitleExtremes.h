#pragma once

#include "Classes/Core/TitleRange.h"
#include "Engine/Base/Value.h"
#include "Engine/Scene/Director.h"

#include <cmath>
#include <limits>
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

/// The entry with `key` set to the extreme.
inline ValueMap withValue(ValueMap entry, std::string_view key, const Value& value)
{
    entry.set(key, value);
    return entry;
}

/// Lets the longest steps that a gadget may take end, in frames of a second each.
inline void outlastGadgetSteps(int steps = 3)
{
    for (int second = 0; second <= steps * titleRange::maxSeconds; ++second)
        Director::getInstance()->tick(1);
}

} // namespace obrin
