/*
 * Builds views from JSON entries and checks which gadgets the supplements manager keeps, what they
 * show and which flags they touch. A test hands its entries to play(), builds them on a new view
 * for some ShowType, then reads the gadgets from the manager's lists or from the children of the
 * view. Only live builds fill those lists, while the other kinds of view show an answer, a hint or
 * a photo and must leave the player's gadgets and flags alone. Each build starts on a new view, so
 * pointers to children of the former one should not be used after it.
 */
#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Gadgets/DragSprite.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Gadgets/PatternSprite.h"
#include "Classes/Gadgets/RotateSprite.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Engine/Graphics/DrawNode.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

// Holds one gadget for each list that liveGadgets() reads, and two input entries that appear in
// none of them. Each answer differs from the state a gadget starts in, so a solved gadget can be
// told from an untouched one.
constexpr std::string_view oneOfEach = R"({
    "name": "box.png",
    "labelSupplements": {"labels": [{}], "fontSize": 0.05, "answer": {"answer": "7"}},
    "switchSprites": {"sprites": [{"count": 3}], "answer": {"answer": "2"}},
    "rotateSprites": {"name": "dial", "sprites": [{"angle": 10}], "answer": {"answer": "12"}},
    "changingSprites": {"name": "lamp", "sprites": [{"indexs": [0, 1]}], "answer": {"answer": "1"}},
    "orderSprites": {"name": "book", "sprites": [{"index": {"default": 1}}], "answer": {"answer": "3"}},
    "dragSprites": {"sprites": [{"name": "cog.png"}]},
    "sliderSprites": {"name": "bolt", "sprites": [{"positions": [{"x": 0.1}, {"x": 0.9}]}], "answer": {"answer": "1"}},
    "useInput": {"defaultAdd": true, "sprites": [{"name": "button"}]},
    "useInputRotate": {"supplement": {"name": "lever"}}})";

class GadgetGroupsTest : public ViewTest {
protected:
    // Makes a new view each time, and `view` then means that one.
    void build(ShowType shownIn = ShowType::Live) { supplements().addSupplementToMain(newView(), back, true, shownIn); }

    // The child at this index has to be a Label.
    std::string labelText(int child) const { return dynamic_cast<Label*>(view->childAt(child))->text(); }

    // Gathers the manager's gadgets in a fixed order. Two results are equal only if they hold the
    // very same nodes, so comparing them shows whether a build has replaced any. For a pop-up
    // there are three lists, for the stage seven.
    static NodeList liveGadgets(bool onPopUp = false)
    {
        NodeList nodes;
        const auto add = [&](const auto& list) { nodes.insert(nodes.end(), list.begin(), list.end()); };
        add(supplements().getlabelSupplements(onPopUp));
        add(supplements().getSwitchSprites(onPopUp));
        add(supplements().getRotateSprites(onPopUp));
        if (!onPopUp) {
            add(supplements().getChangingSprites());
            add(supplements().getOrderSprites());
            add(supplements().getDragSprites());
            add(supplements().getSliderSprites());
        }
        return nodes;
    }
};

TEST_F(GadgetGroupsTest, OnlyALiveBuildOfTheSameViewReplacesItsGadgets)
{
    play({.back = oneOfEach, .item = oneOfEach});
    build();
    supplements().addSupplementToPopUp(newView(), item, 0, true, ShowType::Live);
    const NodeList stage = liveGadgets();
    const NodeList popUp = liveGadgets(true);
    ASSERT_EQ(stage.size(), 7u);
    ASSERT_EQ(popUp.size(), 3u);

    // None of these views is live, so none may take the place of the gadgets the player is using.
    for (ShowType other : {ShowType::AnswerDialog, ShowType::HintDialog, ShowType::Photo})
        build(other);
    supplements().addSupplementToMain(newView(), back, false);
    EXPECT_EQ(supplements().createItemBox(item)->childAt(0)->children().size(), 4u);
    EXPECT_EQ(liveGadgets(), stage);
    EXPECT_EQ(liveGadgets(true), popUp);

    // Another back without gadgets of its own empties the stage's lists, but the pop-up's belong
    // to an item and stay.
    supplements().addSupplementToMain(newView(), back + 1, true);
    EXPECT_EQ(liveGadgets(), NodeList{});
    EXPECT_EQ(liveGadgets(true), popUp);
}

