/*
 * Follows items from the top bar into the close-up and checks when they are taken in hand, shown,
 * combined, turned and used up. The item in hand and the item shown are separate states in data(),
 * and a puzzle step may need both. While the pop-up is open, presses go to the areas of the shown
 * item; otherwise they go to the back. A shown item is normally spent when one of its areas acts,
 * so tests that go on with it set retainItemAfterUse or turn it.
 */
#include "Classes/Runtime/TopMenuSprite.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Runtime/StageTest.h"

namespace obrin {
namespace {

class ItemTest : public StageTest {
protected:
    // Gives each test plain items 1 to 3. A test that needs more of one adds it again under the
    // same number before play(), and the later description counts.
    ItemTest()
    {
        for (const int id : {1, 2, 3})
            title.addItem(id);
    }

    static MenuItemToggle* box(int id) { return stage().topMenu()->itemBox(id); }
    // Needs an open pop-up, since the result of popUp() is used unchecked.
    static std::string shownPicture() { return popUp()->itemPicture()->frame()->name(); }
};

TEST_F(ItemTest, TheBoxesLineUpBesideTheHintButtonAndSkipUnknownItems)
{
    play();
    for (const int id : {2, 99, 1})
        data().addNewItem(id);

    EXPECT_FALSE(box(99));
    EXPECT_TRUE(logged("指定アイテム99は存在しない"));
    // Gaps of 15 and boxes of 165: six of each fill the bar.
    EXPECT_NEAR(box(2)->toWorld({}).x, 195, 1e-6);
    // Item 2 starts at 15 + 165 + 15 = 195, behind the hint button, and item 1 at 195 + 165 + 15 =
    // 375. Item 99 leaves no gap between them.
    EXPECT_NEAR(box(1)->toWorld({}).x, 375, 1e-6);
    EXPECT_NEAR(box(1)->boundingBox().size.width, 165, 1e-6);
}

TEST_F(ItemTest, AFullBarKeepsEveryItemAndTheMenuButtonInReach)
{
    for (int id = 4; id <= 7; ++id)
        title.addItem(id);
    play();
    for (int id = 1; id <= 7; ++id)
        data().addNewItem(id);

    // Six places of 180 fill the 1080, and the hint button takes one of them, so seven items do
    // not fit at the usual spacing.
    EXPECT_LT(box(7)->toWorld(box(7)->size().at(1, 0)).x, windowSize.width);
    pressItem(7);
    EXPECT_EQ(data().getSelectedItemID(), 7);
    pressButton("menu.png");
    EXPECT_TRUE(data().getIsShowingSideBar());
}

TEST_F(ItemTest, OneTapTakesAnItemInHandAndAnotherOpensIt)
{
    play();
    data().addNewItem(1);
    data().addNewItem(2);

    pressItem(1);
    pressItem(2);
    EXPECT_EQ(data().getSelectedItemID(), 2);
    // A new item must not disturb the choice: index 1 marks the box of the item in hand, and box 1
    // gave that up when item 2 was tapped.
    data().addNewItem(3);
    EXPECT_EQ(box(1)->selectedIndex(), 0);
    EXPECT_EQ(box(2)->selectedIndex(), 1);

    pressItem(2);
    EXPECT_EQ(data().getSelectedItemID(), 0);
    EXPECT_EQ(shownPicture(), "item_2.png");

    pressItem(2);
    EXPECT_EQ(data().getSelectedItemID(), 0) << "the item in the close-up cannot be taken in hand";
    EXPECT_EQ(box(2)->selectedIndex(), 0);
}

TEST_F(ItemTest, AnItemIsUsedUpWhereItFits)
{
    title.addBack(1, "{}", R"([{"useItemID": 1, "enFlagID": 1}])");
    play();
    data().addNewItem(1);
    // Having the item in the bar is not enough; it must be in hand.
    press(0);
    EXPECT_FALSE(flag(1));

    pressItem(1);
    press(0);
    EXPECT_TRUE(flag(1));
    EXPECT_FALSE(box(1));
}

TEST_F(ItemTest, TheBarTakesNoOtherItemWhileOneIsBeingUsed)
{
    title.addBack(1, "{}", R"([{"useItemID": 1, "enFlagID": 1, "customActionKey": "slow"}])");
    play();
    data().addNewItem(1);
    data().addNewItem(2);

    pressItem(1);
    tap(cell(0));
    advance(0.5);
    // The slow key that uses item 1 is still running. If this tap were taken, item 2 would be in
    // hand when the key ends, and the wrong item could go.
    tap(box(2));
    advance(0.1);
    EXPECT_EQ(data().getSelectedItemID(), 1);
    EXPECT_EQ(box(2)->selectedIndex(), 0);

    advance(settleSeconds);
    EXPECT_TRUE(flag(1));
    EXPECT_THAT(items(), ElementsAre(2)) << "the item that was used goes, and only that one";
    EXPECT_EQ(data().getSelectedItemID(), 0);
    EXPECT_EQ(box(2)->selectedIndex(), 0);
}

TEST_F(ItemTest, ThePopUpClosesAtTheEndOfATapBesideItOnceItHasPoppedIn)
{
    title.addBack(1, "{}", R"([{"x": 0, "y": 0, "width": 1, "height": 1, "getItemID": 1, "customActionKey": "take"}])");
    play();
    const Vec2 beside{500, 400};
    tap(beside);
    // This touch begins right after the tap that opens the pop-up and ends 0.5 s later. As it
    // began before the pop-up had popped in, its end must not close it.
    Events::getInstance()->touchBegan(beside);
    advance(0.5);
    Events::getInstance()->touchEnded(beside);
    advance(0.5);
    ASSERT_TRUE(popUp());

    // Neither above the stage nor between the top bar's buttons does a tap close it, or reach the room.
    tap(Vec2{700, 2000});
    tap(Vec2{700, data().getTopBarRect().center().y});
    // Holding the touch for 0.5 s leaves the pop-up open, so it is the end of a touch that closes
    // it.
    Events::getInstance()->touchBegan(beside);
    advance(0.5);
    ASSERT_TRUE(popUp());

    Events::getInstance()->touchEnded(beside);
    advance(0.25);
    EXPECT_FALSE(popUp());
    EXPECT_EQ(data().getShowingItemID(), 0);
    // The area covers the whole back, so any tap that got through the pop-up would be heard here a
    // second time.
    EXPECT_THAT(script().heard, ElementsAre("touch:take"));
}

TEST_F(ItemTest, AnItemChosenInTheTopBarCombinesWithTheOneInTheCloseUp)
{
    title.addItem(1, R"({"touches": [{"useItemID": 2, "getItemID": 3, "setAngle": 0, "customActionKey": "glue"}]})");
    play();
    data().addNewItem(2);
    openItem(1);

    pressItem(2);
    press(0);

    EXPECT_THAT(script().heard, ElementsAre("item:glue"));
    // The item in hand and the one shown are both spent, and the item gained takes over the open
    // close-up.
    EXPECT_THAT(items(), ElementsAre(3));
    EXPECT_EQ(shownPicture(), "item_3.png");
    EXPECT_EQ(popUp()->children().size(), 1u);
}

TEST_F(ItemTest, TheCloseUpKeepsItsItemAndAngleWhenOnlyTheItemInHandIsUsedUp)
{
    // The second area keeps item 1, which is shown, and names item 2 for removal. The angle
    // reached by the first press has to survive that.
    title.addItem(1, R"({"angles": {"images": ["item_1_side.png"]}, "touches": [{"changeAngle": true},
                         {"useItemID": 2, "retainItemAfterUse": true, "removeItemID": 2}]})");
    play();
    data().addNewItem(2);
    openItem(1);
    press(0);
    pressItem(2);
    press(1);

