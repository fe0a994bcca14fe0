/*
 * Feeds made-up accelerometer samples to the shake gesture and to the two filters and checks what
 * comes out. The samples reach the gesture through Events, and each shake it reports raises the
 * fixture's counter. The gesture keeps its state between calls of feel, so a shake begun in one
 * call may be reported in a later one.
 */
#include "Classes/Core/AccelerometerFilter.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ShakeGestureManager.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

class ShakeTest : public GameTest {
protected:
    ShakeTest()
    {
        ShakeGestureManager::getInstance()->addShakeGesture(showScene(), [this] { ++shakes; });
        ShakeGestureManager::getInstance()->startShakeGesture();
    }

    /// The shakes that these samples cause.
    int feel(std::initializer_list<double> strengths)
    {
        shakes = 0;
        // As 0.6² + 0.8² = 1, the sample's length is the strength: 5 becomes x = 3 and z = -4. No
        // single axis reaches it.
        for (double strength : strengths)
            Events::getInstance()->accelerated({.x = strength * 0.6, .z = strength * -0.8});
        return shakes;
    }

    int shakes = 0;
};

TEST_F(ShakeTest, AShakeIsReportedOnceWhenItCalmsDown)
{
    EXPECT_EQ(feel({2.9, 1}), 0);
    // A shake begins somewhere above 2.9, here with 3.3, and 2.8 is not yet calm enough to end it.
    // The 2.4 of the next call is, and the calmer samples after it report nothing more.
    EXPECT_EQ(feel({3.3, 2.8, 5, 2.8}), 0);
    EXPECT_EQ(feel({2.4, 1, 0}), 1);

    device().isTablet = true;
    EXPECT_EQ(feel({1.7, 1.4}), 0);
    EXPECT_EQ(feel({1.3}), 1);
}

TEST_F(ShakeTest, NothingIsFeltInTheBackgroundOrWhenStopped)
{
    Events::getInstance()->post(events::didEnterForeground);
    EXPECT_EQ(feel({4, 0, 4}), 0);
    Events::getInstance()->post(events::willEnterForeground);
    EXPECT_EQ(feel({0, 4, 0}), 1);
    ShakeGestureManager::getInstance()->stopShakeGesture();
    EXPECT_EQ(feel({4, 0}), 0);
}

TEST_F(ShakeTest, FiltersSplitASteadyPullIntoItsLevelAndItsOnset)
{
    LowpassFilter* low = LowpassFilter::create(10, 5);
    HighpassFilter* high = HighpassFilter::create(10, 5);
    // Each sample moves the level a third of the way to 9, from 0 to 3 and then to 5. The onset is
    // what remains: 9 - 3 = 6, then 9 - 5 = 4.
    for (const auto& [level, onset] : {std::pair{3.0, 6.0}, {5.0, 4.0}}) {
        low->addAcceleration({.y = 9});
        high->addAcceleration({.y = 9});
        EXPECT_NEAR(low->filtered().y, level, 1e-9);
        EXPECT_NEAR(high->filtered().y, onset, 1e-9);
    }

    LowpassFilter* adaptive = LowpassFilter::create(10, 5);
    adaptive->setAdaptive(true);
    adaptive->addAcceleration({.y = 0.009});
    EXPECT_NEAR(adaptive->filtered().y, 0.001, 1e-9) << "noise is damped three times as hard";
}

} // namespace
} // namespace obrin
