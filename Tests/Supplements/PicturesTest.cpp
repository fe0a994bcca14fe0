/*
 * Checks which pictures the supplements entries of a back or an item add to a view, and how they
 * stack. A test hands JSON to play, sets flags and calls build, which fills a view and returns the
 * names of its children, the lowest first. Flags stay set between builds, so one test can go
 * through several states. Conditions are also put straight to checkAddable.
 */
#include "Engine/Base/Format.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class PicturesTest : public ViewTest {
protected:
    // Each call asks newView for the view to fill, so a second build does not add to the pictures
    // of the first. Afterwards view holds the result for closer checks.
    Names build(ShowType shownIn = ShowType::Live)
    {
        supplements().addSupplementToMain(newView(), back, true, shownIn);
        return childNames(view);
    }
};

TEST_F(PicturesTest, LaterFlagsDrawAboveEarlierOnes)
{
    play({.back = R"({
        "supplements": {"0": ["a", "cover", "missing"], "10": ["b"], "3": ["c", "d"], "2.5": ["e"], "-1": ["never"]},
        "supplements_remove": {"10": ["c"]},
        "coverNames": ["cover"]})"});
    EXPECT_EQ(build(), (Names{"a", "cover"}));
    EXPECT_EQ(view->childAt(0)->boundingBox(), (Rect{{}, viewSize}));

    setFlags({3, 2.5});
    // Lists stack by the number of their flag, 0, 2.5, 3, whatever the order of the keys; cover
    // belongs to 0 and still ends on top.
    EXPECT_EQ(build(), (Names{"a", "e", "c", "d", "cover"}));
    setFlags({10});
    // Flags 3 and 2.5 are still set. 10 goes above 3, as a number and not as text, and its removal
    // takes c, which flag 3 had added.
    EXPECT_EQ(build(), (Names{"a", "e", "d", "b", "cover"}));
}

TEST_F(PicturesTest, FollowTemporaryAndOtherFlagsAndThePhotoKeepsItsMoment)
{
    play({.back = R"({
        "supplements_temporary": [{"key": "level", "values": [0, 2], "name": "water", "dynamic": true, "zOrder": 1}],
        "supplements_other": [{"key": "door", "value": 1, "name": "open"}]})"});
    EXPECT_EQ(build(), Names{"water_0.png"});

    data().setTemporaryFlag("level", 2);
    // The photo keeps level at 2. Afterwards level 1 matches neither 0 nor 2, so the live view
    // loses its water, while the photo still shows water_2.png. The door is not kept: opened
    // later, it shows in both.
    data().setValueToPhotoMap();
    data().setTemporaryFlag("level", 1);
    data().setOtherFlag("door", 1);
    EXPECT_EQ(build(), Names{"open"});
    EXPECT_EQ(build(ShowType::Photo), (Names{"open", "water_2.png"}));
}

TEST_F(PicturesTest, Conditions)
{
    setFlags({4, 5});
    data().setTemporaryFlag("lamp", 2);
    data().setOtherFlag("door", 1);
    data().setShowingAngle(1);

    // A list must be met whole: 7 is not set, so [4, 7] fails as a need and does not remove
    // either. A needFlagID of 0 is a flag that is not set, not a missing condition. A value counts
    // beside values, and the text 2 matches the number 2.
    const std::pair<std::string_view, bool> cases[] = {
        {"{}", true},
        {R"({"needFlagID": 4, "needFlagIDs": [4, 5], "needAngle": 1, "removeFlagID": 7})", true},
        {R"({"needFlagID": 0})", false},
        {R"({"needFlagIDs": [4, 7]})", false},
        {R"({"needAngle": 0})", false},
        {R"({"removeFlagID": 4})", false},
        {R"({"removeFlagIDs": [4, 7]})", true},
        {R"({"removeFlagIDs": [4, 5]})", false},
        {R"({"needTemporaryFlag": {"key": "lamp", "values": [1], "value": "2"}})", true},
        {R"({"needTemporaryFlag": {"key": "unset"}})", false},
        {R"({"needOtherFlag": {"key": "door", "value": 1}})", true},
        {R"({"needOtherFlag": {"key": "door", "value": 2}})", false},
    };
    for (const auto& [entry, applies] : cases)
        EXPECT_EQ(SupplementsManager::checkAddable(map(entry), ShowType::HintDialog), applies) << entry;
}

