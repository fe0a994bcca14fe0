/*
 * Checks how particle systems emit, move, age and end, and how they are read from files. Most
 * tests start a system under the fixture's parent, advance the clock and compare the number or
 * places of its particles with figures worked out from the settings. Two tests drive a single
 * Particle directly, so that its motion can be checked without emission. Settings changed while a
 * system runs take effect from the next step, as several tests rely on.
 */
#include "Engine/Graphics/ParticleSystem.h"
#include "Tests/Graphics/Drawings.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

class ParticlesTest : public EngineTest {
protected:
    ParticlesTest() { showScene(parent); }

    Handle<ParticleSystem> start(const ParticleSettings& settings)
    {
        // The handle returned lets a test go on asking the system questions after it has left its
        // parent.
        ParticleSystem* system = ParticleSystem::createWithSettings(settings);
        parent->addChild(system);
        return system;
    }

    Handle<Node> parent = Node::create();
};

TEST_F(ParticlesTest, TheRateIsCountOverLifeAndFollowsBoth)
{
    // 200 over 10 seconds is 20 a second. A count of 400 makes it 40, for 60 in all, and a life of
    // 4 makes it 100, for 160. Another three seconds would bring 460, but the count caps the
    // living at 400. The first particles keep the life of 10 they were born with, so none of them
    // has died by then.
    const auto system = start({.count = 200, .life = {10}});
    advance(1);
    EXPECT_NEAR(system->particles().size(), 20, 1);
    system->settings().count = 400;
    advance(1);
    EXPECT_NEAR(system->particles().size(), 60, 2);
    system->settings().life.value = 4;
    advance(1);
    EXPECT_NEAR(system->particles().size(), 160, 3);
    advance(3);
    EXPECT_EQ(system->particles().size(), 400u);
}

TEST_F(ParticlesTest, ADurationIsMeasuredAgainstTheTimeAlreadyRun)
{
    const auto system = start({.count = 100, .life = {5}});
    system->setRemoveWhenFinished(true);
    advance(1);
    const std::size_t emitted = system->particles().size();

    // One second has already run, more than the new duration, so emission stops at once and the
    // number stays as it was.
    system->settings().duration = 0.5;
    advance(1);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(system->particles().size(), emitted);
    EXPECT_EQ(system->parent(), parent.get());
    // The last particle was born at about one second and lives for five. By 6.1 seconds it is
    // gone, and only then does the system leave its parent.
    advance(4.1);
    EXPECT_EQ(system->parent(), nullptr);
}

TEST_F(ParticlesTest, AFinishedSystemStaysUnlessAskedToGoAndCanBeRestarted)
{
    const auto system = start({.count = 60, .duration = 0.5, .life = {1}});
    advance(2);
    EXPECT_TRUE(system->particles().empty());

    // 60 over 1 second for half a second gives 30, none older than 0.8 when counted. Had the time
    // already run not been reset, the duration would be over and nothing would be emitted.
    system->restart();
    advance(0.8);
    EXPECT_NEAR(system->particles().size(), 30, 1);
}

TEST_F(ParticlesTest, AParticleFliesFallsGrowsAndFades)
{
    Particle particle({.life = {2},
                       .angle = {90},
                       .startSize = {10},
                       .endSize = {30},
                       .startColor = {3, -1, 0, 1},
                       .endColor = {0, 1, 0, 0},
                       .speed = {100}},
                      {});
    for (int frame = 0; frame < 4; ++frame)
        particle.advance(0.25, {20, -100});

    // After one second the start speed has carried it 100 up, and the pull has added half of 20
    // and of -100, giving 10, 50. The four steps must sum to this exactly; adding the full new
    // speed in each would give 12.5 across. The start colour is first limited to 1, 0, 0, 1, since
    // halfway from the raw numbers red would be 1.5.
    EXPECT_LT(particle.offset().distanceTo({10, 50}), 1e-9);
    EXPECT_EQ(particle.size(), 20);
    EXPECT_EQ(particle.color(), (Color4F{0.5, 0.5, 0, 0.5}));
    // Its age now equals its life of 2, which already counts as dead.
    particle.advance(1, {});
    EXPECT_FALSE(particle.isAlive());
}

