/*
 * Turns the contents of a particle file into settings, beginning with the defaults and overwriting
 * them entry by entry. The overloads of one reading function take spreads, points and colours
 * apart, and all of them end in the same test for a usable number. The fields of both emitter
 * modes are read whichever mode is chosen.
 */
#include "Engine/Graphics/ParticleSettings.h"

#include "Engine/Base/Value.h"

#include <cmath>

namespace obrin {

namespace {

// Null, NaN and infinity all give way to the fallback, so they cannot spread into the particles'
// arithmetic.
double readNumber(const Value& value, double absent)
{
    return value.isNull() || !std::isfinite(value.asDouble()) ? absent : value.asDouble();
}

// A lone number stands for a list of one.
double readEntry(const Value& list, int index, double absent)
{
    return readNumber(index == 0 && !list.isVector() ? list : list.at(index), absent);
}

// The present values serve as fallbacks and are read before the assignment replaces them. An end
// size that is absent thus keeps its marker for staying as at the start.
void readInto(Spread& spread, const Value& list)
{
    spread = {readEntry(list, 0, spread.value), readEntry(list, 1, spread.variance)};
}

void readInto(Vec2& point, const Value& list)
{
    point = {readEntry(list, 0, point.x), readEntry(list, 1, point.y)};
}

void readInto(Color4F& color, const Value& list)
{
    color = {readEntry(list, 0, color.r), readEntry(list, 1, color.g), readEntry(list, 2, color.b),
             readEntry(list, 3, color.a)};
}

} // namespace

ParticleSettings ParticleSettings::read(const ValueMap& file)
{
    ParticleSettings settings;
    // Taken as it stands, even when negative or huge: the emission rate and the particle system
    // bound it where they use it.
    settings.count = file["count"].asInt();
    settings.duration = readNumber(file["duration"], settings.duration);
    // Any other text, or none, means gravity.
    settings.mode = file["mode"].asString() == "radius" ? EmitterMode::Radius : EmitterMode::Gravity;
    if (file.has("blend"))
        settings.blend = {file["blend"].at(0).asInt(), file["blend"].at(1).asInt()};

    readInto(settings.life, file["life"]);
    readInto(settings.positionVariance, file["positionVariance"]);
    readInto(settings.angle, file["angle"]);
    readInto(settings.startSize, file["startSize"]);
    readInto(settings.endSize, file["endSize"]);
    readInto(settings.startSpin, file["startSpin"]);
    readInto(settings.endSpin, file["endSpin"]);
    readInto(settings.startColor, file["startColor"]);
    readInto(settings.startColorVariance, file["startColorVariance"]);
    readInto(settings.endColor, file["endColor"]);
    readInto(settings.endColorVariance, file["endColorVariance"]);
    readInto(settings.speed, file["speed"]);
    readInto(settings.gravity, file["gravity"]);
    readInto(settings.radialAcceleration, file["radialAcceleration"]);
    readInto(settings.tangentialAcceleration, file["tangentialAcceleration"]);
    readInto(settings.startRadius, file["startRadius"]);
    readInto(settings.endRadius, file["endRadius"]);
    readInto(settings.orbitSpeed, file["orbitSpeed"]);
    return settings;
}

// Sending out this many a second keeps about count particles alive: 100 with a life of 4 seconds
// makes 25. Only the middle value of life counts, not its variance. A count or life of 0 or less
// gives 0, which also avoids dividing by zero.
double ParticleSettings::emissionRate() const
{
    return count > 0 && life.value > 0 ? count / life.value : 0;
}

} // namespace obrin