TEST_F(PicturesTest, TheOldestTitlesKeepTheOtherFlagsOfHintsApart)
{
    play({.codingVersion = 0});
    data().setOtherFlag("doorhint", 1);
    // The entry asks for door, but only doorhint is set: with coding version 0 a hint preview
    // appends hint to the key, while the other two views look up door itself.
    const ValueMap entry = map(R"({"needOtherFlag": {"key": "door", "value": 1}})");

    EXPECT_TRUE(SupplementsManager::checkAddable(entry, ShowType::HintPreview));
    EXPECT_FALSE(SupplementsManager::checkAddable(entry, ShowType::AnswerPreview));
    EXPECT_FALSE(SupplementsManager::checkAddable(entry, ShowType::Live));
}

TEST_F(PicturesTest, ShareAClippingNodeByName)
{
    play({.back = R"({
        "supplements_custom": [{"name": "moon", "clipName": "window", "zOrder": 3}, {"name": "no", "needFlagID": 9}],
        "anchorSprites": {"name": "star", "clipName": "window", "zOrder": 3, "sprites": [{"needFlagID": 9}, {}]},
        "clippingNodes": [{"name": "pool", "supplements": [{"name": "fish"}, {"name": "no", "needFlagID": 9}]},
                          {"name": "missing", "supplements": [{"name": "no"}]}]})"});
    ASSERT_EQ(build(), (Names{"pool", "window"}));

    const auto* window = view->childNamed<ClippingNode>("window");
    // The first anchor sprite waits for flag 9, yet the second keeps the number of its place in
    // the list, hence star_1.png. The shared clipName brings moon into the same node.
    EXPECT_EQ(childNames(window), (Names{"empty.png", "star_1.png", "moon"}));
    EXPECT_EQ(pictureOf(window->stencil()), "window");
    EXPECT_EQ(window->alphaThreshold(), 0.8);

    const auto* pool = view->childNamed<ClippingNode>("pool");
    EXPECT_EQ(childNames(pool), Names{"fish"});
    EXPECT_EQ(pool->alphaThreshold(), 0);
}

TEST_F(PicturesTest, EachFlagIsReadOnceHoweverItsKeyIsSpelt)
{
    play({.back = R"({
        "supplements": {"0": ["a"], "00": ["b"], "-0": ["c"], "0.0": ["d"], "zero": ["e"], "": ["f"], "1x": ["g"],
                        "05": ["h"], "5": ["i", "k"], "5.0": ["j"], "2.50": ["l"], "2.5e0": ["m"]},
        "supplements_remove": {"05": ["k"], "5": ["i"], "five": ["a"]}})"});
    EXPECT_EQ(build(), Names{"a"}) << "a key that is no number reads as 0, and so does \"five\", which takes nothing";
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("supplements: keys that name a flag again")));

    // A flag that no key names as the format writes it has its first key.
    setFlags({1, 5, 2.5});
    // The key 5 wins over 05 and 5.0 in both maps: it lists i and k and removes i, while the 05
    // that would remove k is passed over. 1x reads as 1 and gives g.
    EXPECT_EQ(build(), (Names{"a", "g", "l", "k"}));
}

TEST_F(PicturesTest, AKeyThatIsNoNumberNeedsNoFlag)
{
    play({.back = R"({"supplements": {"always": ["sign"], "3": ["lamp"]}})"});
    EXPECT_EQ(build(), Names{"sign"});
}

