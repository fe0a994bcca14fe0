// The loose handle keeps the player's progress in its own angle, so its taps are tried one after another on one view.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

class LooseHandle : public testing::TestWithParam<std::string> {
protected:
    LooseHandle() : world_({.stage = GetParam()})
    {
        // A first call puts up the scene that the view below lives in.
        world_.call({.hook = Hook::Arrow, .back = 130});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);
        handle_ = SupplementsManager::addSupplementToCenter(view_, "sup_1300_handle.png", false, true);
    }

    /// Taps the handle and waits for the tap to end; false when it never does.
    bool tap()
    {
        AnswerManager::getInstance()->clear();
        bool done = false;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction("handle", view_,
                                                                                 [&](bool) { done = true; });
        for (int frame = 0; frame < 600 && !done; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        return done;
    }

    RoomWorld world_;
    Handle<Node> view_;
    Handle<Node> handle_;
};

TEST_P(LooseHandle, GivesMoreWithEachTapAndComesOffAtTheFourth)
{
    ASSERT_TRUE(handle_);
    for (double angle : {10, 30, 80}) {
        ASSERT_TRUE(tap());
        EXPECT_EQ(handle_->rotation(), angle);
        EXPECT_TRUE(AnswerManager::getInstance()->queued().flagIDs.empty());
    }

    ASSERT_TRUE(tap());
    EXPECT_EQ(handle_->rotation(), 200);
    EXPECT_EQ(handle_->opacity(), 0);
    EXPECT_EQ(AnswerManager::getInstance()->queued().flagIDs, std::vector<double>{28});
    EXPECT_EQ(AnswerManager::getInstance()->queued().itemsToGive, std::vector<int>{9});
}

TEST_P(LooseHandle, ReadsOnlyTheExactAnglesOfItsTurns)
{
    ASSERT_TRUE(handle_);
    // Near 10 is not 10: the handle gives its first small turn.
    handle_->setRotation(10.4);
    ASSERT_TRUE(tap());
    EXPECT_DOUBLE_EQ(handle_->rotation(), 20.4);

    handle_->setRotation(30);
    ASSERT_TRUE(tap());
    EXPECT_EQ(handle_->rotation(), 80);
}

INSTANTIATE_TEST_SUITE_P(, LooseHandle, testing::Values("starhouse", "flower"),
                         [](const auto& room) { return room.param; });

} // namespace
} // namespace obrin
