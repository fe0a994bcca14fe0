/*
 * Moves between the backs of a small title and checks which back is reached, how the picture
 * changes and what is heard on the way. Targets come from an area, an arrow of the under menu, the
 * queue of the warp manager or a direct setNowBack, and the replace type decides whether the view
 * is redrawn or a second one takes its place over time. Tests step the clock into the middle of a
 * transition to see both views, the curtain and the blocked touches. Back 1 differs from test to
 * test, and the fixture supplies the backs it leads to.
 */
#include "Classes/Runtime/UnderMenuSprite.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Tests/Runtime/StageTest.h"

#include <algorithm>

namespace obrin {
namespace {

class WarpTest : public StageTest {
protected:
    // Back 2 leaves a trace of each step of its entry: a lamp for the dressing, a script key, a
    // sound, and an arrow that leads back. Tests that need more of back 3 add it again before
    // play.
    WarpTest()
    {
        title.addBack(2, R"({"customActionKey": "two", "supplements": {"0": ["sup_2_lamp.png"]}, "playSE": "enter.mp3",
                             "arrow_center": {"warpID": 1}})");
        title.addBack(3);
    }

    // Counts the pictures on the stage; the cast gives null for children of other types. Two means
    // that a transition still holds the old view beside the new one.
    static int viewCount()
    {
        return static_cast<int>(std::ranges::count_if(
            stage().children(), [](const Handle<Node>& child) { return dynamic_cast<MainSprite*>(child.get()); }));
    }
};

TEST_F(WarpTest, TheStrongestConditionThatHoldsNamesTheTarget)
{
    play();
    data().setEnableFlag(1);
    data().setTemporaryFlag("door", 2);
    using enum ReplaceType;
    // With flag 1 set and door at 2, the order of strength is priorityWarp, warpWithTemporary,
    // warpWithFlag and then the plain warpID. A condition that fails falls back to the next, as
    // flag 2 leaves target 5. An area that gives an item changes in place whatever its
    // replaceType, and inside priorityWarp a warpID of 9 beats a warp of 3.
    const std::pair<const char*, Warp> cases[]{
        {"{}", {0, Default}},
        {R"({"warpID": 5, "replaceType": 4})", {5, FadeIn}},
        {R"({"warpID": 5, "replaceType": 4, "getItemID": 1})", {5, InPlace}},
        {R"({"warpID": 5, "warpWithFlag": {"flagID": 1, "warpID": 7}})", {7, Default}},
        {R"({"warpID": 5, "warpWithFlag": {"flagID": 2, "warpID": 7}})", {5, Default}},
        {R"({"warpID": 5, "warpWithTemporary": {"key": "door", "value": 1, "warpID": 8}})", {5, Default}},
        {R"({"warpWithFlag": {"flagID": 1, "warpID": 7}, "warpWithTemporary": {"key": "door", "value": 2, "warpID": 8}})",
         {8, Default}},
        {R"({"warpWithTemporary": {"key": "door", "value": 2, "warpID": 8}, "priorityWarp": {"flag": 1, "warp": 12}})",
         {12, Default}},
        {R"({"priorityWarp": {"flag": 1, "warp": 3, "warpID": 9}})", {9, Default}},
        {R"({"warpID": 5, "priorityWarp": {"flag": 2, "warp": 12}})", {5, Default}},
    };
    for (const auto& [map, expected] : cases)
        EXPECT_EQ(WarpManager::getWarpStruct(fromJson(map).asMap()), expected) << map;
}

TEST_F(WarpTest, APlainWarpRedrawsTheSameViewWithoutTheEntrySound)
{
    title.addBack(1, R"({"supplements": {"0": ["sup_1_door.png"]}})", R"([{"warpID": 2}])");
    play();
    // The address is kept to prove that the same view is reused. No time passes after the tap, so
    // the redraw has to be complete when the tap returns.
    const MainSprite* before = &view();

    tap(cell(0));

    EXPECT_EQ(&view(), before);
    EXPECT_EQ(view().name(), "back_2.png");
    EXPECT_FALSE(named("sup_1_door.png"));
    EXPECT_TRUE(named("sup_2_lamp.png"));
    EXPECT_THAT(script().heard, ElementsAre("back:two"));
    EXPECT_EQ(timesPlayed("enter.mp3"), 0);
}

TEST_F(WarpTest, AFadeBringsTheNewViewInDressedAndBlocksTouchesMeanwhile)
{
    title.addBack(1, "{}", R"([{"warpID": 2, "replaceType": 4}])");
    play();
    const Rect area = view().boundingBox();

    tap(cell(0));
    advance(0.25);
    // Half of a fade of 0.5 s gives about half of 255. The lamp is measured rather than the view,
    // which shows that the dressing fades in together with its picture.
    EXPECT_NEAR(named("sup_2_lamp.png")->displayedOpacity(), 128, 10);
    // If this tap on the arrow got through, the stage would be back on 1 below.
    tap(named("arrow_center"));
    advance(0.3);

    EXPECT_EQ(back(), 2);
    EXPECT_EQ(viewCount(), 1);
    EXPECT_EQ(view().name(), "back_2.png");
    EXPECT_EQ(view().boundingBox(), area);
    EXPECT_EQ(timesPlayed("enter.mp3"), 1);
    pressButton("arrow_center");
    EXPECT_EQ(back(), 1);
}

TEST_F(WarpTest, TheBlackCurtainHidesTheDressing)
{
    title.addBack(1, "{}", R"([{"warpID": 2, "replaceType": 5}])");
    play();
    // Lets the start of the play settle, so that the number of children is comparable before and
    // after.
    advance(5);
    const std::size_t children = stage().children().size();

    tap(cell(0));
    // After 0.55 s the curtain is opaque and the script has not yet been called. By 0.85 s the
    // hook has run behind it with both views still present, and by 0.95 s the extra children are
    // gone.
    advance(0.55);
    EXPECT_THAT(script().heard, IsEmpty());
    // The curtain is the last child but one, so one child of the stage still lies over it.
    const Node* curtain = stage().children()[stage().children().size() - 2];
    EXPECT_EQ(curtain->opacity(), 255);
    EXPECT_EQ(curtain->color(), colors::black);
    EXPECT_EQ(curtain->boundingBox(), view().boundingBox());

    advance(0.3);
    EXPECT_THAT(script().heard, ElementsAre("back:two"));
    EXPECT_EQ(viewCount(), 2);
    advance(0.1);
    EXPECT_EQ(stage().children().size(), children);
}

TEST_F(WarpTest, AChangeOfBackDuringATransitionEndsOnTheLaterBack)
{
    title.addBack(1, "{}", R"([{"warpID": 2, "replaceType": 5}])");
    title.addBack(3, "{}", R"([{"enFlagID": 1}])");
    play();
    tap(cell(0));
    advance(0.1);

    // Back 3 arrives 0.1 s into the curtain towards back 2. The transition must neither bring back
    // 2 afterwards nor leave a second view, a faded picture or blocked touches behind.
    data().setNowBack(3, ReplaceType::InPlace);
    advance(settleSeconds);

    EXPECT_EQ(viewCount(), 1);
    EXPECT_EQ(view().name(), "back_3.png");
    EXPECT_EQ(view().opacity(), 255);
    press(0);
    EXPECT_TRUE(flag(1));
}

TEST_F(WarpTest, TheEntrySoundMayWaitForAFlag)
{
    // playSEWithFlag displaces playSE even while its flag is unset: the first entry is silent
    // instead of playing plain.mp3. The volume of the back applies to the bell as well.
    title.addBack(3, R"({"playSE": "plain.mp3", "playSEWithFlag": {"flag": 1, "name": "bell.mp3"}, "volume": 0.5})");
    play();
    audio().clear();

    data().setNowBack(3, ReplaceType::Left);
    EXPECT_THAT(audio().names(), IsEmpty());
    data().setEnableFlag(1);
    data().setNowBack(3, ReplaceType::Left);
    ASSERT_THAT(audio().names(), ElementsAre("bell.mp3"));
    EXPECT_EQ(audio().sounds()[0].volume, 0.5);
}

// The key queues its warps while it runs, and they are looked at before the area's warpID 2.
// Nothing may stay in the queue, or a later tap would be sent away by it.
TEST_F(WarpTest, TheFirstQueuedWarpWinsOverTheAreasOwn)
{
    title.addBack(1, "{}", R"([{"customActionKey": "queue", "warpID": 2}])");
    play();
    press(0);
    EXPECT_EQ(back(), 3);
    EXPECT_THAT(WarpManager::getInstance()->pending(), IsEmpty());
}

TEST_F(WarpTest, APriorityWarpSkipsTheAreasGatingAndKeysOnceItsFlagsAreSet)
{
    // The first priority warp needs both flag 1 and flag 2. The second names no flags and so holds
    // at once; having no target, it also keeps the area's own warpID 2 from being used.
    title.addBack(1, "{}", R"([
        {"customActionKey": "knock", "disableFlagID": 2,
         "priorityWarp": {"flagID": 1, "flagIDs": [2], "warpID": 3, "playSE": "door.mp3"}},
        {"priorityWarp": {"playSE": "nowhere.mp3"}, "warpID": 2}])");
    play();
    data().setEnableFlag(1);

