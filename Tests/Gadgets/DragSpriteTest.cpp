#include "Classes/Gadgets/DragSprite.h"

#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class DragSpriteTest : public ViewTest {
protected:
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
    EXPECT_THAT(sprite->position(), IsAt(Vec2{500, 240}));

    sprite->setScale(0.5);
    sprite->drag({60, 50}, {50, 50}, false);
    EXPECT_THAT(sprite->position(), IsAt(Vec2{520, 240}));
    sprite->drag({-900, 900}, {}, false);
    EXPECT_THAT(sprite->position(), IsAt(Vec2{0, 400}));

    DragSprite* crossed = piece({{"border_left", 0.6}, {"border_right", 0.4}});
    crossed->drag({900, 0}, {}, false);
    EXPECT_DOUBLE_EQ(crossed->position().x, 600);
}

TEST_F(DragSpriteTest, ASolvedPieceShowsItsEndPictureAndIgnoresDrags)
{
    EXPECT_FALSE(piece({{"end_filename", "cog_set.png"}})->isSolved());

    setFlags({5});
    EXPECT_FALSE(piece()->isSolved());
    DragSprite* solved = piece({{"end_filename", "cog_set.png"}});
    solved->drag({90, 90}, {}, false);
    EXPECT_EQ(pictureOf(solved), "cog_set.png");
    EXPECT_THAT(solved->position(), IsAt(viewSize.center()));
}

} // namespace
} // namespace obrin
