// The pens of wonderland are coloured one stroke at a time: the red pen draws red and anything else in hand the other
// colour, and only the stroke that makes the switches spell the answer lets the tap go on. The traced cases can
// neither select an item nor set up a live switch.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int penBack = 5;
constexpr int redPen = 7;
constexpr int otherItem = 3;

RoomSetup withPenAnswer(const std::string& expected)
{
    RoomSetup setup{.stage = "wonderland"};
    const ValueMap answer{{"answer", expected}};
    setup.backData.set(std::to_string(penBack), ValueMap{{"switchSprites", ValueMap{{"answer", answer}}}});
    return setup;
}

class WonderlandPens : public testing::Test {
protected:
    WonderlandPens() : world_(withPenAnswer("12"))
    {
        // A first call puts up the scene that the view below lives in.
        world_.call({.hook = Hook::Arrow, .back = penBack});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);

        for (int i = 0; i < 2; ++i) {
            Handle<SwitchSprite> pen =
                SwitchSprite::create(ValueMap{{"count", 3}}, view_, Value(), "sup_5_", i, "switchSprites");
            view_->addChild(pen);
            SupplementsManager::getInstance()->getSwitchSprites(false).emplace_back(pen.get());
            pens_.push_back(pen);
        }
    }

    /// Draws with whatever is in hand, and answers how the tap ended.
    std::optional<bool> colour(const std::string& key, int inHand)
    {
        DataManager::getInstance()->setSelectedItemID(inHand);
        std::optional<bool> result;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(key, view_, [&](bool done) {
            EXPECT_FALSE(result) << "completed twice";
            result = done;
        });
        for (int frame = 0; frame < 300; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        return result;
    }

    bool shows(const std::string& picture) const
    {
        for (Node* child : view_->children()) {
            if (child->name() == picture)
                return child->opacity() > 0;
        }
        return false;
    }

    RoomWorld world_;
    Handle<Node> view_;
    std::vector<Handle<SwitchSprite>> pens_;
};

TEST_F(WonderlandPens, AWrongColouringStopsTheTapAndKeepsTheColour)
{
    EXPECT_EQ(colour("pen_0", redPen), false);
    EXPECT_TRUE(shows("sup_5_pen_0_1.png"));
    EXPECT_EQ(pens_[0]->getIndex(), 1);
    EXPECT_EQ(pens_[1]->getIndex(), 0);
}

TEST_F(WonderlandPens, TheStrokeThatSpellsTheAnswerGoesThrough)
{
    ASSERT_EQ(colour("pen_0", redPen), false);
    EXPECT_EQ(colour("pen_1", otherItem), true);
    EXPECT_TRUE(shows("sup_5_pen_1_2.png"));
    EXPECT_EQ(pens_[1]->getIndex(), 2);
}

} // namespace
} // namespace obrin
