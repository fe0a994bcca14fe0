// When the carpet of the graveyard has burnt away, the fires on the view die down, also those that the back's data
// grouped in a batch. The traced cases do not show emitters.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int fireBack = 38;

ParticleSystem* endlessFire()
{
    ParticleSettings settings;
    settings.count = 10;
    settings.life = {1, 0};
    return ParticleSystem::createWithSettings(settings);
}

class HalloweenFires : public testing::Test {
protected:
    HalloweenFires() : world_({.stage = "halloween"})
    {
        DataManager::getInstance()->setNowBack(fireBack, ReplaceType::InPlace, false);
        view_ = RoomWorld::liveView();
        loose_ = endlessFire();
        view_->addChild(loose_);
        Node* batch = ParticleBatchNode::create("particle_fire.png");
        view_->addChild(batch);
        batched_ = endlessFire();
        batch->addChild(batched_);
    }

    /// Runs the match for so long, and tells whether it has completed.
    bool strikeMatchFor(double seconds)
    {
        bool done = false;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction("use_match", view_,
                                                                                 [&done](bool) { done = true; });
        for (double elapsed = 0; elapsed < seconds && !done; elapsed += 1.0 / 60)
            Director::getInstance()->tick(1.0 / 60);
        return done;
    }

    RoomWorld world_;
    Handle<Node> view_;
    Handle<ParticleSystem> loose_;
    Handle<ParticleSystem> batched_;
};

TEST_F(HalloweenFires, BurnOnWhileTheMatchIsAtWork)
{
    ASSERT_FALSE(strikeMatchFor(4.3));
    EXPECT_EQ(loose_->settings().duration, ParticleSettings::endlessDuration);
    EXPECT_EQ(batched_->settings().duration, ParticleSettings::endlessDuration);
}

TEST_F(HalloweenFires, DieDownWithTheCarpetAlsoInABatch)
{
    ASSERT_TRUE(strikeMatchFor(10));
    EXPECT_EQ(loose_->settings().duration, 0);
    EXPECT_EQ(batched_->settings().duration, 0);
}

} // namespace
} // namespace obrin
