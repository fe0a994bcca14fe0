// Where it rains, the rain is heard on every view until the player leaves the room, by whichever door, and never in
// the title that follows.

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

struct RainyExit {
    std::string stage;
    /// The back key that starts the rain, and a back it is drawn for.
    std::string rainKey;
    int back = 0;
    std::string clearKey;
};

std::ostream& operator<<(std::ostream& out, const RainyExit& exit)
{
    return out << exit.stage << ' ' << exit.clearKey;
}

class RainAtTheDoor : public testing::TestWithParam<RainyExit> {
protected:
    RainAtTheDoor() : world_({.stage = GetParam().stage})
    {
        // A first call puts up the scene that the view below lives in.
        trace_ = &world_.call({.hook = Hook::Arrow, .back = GetParam().back});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);
    }

    CustomActionManager* room() const { return SupplementsManager::getInstance()->getCustomActionManager(); }

    /// A sound that plays already is not started again.
    static bool rainIsHeard() { return AudioManager::getInstance()->playSE("rain.mp3", true) < 0; }

    void leave()
    {
        room()->touchAction(GetParam().clearKey, view_, [](bool) { ADD_FAILURE() << "a clear completed"; });
        for (int frame = 0; frame < 600 && !trace_->cleared; ++frame)
            Director::getInstance()->tick(1.0 / 60);
    }

    RoomWorld world_;
    const RoomTrace* trace_ = nullptr;
    Handle<Node> view_;
};

TEST_P(RainAtTheDoor, StopsWhenTheTitleEnds)
{
    room()->backAction(GetParam().rainKey, GetParam().back, view_, ShowType::Live);
    Director::getInstance()->tick(1.0 / 60);
    ASSERT_TRUE(rainIsHeard());

    leave();
    ASSERT_TRUE(trace_->cleared);
    EXPECT_FALSE(rainIsHeard());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RainAtTheDoor,
                         testing::Values(RainyExit{"china", "waterfall", 111, "clear"},
                                         RainyExit{"china", "waterfall", 21, "clear_1"},
                                         RainyExit{"rain", "rain", 3, "clear"},
                                         RainyExit{"rain", "rain_small", 14, "clear_2"}));

} // namespace
} // namespace obrin
