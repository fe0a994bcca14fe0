/*
 * Creates particle systems from sparse settings and finds or stops those already in the node tree.
 * A new system is loaded from its base first, and then the given fields are laid over it by
 * adjustParticles(), which also serves for changing a system later. Lengths become points on the
 * way, measured on a reference node. The searches walk the tree below a node and return plain
 * pointers.
 */
#include "Classes/Stages/Shared/Kit/Particles.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Actions/StockParticles.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace obrin::rooms {
namespace {

ParticleSystem* load(const Particles& settings, Node* reference)
{
    switch (settings.base) {
    case ParticleBase::PlainFile:
        return ParticleSystem::create(settings.file);
    case ParticleBase::Water:
        return StockActions::getWaterParticle(reference);
    case ParticleBase::Smoke:
        return StockActions::getSmokeParticle(reference);
    case ParticleBase::Supplement:
        break;
    }
    return SupplementsManager::getParticleFromPlist(settings.file);
}

void apply(const Varied<double>& given, Spread& spread)
{
    // Each half falls back by itself: {asLoaded, 15} over a loaded 90 with variance 5 gives 90
    // with variance 15.
    spread = {given.value.value_or(spread.value), given.variance.value_or(spread.variance)};
}

void apply(const Varied<Length>& given, Size size, Spread& spread)
{
    // Value and variance are both shares of the same node: on one 600 wide, {0.2_w, 0.05_w}
    // becomes 120 with variance 30.
    if (given.value)
        spread.value = given.value->in(size);
    if (given.variance)
        spread.variance = given.variance->in(size);
}

void apply(const Tint& given, Color4F& color)
{
    color = given.color.value_or(color);
}

Vec2 pointOr(const LengthPair& pair, Size size, Vec2 present)
{
    // The flag tells a written {0, 0} from a pair that was left out: gravity {0, 0} sets the pull
    // to nothing, while no gravity at all keeps the loaded one.
    return pair.given ? Vec2{pair.x.in(size), pair.y.in(size)} : present;
}

void applyEmission(const Particles& given, Size size, ParticleSettings& settings)
{
    // Angles, spins and times are plain numbers; only the fields that hold lengths need the size.
    settings.count = given.count.value_or(settings.count);
    settings.duration = given.duration.value_or(settings.duration);
    settings.positionVariance = pointOr(given.positionVariance, size, settings.positionVariance);
    settings.gravity = pointOr(given.gravity, size, settings.gravity);
    apply(given.angle, settings.angle);
    apply(given.speed, size, settings.speed);
    apply(given.life, settings.life);
    apply(given.startSize, size, settings.startSize);
    apply(given.endSize, size, settings.endSize);
    apply(given.startSpin, settings.startSpin);
    apply(given.endSpin, settings.endSpin);
    apply(given.startColor, settings.startColor);
    apply(given.startColorVariance, settings.startColorVariance);
    apply(given.endColor, settings.endColor);
    apply(given.endColorVariance, settings.endColorVariance);
    if (given.blend != ParticleBlend::AsLoaded)
        settings.blend = given.blend == ParticleBlend::Additive ? additiveBlend : normalBlend;
}

void applyPlacing(ParticlePlacing placing, ParticleSystem& system)
{
    switch (placing) {
    case ParticlePlacing::Free:
        return system.setPositionType(ParticleSystem::PositionType::Free);
    case ParticlePlacing::Relative:
        return system.setPositionType(ParticleSystem::PositionType::Relative);
    case ParticlePlacing::Grouped:
        return system.setPositionType(ParticleSystem::PositionType::Grouped);
    case ParticlePlacing::AsLoaded:
        return;
    }
}

void collect(Node& node, std::string_view name, std::vector<ParticleSystem*>& found)
{
    for (Node* child : node.children()) {
        auto* system = dynamic_cast<ParticleSystem*>(child);
        if (system && (name.empty() || system->name() == name))
            found.push_back(system);
        // The search goes on below a system that was found as well, so nested systems are listed,
        // each after the one above it. The starting node itself is not tested.
        collect(*child, name, found);
    }
}

} // namespace

ParticleSystem* addParticles(Node* parent, const Particles& settings, Node* reference)
{
    // The fallback comes before loading because the stock water and smoke are sized by the
    // reference too. A null parent leads to null below, even when a reference is given.
    reference = reference ? reference : parent;
    ParticleSystem* system = parent ? load(settings, reference) : nullptr;
    if (!system)
        return nullptr;
    system->setRemoveWhenFinished(settings.removeWhenFinished);
    adjustParticles(system, reference, settings);
    parent->addChild(system);
    return system;
}

void adjustParticles(ParticleSystem* system, Node* reference, const Particles& settings)
{
    if (!system)
        return;
    // Without a reference the size is zero, so shares of width and height come to 0 and only
    // lengths in points keep their value.
    const Size size = reference ? reference->size() : Size{};
    applyEmission(settings, size, system->settings());
    applyPlacing(settings.placing, *system);
    // The position is measured on the reference but set in the space of the system's parent, so
    // the two nodes should share an origin and scale if the shares are to land where they seem to.
    system->setPosition(pointOr(settings.position, size, system->position()));
    if (!settings.texture.empty())
        stockParticles::setPicture(*system, settings.texture);
    if (settings.zOrder)
        system->setZOrder(*settings.zOrder);
    if (!settings.name.empty())
        system->setName(settings.name);
}

ParticleSystem* addBackParticles(Node* parent, int back, int entry, Node* reference)
{
    const ValueMap data = backParticleData(back, entry);
    // An entry that does not exist arrives as an empty map, and nothing is added for it.
    if (!parent || data.empty())
        return nullptr;
    ParticleSystem* system = SupplementsManager::getParticle(reference ? reference : parent, data);
    parent->addChild(system);
    return system;
}

std::vector<ParticleSystem*> liveParticles()
{
    const auto& live = SupplementsManager::getInstance()->getParticles();
    // The list is copied, so later changes to the manager's own list do not show in it.
    return {live.begin(), live.end()};
}

std::vector<ParticleSystem*> particlesBelow(Node* node, std::string_view name)
{
    std::vector<ParticleSystem*> found;
    if (node)
        collect(*node, name, found);
    return found;
}

void stopEmitter(Node* node, std::string_view name)
{
    // All matches are gathered before the first is stopped, so stopping one cannot disturb the
    // walk. An empty name stops every system below the node.
    for (ParticleSystem* system : particlesBelow(node, name))
        system->stop();
}

} // namespace obrin::rooms
