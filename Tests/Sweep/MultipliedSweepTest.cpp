// Fields that are each within their ranges multiply. A view of such a title must still be built and drawn within what
// the budgets allow in every frame, and within a bounded share of memory, and the rest of the room must play. How long
// its frames take is measured by the sweep's benchmark.

#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Sweep/CostCases.h"
#include "Tests/Sweep/FrameBudgets.h"

namespace obrin {
namespace {

/// Of what the test program may hold during one case. The sanitizers' shadow memory and quarantine take as much again
/// as the game.
#ifdef __SANITIZE_ADDRESS__
constexpr long mostMegabytes = 2048;
#else
constexpr long mostMegabytes = 1024;
#endif

class MultipliedSweepTest : public CostCases {
protected:
    void measure(const FrameCost& frame) override { expectWithinBudgets(frame); }

    void TearDown() override
    {
        EXPECT_LT(peakMegabytes(), mostMegabytes);
        CostCases::TearDown();
    }
};

TEST_F(MultipliedSweepTest, EveryListAtItsLargestAtOnce)
{
    everyListAtItsLargestAtOnce();
}

TEST_F(MultipliedSweepTest, TheHeaviestPictureInEverySlot)
{
    theHeaviestPictureInEverySlot();
}

TEST_F(MultipliedSweepTest, TheHeaviestSoundInEverySlot)
{
    theHeaviestSoundInEverySlot();
}

TEST_F(MultipliedSweepTest, AThousandSwitchesOfAThousandOverlays)
{
    aThousandSwitchesOfAThousandOverlays();
}

TEST_F(MultipliedSweepTest, TheHeaviestParticleFileInEverySlot)
{
    theHeaviestParticleFileInEverySlot();
}

TEST_F(MultipliedSweepTest, PiledStatesOfSmallFramesThatCoverTheView)
{
    piledStatesOfSmallFramesThatCoverTheView();
}

TEST_F(MultipliedSweepTest, ParticlesOfTheHeaviestFileThatCoverTheView)
{
    particlesOfTheHeaviestFileThatCoverTheView();
}

TEST_F(MultipliedSweepTest, TheMostLabelsOfTheLargestFontWithOutlines)
{
    theMostLabelsOfTheLargestFontWithOutlines();
}

TEST_F(MultipliedSweepTest, AThousandPicturesChangingEveryMicrosecond)
{
    aThousandPicturesChangingEveryMicrosecond();
}

TEST_F(MultipliedSweepTest, AThousandPicturesChangingEveryTenMicroseconds)
{
    aThousandPicturesChangingEveryTenMicroseconds();
}

TEST_F(MultipliedSweepTest, TheGamesFontByAThousandSpellings)
{
    theGamesFontByAThousandSpellings();
}

TEST_F(MultipliedSweepTest, TheLargestBitmapFontOnEveryLabel)
{
    theLargestBitmapFontOnEveryLabel();
}

TEST_F(MultipliedSweepTest, ALabelOfThirtyMillionLetters)
{
    aLabelOfThirtyMillionLetters();
}

TEST_F(MultipliedSweepTest, AThousandLabelsOfALetterUnderTenThousandAccents)
{
    aThousandLabelsOfALetterUnderTenThousandAccents();
}

TEST_F(MultipliedSweepTest, AThousandBitmapFontLabelsOfTenThousandLetters)
{
    aThousandBitmapFontLabelsOfTenThousandLetters();
}

} // namespace
} // namespace obrin
