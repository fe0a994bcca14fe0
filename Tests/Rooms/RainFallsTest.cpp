// The rain of the rainy-day room is one picture that shows less of itself from the top, in four steps, and so seems to
// fall. The traced cases name pictures, and the part of a picture that is shown has no name.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

TEST(RainFalls, ByAStepOfAWentiethEveryTenthOfASecond)
{
    RoomWorld world({.stage = "rain"});
    world.call({.hook = Hook::Arrow, .back = 3});
    Handle<Node> view = Sprite::createRectangle({1080, 1080});
    Director::getInstance()->runningScene()->layer()->addChild(view);

    SupplementsManager::getInstance()->getCustomActionManager()->backAction("rain", 3, view, ShowType::HintPreview);
    ASSERT_EQ(view->children().size(), 1u);
    const auto* rain = dynamic_cast<const Sprite*>(view->children().front().get());
    ASSERT_TRUE(rain);
    EXPECT_EQ(rain->zOrder(), 2);

    // Halfway through each step: the part shown begins lower down the picture, and ends at its foot.
    for (double top : {0.15, 0.1, 0.05, 0.0, 0.15}) {
        Director::getInstance()->tick(0.05);
        const Rect shown = rain->textureRect();
        EXPECT_NEAR(shown.origin.y, top * 1080, 1e-6);
        EXPECT_NEAR(shown.size.height, (1 - top) * 1080, 1e-6);
        EXPECT_EQ(shown.size.width, 1080);
        Director::getInstance()->tick(0.05);
    }
}

} // namespace
} // namespace obrin
