// A wrong brush code builds the view anew from inside its own steps; the tap must still end, and end refused.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int brushBack = 20;

ValueMap brushCode(const std::string& code)
{
    ValueMap entry;
    entry.edit(std::to_string(brushBack))
        .editMap()
        .edit("useInput")
        .editMap()
        .set("answer", ValueMap{{"answer", code}});
    return entry;
}

class WorkShopBrush : public testing::Test {
protected:
    WorkShopBrush() : world_({.stage = "workshop", .backData = brushCode("3120")})
    {
        // A first call puts up the scene that the view below lives in.
        world_.call({.hook = Hook::Arrow, .back = brushBack});
        view_ = Sprite::createRectangle({1080, 1080});
        Director::getInstance()->runningScene()->layer()->addChild(view_);
        // As the stage scene does: a change of back takes the old view away.
        Events::getInstance()->listen(view_, events::willChangeBack, [this](const Value&) {
            ++reloads_;
            view_->removeFromParent();
        });
    }

    /// Paints the line after the passcode typed so far; the results the tap ended with.
    std::vector<bool> paint(int line, const std::string& typed)
    {
        AnswerManager* answers = AnswerManager::getInstance();
        answers->resetPasscode();
        answers->appendPasscode(typed, false);
        std::vector<bool> results;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(
            "brush_" + std::to_string(line), view_, [&](bool result) { results.push_back(result); });
        for (int frame = 0; frame < 300; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        return results;
    }

    RoomWorld world_;
    Handle<Node> view_;
    int reloads_ = 0;
};

TEST_F(WorkShopBrush, AWrongLastStrokeStillEndsTheTapOnceThoughItsViewIsGone)
{
    // The lines 3, 2 and 1 in the wrong order; the fourth is judged.
    EXPECT_EQ(paint(0, "321"), std::vector<bool>{false});
    EXPECT_EQ(reloads_, 1);
    EXPECT_EQ(view_->parent(), nullptr);
    EXPECT_EQ(AnswerManager::getInstance()->getPasscode(), "");
    EXPECT_EQ(DataManager::getInstance()->getNowBack(), brushBack);
}

TEST_F(WorkShopBrush, ARightLastStrokeKeepsItsView)
{
    DataManager::getInstance()->setEnableFlag(22);
    EXPECT_EQ(paint(0, "312"), std::vector<bool>{true});
    EXPECT_EQ(reloads_, 0);
    EXPECT_NE(view_->parent(), nullptr);
}

} // namespace
} // namespace obrin
