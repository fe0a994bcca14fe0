/*
 * Plays small invented titles on a stage and checks what a tap, a drag or a shake sets off. A test
 * describes its backs and items as JSON on the title, calls play, and then drives the stage with
 * presses and shakes. A touch passes along a chain that the tests take link by link: the shape of
 * the area, its gating by the play state, its keys in turn, and at last the flags, items and
 * warps. The script, audio and device objects record what reached them, and the tests compare
 * those records. The last test needs no stage and parses gadget keys directly.
 */
#include "Classes/Runtime/GadgetKey.h"
#include "Classes/Runtime/TouchManager.h"
#include "Tests/Runtime/StageTest.h"

namespace obrin {
namespace {

class TapTest : public StageTest {};

TEST_F(TapTest, AreasAreRectanglesCirclesAndSectors)
{
    // Scaled by 2 the picture covers 100 by 200, and areas are fractions of that: the rectangle
    // spans x 25 to 50 and y 50 to 100.
    Node* picture = Node::create();
    picture->setSize({50, 100});
    picture->setScale(2);
    const char* rectangle = R"({"x": 0.25, "y": 0.25, "width": 0.25, "height": 0.25, "degree": 1})";
    const char* circle = R"({"x": 0.5, "y": 0.5, "radius": 0.25})";
    const char* topQuarter = R"({"x": 0.5, "y": 0.5, "radius": 0.25, "startAngle": 315, "degree": 90})";
    const char* upperLeft = R"({"x": 0.5, "y": 0.5, "radius": 0.25, "startAngle": -90, "degree": 90})";
    // The rectangle's edges count as inside, and its degree has no effect. A radius is a fraction
    // of the width, 0.25 * 100 = 25, with the rim outside: x 74 is in, 75 is out. Angles run
    // clockwise from straight up, so the quarter from 315 wraps past 0; (61, 110) lies within the
    // radius but at about 48 degrees, beyond the 45 where the sector ends. A sector includes its
    // start angle but not its end angle.
    const std::tuple<const char*, Vec2, bool> cases[]{
        {rectangle, {25, 50}, true},    {rectangle, {50, 100}, true},  {rectangle, {51, 60}, false},
        {circle, {50, 100}, true},      {circle, {74, 100}, true},     {circle, {75, 100}, false},
        {circle, {50, 130}, false},     {topQuarter, {45, 110}, true}, {topQuarter, {55, 110}, true},
        {topQuarter, {61, 110}, false}, {topQuarter, {50, 90}, false}, {upperLeft, {40, 100}, true},
        {upperLeft, {50, 110}, false},  {upperLeft, {40, 99}, false},
    };
    for (const auto& [area, point, inside] : cases) {
        EXPECT_EQ(TouchManager::isContained(picture, fromJson(area).asMap(), point), inside)
            << area << " at " << testing::PrintToString(point);
    }
}

TEST_F(TapTest, ThePlayStateGatesAnAreaAndSomeRefusalsSound)
{
    // The second switch starts at index 1, which is also its minIndex. That makes needShelfID 1
    // hold, while closeSwitches is refused with neither switch above its minimum.
    title.addBack(1, R"({"switchSprites": {"sprites": [{"count": 2}, {"count": 2, "index": 1, "minIndex": 1}]}})");
    title.addItem(5, R"({"angles": {"images": ["item_5_1.png", "item_5_2.png"]}})");
    play();
    data().setEnableFlag(1);
    data().setSelectedItemID(5);
    data().setShowingItemID(5);
    data().setShowingAngle(2);
    // Flag 2 and the temporary flag u stay unset on purpose; an unset temporary flag compares as
    // 0.
    data().setTemporaryFlag("t", 1);
    data().setOtherFlag("o", 2);

    // Cases with two conditions pin the order of the checks: a wrong angle refuses silently before
    // the missing flag 2 can sound, and that flag sounds before the wrong item can refuse
    // silently. An ID of 0 in a flag condition means no condition, but needAngle 0 and needShelfID
    // 0 are real ones. disableFlagIDs refuses once its whole list is set, so [1, 2] passes with
    // flag 1 alone.
    const std::pair<const char*, std::string_view> cases[]{
        {"{}", "accepted"},
        {R"({"changeAngle": true})", "silent"},
        {R"({"needAngle": 1, "needAngles": [2]})", "accepted"},
        {R"({"needAngle": 0, "needFlagID": 2})", "silent"},
        {R"({"disableFlagID": 1})", "audible"},
        {R"({"disableFlagID": 0, "needFlagID": 0, "disableFlagIDs": []})", "accepted"},
        {R"({"disableFlagIDs": [1, 2]})", "accepted"},
        {R"({"disableFlagIDs": [1]})", "silent"},
        {R"({"needFlagIDs": [1, 2]})", "audible"},
        {R"({"needFlagID": 2, "useItemID": 9})", "audible"},
        {R"({"useItemID": 9})", "silent"},
        {R"({"needItemID": 3, "needItemIDs": [5, 6]})", "vibrates"},
        {R"({"useItemID": 5, "noVibration": true})", "accepted"},
        {R"({"needTemporaryFlag": {"key": "t", "value": 0}})", "audible"},
        {R"({"needTemporaryFlags": [{"key": "t", "values": [1, 2]}, {"key": "u", "value": 0}]})", "accepted"},
        {R"({"needTemporaryFlags": [{"key": "t", "value": 1}, {"key": "u", "value": 1}]})", "audible"},
        {R"({"needShelfID": 0})", "silent"},
        {R"({"needShelfID": 1})", "accepted"},
        {R"({"needShelfID": 7})", "silent"},
        {R"({"closeSwitches": true})", "silent"},
        {R"({"needOtherFlag": {"key": "o", "value": 2}})", "accepted"},
        {R"({"needOtherFlag": {"key": "o", "value": 3}})", "audible"},
    };
    for (const auto& [json, expected] : cases) {
        advance(5);
        // Sounds and vibrations are reset per case, or an earlier refusal would make a silent one
        // look audible.
        audio().clear();
        device().vibrations = 0;
        ValueMap area = fromJson(json).asMap();
        area.set("disableSE", "locked.mp3");

        const bool accepted = TouchManager::checkTouchEnable(area);
        // A vibration is looked at only when the area accepts.
        const char* ifAccepted = device().vibrations == 0 ? "accepted" : "vibrates";
        const char* ifRefused = timesPlayed("locked.mp3") ? "audible" : "silent";
        EXPECT_EQ(accepted ? ifAccepted : ifRefused, expected) << json;
    }
}

TEST_F(TapTest, ARefusedAreaHidesThoseBelowUnlessItLetsTouchesThrough)
{
    // The first two areas are both refused, as flag 9 is unset, and differ only in touchThrough.
    // The floor covers the whole picture, which starts at y 270, so the tap at (500, 100) misses
    // it.
    title.addBack(1, "{}", R"([{"needFlagID": 9}, {"needFlagID": 9, "touchThrough": true},
                               {"x": 0, "y": 0, "width": 1, "height": 1, "customActionKey": "floor"}])");
    play();
    press(0);
    tap(Vec2{500, 100});
    EXPECT_THAT(script().heard, IsEmpty());
    press(1);
    EXPECT_THAT(script().heard, ElementsAre("touch:floor"));
}

// The slow key is still running after 0.5 s and has answered by 1.1 s. The sound comes at the tap
// itself, the flag only after the last key, and the second tap is dropped rather than kept for
// later.
TEST_F(TapTest, TheKeysRunInTurnWithTouchesBlockedAndThenTheEffectsFollow)
{
    title.addBack(1, "{}", R"([{"playSE": "tap.mp3", "volume": 0.25, "enFlagID": 1, "customActionKey": "first",
                                "customActionKey_1": "slow", "customActionKey_2": "third"}])");
    play();

    tap(cell(0));
    EXPECT_EQ(audio().sounds().back().name, "tap.mp3");
    EXPECT_EQ(audio().sounds().back().volume, 0.25);
    advance(0.5);
    tap(cell(0));
    EXPECT_FALSE(flag(1));
    advance(0.6);

    EXPECT_THAT(script().heard, ElementsAre("touch:first", "touch:slow", "touch:third"));
    EXPECT_TRUE(flag(1));
}

