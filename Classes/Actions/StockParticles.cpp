/*
 * Builds the particle effects that go with the tools and scales them to the node they belong to,
 * so they look alike at different sizes. The dirt and dust functions attach their effect to the
 * view, and the pouring water is attached to the can, whereas `getWaterParticle` and
 * `getSmokeParticle` return one that the caller must add. Dirt and water share the same glowing
 * spray, and the pouring water starts from `getWaterParticle` and then overrides part of its
 * settings. A null node, or a system that could not be created, yields no effect.
 */
#include "Classes/Actions/StockParticles.h"

#include "Classes/Actions/StockActions.h"
#include "Classes/Core/Common.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Pictures.h"

namespace obrin {
namespace {

// A burst removes itself when it has finished, so those who add one need not keep a pointer to it.
ParticleSystem* loadBurst(std::string_view file)
{
    ParticleSystem* burst = ParticleSystem::create(file);
    if (burst)
        burst->setRemoveWhenFinished(true);
    return burst;
}

// Glowing specks that fade as they fly.
ParticleSystem* makeSpray(Color4F color)
{
    ParticleSystem* spray = loadBurst("particle_shower.plist");
    if (!spray)
        return nullptr;
    stockParticles::setPicture(*spray, "particle_fire.png");
    spray->settings().startColor = color;
    // The end colour is the start colour at zero alpha, so a speck fades without changing its hue.
    spray->settings().endColor = color.withAlpha(0);
    spray->settings().blend = additiveBlend;
    return spray;
}

} // namespace

void stockParticles::setPicture(ParticleSystem& system, std::string_view name)
{
    Pictures* pictures = Pictures::getInstance();
    // The atlas comes first, and the file is read only when no loaded frame has that name.
    SpriteFrame* inAtlas = pictures->frameNamed(name);
    system.setFrame(inAtlas ? inAtlas : pictures->frameFromFile(name));
}

void stockParticles::addDirt(Node* view, Vec2 spot, Color4F color)
{
    ParticleSystem* dirt = view ? makeSpray(color) : nullptr;
    if (!dirt)
        return;
    ParticleSettings& settings = dirt->settings();
    settings.count = 50;
    settings.duration = 0.2;
    settings.angle = {135, 15};
    // Speed and gravity both follow the height, which keeps the arc in proportion: a view 1000
    // high gives speeds of 600, give or take 60, against a pull of 1000.
    settings.speed = Spread{1, 0.1} * (0.6 * view->height());
    settings.gravity = {0, -view->height()};
    settings.life = {1.0, 0.25};
    settings.startSize = settings.endSize = Spread{0.02, 0.01} * view->width();
    dirt->setPosition(view->size().at(spot));
    view->addChild(dirt);
}

void stockParticles::addDust(Node* view, Vec2 spot, Vec2 spread)
{
    ParticleSystem* dust = view ? loadBurst("smoke.plist") : nullptr;
    if (!dust)
        return;
    const double puff = 0.1 * view->width();
    ParticleSettings& settings = dust->settings();
    settings.count = 150;
    settings.duration = 0.5;
    // A variance reaches to both sides of the spot, hence the half: a spread of 0.2 on a view 500
    // wide is 100 across, or 50 each way.
    settings.positionVariance = view->size().at(spread) / 2;
    // A variance of 270 around 90 covers the full circle, so the dust leaves in all directions,
    // while the positive gravity lifts it.
    settings.angle = {90, 270};
    // Only the value is set here; the variance stays as the plist has it. The same goes for the
    // life and the end size.
    settings.speed.value = puff / 2;
    settings.gravity = {0, puff};
    settings.life.value = 1.5;
    settings.startSize = {puff, puff / 2};
    settings.endSize.value = 2 * puff;
    settings.endSpin = {30, 30};
    settings.startColor = {1, 1, 1, 0.6};
    dust->setPosition(view->size().at(spot));
    view->addChild(dust);
}

ParticleSystem* stockParticles::addPouringWater(Node* can, Vec2 spout, double angle, double speed)
{
    ParticleSystem* water = StockActions::getWaterParticle(can);
    if (!water)
        return nullptr;
    ParticleSettings& settings = water->settings();
    settings.positionVariance = Vec2{0.02, 0.01} * can->width();
    settings.angle.value = angle;
    settings.speed = Spread{1, 0.33} * (speed * can->width());
    settings.gravity = {0, -0.5 * can->height()};
    // The spout is a fraction of the can and the water its child, so this position holds while the
    // can moves.
    water->setPosition(can->size().at(spout));
    can->addChild(water);
    return water;
}

ParticleSystem* StockActions::getWaterParticle(Node* node)
{
    ParticleSystem* water = node ? makeSpray({0.5, 0.5, 1, 1}) : nullptr;
    if (!water)
        return nullptr;
    ParticleSettings& settings = water->settings();
    settings.count = 250;
    settings.duration = 1.5;
    settings.angle.variance = 30;
    settings.life = {0.5, 0.25};
    settings.startSize = Spread{0.015, 0.005} * node->width();
    settings.endSize = Spread{0.03, 0.01} * node->width();
    return water;
}

// Starts from the centre with a variance of half the node's size, so the smoke rises from its
// whole area.
ParticleSystem* StockActions::getSmokeParticle(Node* node)
{
    ParticleSystem* smoke = node ? SupplementsManager::getParticleFromPlist("smoke.plist") : nullptr;
    if (!smoke)
        return nullptr;
    ParticleSettings& settings = smoke->settings();
    settings.count = 300;
    settings.duration = 2;
    settings.positionVariance = node->size().center();
    settings.angle = {90, 5};
    settings.speed = Spread{1, 0.2} * (0.15 * node->height());
    settings.life.value = 2.5;
    settings.startSize.value = 0.15 * node->width();
    settings.endSize.value = 0.33 * node->width();
    smoke->setPosition(node->size().center());
    return smoke;
}

void StockActions::setParticleBlendFunc(ParticleSystem* particles, StrictBool additive)
{
    if (particles)
        Common::setParticleBlendFunc(particles, additive);
}

} // namespace obrin
