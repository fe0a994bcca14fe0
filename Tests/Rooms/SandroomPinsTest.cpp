// A pin that the player fits in the sand room goes into the dial as a named child, turned to its side.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int dialBack = 5;

class SandroomPins : public testing::Test {
protected:
    SandroomPins() : world_({.stage = "sandroom"})
    {
        // A first call puts up the scene that the view below lives in, and makes back 5 the one shown.
        world_.call({.hook = Hook::Arrow, .back = dialBack});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);
    }

    /// Fits the pin and waits for the tap to end; false when it never does.
    bool fit(const std::string& key)
    {
        bool done = false;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(key, view_,
                                                                                 [&](bool) { done = true; });
        for (int frame = 0; frame < 300 && !done; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        return done;
    }

    Node* dial() const { return view_->childNamed("sup_5_clip.png"); }

    RoomWorld world_;
    Handle<Node> view_;
};

TEST_F(SandroomPins, GoIntoOneDialEachTurnedToItsSide)
{
    ASSERT_TRUE(fit("use_pin_1"));
    Node* dial = this->dial();
    ASSERT_NE(dial, nullptr);

    ASSERT_TRUE(fit("use_pin_3"));
    EXPECT_EQ(this->dial(), dial);
    int dials = 0;
    for (const Handle<Node>& child : view_->children())
        dials += child->name() == "sup_5_clip.png";
    EXPECT_EQ(dials, 1);

    const Node* first = dial->childNamed("pin_1");
    const Node* third = dial->childNamed("pin_3");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->rotation(), -45);
    EXPECT_EQ(third->rotation(), 45);
    EXPECT_EQ(first->opacity(), 255);
    EXPECT_EQ(third->opacity(), 255);
}

} // namespace
} // namespace obrin
