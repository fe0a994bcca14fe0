/*
 * Runs an emitter on a timer: each tick ages the particles, drops the dead, and then sends out new
 * ones while emission lasts. Birthplaces are kept in the space chosen by the position type and
 * brought back into the node's space for drawing, while offsets stay in the node's own axes. Once
 * emission is over and no particle is left, the timer stops, until a restart or the next entry
 * into the scene starts it again.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace obrin {

namespace {

constexpr std::string_view timerName = "particles";

// Relies on channels between 0 and 1, so that the product fits a byte: half of 255 rounds to 128.
Color4B tinted(const Color4F& color, Color4B tint)
{
    const auto times = [](double channel, int by) { return static_cast<std::uint8_t>(std::lround(channel * by)); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

// From a square of side 1 around the origin to the particle.
Transform poseOf(const Particle& particle, Vec2 place)
{
    // Spin runs clockwise, hence the place of the minus sign: a spin of 90 at size 10 begins the
    // transform with 0, -10, 10, 0.
    const double radians = degreesToRadians(particle.spin());
    const double cosine = std::cos(radians) * particle.size();
    const double sine = std::sin(radians) * particle.size();
    return {cosine, -sine, sine, cosine, place.x, place.y};
}

} // namespace

ParticleSystem* ParticleSystem::create(std::string_view file)
{
    // Named by their files alone, among the game's own: a path could open any file of the machine.
    if (!isPlainName(file)) {
        logWarning("The particle file %s is not read: a particle file is named by its file alone", file);
        return nullptr;
    }
    const ValueMap contents = FileSystem::getInstance()->readMap(file);
    if (!contents.has("count")) {
        logWarning("The particle file %s is missing or describes no particles", file);
        return nullptr;
    }
    const std::string picture = contents["textureFileName"].asString();
    if (!isPlainName(picture)) {
        logWarning("The particle file %s is not used: its picture %s is not named by its file alone", file, picture);
        return nullptr;
    }
    ParticleSystem* system = createWithSettings(ParticleSettings::read(contents));
    system->setTexture(Pictures::getInstance()->texture(picture));
    return system;
}

ParticleSystem* ParticleSystem::createWithSettings(const ParticleSettings& settings)
{
    return make<ParticleSystem>(settings);
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : settings_(settings) {}

Texture* ParticleSystem::texture() const
{
    return frame_ ? frame_->texture() : nullptr;
}

void ParticleSystem::setTexture(Texture* texture)
{
    setFrame(SpriteFrame::create(texture));
}

SpriteFrame* ParticleSystem::frame() const
{
    return frame_;
}

void ParticleSystem::setFrame(SpriteFrame* frame)
{
    if (frame)
        frame_ = frame;
}

void ParticleSystem::setPositionType(PositionType type)
{
    // Must be taken before the type changes, as it depends on the old one. Birthplaces then go
    // from the old space through the node's to the new, so nothing jumps. If the node's transform
    // to its parent is a shift by (100, 50), a grouped birthplace of (0, 0) becomes (100, 50) when
    // relative.
    const Transform fromOldSpace = toRestingSpace().inverse();
    positionType_ = type;
    const Transform toNewSpace = fromOldSpace.then(toRestingSpace());
    for (Particle& particle : particles_)
        particle.setBirthplace(toNewSpace.apply(particle.birthplace()));
}

void ParticleSystem::restart()
{
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
    markChanged();
    // A system that had finished has stopped its timer, so clearing the state alone would not
    // revive it.
    startTicking();
}

Vec2 ParticleSystem::placeOf(const Particle& particle) const
{
    // Only the birthplace is converted. Turning or scaling the node therefore also turns or scales
    // the flight of particles already out, whatever the position type.
    return toRestingSpace().inverse().apply(particle.birthplace()) + particle.offset();
}

// Particles and elapsed time are left alone, so a system that comes back goes on where it was.
void ParticleSystem::onEnter()
{
    startTicking();
}

void ParticleSystem::startTicking()
{
    startTimer(timerName, 0, [this](double seconds) { tick(seconds); });
}

void ParticleSystem::tick(double seconds)
{
    for (Particle& particle : particles_)
        particle.advance(seconds, settings_.gravity);
    // Marked here as well, because when the last particle dies the test below finds none and would
    // leave it on the screen. Dropping the dead before emitting also makes room for new ones in
    // the same tick.
    if (std::erase_if(particles_, [](const Particle& particle) { return !particle.isAlive(); }) > 0)
        markChanged();
    if (emitting_)
        emit(seconds);

    if (!particles_.empty()) {
        markChanged();
    } else if (!emitting_) {
        stopTimer(timerName);
        // Leaving the parent comes last, so no member is used after the parent lets go.
        if (removesWhenFinished_)
            removeFromParent();
    }
}

void ParticleSystem::emit(double seconds)
{
    // A tick that passes the end counts only in part: with 0.1 seconds left, a tick of 0.25 emits
    // for 0.1 and then ends emission.
    const double timeLeft = settings_.duration < 0 ? INFINITY : std::max(0.0, settings_.duration - elapsed_);
    elapsed_ += seconds;
    emitting_ = seconds < timeLeft;

    // Negative when the count was lowered while more particles were out; none is removed for it.
    const int room = std::clamp(settings_.count, 0, mostParticles) - static_cast<int>(particles_.size());
    owed_ += settings_.emissionRate() * std::min(seconds, timeLeft);
    // Capping the debt at the free room keeps a full system from saving up a burst. The fraction
    // carries over otherwise: at 25 a second, ticks of 0.1 owe 2.5 and send two, then owe 3 and
    // send three.
    owed_ = std::min<double>(std::max(room, 0), owed_);
    if (owed_ < 1)
        return;

    const Vec2 birthplace = toRestingSpace().apply(Vec2{});
    for (; owed_ >= 1; --owed_)
        particles_.emplace_back(settings_, birthplace);
}

Transform ParticleSystem::toRestingSpace() const
{
    switch (positionType_) {
    case PositionType::Free:
        return toWorldTransform();
    case PositionType::Relative:
        return toParentTransform();
    case PositionType::Grouped:
        break;
    }
    // Grouped particles are kept in the node's own space, so there is nothing to convert.
    return {};
}

void ParticleSystem::draw(Renderer& renderer)
{
    const auto* batch = dynamic_cast<const ParticleBatchNode*>(parent());
    // The system's own frame wins over the batch's. Without either, the quad is a plain unit
    // square with no texture.
    const SpriteFrame* picture = frame_ || !batch ? frame() : batch->frame();
    const Material material{picture ? picture->texture() : nullptr, settings_.blend};
    const Rect source = picture ? picture->source() : Rect{};
    Rect square = picture ? picture->shownIn({1, 1}) : Rect{{}, {1, 1}};
    // Centred on the origin, so that the pose spins and scales a particle about its middle.
    square.origin -= {0.5, 0.5};

    // Inverted once for the whole loop; the places are those that placeOf gives, which would
    // invert it for every particle.
    const Transform toLocal = toRestingSpace().inverse();
    const Color4B tint = displayedTint();
    for (const Particle& particle : particles_) {
        const Renderer::Space pose(renderer,
                                   poseOf(particle, toLocal.apply(particle.birthplace()) + particle.offset()));
        renderer.drawQuad(square, source, tinted(particle.color(), tint), material);
    }
}

} // namespace obrin
