/*
 * Draws a particle's random numbers once, at birth, and then derives its state from them and its
 * age. In gravity mode the offset and velocity are stepped by each advance; in radius mode only
 * the age moves, and the offset is computed from angle and radius when asked for. Size, spin and
 * colour are blended from start to end by the share of life that has passed.
 */
#include "Engine/Graphics/Particle.h"

#include "Engine/Base/Random.h"

#include <algorithm>
#include <cmath>

namespace obrin {

namespace {

double draw(Spread spread)
{
    return spread.variance == 0 ? spread.value : spread.value + spread.variance * randomReal(-1, 1);
}

double drawLength(Spread spread)
{
    return std::max(0.0, draw(spread));
}

// The marker is compared with the value before anything is drawn, so the variance beside it has no
// effect. Other negative results become 0.
double drawEndLength(Spread spread, double start)
{
    return spread.value == ParticleSettings::sameAsStart ? start : drawLength(spread);
}

// The channels vary independently. The clamp matters to the particle system, which scales them
// into bytes.
Color4F drawColor(const Color4F& color, const Color4F& variance)
{
    const auto channel = [](Spread spread) { return std::clamp(draw(spread), 0.0, 1.0); };
    return {channel({color.r, variance.r}), channel({color.g, variance.g}), channel({color.b, variance.b}),
            channel({color.a, variance.a})};
}

Vec2 heading(double degrees)
{
    return {std::cos(degreesToRadians(degrees)), std::sin(degreesToRadians(degrees))};
}

} // namespace

// A life drawn as 0 or less makes a particle that is dead from the start. Life must be set before
// the body runs, which multiplies by it.
Particle::Particle(const ParticleSettings& settings, Vec2 birthplace)
    : mode_(settings.mode), birthplace_(birthplace),
      life_(draw(settings.life)), spin_{draw(settings.startSpin), draw(settings.endSpin)},
      startColor_(drawColor(settings.startColor, settings.startColorVariance)),
      endColor_(drawColor(settings.endColor, settings.endColorVariance))
{
    size_.start = drawLength(settings.startSize);
    size_.end = drawEndLength(settings.endSize, size_.start);

    const double angle = draw(settings.angle);
    if (mode_ == EmitterMode::Radius) {
        radius_.start = drawLength(settings.startRadius);
        radius_.end = drawEndLength(settings.endRadius, radius_.start);
        // The orbit is stored as a start and an end angle: from 30 degrees at 90 a second, a life
        // of 2 seconds ends at 210.
        angle_ = {angle, angle + draw(settings.orbitSpeed) * life_};
        return;
    }
    offset_ = {draw({0, settings.positionVariance.x}), draw({0, settings.positionVariance.y})};
    velocity_ = heading(angle) * draw(settings.speed);
    radialAcceleration_ = draw(settings.radialAcceleration);
    tangentialAcceleration_ = draw(settings.tangentialAcceleration);
}

void Particle::advance(double seconds, Vec2 gravity)
{
    age_ += seconds;
    if (mode_ == EmitterMode::Radius)
        return;

    Vec2 acceleration = gravity;
    // At the birthplace itself there is no direction away, and normalising would divide by zero.
    if ((radialAcceleration_ != 0 || tangentialAcceleration_ != 0) && offset_ != Vec2{}) {
        const Vec2 away = offset_ / offset_.length();
        acceleration += away * radialAcceleration_ + Vec2{-away.y, away.x} * tangentialAcceleration_;
    }
    // Uses the velocity from before this step, so it must come first. With velocity 10,
    // acceleration -4 and half a second, the offset grows by 4.5 and the velocity falls to 8.
    offset_ += (velocity_ + acceleration * (seconds / 2)) * seconds;
    velocity_ += acceleration * seconds;
}

Vec2 Particle::offset() const
{
    return mode_ == EmitterMode::Radius ? heading(now(angle_)) * now(radius_) : offset_;
}

Color4F Particle::color() const
{
    return {now({startColor_.r, endColor_.r}), now({startColor_.g, endColor_.g}), now({startColor_.b, endColor_.b}),
            now({startColor_.a, endColor_.a})};
}

double Particle::now(Course course) const
{
    // Age starts at 0, so a living particle has a life above 0 to divide by. At age 1 of 4, a
    // course from 10 to 30 gives 15.
    return isAlive() ? std::lerp(course.start, course.end, age_ / life_) : course.end;
}

} // namespace obrin
