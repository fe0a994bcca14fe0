/*
 * Holds colours as plain values that compare channel by channel, in bytes or in fractions, and
 * turns one byte form into the other by adding or dropping alpha.
 */
#pragma once

#include <cstdint>

namespace obrin {

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    // Three channels alone give an opaque colour, as alpha starts at 255; a `Color4F` starts at
    // alpha 0 instead.
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

/// A colour with channels from 0 to 1.
struct Color4F {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color4F&) const = default;
};

constexpr Color4B withAlpha(Color3B color, std::uint8_t alpha)
{
    return {color.r, color.g, color.b, alpha};
}

namespace colors {
inline constexpr Color3B white{255, 255, 255};
inline constexpr Color3B black{0, 0, 0};
inline constexpr Color3B gray{166, 166, 166};
inline constexpr Color3B red{255, 0, 0};
} // namespace colors

} // namespace obrin