    EXPECT_THAT(items(), ElementsAre(1));
    EXPECT_EQ(data().getShowingItemID(), 1);
    EXPECT_EQ(data().getShowingAngle(), 1);
}

TEST_F(ItemTest, AnItemTurnsToItsLastAngleWithoutBeingUsedUp)
{
    // There are three angles: 0 is the item's own picture, 1 the side and 2 the rear. Angle 7 does
    // not exist, so that area raises its flag but leaves the angle at 1 and draws nothing, which
    // is why only three itemBack calls are heard.
    title.addItem(1, R"({"customActionKey": "box", "supplements": {"1": ["item_1_mark.png"]},
        "angles": {"images": ["item_1_side.png", "item_1_rear.png"], "ses": ["turn.mp3"]},
        "touches": [{"changeAngle": true, "customActionKey": "unused"}, {"setAngle": 0}, {"setAngle": 7, "enFlagID": 1}]})");
    play();
    openItem(1);

    press(0);
    EXPECT_EQ(shownPicture(), "item_1_side.png");
    EXPECT_TRUE(popUp()->itemPicture()->childNamed("item_1_mark.png"));
    press(2);
    EXPECT_TRUE(flag(1));
    EXPECT_EQ(data().getShowingAngle(), 1);
    press(1);
    EXPECT_EQ(shownPicture(), "item_1.png");
    EXPECT_THAT(popUp()->itemPicture()->children(), IsEmpty());
    EXPECT_THAT(script().heard, ElementsAre("itemBack:box@0", "itemBack:box@1", "itemBack:box@0"));
    // Turning on with changeAngle plays the sound; going back with setAngle does not.
    EXPECT_EQ(timesPlayed("turn.mp3"), 1);

    // From angle 0 the presses lead to 1 and 2, and the third finds no angle left.
    press({0, 0, 0});
    EXPECT_FALSE(popUp()) << "at the last angle the area refuses, and the tap closes the pop-up";
    EXPECT_THAT(items(), ElementsAre(1));
}