TEST_F(GadgetGroupsTest, AnAnswerViewShowsEachSolvedAndStoresNothing)
{
    play({.back = oneOfEach});
    build(ShowType::AnswerPreview);
    // Gives gadgets that move or count towards their answer the time to arrive.
    advance(3);

    EXPECT_EQ(labelText(0), "7");
    EXPECT_EQ(pictureOf(view->childNamed("sup_12_0")), "sup_12_0_2.png");
    // The answer is a number of steps: 12 steps of 10 degrees make 120.
    EXPECT_EQ(view->childNamed("dial_0.png")->rotation(), 120);
    EXPECT_EQ(pictureOf(view->childNamed("lamp_0_0.png")), "lamp_0_1.png");
    EXPECT_EQ(pictureOf(view->childNamed("book_0")), "book_0_3.png");
    // Answer 1 picks the second of the two positions, 0.9 x 1000.
    EXPECT_EQ(view->childNamed("bolt_0.png")->position().x, 900);
    EXPECT_EQ(data().getTemporaryFlagMap(), ValueMap{});
}

TEST_F(GadgetGroupsTest, AnAnswerListShowsThemSolvedAndLeavesThePlayersFlags)
{
    // Both coding versions must give the same result for an answer written as a list of keys and
    // values.
    for (int codingVersion : {0, 1}) {
        play({.back = R"({
            "labelSupplements": {"labels": [{}], "fontSize": 0.05, "answer": {"answer": [{"key": "label_12_0", "value": 6}]}},
            "switchSprites": {"sprites": [{"count": 3}, {"count": 3, "temporaryFlagKey": "own"}],
                "answer": {"answer": [{"key": "switch_sup_12_0", "value": 2}, {"key": "own", "value": 1}]}}})",
              .codingVersion = codingVersion});
        // The player's flags differ from the answer on purpose, one by its number and one by being
        // a text. If the answer were written into the flags, or the flags were read for the view,
        // a check below would fail.
        data().setTemporaryFlag("switch_sup_12_0", 1);
        data().setTemporaryFlag("own", "a text");
        const ValueMap before = data().getTemporaryFlagMap();

        build(ShowType::AnswerDialog);
        EXPECT_EQ(labelText(0), "6");
        // The label is child 0, so the switches start at 1. Each finds its value under its own
        // flag key, the second under the key that its entry names.
        EXPECT_EQ(pictureOf(view->childAt(1)), "sup_12_0_2.png");
        EXPECT_EQ(pictureOf(view->childAt(2)), "sup_12_1_1.png");
        EXPECT_EQ(data().getTemporaryFlagMap(), before);
    }
}

TEST_F(GadgetGroupsTest, AnAnswerViewIgnoresTheConditionsOfSwitchesButNotOfOrders)
{
    play({.back = R"({"switchSprites": {"needFlagID": 3, "name": "sw", "sprites": [{"count": 2}]},
        "orderSprites": {"needFlagID": 3, "name": "book", "sprites": [{}, {"needFlagID": 4}, {}]}})"});
    build();
    EXPECT_EQ(childNames(view), Names{});
    build(ShowType::AnswerPreview);
    // The flag is still missing: the answer view draws the switch all the same, while the orders
    // stay away.
    EXPECT_EQ(childNames(view), Names{"sw_0"});

    setFlags({3});
    build();
    // The second order needs flag 4 and is left out, but the third keeps its place in the entry:
    // it is book_2 with number 2, although it is second in the manager's list.
    EXPECT_EQ(childNames(view), (Names{"sw_0", "book_0", "book_2"}));
    EXPECT_EQ(supplements().getOrderSprites().at(1)->getNumber(), 2);
}

