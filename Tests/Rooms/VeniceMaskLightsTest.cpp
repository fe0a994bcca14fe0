// Where the lights of the Venetian mask stand: two to a row, wider and higher on the near mask, and a little lower
// with each row on back 21. The traced cases see no position.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr double maskLightsFlag = 17;
constexpr double viewSide = 1000;

class VeniceMask : public testing::Test {
protected:
    VeniceMask() : world_({.stage = "venice", .flags = {Value(maskLightsFlag)}})
    {
        view_ = RoomWorld::liveView({viewSide, viewSide});
    }

    /// The lights of the back, as fractions of the view, in the order they were made.
    std::vector<Vec2> lightsOf(int back)
    {
        Node* picture = Sprite::createRectangle({viewSide, viewSide});
        view_->addChild(picture);
        SupplementsManager::getInstance()->getCustomActionManager()->backAction("mask", back, picture, ShowType::Live);
        std::vector<Vec2> lights;
        const std::string name = formatText("sup_%d_light.png", back);
        for (Node* child : picture->children()) {
            if (child->name() == name)
                lights.push_back(child->position() / viewSide);
        }
        return lights;
    }

    static void expectAt(const std::vector<Vec2>& lights, const std::vector<Vec2>& expected)
    {
        ASSERT_EQ(lights.size(), expected.size());
        for (std::size_t i = 0; i < lights.size(); ++i) {
            EXPECT_NEAR(lights[i].x, expected[i].x, 1e-9) << "light " << i;
            EXPECT_NEAR(lights[i].y, expected[i].y, 1e-9) << "light " << i;
        }
    }

    RoomWorld world_;
    Handle<Node> view_;
};

TEST_F(VeniceMask, SinksALittleWithEachRowOnBack21)
{
    expectAt(lightsOf(21), {{0.1, 0.57}, {0.115, 0.57}, {0.17, 0.568}, {0.185, 0.568}, {0.24, 0.566}, {0.25, 0.566}});
}

TEST_F(VeniceMask, StandsWideAndHighOnBack210)
{
    expectAt(lightsOf(210), {{0.14, 0.69}, {0.21, 0.69}, {0.47, 0.69}, {0.53, 0.69}, {0.79, 0.69}, {0.86, 0.69}});
}

TEST_F(VeniceMask, KeepsOneHeightOnAnyOtherBack)
{
    expectAt(lightsOf(2), {{0.1, 0.57}, {0.115, 0.57}, {0.17, 0.57}, {0.185, 0.57}, {0.24, 0.57}, {0.25, 0.57}});
}

} // namespace
} // namespace obrin
