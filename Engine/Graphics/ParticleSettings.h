#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/BlendMode.h"

namespace obrin {

class ValueMap;

/// Each particle draws its own number, from value - variance to value + variance.
struct Spread {
    double value = 0;
    double variance = 0;

    constexpr Spread operator*(double factor) const { return {value * factor, variance * factor}; }
    constexpr bool operator==(const Spread&) const = default;
};

enum class EmitterMode {
    /// Particles fly off and are pulled by gravity.
    Gravity = 0,
    /// Particles circle the emitter while their distance changes.
    Radius = 1,
};

/// What an emitter sends out. Lengths are points, times seconds and angles degrees.
struct ParticleSettings {
    static constexpr double endlessDuration = -1;
    /// As an end size or an end radius: it does not change.
    static constexpr double sameAsStart = -1;

    /// The most that live at once. count / life of them are emitted a second.
    int count = 0;
    /// Emission stops once the system has run this long, so 0 stops it at once.
    double duration = endlessDuration;
    Spread life;
    Vec2 positionVariance;
    /// Anticlockwise from the right: 90 is upwards.
    Spread angle;

    Spread startSize;
    Spread endSize{sameAsStart, 0};
    /// Clockwise.
    Spread startSpin;
    Spread endSpin;
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVariance;
    Color4F endColor{1, 1, 1, 1};
    Color4F endColorVariance;
    BlendMode blend = normalBlend;

    EmitterMode mode = EmitterMode::Gravity;

    // For EmitterMode::Gravity
    Spread speed;
    Vec2 gravity;
    /// Away from the emitter, and anticlockwise around it.
    Spread radialAcceleration;
    Spread tangentialAcceleration;

    // For EmitterMode::Radius
    Spread startRadius;
    Spread endRadius{sameAsStart, 0};
    /// Degrees a second, anticlockwise.
    Spread orbitSpeed;

    /// From the contents of a particle file; see Docs/ResourceFormats.md.
    static ParticleSettings read(const ValueMap& file);

    /// Particles a second.
    double emissionRate() const;
    constexpr bool operator==(const ParticleSettings&) const = default;
};

} // namespace obrin