TEST_F(GadgetGroupsTest, ClosingSoundsOnlyTheOpenSwitchesEachWithItsOwnOrTheGroupsSound)
{
    // Four cases in one group: open without a sound of its own, already closed, open but waiting
    // for flag 9, and open with its own sound and volume.
    play({.back = R"({"switchSprites": {"playSE": "group.mp3", "volume": 0.5, "sprites": [
        {"count": 3, "index": 2}, {"count": 3}, {"count": 3, "index": 1, "needFlagID": 9},
        {"count": 3, "index": 1, "playSE": "own.mp3", "volume": 1}]}})"});
    build();
    supplements().closeSwitches(true);

    // Two sounds for four switches: the closed one and the one that waits for its flag keep
    // silent.
    ASSERT_EQ(audio().names(), (Names{"group.mp3", "own.mp3"}));
    EXPECT_EQ(audio().sounds()[0].volume, 0.5);
    EXPECT_EQ(audio().sounds()[1].volume, 1);
    EXPECT_EQ(stored("switch_sup_12_0"), "0");
    // The waiting switch was not closed either and keeps its index 1.
    EXPECT_EQ(supplements().getSwitchSprites(false).at(2)->getIndex(), 1);
}

TEST_F(GadgetGroupsTest, ChangingPicturesInheritANameAndWaitForTheirFlags)
{
    play({.back = R"({"changingSprites": {"name": "a", "startFlags": [3], "sprites": [
        {"indexs": [0, 1]}, {"name": "b", "indexs": [0, 1], "x": 0.1, "y": 0.5}, {"indexs": [0, 1]}]}})"});
    build();
    // The first picture takes the group's name. The third has none of its own and takes that of
    // the picture before it, so it is b_2 and not a_2.
    EXPECT_EQ(childNames(view), (Names{"a_0_0.png", "b_1_0.png", "b_2_0.png"}));
    EXPECT_THAT(view->childAt(1)->position(), IsAt(Vec2{100, 400}));
    // The pictures are drawn before their start flag is set, but they stand still until a build
    // finds it.
    EXPECT_TRUE(supplements().getChangingSprites().at(0)->getStoped());

    setFlags({3});
    build();
    EXPECT_FALSE(supplements().getChangingSprites().at(0)->getStoped());
}

TEST_F(GadgetGroupsTest, ThePhotoShowsThemAsTheyWere)
{
    play({.back = oneOfEach});
    data().setTemporaryFlag("label_12_0", 4);
    data().setTemporaryFlag("rotate_dial_0", 3);
    data().setShowingPhotoID(back);
    // Keeps the flags as they are now for the photo. What is set after this call, 5 and 9, must
    // not show in it.
    data().setValueToPhotoMap();
    data().setTemporaryFlag("label_12_0", 5);
    data().setTemporaryFlag("rotate_dial_0", 9);

    build(ShowType::Photo);
    EXPECT_EQ(labelText(0), "4");
    // The kept value 3 times the 10 degrees of a step.
    EXPECT_EQ(view->childNamed("dial_0.png")->rotation(), 30);
}

TEST_F(GadgetGroupsTest, NothingIsBuiltWithoutANode)
{
    // The one entry has something for nearly every call below, so it is the missing node that
    // stops them and not an empty entry.
    const ValueMap entry = map(oneOfEach);
    constexpr ShowType live = ShowType::Live;
    supplements().addLabelSupplement(nullptr, back, false, entry, live);
    supplements().addSwitchSupplements(nullptr, back, false, entry, live);
    supplements().addRotateSupplements(nullptr, back, false, entry, live);
    supplements().addChangingSupplement(nullptr, false, entry, live);
    supplements().addOrderSupplements(nullptr, back, false, entry, live);
    supplements().addDragSupplements(nullptr, false, entry, live);
    supplements().addSliderSupplements(nullptr, back, false, entry, live);
    supplements().addPatternSprite(nullptr, false, entry, live);
    SupplementsManager::addInputSupplement(nullptr, back, false, entry, live);
    SupplementsManager::addInputRotateSupplement(nullptr, back, entry, live);

    EXPECT_EQ(liveGadgets(), NodeList{});
    EXPECT_EQ(SupplementsManager::createClippingNodeToCenter("a.png", nullptr), nullptr);
    EXPECT_EQ(SupplementsManager::addFinger(nullptr, {}, true), nullptr);
}

