// In the holiday house the rain goes quiet when the player steps out of its own door, and not when a numbered door
// ends the title.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AudioManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

struct HolidayExit {
    std::string clearKey;
    bool stopsRain = false;
};

std::ostream& operator<<(std::ostream& out, const HolidayExit& exit)
{
    return out << exit.clearKey;
}

class HolidayRain : public testing::TestWithParam<HolidayExit> {
protected:
    HolidayRain() : world_({.stage = "vacation"})
    {
        // A first call puts up the scene that the view below lives in.
        trace_ = &world_.call({.hook = Hook::Arrow});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);
    }

    /// A sound that plays already is not started again.
    static bool rainIsHeard() { return AudioManager::getInstance()->playSE("rain.mp3", true) < 0; }

    RoomWorld world_;
    const RoomTrace* trace_ = nullptr;
    Handle<Node> view_;
};

TEST_P(HolidayRain, StopsOnlyAtTheHouseDoor)
{
    AudioManager::getInstance()->playSE("rain.mp3", true, true);
    ASSERT_TRUE(rainIsHeard());

    SupplementsManager::getInstance()->getCustomActionManager()->touchAction(
        GetParam().clearKey, view_, [](bool) { ADD_FAILURE() << "a clear completed"; });
    for (int frame = 0; frame < 600 && !trace_->cleared; ++frame)
        Director::getInstance()->tick(1.0 / 60);

    ASSERT_TRUE(trace_->cleared);
    EXPECT_EQ(rainIsHeard(), !GetParam().stopsRain);
}

INSTANTIATE_TEST_SUITE_P(, HolidayRain, testing::Values(HolidayExit{"clear", true}, HolidayExit{"clear_3", false}),
                         [](const auto& exit) { return exit.param.stopsRain ? "ownDoor" : "numberedDoor"; });

} // namespace
} // namespace obrin
