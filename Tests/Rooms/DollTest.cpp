// Where the doll's pillows come to rest, and which input the crow's hop leads on to. The traced cases see neither a
// position nor the tap's next key.

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Rooms/RoomWorld.h"

#include <gtest/gtest.h>

namespace obrin {
namespace {

constexpr int pillowBack = 8;
constexpr int crowBack = 15;
constexpr double viewSide = 1080;

class Doll : public testing::Test {
protected:
    Doll() : world_({.stage = "doll"}) { view_ = RoomWorld::liveView({viewSide, viewSide}); }

    static CustomActionManager& room() { return *SupplementsManager::getInstance()->getCustomActionManager(); }

    Node* addPillow(int pillow)
    {
        return SupplementsManager::addSupplementToCenter(view_, formatText("sup_%d_pillow_%d.png", pillowBack, pillow),
                                                         false, true);
    }

    // Sets the current back before the touch, then ticks until the action reports its end, for at
    // most 120 frames or 2 seconds. A failed assertion here leaves only this helper; the calling
    // test goes on.
    void tap(const std::string& key, int back)
    {
        DataManager::getInstance()->setNowBack(back, ReplaceType::InPlace, false);
        bool done = false;
        room().touchAction(key, view_, [&](bool) { done = true; });
        for (int frame = 0; frame < 120 && !done; ++frame)
            Director::getInstance()->tick(1.0 / 60);
        ASSERT_TRUE(done) << key;
    }

    RoomWorld world_;
    Handle<Node> view_;
};

// A pillow comes to its height in two ways, by the tap or by rebuilding the view from its flag,
// and both must agree.
TEST_F(Doll, ALiftedPillowRestsWhereTheRebuiltViewPlacesIt)
{
    struct Rest {
        int pillow;
        double height;
    };
    // On a side of 1080, pillow 0 rests at 1080 and pillow 1 at 972.
    for (const Rest rest : {Rest{0, 1.0}, Rest{1, 0.9}}) {
        view_->removeAllChildren();
        Node* lifted = addPillow(rest.pillow);
        tap(formatText("pillow_%d", rest.pillow), pillowBack);
        EXPECT_NEAR(lifted->position().y, rest.height * viewSide, 1e-6) << rest.pillow;

        // The lifted picture goes first, so that the rebuild has only a fresh one in the centre to
        // place.
        view_->removeAllChildren();
        Node* rebuilt = addPillow(rest.pillow);
        DataManager::getInstance()->setTemporaryFlag(formatText("pillow_%d", rest.pillow), 1);
        room().backAction("pillow", pillowBack, view_, ShowType::Live);
        EXPECT_NEAR(rebuilt->position().y, rest.height * viewSide, 1e-6) << rest.pillow;
    }
}

TEST_F(Doll, APillowThatIsDownStaysInTheMiddle)
{
    Node* pillow = addPillow(1);
    // The flag is that of pillow 0 while the view holds pillow 1: a lifted neighbour must not move
    // it from exactly 540.
    DataManager::getInstance()->setTemporaryFlag("pillow_0", 1);
    room().backAction("pillow", pillowBack, view_, ShowType::Live);
    EXPECT_EQ(pillow->position().y, viewSide / 2);
}

TEST_F(Doll, EachHopOfTheCrowLeadsOnToTheInputOfWhereItLands)
{
    tap("crow_1", crowBack);
    EXPECT_EQ(AnswerManager::getInstance()->getCustomActionKey_1(), "input_2");
    // Only the end of these two taps is checked. Key and flag have to name the same landing place,
    // here input_8 and 8.
    tap("crow_0", crowBack);
    tap("crow_0", crowBack);
    EXPECT_EQ(AnswerManager::getInstance()->getCustomActionKey_1(), "input_8");
    EXPECT_EQ(DataManager::getInstance()->getTemporaryFlag("crow").asInt(), 8);
}

TEST_F(Doll, TheCrowOfTheAnswerMovesNothingInPlay)
{
    AnswerManager::getInstance()->setCustomActionKey_1("input_4");
    DataManager::getInstance()->setTemporaryFlag("crow", 4);
    room().showAnswerAction("crow", view_, ShowType::AnswerDialog, 151);
    // 300 frames are 5 seconds, which gives the answer's crow time to move; the live key and flag,
    // both set to 4 above, must come out unchanged.
    for (int frame = 0; frame < 300; ++frame)
        Director::getInstance()->tick(1.0 / 60);

    EXPECT_EQ(AnswerManager::getInstance()->getCustomActionKey_1(), "input_4");
    EXPECT_EQ(DataManager::getInstance()->getTemporaryFlag("crow").asInt(), 4);
}

} // namespace
} // namespace obrin
