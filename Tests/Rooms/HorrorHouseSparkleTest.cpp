// In the haunted house the sparkle follows the first switch of the view, which the bats turn on when they fly up.
// The traced cases can neither set up a live switch nor see an emitter.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr double sparkleFoundFlag = 11;
constexpr const char* sparkle = "kirakira.plist";

class HorrorHouseSparkle : public testing::Test {
protected:
    void enter(const std::vector<double>& flags = {})
    {
        RoomSetup setup{.stage = "horrorhouse"};
        for (double id : flags)
            setup.flags.emplace_back(id);
        world_.emplace(setup);

        view_ = RoomWorld::liveView();

        ValueMap entry;
        entry.set("count", 2);
        switch_ = SwitchSprite::create(entry, view_, Value(), "sup_30_", 0, "switchSprites");
        view_->addChild(switch_);
        SupplementsManager::getInstance()->getSwitchSprites(false).emplace_back(switch_.get());
    }

    /// Taps the key and lets its steps run out.
    void tap(const std::string& key)
    {
        bool done = false;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(key, view_,
                                                                                 [&done](bool) { done = true; });
        for (int frame = 0; frame < 600 && !done; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        ASSERT_TRUE(done);
    }

    int sparkles() const
    {
        int count = 0;
        for (Node* child : view_->children())
            count += child->name() == sparkle ? 1 : 0;
        return count;
    }

    std::optional<RoomWorld> world_;
    Handle<Node> view_;
    Handle<SwitchSprite> switch_;
};

TEST_F(HorrorHouseSparkle, ShinesWhileTheSwitchIsOnAndGoesWithIt)
{
    enter();
    tap("particle");
    EXPECT_EQ(sparkles(), 0);

    switch_->setIndex(1);
    tap("particle");
    EXPECT_EQ(sparkles(), 1);

    switch_->setIndex(0);
    tap("particle");
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(HorrorHouseSparkle, NoLongerShinesOnceFound)
{
    enter({sparkleFoundFlag});
    switch_->setIndex(1);
    tap("particle");
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(HorrorHouseSparkle, SwitchIsTurnedOnByTheBatsFlyingUp)
{
    enter();
    tap("bats");
    EXPECT_EQ(switch_->getIndex(), 1);
    EXPECT_EQ(view_->childNamed("sup_4_0_1.png"), nullptr);
}

} // namespace
} // namespace obrin
