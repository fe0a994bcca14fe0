/*
 * Smooths accelerometer samples, or keeps only their changes. A filter is created with a sample
 * rate and a cutoff frequency, which fix its constant. Each addAcceleration() then updates
 * filtered_ from the new sample and its own last value, so samples must come in order and at about
 * that rate.
 */
#include "Classes/Core/AccelerometerFilter.h"

#include <algorithm>
#include <cmath>

namespace obrin {
namespace {

constexpr double leastStep = 0.02;
constexpr double noiseAttenuation = 3;

constexpr double Acceleration::*axes[]{&Acceleration::x, &Acceleration::y, &Acceleration::z};

} // namespace

double AccelerometerFilter::norm(double x, double y, double z)
{
    return std::hypot(x, y, z);
}

double AccelerometerFilter::clamp(double value, double least, double most)
{
    return std::clamp(value, least, most);
}

double AccelerometerFilter::changeWeight(const Acceleration& sample) const
{
    // Only the lengths are compared, so a turn that keeps the length counts as no change. A
    // difference up to 0.02 gives 0, 0.03 gives 0.5, and 0.04 or more gives 1.
    const double change = norm(filtered_.x, filtered_.y, filtered_.z) - norm(sample.x, sample.y, sample.z);
    return clamp(std::abs(change) / leastStep - 1, 0, 1);
}

LowpassFilter* LowpassFilter::create(double sampleRate, double cutoffFrequency)
{
    auto* filter = make<LowpassFilter>();
    filter->initWithSampleRate(sampleRate, cutoffFrequency);
    return filter;
}

void LowpassFilter::initWithSampleRate(double sampleRate, double cutoffFrequency)
{
    const double interval = 1 / sampleRate;
    const double timeConstant = 1 / cutoffFrequency;
    // At 60 samples a second and a cutoff of 5 this is about 0.077, the share of each new sample
    // taken in when the filter isn't adaptive.
    filterConstant_ = interval / (interval + timeConstant);
}

void LowpassFilter::addAcceleration(const Acceleration& sample)
{
    const double alpha = adaptive_
                             ? std::lerp(filterConstant_ / noiseAttenuation, filterConstant_, changeWeight(sample))
                             : filterConstant_;
    for (const auto axis : axes)
        filtered_.*axis = std::lerp(filtered_.*axis, sample.*axis, alpha);
}

HighpassFilter* HighpassFilter::create(double sampleRate, double cutoffFrequency)
{
    auto* filter = make<HighpassFilter>();
    filter->initWithSampleRate(sampleRate, cutoffFrequency);
    return filter;
}

void HighpassFilter::initWithSampleRate(double sampleRate, double cutoffFrequency)
{
    const double interval = 1 / sampleRate;
    const double timeConstant = 1 / cutoffFrequency;
    filterConstant_ = timeConstant / (interval + timeConstant);
}

void HighpassFilter::addAcceleration(const Acceleration& sample)
{
    const double alpha = adaptive_
                             ? std::lerp(filterConstant_, filterConstant_ / noiseAttenuation, changeWeight(sample))
                             : filterConstant_;
    // A steady sample adds nothing, so the value decays towards 0 by the factor alpha.
    for (const auto axis : axes)
        filtered_.*axis = alpha * (filtered_.*axis + sample.*axis - previous_.*axis);
    // Waits until all axes are done, as each needs the sample before.
    previous_ = sample;
}

} // namespace obrin
