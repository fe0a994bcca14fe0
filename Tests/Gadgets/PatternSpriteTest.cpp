/*
 * Checks a pad on which a stroke through numbered areas spells a passcode that is then compared
 * with an answer. Dragging adds areas to the passcode held by AnswerManager, end() closes the
 * stroke, and check() reports right or wrong later through a callback. The fixture puts its own
 * pad in the view beside a node called board, which a wrong answer shakes. The last two tests go
 * through supplements() instead, to try extreme numbers and overlong lists from an entry.
 */
#include "Classes/Gadgets/PatternSprite.h"

#include "Classes/Core/AnswerManager.h"
#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class PatternSpriteTest : public ViewTest {
protected:
    /// Twelve areas in a row.
    PatternSpriteTest()
    {
        constexpr int areaCount = 12;
        std::vector<Vec2> areas;
        areas.reserve(areaCount);
        for (int area = 0; area < areaCount; ++area)
            areas.push_back({0.08 * area, 0.5});
        pad->setStartAreas(areas);
        pad->setStartAreaWidth(6);
        pad->setEndAreaWidth(2);
        view->addChild(pad);
        view->addChild(board);
        board->setName("board");
    }

    std::string stroke(std::initializer_list<int> areas)
    {
        // Clearing first keeps areas of an earlier stroke out of this passcode.
        pad->clear(false);
        for (int area : areas)
            pad->drag(pad->getCenterOnStartArea(area), false);
        pad->end(false);
        return passcode();
    }

    void check(std::string_view answer)
    {
        // An empty result afterwards means that the callback has not run yet.
        result.reset();
        pad->check(view, map(answer), map(R"({"incorrectPlaySE": "no.mp3", "shakeSupName": "board"})"), false,
                   [this](bool right) { result = right; });
    }

    static std::string passcode() { return AnswerManager::getInstance()->getPasscode(false); }

    PatternSprite* pad = PatternSprite::create(view);
    Node* board = Node::create();
    std::optional<bool> result;
};

TEST_F(PatternSpriteTest, SpellsTheAreasThatItsRulesAllow)
{
    // Area 10 is spelled as the letter a, so each area takes one character. The second visit to 0
    // is left out because duplicates are off.
    EXPECT_EQ(stroke({0, 10, 0, 3}), "0a3");
    EXPECT_EQ(stroke({5}), "") << "a single area is no stroke";

    pad->setAllowDuplicate(true);
    // Even with duplicates allowed, the immediate repeat of 0 adds nothing. It counts again after
    // 1, and its third visit, after 2, is left out.
    EXPECT_EQ(stroke({0, 0, 1, 0, 2, 0, 3}), "01023");

    pad->setNeedStartIndexs({4});
    // The stroke does not begin until it reaches area 4, so the first 2 is dropped and the later
    // one counts.
    EXPECT_EQ(stroke({2, 4, 2}), "42");
}

TEST_F(PatternSpriteTest, StartsInTheLargeSquareButMustEnterTheSmallOne)
{
    // The pad measures 100 by 80 here, so area 1 lies at {8, 40}. Without the centering anchor
    // that is a corner of its square, and half the width of 6 gives the centre {11, 43}.
    EXPECT_THAT(pad->getCenterOnStartArea(1), IsAt(Vec2{11, 43}));
    pad->setCenteringAnchor(true);
    // Centred now, area 1 reaches from 5 to 11 in its large square, so 10.5 starts the stroke.
    // Area 2 is centred at 16: 18.5 is inside its large square but outside the small one from 15
    // to 17, which 16.5 enters.
    pad->drag({10.5, 40}, false);
    pad->drag({18.5, 40}, false);
    EXPECT_EQ(passcode(), "1");
    pad->drag({16.5, 40}, false);
    EXPECT_EQ(passcode(), "12");
}