// One false answer drops the following key, the flag, the item and the warp together. The press on
// the second area shows that touches are not left blocked.
TEST_F(TapTest, AKeyThatAnswersFalseStopsEverythingAndFreesTheStage)
{
    title.addBack(
        1, R"({"shakeMap": {"enFlagID": 9}})",
        R"([{"customActionKey": "no", "customActionKey_1": "next", "enFlagID": 1, "getItemID": 1, "warpID": 2},
                      {"enFlagID": 2}])");
    play();
    press({0, 1});
    EXPECT_THAT(script().heard, ElementsAre("touch:no"));
    EXPECT_FALSE(flag(1));
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_EQ(back(), 1);
    EXPECT_TRUE(flag(2));
}

// One press moves the switch from 0 to 1, which is the answer. The area already has a
// customActionKey_1, so the answer's own is passed over, while its customActionKey_2 fills the
// free place and runs.
TEST_F(TapTest, AnAnswersKeysFillThePlacesThatTheAreaLeavesEmpty)
{
    title.addBack(1, R"({"switchSprites": {"sprites": [{"count": 2}],
                         "answer": {"answer": "1", "customActionKey_1": "unused", "customActionKey_2": "reward"}}})",
                  R"([{"customActionKey": "switch_0", "customActionKey_1": "own"}, {"enFlagID": 1}])");
    play();
    press({0, 1});
    EXPECT_THAT(script().heard, ElementsAre("touch:own", "touch:reward"));
}

