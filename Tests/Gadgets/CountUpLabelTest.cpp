/*
 * Checks a label that moves on to its next text at each tap and starts over after the last. It
 * stores its index as a temporary flag, under a key made from its view or item and its own number,
 * so a label created later goes on where an earlier one stopped. Several expectations therefore
 * depend on the taps made before them in the same test. Flags decide which texts it has, whether
 * it is shown, and whether it is solved and deaf to taps.
 */
#include "Classes/Gadgets/CountUpLabel.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class CountUpLabelTest : public ViewTest {
protected:
    // Every label made here has number 2 in the same view and thus shares one stored index,
    // label_12_2.
    static CountUpLabel* label(std::string_view entry = "{}", std::string_view answer = "null",
                               ShowType shownIn = ShowType::Live)
    {
        return CountUpLabel::create(map(entry), value(answer), 2,
                                    {.viewSize = viewSize, .backNum = back, .fontSize = 40}, shownIn);
    }

    // Joins the texts shown after each tap; the text from before the first tap is not included.
    static std::string afterTaps(CountUpLabel* counter, int taps)
    {
        std::string shown;
        for (int tap = 0; tap < taps; ++tap) {
            counter->countUp();
            shown += counter->text();
        }
        return shown;
    }
};

TEST_F(CountUpLabelTest, StepsThroughItsTextsAndRemembersWhereItWas)
{
    // With no texts of its own the label counts through the digits from 0, so the tenth tap shows
    // 0 again and the twelfth leaves index 2.
    EXPECT_EQ(afterTaps(label(), 12), "123456789012");
    EXPECT_EQ(stored("label_12_2"), "2");

    constexpr std::string_view entry =
        R"({"strings": ["A", "B", "C"], "stringsWithFlag": {"flag": 4, "values": ["x", "y"]}})";
    // The index 2 left by the digits is used for this list too, where it means the third text.
    EXPECT_EQ(label(entry)->text(), "C");
    setFlags({4});
    EXPECT_EQ(label(entry)->text(), "x") << "a stored index beyond the list is ignored";
    EXPECT_EQ(afterTaps(label(entry), 3), "yxy");
}

TEST_F(CountUpLabelTest, AHiddenOrSolvedLabelIgnoresTaps)
{
    setFlags({5});
    constexpr std::string_view solved = R"({"secure": true, "enFlagID": 5, "answer": "あいうえ"})";
    // Number 2 picks the third character of the answer, counted in whole characters and not in
    // bytes.
    EXPECT_EQ(afterTaps(label("{}", solved), 1), "う");
    // A text given in the label's own secure setting goes before the character from the answer.
    EXPECT_EQ(afterTaps(label(R"({"secure": {"flag": 5, "text": "Z"}})", solved), 1), "Z");
    // Flag 6 is not set, so the label is hidden and stays on its first text.
    EXPECT_EQ(afterTaps(label(R"({"needFlagID": 6})"), 1), "0");
    // None of the taps so far may have stored an index.
    EXPECT_EQ(stored("label_12_2"), "");

    // The label's own flag decides when it has one: flag 6 is unset, so the tap counts although
    // flag 5 would solve the answer.
    EXPECT_EQ(afterTaps(label(R"({"secure": {"flag": 6, "text": "Z"}})", solved), 1), "1");
    // In the answer dialog the label is visible even while the flag it needs is unset.
    EXPECT_EQ(label(R"({"needFlagID": 6})", "null", ShowType::AnswerDialog)->opacity(), 255);
}

TEST_F(CountUpLabelTest, KeepsToItsOwnViewsFlagWhileAPopUpIsOpen)
{
    data().setTemporaryFlag("label_12_2", 3);
    data().setTemporaryFlag("label_item_7_2", 8);
    // The item's pop-up is open from here on, yet the label of the view must still read its own
    // flag, 3, and only the label on the item reads 8.
    data().setShowingItemID(item);

    EXPECT_EQ(label()->text(), "3");
    EXPECT_EQ(CountUpLabel::create({}, {}, 2, {.backNum = item, .onItem = true, .fontSize = 40})->text(), "8");

    play({.codingVersion = 0});
    // With coding version 0 the key of an item's label lacks the part "item" that it has above.
    EXPECT_EQ(label()->getTemporaryKey(true, item), "label_7_2");
}

