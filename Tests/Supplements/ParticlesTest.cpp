/*
 * Checks how particle systems come from a file and the entry that refers to it: which settings the
 * entry overrides, how odd numbers are handled, which systems share a batch and which names are
 * refused. Single systems are made with getParticle() and read through their settings. Whole backs
 * go through addParticle(), whose live builds fill the manager's list of particles.
 */
#include "Engine/Graphics/ParticleSystem.h"
#include "Tests/Support/Game/ViewTest.h"

#include <cmath>

namespace obrin {
namespace {

class ParticlesTest : public ViewTest {
protected:
    ParticlesTest()
    {
        // Both colour variances are 0.5 throughout, so a channel that an entry changes stands out
        // from one it leaves alone.
        writeResource("smoke.plist", value(R"({"textureFileName": "puff.png", "count": 10, "life": [2, 1],
            "endColorVariance": [0.5, 0.5, 0.5, 0.5], "startColorVariance": [0.5, 0.5, 0.5, 0.5]})"));
        writeResource("bare.plist", value(R"({"count": 10})"));
    }
};

TEST_F(ParticlesTest, AMapChangesOnlyWhatItNamesInWidthsOfTheView)
{
    const ParticleSystem* system = SupplementsManager::getParticle(view, map(R"({"name": "smoke.plist",
        "idName": "steam", "x": 0.5, "y": 0.5, "max": 40, "lifeSpan": 3, "startSize": 0.05, "speed": 0.2,
        "gravity_x": 0, "gravity_y": 0.5, "var_x": 0.1, "var_y": 0.2, "startColorRedVar": 0.25,
        "finishColorAlphaVar": 0.1, "blendFuncSource": 770, "blendFuncDestination": 1})"));
    const ParticleSettings& settings = system->settings();

    EXPECT_EQ(system->name(), "steam");
    EXPECT_THAT(system->position(), IsAt(Vec2{500, 400}));
    EXPECT_EQ(settings.count, 40);
    // The entry names only the life itself, so the variance of 1 is still the file's.
    EXPECT_EQ(settings.life, (Spread{3, 1}));
    // Sizes, speeds and distances are fractions of the view's width: 0.05 x 1000 = 50. That holds
    // for vertical ones too, so var_y 0.2 gives 200 and not 160.
    EXPECT_EQ(settings.startSize.value, 50);
    EXPECT_EQ(settings.speed.value, 200);
    // The sign of the vertical gravity is turned round: 0.5 in the entry becomes -500.
    EXPECT_THAT(settings.gravity, IsAt(Vec2{0, -500}));
    EXPECT_THAT(settings.positionVariance, IsAt(Vec2{100, 200}));
    // Naming one channel of the start variance sets the other three to 0. For the end colour, the
    // alpha variance named alone leaves all four values of the file.
    EXPECT_EQ(settings.startColorVariance, (Color4F{0.25, 0, 0, 0}));
    EXPECT_EQ(settings.endColorVariance, (Color4F{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(settings.blend, additiveBlend);
}

TEST_F(ParticlesTest, NumbersOutOfRangeAreBroughtInAndWhatIsNoNumberKeepsTheFile)
{
    ValueMap entry = map(R"({"name": "smoke.plist", "max": 1e300, "var_life": 1e300, "speed": -1e300,
        "angle": 1e300, "var_x": 1e300, "var_y": -1, "startColorRed": 7, "startColorBlue": -1, "startColorAlpha": 0.5})");
    // Set in code because JSON cannot write a NaN.
    for (const char* key : {"duration", "lifeSpan", "startSize", "startColorGreen"})
        entry.set(key, std::nan(""));
    const ParticleSystem* system = SupplementsManager::getParticle(view, entry);
    const ParticleSettings& settings = system->settings();

    EXPECT_EQ(settings.count, ParticleSystem::mostParticles);
    // The file gives no duration, so what is kept in place of the NaN is the endless default.
    EXPECT_EQ(settings.duration, ParticleSettings::endlessDuration);
    // A life has no range: only what is no number keeps the file's.
    EXPECT_EQ(settings.life, (Spread{2, 1e300}));
    EXPECT_EQ(settings.speed.value, -100 * viewSize.width);
    EXPECT_EQ(settings.angle.value, 36000);
    EXPECT_EQ(settings.startSize.value, 0);
    EXPECT_THAT(settings.positionVariance, IsAt(Vec2{100 * viewSize.width, -viewSize.width}));
    // Red 7 is brought down to 1 and blue -1 up to 0. Green was no number and keeps the 0 of a
    // file that names no start colour.
    EXPECT_EQ(settings.startColor, (Color4F{1, 0, 0, 0.5}));
    // Six numbers out of range (max, speed, angle, var_x, red, blue) and four that are none. The
    // huge life variance and var_y -1 pass without a warning.
    EXPECT_EQ(warnings().size(), 10u);
}

TEST_F(ParticlesTest, ThoseOfABackShareABatchForEachTexture)
{
    // Of the seven entries three are built. The others are disabled by flag 3, copy an index that
    // is not there, have no texture, or name a file that does not exist.
    play({.back = R"({"particles": [
        {"name": "smoke.plist", "x": 0.2, "y": 0.5, "zOrder": 2}, {"copyIndex": 0, "x": 0.8},
        {"name": "smoke.plist", "texture": "spark.png"},
        {"copyIndex": 0, "disableFlagID": 3}, {"copyIndex": 99}, {"name": "bare.plist"}, {"name": "none.plist"}]})"});
    setFlags({3});
    supplements().addParticle(view, back, false, ShowType::Live);

    // The batch of puff.png comes second although its entry is first, because that entry has
    // zOrder 2.
    EXPECT_EQ(childNames(view), (Names{"spark.png", "puff.png"}));
    EXPECT_EQ(view->childNamed("puff.png")->children().size(), 2u);
    ASSERT_EQ(supplements().getParticles().size(), 3u);
    const Node* copy = supplements().getParticles()[1];
    // The copy takes everything from entry 0 but its own x: 0.8 x 1000, with y still at 0.5 x 800.
    EXPECT_THAT(copy->position(), IsAt(Vec2{800, 400}));

    // A preview leaves the live particles in the list; a live build of another back then empties
    // it.
    supplements().addParticle(newView(), back, false, ShowType::HintPreview);
    EXPECT_EQ(supplements().getParticles().at(1), copy);
    supplements().addParticle(newView(), back + 1, false, ShowType::Live);
    EXPECT_EQ(supplements().getParticles().size(), 0u);
}

TEST_F(ParticlesTest, AFileAndAPictureAreNamedByTheirFilesAlone)
{
    // A valid particle file, so if it is refused, that is for its path and not for what it holds.
    const std::string elsewhere =
        writeResource("sub/smoke.plist", value(R"({"textureFileName": "puff.png", "count": 1})"));
    writeResource("stray.plist", value(R"({"textureFileName": "../puff.png", "count": 1})"));
    const std::string picture = resources.path("spark.png");
    const std::string back = R"({"particles": [{"name": "smoke.plist"}, {"name": ")" + elsewhere +
                             R"("}, {"name": "sub/smoke.plist"}, {"name": "sub/../smoke.plist"},
        {"name": "smoke.plist", "texture": ")" +
                             picture + R"("}, {"name": "stray.plist"}]})";
    play({.back = back});
    clearLog();
    // The local `back` is the JSON text, so the number of the back has to be named through its
    // class.
    supplements().addParticle(view, ViewTest::back, false, ShowType::Live);

    EXPECT_EQ(childNames(view), (Names{"puff.png"}));
    EXPECT_EQ(supplements().getParticles().size(), 1u);
    // Three names of particle files, one texture given by an entry and one given inside
    // stray.plist. Each is refused with a single warning, and only the first entry is built.
    const std::vector<std::string> refused = {elsewhere, "sub/smoke.plist", "sub/../smoke.plist", picture,
                                              "../puff.png"};
    EXPECT_EQ(warnings().size(), refused.size());
    for (const std::string& name : refused)
        EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr(name))) << name;
}

} // namespace
} // namespace obrin
