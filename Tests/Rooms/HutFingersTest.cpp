// The tutorial's fingers that point at the bars, in the real stage scene: the tip of one touches the bar's edge
// beside the button that it asks for. The traced cases do not show fingers.

#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Runtime/UnderMenuSprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Support/Game/FixtureTitle.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

constexpr int pressedBox = 2;
constexpr int candles = 6;
constexpr int matches = 1;

class HutFingers : public GameTest {
protected:
    HutFingers()
    {
        FixtureTitle::standInForPictures();
        title.stage.set("codingVersion", 4);
        title.addBack(1);
        title.addBack(pressedBox, R"({"customActionKey": "tutorial_1", "arrow_center": {"warpID": 1}})");
        title.addBack(candles, R"({"customActionKey": "tutorial_3", "arrow_center": {"warpID": 1}})");
        title.addItem(matches);
        // The second title has no welcome dialog in the way.
        playTitle(title, "hut_1");
        Director::getInstance()->replaceScene(GameScene::createScene());
        advance(1);
    }

    /// Goes to the back, and on until its finger is there: a frame later it has hardly begun to lift for its tap.
    void goTo(int back)
    {
        DataManager::sharedManager()->setNowBack(back, ReplaceType::InPlace);
        for (int frame = 0; frame < 60 && !finger(); ++frame)
            advance();
    }

    static const Node* finger() { return GameScene::running()->mainSprite()->descendantNamed("finger"); }

    /// Where the tip of the view's finger is on screen.
    static Vec2 fingertip()
    {
        const Node* shown = finger();
        EXPECT_NE(shown, nullptr);
        return shown ? shown->toWorld({shown->width(), shown->height() / 2}) : Vec2{};
    }

    static Rect onScreen(const Node* node)
    {
        EXPECT_NE(node, nullptr);
        return node ? node->parent()->toWorldTransform().apply(node->boundingBox()) : Rect{};
    }

    FixtureTitle title;
};

// The tip is where the script points, to the point: the bars' edges lie within a few points of their buttons.
constexpr double nearly = 2;

TEST_F(HutFingers, TheFingerAtTheArrowsTouchesTheUnderBarAboveTheCentreArrow)
{
    data().setEnableFlag(1);
    goTo(pressedBox);
    const Rect arrow = onScreen(GameScene::running()->underMenu()->descendantNamed("arrow_center"));
    const Rect bar = data().getUnderBarRect();
    const Vec2 tip = fingertip();
    EXPECT_NEAR(tip.x, arrow.center().x, nearly);
    EXPECT_NEAR(tip.y, bar.top(), nearly);
    EXPECT_GE(tip.y, arrow.top());
    EXPECT_LT(tip.y - arrow.top(), bar.size.height - arrow.size.height);
}

TEST_F(HutFingers, TheFingerAtTheItemsTouchesTheTopBarBelowTheFirstBox)
{
    data().setEnableFlag(1);
    data().addNewItem(matches);
    goTo(candles);
    const Rect box = onScreen(GameScene::running()->topMenu()->itemBox(matches));
    const Rect bar = data().getTopBarRect();
    const Vec2 tip = fingertip();
    EXPECT_GT(tip.x, box.left());
    EXPECT_LT(tip.x, box.right());
    EXPECT_NEAR(tip.y, bar.bottom(), nearly);
    EXPECT_LE(tip.y, box.bottom());
    EXPECT_LT(box.bottom() - tip.y, bar.size.height - box.size.height);
}

} // namespace
} // namespace obrin
