/*
 * Checks with worked numbers where a 1080 by 2160 picture lies on surfaces of other shapes, and
 * how large its window may be.
 */
#include "Engine/Platform/Viewport.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

TEST(Viewport, ThePictureIsCentredBetweenBarsAndItsCornersStayItsCorners)
{
    const struct {
        PixelSize surface;
        Rect area;
        // Pixels count from the top, the area from below: 1001 - 200 - 600 = 201.
        Vec2 upperLeftPixel;
    } cases[]{
        {{540, 1080}, {{0, 0}, {540, 1080}}, {0, 0}},
        {{1920, 1080}, {{690, 0}, {540, 1080}}, {690, 0}},
        {{300, 1001}, {{0, 200}, {300, 600}}, {0, 201}},
    };
    for (const auto& [surface, area, upperLeftPixel] : cases) {
        const Viewport viewport(surface);
        EXPECT_EQ(viewport.area(), area);
        EXPECT_EQ(viewport.toPoints(upperLeftPixel), (Vec2{0, 2160}));
        EXPECT_EQ(viewport.toPoints(upperLeftPixel + area.size.at(1, 1)), (Vec2{1080, 0}));
    }
}

TEST(Viewport, AWindowFitsItsScreenAndIsNeverEnlarged)
{
    // Nine tenths of the tighter side: 900 of 1000, then 360 of 400, and at most 1080 by 2160.
    EXPECT_EQ(windowSizeFitting({1920, 1000}), (PixelSize{450, 900}));
    EXPECT_EQ(windowSizeFitting({400, 2000}), (PixelSize{360, 720}));
    EXPECT_EQ(windowSizeFitting({7680, 4320}), (PixelSize{1080, 2160}));
}

} // namespace
} // namespace obrin
