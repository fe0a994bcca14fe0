// The compass close-up that five rooms share: the needle swings on the item's face and comes back where it began, and
// an item picture without a needle is left as it is.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace obrin {
namespace {

constexpr int face = 1;
// Seconds until the needle is back at its start; the first test splits them into 1.5 and 10.
constexpr double oneSwing = 11.5;

class CompassNeedle : public testing::TestWithParam<const char*> {
protected:
    CompassNeedle() : world_({.stage = GetParam()}) { view_ = RoomWorld::liveView(); }

    void showCompass(int angle)
    {
        SupplementsManager::getInstance()->getCustomActionManager()->itemBackActionWithNode("compass", view_,
                                                                                            ShowType::Live, angle);
    }

    static void run(double seconds)
    {
        // Rounded to whole frames at 60 a second: 1.5 seconds are 90 frames and the remaining 10
        // are 600, which make up the 690 of one swing.
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame)
            Director::getInstance()->tick(1.0 / 60);
    }

    RoomWorld world_;
    Handle<Node> view_;
};

TEST_P(CompassNeedle, SwingsOnTheFaceAndComesBackAfterOneSwing)
{
    Node* needle = Sprite::createRectangle({100, 400});
    needle->setName("compass_needle.png");
    view_->addChild(needle);

    showCompass(face);
    run(1.5);
    EXPECT_GT(needle->rotation(), 0);
    run(oneSwing - 1.5);
    EXPECT_NEAR(needle->rotation(), 0, 1e-9);
    // The action runs on the view, not on the needle, and it is still there after a full swing, so
    // the swinging goes on.
    EXPECT_EQ(view_->runningActionCount(), 1);
}

TEST_P(CompassNeedle, AddsNothingToAPictureWithoutItsNeedle)
{
    showCompass(face);
    run(1.0);
    EXPECT_EQ(view_->runningActionCount(), 0);
}

TEST_P(CompassNeedle, StaysStillOnTheOtherSide)
{
    Node* needle = Sprite::createRectangle({100, 400});
    needle->setName("compass_needle.png");
    view_->addChild(needle);

    // The needle is there this time, so only the angle 0 can keep it still.
    showCompass(0);
    run(1.5);
    EXPECT_EQ(view_->runningActionCount(), 0);
    EXPECT_EQ(needle->rotation(), 0);
}

// Each of the three tests runs once for each of the five stages, 15 runs in all.
INSTANTIATE_TEST_SUITE_P(Rooms, CompassNeedle,
                         testing::Values("icecream", "basement", "hawaiian", "cinema", "workshop"));

} // namespace
} // namespace obrin