TEST_F(TapTest, AGainedItemPopsUpAndLeavesThePictureUnlessTheAreaSaysOtherwise)
{
    // Flag 1 takes the first picture away and flag 2 the second. The first area redraws and loses
    // its picture; the second sets its flag too, but needReload false leaves sup_1_b.png on
    // screen.
    title.addBack(1, R"({"supplements": {"0": ["sup_1_a.png", "sup_1_b.png"]},
                         "supplements_remove": {"1": ["sup_1_a.png"], "2": ["sup_1_b.png"]}})",
                  R"([{"getItemID": 1, "enFlagID": 1, "dontShowPopUp": true},
                      {"getItemID": 2, "enFlagID": 2, "needReload": false}])");
    title.addItem(1);
    title.addItem(2);
    play();

    press(0);
    EXPECT_FALSE(popUp());
    EXPECT_FALSE(named("sup_1_a.png"));

    press(1);
    EXPECT_TRUE(popUp());
    EXPECT_EQ(data().getShowingItemID(), 2);
    EXPECT_TRUE(named("sup_1_b.png"));
    EXPECT_THAT(items(), ElementsAre(1, 2));
    EXPECT_EQ(timesPlayed("itemget.mp3"), 1);
}

TEST_F(TapTest, ReloadingABackDoesNotStartItsLoopAgain)
{
    // The first press sets the flag that the loop needs, and the reload starts it. The two further
    // presses reload with the flag already set and must leave the running loop alone.
    title.addBack(1, R"({"bgm": {"name": "river.mp3", "needFlagID": 1}})", R"([{"enFlagID": 1, "needReload": true}])");
    play();
    EXPECT_EQ(timesPlayed("river.mp3"), 0);
    press({0, 0, 0});
    EXPECT_EQ(timesPlayed("river.mp3"), 1);
}

