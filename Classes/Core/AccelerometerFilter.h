#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Events.h"

namespace obrin {

/// Takes samples of the accelerometer as they are. Its subclasses smooth them, or keep only their changes.
class AccelerometerFilter : public Ref {
public:
    virtual void addAcceleration(const Acceleration& sample) { filtered_ = sample; }

    const Acceleration& filtered() const { return filtered_; }
    double filterConstant() const { return filterConstant_; }
    /// An adaptive filter damps small changes harder than large ones.
    void setAdaptive(bool adaptive) { adaptive_ = adaptive; }

    static double norm(double x, double y, double z);
    static double clamp(double value, double least, double most);

protected:
    /// How far the sample differs from the filtered value: from 0 (mere noise) to 1 (a real change).
    double changeWeight(const Acceleration& sample) const;

    Acceleration filtered_;
    double filterConstant_ = 0;
    bool adaptive_ = false;
};

class LowpassFilter : public AccelerometerFilter {
public:
    static LowpassFilter* create(double sampleRate, double cutoffFrequency);
    void initWithSampleRate(double sampleRate, double cutoffFrequency);
    void addAcceleration(const Acceleration& sample) override;
};

class HighpassFilter : public AccelerometerFilter {
public:
    static HighpassFilter* create(double sampleRate, double cutoffFrequency);
    void initWithSampleRate(double sampleRate, double cutoffFrequency);
    void addAcceleration(const Acceleration& sample) override;

private:
    Acceleration previous_;
};

} // namespace obrin