TEST_F(PatternSpriteTest, AWrongPatternIsWipedAndShakesAndARightOneStays)
{
    stroke({0, 2, 1});
    check(R"({"answer": "012"})");
    // The wrong pattern goes at once, but its outcome waits until the shake has had time to run.
    EXPECT_THAT(pad->children(), testing::IsEmpty());
    advance(0.1);
    EXPECT_NEAR(board->position().x, 20, 2);
    EXPECT_EQ(result, std::nullopt);
    advance(0.35);
    EXPECT_EQ(result, false);

    stroke({0, 1, 2});
    check(R"({"answer": "012"})");
    advance(0.25);
    EXPECT_EQ(result, true);
    EXPECT_EQ(pad->children().size(), 5u) << "three dots and two lines";
    EXPECT_EQ(audio().names(), Names{"no.mp3"});
}

TEST_F(PatternSpriteTest, NothingDrawnOrTooEarlyIsWrong)
{
    check("{}");
    advance();
    EXPECT_EQ(result, false);

    stroke({0, 1});
    // The stroke matches the answer, yet it is wrong as long as flag 3 is unset.
    check(R"({"answer": "01", "needFlagID": 3})");
    advance(0.5);
    EXPECT_EQ(result, false);
}

TEST_F(PatternSpriteTest, AnyNumberInItsEntryDrawsAPadWithinTheView)
{
    const Value group = value(R"({"pattern": {"radius": 0.02, "startAreaWidth": 0.1, "endAreaWidth": 0.05,
        "needStartIndex": 0, "startPoses": [{"x": 0.2, "y": 0.5}, {"x": 0.8, "y": 0.5}]}})");
    const std::initializer_list<NumericKey> keys{{"pattern/radius"},         {"pattern/startAreaWidth"},
                                                 {"pattern/endAreaWidth"},   {"pattern/needStartIndex", false},
                                                 {"pattern/startPoses/0/x"}, {"pattern/startPoses/1/y"}};
    forEachExtreme(group.asMap(), keys, [&](const ValueMap& entry, const std::string& label, bool logged) {
        clearLog();
        // Removing the pad of the previous case leaves exactly one in the list below.
        supplements().clearPatternSprites(false);
        supplements().addPatternSprite(newView(), false, entry, ShowType::Live);
        ASSERT_EQ(supplements().getPatternSprites(false).size(), 1u) << label;
        PatternSprite* drawn = supplements().getPatternSprites(false).front();
        // The points are in view coordinates, on both areas and halfway between them; dividing by
        // the scale turns them into the pad's own.
        for (const Vec2 point : {Vec2{200, 400}, Vec2{500, 400}, Vec2{800, 400}})
            drawn->drag(point / drawn->scale(), false);
        drawn->end(false);
        EXPECT_TRUE(isPlacedFinitely(*drawn)) << label;
        EXPECT_LE(drawn->getStartAreaWidth() * drawn->scale(), viewSize.width) << label;
        // A dot's width is twice its radius, so the limit is two view widths rather than one.
        EXPECT_LE(drawn->getDotWidth() * drawn->scale(), 2 * viewSize.width) << label;
        if (logged && !label.starts_with("pattern/needStartIndex")) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
        drawn->clear(false);
    });
}

TEST_F(PatternSpriteTest, ALongListOfAreasOrALongAnswerIsCutToWhatAnEntryMayAskFor)
{
    ValueMap entry = withValueAt(value("{}"), "pattern/startPoses", longList(value(R"({"x": 0.5, "y": 0.5})"))).asMap();
    entry = withValueAt(entry, "pattern/answer/answer", std::string(50'000, '0') + "1").asMap();
    supplements().addPatternSprite(newView(), false, entry, ShowType::AnswerDialog);
    EXPECT_TRUE(logged("points has 50000 entries"));
    EXPECT_TRUE(logged("answer has 50001 characters"));
    // A dot for each area of the answer, and a line between each two.
    ASSERT_FALSE(view->children().empty());
    // An answer of maxCount areas makes maxCount dots and maxCount - 1 lines, one less than this
    // limit.
    EXPECT_LT(view->children().front()->children().size(), std::size_t{2 * titleRange::maxCount});
}

} // namespace
} // namespace obrin