TEST_F(ParticlesTest, InRadiusModeAParticleCirclesInwards)
{
    Particle particle({.life = {2},
                       .startSize = {7},
                       .mode = EmitterMode::Radius,
                       .startRadius = {100},
                       .endRadius = {0},
                       .orbitSpeed = {90}},
                      {});
    particle.advance(1, {0, -1000});
    // Halfway through its life the radius has shrunk from 100 to 50, and a quarter turn points it
    // straight up. The strong pull passed in has no effect in this mode. The size stays at 7
    // because no end size was given.
    EXPECT_LT(particle.offset().distanceTo({0, 50}), 1e-9);
    EXPECT_EQ(particle.size(), 7);
}

TEST_F(ParticlesTest, VarianceSpreadsParticlesToBothSides)
{
    const auto system = start({.count = 300, .life = {1}, .positionVariance = {50, 0}});
    advance(0.9);
    const auto [least, most] = std::ranges::minmax(system->particles(), {}, [](auto& one) { return one.offset().x; });
    // The places reach from -50 to 50, so the outermost particle on each side must lie within the
    // last 5.
    EXPECT_NEAR(least.offset().x, -47.5, 2.5);
    EXPECT_NEAR(most.offset().x, 47.5, 2.5);
}

TEST_F(ParticlesTest, ThePositionTypeSaysWhatEmittedParticlesFollow)
{
    using enum ParticleSystem::PositionType;
    const std::pair<ParticleSystem::PositionType, Vec2> cases[]{
        {Free, {0, 0}}, {Relative, {0, 30}}, {Grouped, {10, 30}}};
    // The particle is born at the origin, and only then do the system move by 10, 0 and the parent
    // by 0, 30. Free follows neither, Relative only the parent, and Grouped both. The parent is
    // put back first, as the previous case moved it.
    for (const auto& [type, expected] : cases) {
        parent->setPosition({});
        const auto system = start({.count = 100, .life = {1}});
        system->setPositionType(type);
        advance(0.1);
        system->setPosition({10, 0});
        parent->setPosition({0, 30});
        EXPECT_EQ(system->toWorld(system->placeOf(system->particles().at(0))), expected);
    }
}

TEST_F(ParticlesTest, AFileGivesSettingsAndAPicture)
{
    resources.write("spark.png", quarters().encodePng());
    writeResource("sparks.plist", ValueMap{{"textureFileName", "spark.png"},
                                           {"count", 40},
                                           {"mode", "radius"},
                                           {"life", ValueVector{1.5, 0.25}},
                                           {"startSize", 12},
                                           {"gravity", ValueVector{1, -2}},
                                           {"endColor", ValueVector{0.1, 0.2, 0.3, 0}},
                                           {"blend", ValueVector{770, 1}}});

    ParticleSystem* system = ParticleSystem::create("sparks.plist");
    ASSERT_NE(system, nullptr);
    // Comparing the whole settings also shows that keys left out of the file keep their defaults.
    // A list gives a value and its variance, a lone number the value alone.
    EXPECT_EQ(system->settings(), (ParticleSettings{.count = 40,
                                                    .life = {1.5, 0.25},
                                                    .startSize = {12},
                                                    .endColor = {0.1, 0.2, 0.3, 0},
                                                    .blend = additiveBlend,
                                                    .mode = EmitterMode::Radius,
                                                    .gravity = {1, -2}}));
    EXPECT_EQ(system->texture()->name(), "spark.png");
}

TEST_F(ParticlesTest, BadFilesGiveNoSystemAndAbsurdNumbersDoNotHang)
{
    resources.write("cut.plist", "<plist><dict><key>count");
    writeResource("list.plist", ValueVector{1, 2});
    for (const char* file : {"absent.plist", "cut.plist", "list.plist"}) {
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr(file)));
    }

    // Count over life is beyond the largest double here, so a rate worked out that way is
    // infinite, and the step must still end with a bounded number. The second system has a
    // negative count and no life, and must emit nothing.
    const auto flood = start({.count = 2'000'000'000, .life = {1e-300}});
    const auto lifeless = start({.count = -5, .life = {0}});
    advance(0.05);
    EXPECT_LE(flood->particles().size(), 10000u);
    EXPECT_TRUE(lifeless->particles().empty());
}

} // namespace
} // namespace obrin