TEST_F(TapTest, AnAreaMayHandItsMovesToTheScript)
{
    title.addBack(1, "{}", R"([{"x": 0, "y": 0, "width": 1, "height": 1, "useDrag": true}])");
    play();
    // The drag starts 10.8 from the left edge, and the side bar has to stay shut. The script gets
    // the place within the picture: 0.5 * 1080 = 540 and 0.25 * 1620 = 405.
    drag(at({0.01, 0.5}), at({0.5, 0.25}));
    EXPECT_NEAR(script().draggedTo.x, 540, 1e-6);
    EXPECT_NEAR(script().draggedTo.y, 405, 1e-6);
    EXPECT_FALSE(data().getIsShowingSideBar());
}

TEST_F(TapTest, AShakeIsATapOnTheShakeMapUnlessTheStageIsBusyOrCovered)
{
    title.addBack(1, R"({"shakeMap": {"customActionKey": "slow", "enFlagID": 1}})", R"([{"customActionKey": "poke"}])");
    title.addItem(1);
    play();

    // A finger is held down while both shakes come. The first shake starts the slow key, the
    // second finds the stage busy, and the finger's release on the poke area brings no key either.
    Events::getInstance()->touchBegan(cell(0));
    shake();
    shake();
    Events::getInstance()->touchEnded(cell(0));
    advance(settleSeconds);
    EXPECT_THAT(script().heard, ElementsAre("touch:slow"));
    EXPECT_TRUE(flag(1));

    // A promotion hint, an open item and the menu each keep the shake from the stage, so the
    // script's record stays as it was.
    data().setIsShowingPromoteHint(true);
    shake();
    data().setIsShowingPromoteHint(false);
    openItem(1);
    shake();
    press(0);
    pressButton("menu.png");
    shake();
    EXPECT_THAT(script().heard, ElementsAre("touch:slow"));
}

TEST_F(TapTest, TheNextTitleTakesTapsAfterAClearOnABackThatCanBeShaken)
{
    title.addBack(1, R"({"shakeMap": {"enFlagID": 2}})", R"([{"customActionKey": "clear"}, {"enFlagID": 1}])");
    play();
    press(0);
    ASSERT_THAT(opened, ElementsAre("loading 5 in 1.0 s"));

    // Playing again after the clear must start with touches and shakes working; a block left over
    // from the cleared title would keep both flags unset.
    play();
    press(1);
    shake();
    EXPECT_TRUE(flag(1));
    EXPECT_TRUE(flag(2));
}

TEST_F(TapTest, AWaitOfTheViewBlocksTouchesUntilItCallsBack)
{
    title.addBack(1, "{}", R"([{"customActionKey": "poke"}])");
    play();
    // The first press falls into the wait and is lost; the second comes after the callback, so
    // poke is heard once.
    view().delayAndCallBack(1, [] { script().heard.emplace_back("waited"); });
    press({0, 0});
    EXPECT_THAT(script().heard, ElementsAre("waited", "touch:poke"));
}

TEST(GadgetKeyTest, TheWordChoosesTheGadgetAndItsNumber)
{
    using enum GadgetKind;
    // A word at the start of the key is enough for switch, but pattern has to stand alone, and
    // use_switch names no gadget. The number needs its underscore, so switch3 gives 0. Words
    // differ in how they read it: input_12 gives 12, label_12 its last digit 2, and drag_12 its
    // first digit 1. input_rotate has to be told apart from input, which begins the same way.
    const std::pair<const char*, GadgetKey> cases[]{
        {"switch_13", {Switch, 13}}, {"switch3", {Switch, 0}},      {"switchboard", {Switch, 0}},
        {"switch", {Switch, 0}},     {"changing_2", {Changing, 2}}, {"label_12", {Label, 2}},
        {"rotate_-1", {Dial, -1}},   {"input_12", {Input, 12}},     {"input_rotate_4", {InputRotate, 4}},
        {"order_1x", {Order, 1}},    {"slider_2", {Slider, 2}},     {"drag_12", {Drag, 1}},
        {"drag", {Drag, 0}},         {"pattern", {Pattern, 0}},     {"pattern_1", {None, 0}},
        {"use_switch", {None, 0}},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(GadgetKey::parse(key), expected) << key;
}

} // namespace
} // namespace obrin
