#pragma once

#include "Engine/Graphics/Particle.h"
#include "Engine/Scene/Node.h"

namespace obrin {

class SpriteFrame;
class Texture;

/// An emitter at the node's position, and the particles it has sent out. It runs while in the running scene.
class ParticleSystem : public Node {
public:
    /// The most particles that one system keeps alive, whatever a file asks for.
    static constexpr int mostParticles = 10000;

    /// What particles do when the emitter moves.
    enum class PositionType {
        /// They stay where they are in the window.
        Free,
        /// They stay where they are in the emitter's parent.
        Relative,
        /// They move with it.
        Grouped,
    };

    /// Null, with a logged line, when the particle file is missing or bad, or when it or its picture is named by more
    /// than a file's name.
    static ParticleSystem* create(std::string_view file);
    static ParticleSystem* createWithSettings(const ParticleSettings& settings);
    explicit ParticleSystem(const ParticleSettings& settings);

    /// May be changed at any time. Gravity and blend act on the particles that are out too.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    /// The picture of a particle; null is ignored. Without one, particles are squares.
    Texture* texture() const;
    void setTexture(Texture* texture);
    SpriteFrame* frame() const;
    void setFrame(SpriteFrame* frame);

    PositionType positionType() const { return positionType_; }
    void setPositionType(PositionType type);
    /// Whether it leaves its parent once emission has stopped and the last particle has died.
    bool removesWhenFinished() const { return removesWhenFinished_; }
    void setRemoveWhenFinished(bool remove) { removesWhenFinished_ = remove; }

    /// Drops the particles and emits from the start of the duration.
    void restart();
    /// Stops emitting; the particles that are out run their course.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }

    const std::vector<Particle>& particles() const { return particles_; }
    /// Where the particle is in this node's space.
    Vec2 placeOf(const Particle& particle) const;

protected:
    void onEnter() override;
    void draw(Renderer& renderer) override;

private:
    void startTicking();
    void tick(double seconds);
    void emit(double seconds);
    /// From this node's space to the one its particles stay in.
    Transform toRestingSpace() const;

    ParticleSettings settings_;
    Handle<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    double elapsed_ = 0;
    /// The fraction of a particle that is due.
    double owed_ = 0;
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace obrin
