#pragma once

#include "Engine/Graphics/ParticleSettings.h"

namespace obrin {

/// One particle. Only its flight is stepped; how it looks follows from its age, and costs nothing unless drawn.
class Particle {
public:
    /// Draws its numbers from the settings. `birthplace` is kept for the system to place it by.
    Particle(const ParticleSettings& settings, Vec2 birthplace);

    void advance(double seconds, Vec2 gravity);
    bool isAlive() const { return age_ < life_; }

    Vec2 birthplace() const { return birthplace_; }
    void setBirthplace(Vec2 birthplace) { birthplace_ = birthplace; }
    /// From its birthplace.
    Vec2 offset() const;
    double size() const { return now(size_); }
    double spin() const { return now(spin_); }
    Color4F color() const;

private:
    struct Course {
        double start = 0;
        double end = 0;
    };

    double now(Course course) const;

    EmitterMode mode_;
    Vec2 birthplace_;
    double age_ = 0;
    double life_ = 0;
    Course size_;
    Course spin_;
    Color4F startColor_;
    Color4F endColor_;

    Vec2 offset_;
    Vec2 velocity_;
    double radialAcceleration_ = 0;
    double tangentialAcceleration_ = 0;

    Course radius_;
    Course angle_;
};

} // namespace obrin
