// The mermaid's rudder counts a turn only when it goes on with the code typed so far, or, before anything is typed,
// when the dial starts from its rest. The traced cases cannot turn the dial beforehand.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int rudderBack = 3;
constexpr const char* code = "0110";

class MermaidRudder : public testing::Test {
protected:
    MermaidRudder() : world_(roomWithCode())
    {
        DataManager::getInstance()->setNowBack(rudderBack, ReplaceType::InPlace, false);
        view_ = RoomWorld::liveView();
        dial_ = SupplementsManager::addSupplementToCenter(view_, "sup_3_dial.png", false, true);
    }

    static RoomSetup roomWithCode()
    {
        RoomSetup setup{.stage = "mermaid"};
        setup.backData.set(std::to_string(rudderBack),
                           ValueMap{{"useInput", ValueMap{{"answer", ValueMap{{"answer", code}}}}}});
        return setup;
    }

    // What the turn answers, once it has been shown.
    std::vector<bool> turn()
    {
        std::vector<bool> results;
        SupplementsManager::getInstance()->getCustomActionManager()->touchAction(
            "rudder_1", view_, [&results](bool result) { results.push_back(result); });
        for (int frame = 0; frame < 60; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        return results;
    }

    std::vector<bool> turnFrom(double rotation)
    {
        dial_->setRotation(rotation);
        return turn();
    }

    static std::string typed() { return AnswerManager::getInstance()->getPasscode(); }

    RoomWorld world_;
    Handle<Node> view_;
    Node* dial_ = nullptr;
};

// Only whole degrees count.
TEST_F(MermaidRudder, AFirstTurnCountsOnlyFromTheDialsRest)
{
    for (double rotation : {0.0, 360.0, -720.0, 360.4})
        EXPECT_EQ(turnFrom(rotation), std::vector<bool>{true}) << rotation;
    for (double rotation : {90.0, -90.0, 180.0, 359.6})
        EXPECT_EQ(turnFrom(rotation), std::vector<bool>{false}) << rotation;
}

TEST_F(MermaidRudder, ATurnThatGoesOnWithTheCodeCountsFromAnyPosition)
{
    AnswerManager::getInstance()->appendPasscode("01");

    EXPECT_EQ(turnFrom(-90), std::vector<bool>{true});
    EXPECT_EQ(typed(), "01");
}

TEST_F(MermaidRudder, AWrongTurnStartsTheCodeOverAndIsNotCounted)
{
    // The second has been typed in full already, so no turn can go on with it.
    for (const char* wrong : {"1", "01101"}) {
        AnswerManager::getInstance()->appendPasscode(wrong);
        EXPECT_EQ(turn(), std::vector<bool>{false}) << wrong;
        EXPECT_EQ(typed(), "") << wrong;
    }
}

} // namespace
} // namespace obrin
