#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace obrin {
class Node;
class ParticleSystem;
} // namespace obrin

namespace obrin::rooms {

/// A length as a share of a node: `0.2_w` is a fifth of its width, `0.5_h` half its height. Only 0 needs no unit.
struct Length {
    double widths = 0;
    double heights = 0;
    double points = 0;

    constexpr Length() = default;
    /// A plain `0` in a table; any other number without a unit does not compile, nor does a non-integer.
    template <std::same_as<int> Zero>
    consteval Length(Zero zero)
    {
        if (zero != 0) {
            throw "a length other than 0 needs a unit";
        }
    }
    constexpr Length(double widths, double heights, double points) : widths(widths), heights(heights), points(points) {}

    constexpr double in(Size size) const { return widths * size.width + heights * size.height + points; }
    constexpr Length operator-() const { return -1 * *this; }
    constexpr Length operator/(double divisor) const { return 1 / divisor * *this; }
    friend constexpr Length operator*(double factor, Length length)
    {
        return {factor * length.widths, factor * length.heights, factor * length.points};
    }
};
// A bare 0.5 must not slip through as an int and come out as no length at all.
static_assert(!std::is_convertible_v<double, Length>);

constexpr Length operator""_w(long double share)
{
    return {static_cast<double>(share), 0, 0};
}

constexpr Length operator""_h(long double share)
{
    return {0, static_cast<double>(share), 0};
}

constexpr Length inPoints(double points)
{
    return {0, 0, points};
}

/// In place of a value that stays as it is: `{asLoaded, 15}` sets only the variance.
struct AsLoaded {};
inline constexpr AsLoaded asLoaded;

/// A setting and how far each particle may stray from it. What is not given stays as it is.
template <class T>
struct Varied {
    constexpr Varied() = default;
    constexpr Varied(T value) : value(value) {}
    constexpr Varied(T value, T variance) : value(value), variance(variance) {}
    constexpr Varied(AsLoaded, T variance) : variance(variance) {}

    std::optional<T> value;
    std::optional<T> variance;
};

struct LengthPair {
    constexpr LengthPair() = default;
    constexpr LengthPair(Length x, Length y) : x(x), y(y), given(true) {}

    Length x, y;
    bool given = false;
};

struct Tint {
    constexpr Tint() = default;
    constexpr Tint(Color4F color) : color(color) {}
    constexpr Tint(double r, double g, double b, double a) : color(Color4F{r, g, b, a}) {}

    std::optional<Color4F> color;
};

/// What a new particle system starts from.
enum class ParticleBase {
    /// The file, named after it, with particles that move with the system.
    Supplement,
    /// The file just as it is written.
    PlainFile,
    /// The stock water and smoke, sized for the node; they need no file.
    Water,
    Smoke,
};

enum class ParticleBlend { AsLoaded, Normal, Additive };

/// Whether particles that are under way stay behind, move with the system's parent, or move with the system.
enum class ParticlePlacing { AsLoaded, Free, Relative, Grouped };

/// Particle settings. Fields that are left out keep what the base gives them.
struct Particles {
    ParticleBase base = ParticleBase::Supplement;
    std::string file;
    std::string texture;
    ParticleBlend blend = ParticleBlend::AsLoaded;
    ParticlePlacing placing = ParticlePlacing::AsLoaded;

    std::optional<int> count;
    /// Seconds of emission; -1 is without end.
    std::optional<double> duration;
    LengthPair position;
    LengthPair positionVariance;
    Varied<double> angle;
    Varied<Length> speed;
    LengthPair gravity;
    Varied<double> life;
    Varied<Length> startSize;
    Varied<Length> endSize;
    Varied<double> startSpin;
    Varied<double> endSpin;
    Tint startColor;
    Tint startColorVariance;
    Tint endColor;
    Tint endColorVariance;

    std::optional<int> zOrder;
    std::string name;
    bool removeWhenFinished = true;
};

/// Adds a system to the parent, with lengths measured on the reference (or on the parent). Null when either is null
/// or the file is missing.
ParticleSystem* addParticles(Node* parent, const Particles& settings, Node* reference = nullptr);
/// Changes a system that exists; the base and the file are not read. Null is ignored.
void adjustParticles(ParticleSystem* system, Node* reference, const Particles& settings);

/// Adds a system from an entry of a back's own particle list; null when there is no such entry.
ParticleSystem* addBackParticles(Node* parent, int back, int entry, Node* reference = nullptr);

/// The systems that the live view was built with.
std::vector<ParticleSystem*> liveParticles();
/// Every system below the node, also those in batch nodes; with a name, only those that bear it.
std::vector<ParticleSystem*> particlesBelow(Node* node, std::string_view name = {});
/// Ends the emission of the systems of that name below the node; what is in the air flies on.
void stopEmitter(Node* node, std::string_view name);

} // namespace obrin::rooms