TEST_F(PicturesTest, AnItemShowsThoseOfItsAngle)
{
    play({.item = R"({"supplements": {"0": ["front"], "1": ["rear", "seal"]}, "supplements_remove": {"4": ["seal"]},
        "supplements_custom": [{"name": "mark", "needAngle": 1}]})"});
    setFlags({4});

    // The keys of an item's supplements are angles: 1 applies though flag 1 is not set. Those of
    // supplements_remove are flags still, so 4 takes seal away.
    supplements().addSupplementToPopUp(view, item, 1, false, ShowType::Live);
    EXPECT_EQ(childNames(view), (Names{"rear", "mark"}));
}

TEST_F(PicturesTest, ALongListIsReadToAThousandPictures)
{
    struct LongList {
        const char* key;
        const char* entry;
        /// Where the pictures go: the view, or its one clipping node.
        bool clipped = false;
        /// What holds the list.
        const char* around = "%s";
    };
    const LongList lists[]{
        {"supplements_custom", R"({"name": "mark"})"},
        {"supplements_temporary", R"({"key": "lamp", "value": 0, "name": "glow"})"},
        {"supplements_other", R"({"key": "door", "value": 0, "name": "open"})"},
        {"clippingNodes", R"({"name": "mask"})"},
        {"anchorSprites", R"({"x": 0.5})"},
        {"clippingNodes", R"({"name": "sky"})", true},
        {"supplements", R"("mark")", false, R"({"0": %s})"},
    };
    for (const auto& [key, entry, clipped, around] : lists) {
        std::string many = entry;
        // The string starts with one entry, so a thousand more make 1001, one beyond what is read.
        for (int copy = 1; copy < 1001; ++copy)
            many += std::string(", ") + entry;
        many = "[" + many + "]";
        // Compared as text, since two plain pointers would compare their addresses.
        if (key == std::string_view("anchorSprites"))
            many = formatText(R"({"name": "part", "sprites": %s})", many);
        else if (clipped)
            many = formatText(R"([{"name": "mask", "supplements": %s}])", many);
        many = formatText(around, many);
        const std::string back = formatText(R"({"%s": %s})", key, many);
        play({.back = back, .codingVersion = 4});
        clearLog();

        build();
        const Node* holder = clipped ? view->childAt(0) : view.get();
        EXPECT_EQ(holder->children().size(), 1000u) << key;
        EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr(key)));
    }
}

TEST_F(PicturesTest, AMissingSkeletonIsReportedAndLeftOut)
{
    play({.back = R"({"spine": {"name": "missing"}})"});
    EXPECT_EQ(build(), Names{});
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("missing.")));
}

TEST_F(PicturesTest, OrdersAndCoversAreLookedUpInTheirFirstThousand)
{
    // The picture's own entry is the last of each list: within the first thousand, or just beyond.
    for (const int before : {999, 1000}) {
        std::string orders, covers;
        for (int other = 0; other < before; ++other) {
            orders += formatText(R"({"key": "other_%d", "value": 5}, )", other);
            covers += formatText(R"("other_%d", )", other);
        }
        const std::string names[]{"ordered", "covered"};
        // The list of removals is as long as the others but names neither picture, so both stay in
        // the view.
        play({.back = formatText(R"({"supplements": {"0": ["ordered", "covered"]}, "zOrders": [%s{"key": "ordered",
                                     "value": 5}], "coverNames": [%s"covered"], "supplements_remove": {"0": [%s"x"]}})",
                                 orders, covers, covers)});
        clearLog();
        build();
        // After 999 others the entry is the 1000th and counts; after 1000 it is the 1001st, and
        // both pictures stay at 0.
        const bool read = before < 1000;
        EXPECT_EQ(view->childNamed(names[0])->zOrder(), read ? 5 : 0) << before;
        EXPECT_EQ(view->childNamed(names[1])->zOrder(), read ? 1 : 0) << before;
        EXPECT_EQ(warnings().empty(), read) << before;
    }
}

} // namespace
} // namespace obrin
