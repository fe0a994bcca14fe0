// Once the clock is set, the old house draws its hands at the time the man set, on whichever view shows them.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

class OldHouseClock : public testing::TestWithParam<bool> {
protected:
    OldHouseClock() : world_({.stage = "oldhouse", .flags = clockFlags()})
    {
        // A first call puts up the scene that the view below lives in.
        world_.call({.hook = Hook::Arrow});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);
        hour_ = SupplementsManager::addSupplementToCenter(view_, "sup_9_hour.png", false, true);
        minute_ = SupplementsManager::addSupplementToCenter(view_, "sup_9_minute.png", false, true);
    }

    static ValueVector clockFlags()
    {
        if (!GetParam())
            return {};
        return {Value(3)};
    }

    void draw(int back, ShowType view)
    {
        SupplementsManager::getInstance()->getCustomActionManager()->backAction("clock", back, view_, view);
    }

    RoomWorld world_;
    Handle<Node> view_;
    Handle<Node> hour_;
    Handle<Node> minute_;
};

TEST_P(OldHouseClock, ShowsTheSetTimeOnlyOnceSet)
{
    ASSERT_TRUE(hour_);
    ASSERT_TRUE(minute_);
    const double hour = GetParam() ? 105 : 0;
    const double minute = GetParam() ? 270 : 0;

    // The hands keep their names on every back, so the back drawn does not matter.
    for (int back : {9, 4}) {
        hour_->setRotation(0);
        minute_->setRotation(0);
        draw(back, back == 9 ? ShowType::Live : ShowType::HintPreview);
        EXPECT_EQ(hour_->rotation(), hour) << back;
        EXPECT_EQ(minute_->rotation(), minute) << back;
    }
}

INSTANTIATE_TEST_SUITE_P(, OldHouseClock, testing::Bool(),
                         [](const auto& set) { return set.param ? "set" : "notSet"; });

} // namespace
} // namespace obrin
