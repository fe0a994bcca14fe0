/*
 * Checks the edges of rectangles, which are given as origin and size, and the chaining and
 * inverting of transforms.
 */
#include "Engine/Base/Geometry.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

TEST(Geometry, RectanglesIncludeTheirEdges)
{
    // The far corner is 10 + 30, 20 + 40, so 40, 60.
    const Rect rect{{10, 20}, {30, 40}};
    EXPECT_TRUE(rect.contains({10, 20}));
    EXPECT_TRUE(rect.contains({40, 60}));
    EXPECT_FALSE(rect.contains({40.01, 60}));
    EXPECT_TRUE(rect.intersects({{40, 60}, {5, 5}}));
    EXPECT_FALSE(rect.intersects({{0, 61}, {100, 5}}));
}

TEST(Geometry, TransformsChainAndInvert)
{
    const Transform stretch{.a = 2, .d = 4, .tx = 1};
    const Transform quarterTurn{.a = 0, .b = 1, .c = -1, .d = 0, .ty = 10};
    const Transform both = stretch.then(quarterTurn);
    // Stretching comes first: 1, 1 becomes 3, 4, and the turn makes that -4, 3 + 10.
    EXPECT_EQ(both.apply(Vec2{1, 1}), (Vec2{-4, 13}));
    EXPECT_EQ(both.inverse().apply(Vec2{-4, 13}), (Vec2{1, 1}));
    EXPECT_EQ(both.apply(Rect{{0, 0}, {1, 1}}), (Rect{{-4, 11}, {4, 2}}));
}

TEST(Geometry, NoPointLandsInWhatIsScaledToNothing)
{
    const Transform flat{.a = 0, .tx = 5, .ty = 5};
    // With a at 0 each x lands on 5, so there is no true inverse to apply.
    EXPECT_FALSE((Rect{{0, 0}, {100, 100}}).contains(flat.inverse().apply(Vec2{5, 5})));
}

} // namespace
} // namespace obrin
