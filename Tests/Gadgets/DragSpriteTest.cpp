/*
 * Checks a puzzle piece that follows the finger. A drag call with true as its last argument lifts
 * the piece; calls with false move it by the way from the second point to the first, kept within
 * borders given as fractions of the view. Once solved, a piece shows its end picture and no longer
 * moves. The last test runs a lift and a drag with extreme numbers in the entry.
 */
#include "Classes/Gadgets/DragSprite.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class DragSpriteTest : public ViewTest {
protected:
    // Settings in extra replace those of the same key in the basic entry. Flag 5 is the one that
    // can solve the piece.
    DragSprite* piece(const ValueMap& extra = {})
    {
        ValueMap entry = map(R"({"name": "cog.png", "x": 0.5, "y": 0.25, "selected_distance": {"y": 0.05}})");
        for (const auto& [key, setting] : extra)
            entry.set(key, setting);
        DragSprite* sprite = DragSprite::create(entry, value(R"({"enFlagID": 5})"), viewSize);
        view->addChild(sprite);
        return sprite;
    }
};

TEST_F(DragSpriteTest, LiftsAndFollowsTheFingerWithinItsBorders)
{
    DragSprite* sprite = piece({{"border_top", 0.5}});
    sprite->drag({}, {}, true);
    advance(0.15);
    // The piece starts at 0.25 * 800 = 200 and is lifted by 0.05 * 800 = 40.
    EXPECT_THAT(sprite->position(), IsAt(Vec2{500, 240}));

    sprite->setScale(0.5);
    sprite->drag({60, 50}, {50, 50}, false);
    // The finger's way is divided by the piece's scale: 10 / 0.5 = 20, from 500 to 520.
    EXPECT_THAT(sprite->position(), IsAt(Vec2{520, 240}));
    sprite->drag({-900, 900}, {}, false);
    // Far past both borders, x stops at the left edge and y at border_top, 0.5 * 800 = 400.
    EXPECT_THAT(sprite->position(), IsAt(Vec2{0, 400}));

    DragSprite* crossed = piece({{"border_left", 0.6}, {"border_right", 0.4}});
    crossed->drag({900, 0}, {}, false);
    // Where the borders cross, the left one wins: 0.6 * 1000 = 600.
    EXPECT_DOUBLE_EQ(crossed->position().x, 600);
}

TEST_F(DragSpriteTest, ASolvedPieceShowsItsEndPictureAndIgnoresDrags)
{
    EXPECT_FALSE(piece({{"end_filename", "cog_set.png"}})->isSolved());

    setFlags({5});
    // The flag alone is not enough: a piece without an end picture does not count as solved.
    EXPECT_FALSE(piece()->isSolved());
    DragSprite* solved = piece({{"end_filename", "cog_set.png"}});
    solved->drag({90, 90}, {}, false);
    EXPECT_EQ(pictureOf(solved), "cog_set.png");
    // With no end_x or end_y the solved piece lies in the middle of the view, not at the x and y
    // of its entry.
    EXPECT_THAT(solved->position(), IsAt(viewSize.center()));
}

TEST_F(DragSpriteTest, AnyNumberInItsEntryKeepsItWithinReachOfTheView)
{
    const ValueMap entry = map(R"({"name": "cog.png", "x": 0.5, "y": 0.25, "selected_distance": {"x": 0, "y": 0.05},
        "end_x": 0.4, "end_y": 0.4, "end_width": 0.2, "end_height": 0.2,
        "border_left": 0, "border_right": 1, "border_top": 1, "border_bottom": 0})");
    const std::initializer_list<NumericKey> keys{{"x"},
                                                 {"y"},
                                                 {"selected_distance/x"},
                                                 {"selected_distance/y"},
                                                 {"end_x"},
                                                 {"end_y"},
                                                 {"end_width"},
                                                 {"end_height"},
                                                 {"border_left"},
                                                 {"border_right"},
                                                 {"border_top"},
                                                 {"border_bottom"}};
    forEachExtreme(entry, keys, [&](const ValueMap& changed, const std::string& label, bool logged) {
        clearLog();
        DragSprite* sprite = DragSprite::create(changed, Value(), viewSize);
        ASSERT_NE(sprite, nullptr) << label;
        view->addChild(sprite);
        sprite->drag({}, {}, true);
        advance(0.2);
        sprite->drag({600, 500}, {500, 500}, false);
        EXPECT_TRUE(isPlacedFinitely(*sprite)) << label;
        // The distance takes in both axes: two coordinates that each keep to the reach times the
        // width give at most 1.41 times that, which is within the factor of two.
        EXPECT_LE(sprite->position().distanceTo({}), 2 * titleFields::reach.high * viewSize.width) << label;
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
        // All rounds share one view, so each piece is taken out again before the next is added.
        sprite->removeFromParent();
    });
}

} // namespace
} // namespace obrin
