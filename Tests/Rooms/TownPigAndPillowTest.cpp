// The town's pig tells the chosen item by its picture, and its pillows stand by their own flags, which the traced
// cases can neither choose nor measure.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr double viewSide = 1080;
constexpr double restingY = viewSide / 2;
constexpr double raisedY = viewSide * 0.65;

class Town : public testing::Test {
protected:
    explicit Town(ValueMap temporaryFlags = {}) : world_({.stage = "town", .temporaryFlags = std::move(temporaryFlags)})
    {
        view_ = RoomWorld::liveView({viewSide, viewSide});
    }

    CustomActionManager& room() { return *SupplementsManager::getInstance()->getCustomActionManager(); }

    /// Where the pillow of that back stands once the back is drawn in that view.
    double pillowDrawnAt(int back, ShowType view)
    {
        Node* picture = Sprite::createRectangle({viewSide, viewSide});
        view_->addChild(picture);
        Node* pillow =
            SupplementsManager::addSupplementToCenter(picture, formatText("sup_%d_pillow.png", back), false, true);
        room().backAction("pillow", back, picture, view);
        return pillow->position().y;
    }

    RoomWorld world_;
    Handle<Node> view_;
};

TEST_F(Town, ThePigFedWithTheLastCoinChosenShowsItsFirstPicture)
{
    SupplementsManager::addSupplementToCenter(view_, "sup_11_pig_0.png", false, true);
    DataManager::getInstance()->setSelectedItemID(4);
    bool done = false;
    room().touchAction("use_coins", view_, [&](bool) { done = true; });
    for (int frame = 0; frame < 300 && !done; ++frame)
        Director::getInstance()->tick(1.0 / 60);

    ASSERT_TRUE(done);
    EXPECT_NE(view_->childNamed("sup_11_pig_1.png"), nullptr);
    EXPECT_EQ(view_->childNamed("sup_11_pig_2.png"), nullptr);
}

class RaisedPillows : public Town {
protected:
    RaisedPillows() : Town({{"pillow_1", 1}, {"pillow_0hint", 1}}) {}
};

// Back 24 keeps its second pillow; every other back the first. A preview reads the flag of its own kind of view.
TEST_F(RaisedPillows, StandByTheFlagOfTheirBackAndView)
{
    EXPECT_EQ(pillowDrawnAt(24, ShowType::Live), raisedY);
    EXPECT_EQ(pillowDrawnAt(24, ShowType::Photo), raisedY);
    EXPECT_EQ(pillowDrawnAt(24, ShowType::HintDialog), restingY);
    EXPECT_EQ(pillowDrawnAt(5, ShowType::Live), restingY);
    EXPECT_EQ(pillowDrawnAt(5, ShowType::HintPreview), raisedY);
    EXPECT_EQ(pillowDrawnAt(5, ShowType::AnswerDialog), restingY);
}

} // namespace
} // namespace obrin