    press({0, 1});
    EXPECT_EQ(back(), 1) << "a priority warp without a target stays";

    // Flag 2 completes the priority warp and at the same moment would refuse the area through
    // disableFlagID. The warp goes ahead all the same, without a second knock.
    data().setEnableFlag(2);
    press(0);
    EXPECT_EQ(back(), 3);
    EXPECT_THAT(script().heard, ElementsAre("touch:knock"));
    EXPECT_EQ(timesPlayed("door.mp3"), 1);
}

TEST_F(WarpTest, APriorityWarpMayNameItsTargetUnderEitherKey)
{
    // A negative warpID counts as absent, so warp gives the target.
    title.addBack(1, "{}", R"([{"priorityWarp": {"warp": 2, "warpID": -1}}])");
    play();
    press(0);
    EXPECT_EQ(back(), 2);
}

TEST_F(WarpTest, OnlyTheArrowsOfTheBackShowAndReact)
{
    title.addBack(
        1, R"({"arrow_left": {"warpID": 2, "customActionKey": "no", "setTemporaryFlag": {"key": "a", "value": 1}}})");
    play();
    // Unused arrows stay in the tree with opacity 0, which is why they can still be found and
    // pressed here.
    EXPECT_EQ(named("arrow_left")->opacity(), 255);
    EXPECT_EQ(named("arrow_center")->opacity(), 0);
    pressButton("arrow_right");
    stage().underMenu()->setEnable(false);
    pressButton("arrow_left");
    EXPECT_EQ(back(), 1);

    stage().underMenu()->setEnable(true);
    // The handle keeps the old view alive, so the new one cannot be created at the same address
    // and pass for it.
    const Handle<MainSprite> before = &view();
    pressButton("arrow_left");

    EXPECT_EQ(back(), 2) << "the hook's false does not stop an arrow";
    EXPECT_NE(&view(), before.get());
    EXPECT_EQ(data().getTemporaryFlag("a").asInt(), 1);
    EXPECT_EQ(timesPlayed("pa_low_small.mp3"), 1);
    EXPECT_EQ(named("arrow_left")->opacity(), 0);
    EXPECT_EQ(named("arrow_center")->opacity(), 255);
}

