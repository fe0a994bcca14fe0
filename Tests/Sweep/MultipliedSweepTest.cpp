// Fields that are each within their ranges multiply. A view of such a title must still be built and drawn within what
// the budgets allow in every frame, and within a bounded share of memory, and the rest of the room must play. How long
// its frames take is measured by the sweep's benchmark.

#include "Engine/Graphics/PictureBudget.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Sweep/CostCases.h"

namespace obrin {
namespace {

/// Of what the test program may hold during one case. The sanitizers' shadow memory and quarantine take as much again
/// as the game.
#ifdef __SANITIZE_ADDRESS__
constexpr long mostMegabytes = 2048;
#else
constexpr long mostMegabytes = 1024;
#endif
/// What the stage draws outside its views, whatever the title holds: its background, bars, arrows and their labels, and
/// a close-up's shade and frame, together under three windows and 310,000 pixel steps of text.
constexpr DrawingBudget::Limits stageFrame{.windows = 4, .textWork = 1'000'000};

class MultipliedSweepTest : public CostCases {
protected:
    void measure(const FrameCost& frame) override
    {
        EXPECT_LE(frame.outside.windows, stageFrame.windows) << frame.what;
        EXPECT_LE(frame.outside.textWork, stageFrame.textWork) << frame.what;
        for (const DrawingBudget* view : frame.views) {
            EXPECT_LE(view->mostWindows(), view->limits().windows) << frame.what;
            EXPECT_LE(view->mostTextWork(), view->limits().textWork) << frame.what;
        }
        // Beyond its first picture, which the worker thread decodes when it is dear, a frame decodes its share.
        const PictureBudget::Limits pictures = PictureBudget::getInstance()->limits();
        EXPECT_LE(frame.decoded, pictures.mainThreadPicture + pictures.workPerFrame) << frame.what;
        EXPECT_LE(PictureBudget::getInstance()->mainThreadWork(), pictures.mainThreadWork) << frame.what;
    }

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

} // namespace
} // namespace obrin
