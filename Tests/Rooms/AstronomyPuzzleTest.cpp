// In the observatory the plate shows the puzzle of back 3010 as the view's first switch stands: opened at state 1,
// closed at any other. The traced cases cannot set up a live switch.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

class AstronomyPuzzle : public testing::Test {
protected:
    AstronomyPuzzle() : world_(RoomSetup{.stage = "astronomy"})
    {
        view_ = RoomWorld::liveView();

        ValueMap entry;
        entry.set("count", 3);
        switch_ = SwitchSprite::create(entry, view_, Value(), "sup_30_", 0, "switchSprites");
        view_->addChild(switch_);
        SupplementsManager::getInstance()->getSwitchSprites(false).emplace_back(switch_.get());
    }

    // The manager is shared by the tests, so a switch left in its list would still come first in
    // the next one. The list is emptied here, before the members, the switch among them, are
    // destroyed.
    ~AstronomyPuzzle() override { SupplementsManager::getInstance()->getSwitchSprites(false).clear(); }

    // The tests count pictures right after this call, with no frame in between, so the plate has
    // to be in place when touchAction returns.
    void placePlate()
    {
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction("use_puzzle", view_, [](bool) {});
    }

    // Looks at direct children only and counts duplicates, which the test of the other states
    // relies on.
    int count(const std::string& picture) const
    {
        int found = 0;
        for (Node* child : view_->children())
            found += child->name() == picture ? 1 : 0;
        return found;
    }

    RoomWorld world_;
    Handle<Node> view_;
    Handle<SwitchSprite> switch_;
};

TEST_F(AstronomyPuzzle, AtStateOneThePuzzleIsSeenOpen)
{
    switch_->setIndex(1);
    placePlate();
    EXPECT_EQ(count("sup_3010_0_1.png"), 1);
    EXPECT_EQ(count("back_3010.png"), 0);
}

TEST_F(AstronomyPuzzle, AtAnyOtherStateItIsSeenAsItStands)
{
    // The view is not emptied between the states, so the closed picture adds up: one after state
    // 0, two after state 2.
    int shown = 0;
    for (int state : {0, 2}) {
        switch_->setIndex(state);
        placePlate();
        EXPECT_EQ(count("back_3010.png"), ++shown) << "state " << state;
        EXPECT_EQ(count("sup_3010_0_1.png"), 0) << "state " << state;
    }
}

} // namespace
} // namespace obrin