// Opening the switch makes the one click. While the slow hook runs, both the area and the hint
// icon are deaf; then the switch goes back to 0 without a second click, seen in drawer_0, the key
// with the switch's index added.
TEST_F(WarpTest, AnArrowWaitsForItsHookAndClosesSwitchesSilently)
{
    title.addBack(1,
                  R"({"switchSprites": {"playSE": "click.mp3", "temporaryFlagKey": "drawer", "sprites": [{"count": 2}]},
        "arrow_right": {"warpID": 2, "customActionKey": "slow", "closeSwitches": true, "playSE": "steps.mp3"}})",
                  R"([{"customActionKey": "switch_0"}, {"enFlagID": 1}])");
    play();
    press(0);

    tap(named("arrow_right"));
    advance(0.5);
    tap(cell(1));
    tap(named("hint_icon.png"));
    EXPECT_EQ(back(), 1);
    advance(0.6);

    EXPECT_EQ(back(), 2);
    EXPECT_FALSE(flag(1));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(data().getTemporaryFlag("drawer_0").asInt(), 0);
    EXPECT_EQ(timesPlayed("click.mp3"), 1);
    EXPECT_EQ(timesPlayed("steps.mp3"), 1);
}

TEST_F(WarpTest, AnArrowWithoutATargetStays)
{
    // Its own sound plays even though there is nowhere to go.
    title.addBack(1, R"({"arrow_center": {"playSE": "bump.mp3"}})");
    play();
    pressButton("arrow_center");
    EXPECT_EQ(back(), 1);
    EXPECT_EQ(timesPlayed("bump.mp3"), 1);
}

TEST_F(WarpTest, AfterFiveMinutesWithoutProgressAnArrowOffersHintsOnce)
{
    title.addBack(1, R"({"arrow_center": {"warpID": 2}})");
    play();
    // One second more than the 300 of five minutes. The press is spent on the offer, and closing
    // the dialog sets the time anew, so the next press warps.
    data().setEnFlagTime(startTime - 301);

    pressButton("arrow_center");
    EXPECT_THAT(opened, ElementsAre("hint offer"));
    EXPECT_EQ(back(), 1);

    closeHintDialog();
    EXPECT_GE(data().getEnFlagTime(), startTime);
    pressButton("arrow_center");
    EXPECT_EQ(back(), 2);
}

TEST_F(WarpTest, ABackWithoutAPictureKeepsTheStagesShapeAndItsAreas)
{
    title.addBack(1, R"({"fileName": "missing_1.png"})", R"([{"warpID": 3}])");
    title.addBack(3, R"({"fileName": "missing_3.png"})", R"([{"warpID": 2}])");
    play();

    // The first round looks at back 1 and leaves for 3, the second looks at back 3 and leaves for
    // 2. Areas are laid out on the picture, so the placeholder has to take the stage's full
    // rectangle for a press to hit them.
    for (const int expected : {3, 2}) {
        EXPECT_EQ(view().frame()->name(), "empty.png");
        EXPECT_EQ(view().boundingBox(), data().getMainSpriteRect());
        press(0);
        EXPECT_EQ(back(), expected);
    }
    EXPECT_EQ(view().boundingBox(), (Rect{{0, 270}, {1080, 1620}}));
}

} // namespace
} // namespace obrin