// Seven areas, numbered 0 to 6 from left to right. The answer has an h, for which there is no
// area, between digits that do have one.
constexpr std::string_view pattern = R"({"pattern": {"startAreaWidth": 0.1, "centeringAnchor": true,
    "startPoses": [{"x": 0.1}, {"x": 0.2}, {"x": 0.3}, {"x": 0.4}, {"x": 0.5}, {"x": 0.6}, {"x": 0.7}],
    "answer": {"answer": "0h63"}}})";

TEST_F(GadgetGroupsTest, APadsWidthsAreTheViewsWhateverThePadsScale)
{
    view->setScale(0.5);
    supplements().addPatternSprite(view, false, map(pattern), ShowType::Live);
    PatternSprite* pad = supplements().getPatternSprites(false).at(0);

    // The pad gives widths in its own units, so each is multiplied by its scale before the
    // comparison: 0.1 of a view 1000 wide is 100, even though the view itself is scaled by half.
    EXPECT_DOUBLE_EQ(pad->getStartAreaWidth() * pad->scale(), 100);
    EXPECT_DOUBLE_EQ(pad->getEndAreaWidth() * pad->scale(), 65);
    EXPECT_DOUBLE_EQ(pad->getDotWidth() * pad->scale(), 16);
    const auto& outline = pad->drawLineOnPattern({0, 0}, {10, 0})->shapes().at(0).outline;
    // The line runs along y = 0, so its outline reaches equally far to both sides and twice the
    // largest y is its width.
    EXPECT_NEAR(2 * std::ranges::max(outline, {}, &Vec2::y).y * pad->scale(), 8, 0.1);

    supplements().addPatternSprite(newView(), true, map(pattern), ShowType::Live);
    // Clearing the pop-up's pads takes them off their view and leaves the stage's pad in its list.
    supplements().clearPatternSprites(true);
    EXPECT_EQ(childNames(view), Names{});
    EXPECT_EQ(supplements().getPatternSprites(false).size(), 1u);
    supplements().clearPatternSprites(false);
    EXPECT_EQ(supplements().getPatternSprites(false).size(), 0u);
}

TEST_F(GadgetGroupsTest, AFingerShowsHowToDrawAndInAnAnswerWhat)
{
    play({.back = pattern});
    build();
    const Node* finger = view->childNamed("finger");
    const Vec2 start = finger->position();
    advance(2);
    // The areas lie 0.1 apart, so from the first to the fifth the finger travels 0.4 x 1000.
    EXPECT_THAT(finger->position() - start, IsAt(Vec2{400, 0})) << "through the first five areas only";

    supplements().addPatternSprite(newView(), false, map(pattern), ShowType::AnswerDialog);
    EXPECT_EQ(view->childAt(0)->children().size(), 5u) << "three dots and two lines; the pad has no area h";
    finger = view->childNamed("finger");
    const Vec2 answerStart = finger->position();
    advance(2.75);
    // Without the h the answer runs over areas 0, 6 and 3, so the finger ends at x 0.4, having
    // begun at 0.1.
    EXPECT_THAT(finger->position() - answerStart, IsAt(Vec2{300, 0}));
    // The pad of the live build is no longer listed, and the answer's pad is not entered in its
    // place.
    EXPECT_EQ(supplements().getPatternSprites(false).size(), 0u);
}

TEST_F(GadgetGroupsTest, ASolvedPadNoLongerShowsHowToDraw)
{
    play({.back =
              R"({"pattern": {"startPoses": [{"x": 0.1}, {"x": 0.2}], "answer": {"answer": "01", "enFlagID": 4}}})"});
    build();
    EXPECT_NE(view->childNamed("finger"), nullptr);
    // Flag 4 is the one the answer names as its enFlagID; once it is set, the hint is not drawn
    // again.
    setFlags({4});
    build();
    EXPECT_EQ(view->childNamed("finger"), nullptr);
}

} // namespace
} // namespace obrin