TEST_F(ItemTest, AnAreasChangesApplyBeforeItsGating)
{
    // The first area refuses for want of flag 9 and hands the tap on to the second. There, change
    // overwrites needFlagID 9 with 0; if the gate were checked first, flag 1 would stay down.
    title.addItem(1, R"({"touches": [{"needFlagID": 9, "touchThrough": true},
        {"x": 0, "y": 0, "width": 1, "height": 1, "needFlagID": 9, "retainItemAfterUse": true,
         "change": {"needFlagID": 0, "enFlagID": 1}}]})");
    play();
    openItem(1);
    press(0);
    EXPECT_TRUE(flag(1));
    EXPECT_THAT(items(), ElementsAre(1));
}

TEST_F(ItemTest, RemoveAfterUseTakesTheItemThatWasShownAndKeepsTheOneGained)
{
    // Item 2 has an angle 1 and a key of its own, so applying setAngle to the item gained would
    // show up both in the angle and in what the script heard.
    title.addItem(1, R"({"touches": [{"getItemID": 2, "removeAfterUse": true, "setAngle": 1}]})");
    title.addItem(2, R"({"customActionKey": "gift", "angles": {"images": ["item_2_side.png"]}})");
    play();
    openItem(1);

    tap(cell(0));

    EXPECT_FALSE(popUp());
    EXPECT_THAT(items(), ElementsAre(2));
    EXPECT_EQ(data().getShowingItemID(), 0);
    EXPECT_EQ(data().getShowingAngle(), 0);
    EXPECT_THAT(script().heard, IsEmpty()) << "nothing is drawn into a pop-up that has gone";
}

TEST_F(ItemTest, AnAreaMayReloadTheBackWarpAndCloseThePopUp)
{
    title.addBack(1, R"({"supplements": {"1": ["sup_1_light.png"]}})");
    title.addItem(1, R"({"touches": [{"enFlagID": 1, "needReload": true, "warpID": 2, "retainItemAfterUse": true},
                                     {"customActionKey": "queue", "retainItemAfterUse": true},
                                     {"close": true, "retainItemAfterUse": true}]})");
    play();
    data().addNewItem(2);
    openItem(1);

    press(0);
    EXPECT_TRUE(named("sup_1_light.png"));
    press(1);
    EXPECT_EQ(back(), 3);
    ASSERT_TRUE(popUp());

    pressItem(2);
    // Closing through an area also empties the hand, though item 2 was chosen only just before.
    tap(cell(2));
    EXPECT_FALSE(popUp());
    EXPECT_EQ(data().getSelectedItemID(), 0);
    EXPECT_EQ(box(2)->selectedIndex(), 0);
}

TEST_F(ItemTest, AShakeInThePopUpWaitsForTheKeysThatAreRunning)
{
    title.addItem(1, R"({"shakeMap": {"customActionKey": "slow", "getItemID": 2}})");
    play();
    openItem(1);

    shake();
    advance(0.5);
    // Half a second in, the slow key of the first shake is still running, so this shake is dropped
    // and the key is heard once.
    shake();
    advance(settleSeconds);

    EXPECT_THAT(script().heard, ElementsAre("item:slow"));
    EXPECT_THAT(items(), ElementsAre(2));
}

TEST_F(ItemTest, OnlyOnePopUpIsOpenThoughItsItemWasUsedUp)
{
    title.addItem(1, R"({"touches": [{"enFlagID": 1}]})");
    play();
    openItem(1);
    press(0);
    EXPECT_THAT(items(), IsEmpty());

    // Item 1 is spent, but its pop-up is still open. One press then closes the pop-up of item 2,
    // and none is left beneath it.
    openItem(2);
    EXPECT_EQ(shownPicture(), "item_2.png");
    press(0);
    EXPECT_FALSE(popUp());
}

TEST_F(ItemTest, WithACloseButtonOnlyThatClosesThePopUp)
{
    title.addItem(1, R"({"touches": [{"getItemID": 2}]})");
    play();
    openItem(1);
    popUp()->setShowClose(true);
    // The first press swaps item 1 for item 2, which has no areas. The second would close the
    // pop-up if it had no close button.
    press({0, 0});
    ASSERT_TRUE(popUp());
    pressButton("close.png");
    EXPECT_FALSE(popUp());
}

TEST_F(ItemTest, APopUpNeedsNeitherAStageNorItsPicture)
{
    playTitle(title, FixtureTitle::key);
    Pictures::getInstance()->setStandIn({});
    data().setShowingItemID(1);
    PopUpLayer* layer = PopUpLayer::create();
    showScene(layer);
    advance(0.5);
    // The picture keeps its place and size even with nothing to draw.
    EXPECT_EQ(layer->itemPicture()->boundingBox(), PopUpLayer::getItemImageRect());

    // Each of the four nodes is then asked by itself, so the fade has to reach the frame, the
    // clipping node and the picture as well as the layer.
    layer->run(layer->fadeOutAll(0.5));
    advance(0.6);
    for (const Node* node : NodeList{layer, layer->frame(), layer->clippingNode(), layer->itemPicture()})
        EXPECT_EQ(node->opacity(), 0);
}

} // namespace
} // namespace obrin