TEST_F(CountUpLabelTest, TakesItsPlaceAndLooksFromItsEntry)
{
    const CountUpLabel* plain = label(R"({"x": 0.1, "y": 0.5, "angle": 10})");
    // Without posFix the y is a fraction of the view's width, 0.5 * 1000 = 500; with it, as below,
    // of the height, 0.5 * 800 = 400.
    EXPECT_THAT(plain->position(), IsAt(Vec2{100, 500}));
    EXPECT_EQ(plain->rotation(), 10);
    EXPECT_EQ(plain->textColor().rgb(), colors::black);
    EXPECT_EQ(plain->outlineWidth(), 0);

    const CountUpLabel* styled = label(R"({"y": 0.5, "posFix": true, "angle": 10, "rotation": 20, "fontSize": 0.02,
        "textColorV": "ff0000", "enableOutline": true})");
    EXPECT_EQ(styled->position().y, 400);
    // When both are given, rotation wins over angle.
    EXPECT_EQ(styled->rotation(), 20);
    // The font size is a fraction of the width, 0.02 * 1000 = 20, and replaces the 40 passed in by
    // the helper.
    EXPECT_EQ(styled->fontSize(), 20);
    EXPECT_EQ(styled->textColor().rgb(), colors::red);
    EXPECT_EQ(styled->outlineWidth(), 1);
}

TEST_F(CountUpLabelTest, AnyNumberInItsGroupDrawsATextWithinTheView)
{
    const Value group = value(R"({"labelSupplements": {"fontSize": 0.05, "labels": [
        {"x": 0.5, "y": 0.5, "rotation": 10, "fontSize": 0.05, "enableOutline": true, "outlineWidth": 0.03}]}})");
    const std::initializer_list<NumericKey> keys{{"labelSupplements/fontSize"},
                                                 {"labelSupplements/labels/0/x"},
                                                 {"labelSupplements/labels/0/y"},
                                                 {"labelSupplements/labels/0/rotation"},
                                                 {"labelSupplements/labels/0/angle"},
                                                 {"labelSupplements/labels/0/fontSize"},
                                                 {"labelSupplements/labels/0/outlineWidth"}};
    forEachExtreme(group.asMap(), keys, [&](const ValueMap& entry, const std::string& label, bool logged) {
        clearLog();
        supplements().addLabelSupplement(newView(), back, false, entry, ShowType::Live);
        ASSERT_EQ(supplements().getlabelSupplements(false).size(), 1u) << label;
        CountUpLabel* counter = supplements().getlabelSupplements(false).front();
        // One tap makes the label set a text anew with the changed number in force, before its
        // size is measured.
        counter->countUp();
        advance();
        EXPECT_TRUE(isPlacedFinitely(*counter)) << label;
        EXPECT_LE(counter->fontSize(), viewSize.width) << label;
        EXPECT_LE(counter->outlineWidth(), counter->width()) << label;
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
    });
}

TEST_F(CountUpLabelTest, ALongListOfLabelsOrTextsIsCutToWhatAnEntryMayAskFor)
{
    ValueMap entry = map(R"({"labelSupplements": {"labels": [{}]}})");
    entry = withValueAt(entry, "labelSupplements/labels/0/strings", longList("7")).asMap();
    supplements().addLabelSupplement(view, back, false, entry, ShowType::Live);
    EXPECT_TRUE(logged("strings has 50000 entries"));

    // Replacing all labels drops the one with the long list of texts, so the number of labels is
    // what is cut here.
    entry = withValueAt(entry, "labelSupplements/labels", longList()).asMap();
    supplements().addLabelSupplement(newView(), back, false, entry, ShowType::Live);
    EXPECT_EQ(supplements().getlabelSupplements(false).size(), std::size_t{titleRange::maxCount});
    EXPECT_TRUE(logged("labels has 50000 entries"));
}

} // namespace
} // namespace obrin
