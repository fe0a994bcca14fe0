// At night a black tint lies over every back of the islands, darker over the two backs of the reel. The traced cases
// list pictures, and the tint is none.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr double nightFlag = 15;

class IslandsNight : public testing::Test {
protected:
    /// The opacity of each tint that the back key lays on a view of the back.
    std::vector<int> tintsOver(int back, bool night)
    {
        RoomSetup setup{.stage = "islands"};
        if (night)
            setup.flags.emplace_back(nightFlag);
        RoomWorld world(setup);
        Handle<Node> view = RoomWorld::liveView();

        SupplementsManager::getInstance()->getCustomActionManager()->backAction("night", back, view, ShowType::Live);
        std::vector<int> tints;
        for (Node* child : view->children()) {
            EXPECT_EQ(child->zOrder(), 1);
            EXPECT_EQ(child->size(), view->size());
            tints.push_back(child->opacity());
        }
        return tints;
    }
};

TEST_F(IslandsNight, IsDarkestOverTheReel)
{
    EXPECT_EQ(tintsOver(42, true), std::vector<int>{100});
    EXPECT_EQ(tintsOver(43, true), std::vector<int>{100});
    EXPECT_EQ(tintsOver(41, true), std::vector<int>{50});
    EXPECT_EQ(tintsOver(44, true), std::vector<int>{50});
}

TEST_F(IslandsNight, DoesNotFallByDay)
{
    EXPECT_TRUE(tintsOver(42, false).empty());
}

} // namespace
} // namespace obrin
