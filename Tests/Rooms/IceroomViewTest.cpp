// In the ice room the outer handles swing one way and the inner ones the other, and a penguin stands where the back's
// data puts it. The traced cases see neither turns nor places.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace obrin {
namespace {

// Both tests drive the room through touch keys on a live view, which the fixture makes only after
// the world is built and the back chosen. The handle test adds each picture itself, then taps and
// ticks the director through the swing and the return. The penguin test relies on the places that
// the fixture put into the back's data.
constexpr int iceBack = 5;
constexpr Size viewSize{1080, 1920};

class IceroomView : public testing::Test {
protected:
    IceroomView() : world_(roomWithPenguinPlaces())
    {
        DataManager::getInstance()->setNowBack(iceBack, ReplaceType::InPlace, false);
        view_ = RoomWorld::liveView(viewSize);
    }

    // Static because it runs in the initializer of world_, before any member of the fixture
    // exists.
    static RoomSetup roomWithPenguinPlaces()
    {
        RoomSetup setup{.stage = "iceroom"};
        // Fractions of the view's width and height, in the order of the penguins' numbers from 0.
        const ValueVector places{ValueMap{{"pos_x", 0.2}, {"pos_y", 0.3}}, ValueMap{{"pos_x", 0.6}, {"pos_y", 0.25}}};
        setup.backData.set(std::to_string(iceBack), ValueMap{{"switchSprites", ValueMap{{"sprites", places}}}});
        return setup;
    }

    void tap(const std::string& key)
    {
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(key, view_, [](bool) {});
    }

    static void run(double seconds)
    {
        // Rounding keeps a product just under a whole number from losing a frame; 0.3 seconds make
        // 18 frames.
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame)
            Director::getInstance()->tick(1.0 / 60);
    }

    RoomWorld world_;
    Handle<Node> view_;
};

TEST_F(IceroomView, TheOuterHandlesSwingOneWayAndTheInnerOnesTheOther)
{
    const std::map<int, double> swings{{0, 60}, {1, -60}, {2, -60}, {3, 60}};
    for (const auto& [index, angle] : swings) {
        Node* handle =
            SupplementsManager::addSupplementToCenter(view_, formatText("sup_%d_%d.png", iceBack, index), false, true);
        ASSERT_TRUE(handle);
        tap(formatText("handle_%d", index));
        // The first 18 frames end at the full swing, the next 18 back at rest.
        run(0.3);
        EXPECT_NEAR(handle->rotation(), angle, 0.5) << index;
        run(0.3);
        EXPECT_NEAR(handle->rotation(), 0, 0.5) << index;
    }
}

TEST_F(IceroomView, APenguinStandsAtThePlaceOfItsNumber)
{
    tap("use_penguin_1");
    Node* penguin = view_->childNamed("sup_5_penguin_0.png");
    ASSERT_TRUE(penguin);
    // Number 1 takes the second place, 0.6 of 1080 and 0.25 of 1920, so (648, 480); the first
    // would give (216, 576).
    EXPECT_NEAR(penguin->position().x, 0.6 * viewSize.width, 0.01);
    EXPECT_NEAR(penguin->position().y, 0.25 * viewSize.height, 0.01);
}

} // namespace
} // namespace obrin
