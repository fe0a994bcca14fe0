/*
 * Solves the puzzles that a view can hold, on a back or in an item's close-up: switches, dials,
 * labels, sliders, order pieces, keypads, changing pictures, dragged pieces and patterns. A group
 * of gadgets is written as JSON, and areas reach its gadgets through a customActionKey made of a
 * word and a number. An area that works a gadget with an answer raises its own flag only once the
 * answer is right, so tests watch the flag of the answer and that of the area together. Tapped
 * puzzles share a table that is run for both places; keypads, dragging and patterns have fixtures
 * or tests of their own.
 */
#include "Classes/Core/AnswerManager.h"
#include "Classes/Gadgets/DragSprite.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Tests/Runtime/StageTest.h"

#include <algorithm>

namespace obrin {
namespace {

class PuzzleTest : public StageTest {
protected:
    // Draws one touch through points given as fractions of the view, then lets it settle. The list
    // must not be empty, since its first and last points begin and end the touch.
    void stroke(const std::vector<Vec2>& fractions)
    {
        Events* touches = Events::getInstance();
        touches->touchBegan(at(fractions.front()));
        for (const Vec2 point : fractions)
            touches->touchMoved(at(point));
        touches->touchEnded(at(fractions.back()));
        advance(settleSeconds);
    }

    // Joins the index of each piece in order of place, with 0 for an empty place: pieces 2 and 1
    // give "21". It reads clearly as long as each index is a single digit.
    static std::string orderOfPieces()
    {
        std::string order;
        for (const OrderSprite* piece : SupplementsManager::getInstance()->getOrderSprites())
            order += std::to_string(piece->getIndex());
        return order;
    }
};

/// A puzzle of tapped gadgets whose answer raises flag 1. Area n has the key "<word>_<n>".
struct TappedPuzzle {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* word;
    // A JSON object with a single entry. One test sets disableFlagID in its first entry, and
    // another cuts off the opening brace to join it to an item's areas.
    const char* group;
    /// Every tap but the last leaves it wrong.
    std::vector<int> taps;
    // Puts the puzzle into the second run as well, inside a close-up.
    bool alsoOnItems = false;
};

// Switches go 00, 01, 11, 21, 20: the second has two states and comes round. Dials count two
// digits each, so two turns and one turn read 0201. The order pieces lift one and lay it back,
// then go from 123 over 321 to 231. Passcodes compare the end of what was typed, here 120, 201,
// 010 and at last 102. With single-use keys 0 0 2 2 1 reads 021, and with vanishing keys 0 2 2 1
// reads 021, of which the last two digits count.
const TappedPuzzle tappedPuzzles[]{
    {"Switches",
     "switch",
     R"({"switchSprites": {"sprites": [{"count": 3}, {"count": 2}], "answer": {"answer": "20", "enFlagID": 1}}})",
     {1, 0, 0, 1},
     true},
    {"Dials",
     "rotate",
     R"({"rotateSprites": {"sprites": [{"angle": 90, "flashName": "sup_glow.png"}, {"angle": 180}],
                           "answer": {"answer": "0201", "enFlagID": 1}}})",
     {0, 1, 0},
     true},
    {"Labels",
     "label",
     R"({"labelSupplements": {"fontSize": 0.1, "labels": [{}, {"strings": ["A", "B"]}],
                              "answer": {"answer": "2B", "enFlagID": 1}}})",
     {0, 1, 0},
     true},
    {"Sliders",
     "slider",
     R"({"sliderSprites": {"sprites": [{"positions": [{"x": 0.1}, {"x": 0.2}, {"x": 0.3}]},
                                       {"positions": [{"y": 0.1}, {"y": 0.2}]}],
                           "answer": {"answer": "21", "enFlagID": 1}}})",
     {0, 0, 1}},
    {"OrderPieces",
     "order",
     R"({"orderSprites": {"sprites": [{"index": {"default": 1}}, {"index": {"default": 2}}, {"index": {"default": 3}}],
                          "animate": 1, "answer": {"answer": "231", "enFlagID": 1}}})",
     {1, 1, 0, 2, 0, 1}},
    {"Passcode", "input", R"({"useInput": {"answer": {"answer": "102", "enFlagID": 1}}})", {1, 2, 0, 1, 0, 2}, true},
    {"PasscodeOfSingleUseKeys",
     "input",
     R"({"useInput": {"addType": 3, "answer": {"answer": "021", "enFlagID": 1}}})",
     {0, 0, 2, 2, 1},
     true},
    {"PasscodeOfVanishingKeys",
     "input",
     R"({"useInput": {"addType": 2, "sprites": [{}, {}, {}], "answer": {"answer": "21", "enFlagID": 1}}})",
     {0, 2, 2, 1},
     true},
    {"TurnedPasscode",
     "input_rotate",
     R"({"useInputRotate": {"duration": 0.2, "supplement": {"name": "sup_handle.png", "angles": [-30, 30]},
                            "answer": {"answer": "011", "enFlagID": 1}}})",
     {1, 1, 0, 1, 1}},
};

class TappedPuzzleTest : public PuzzleTest, public testing::WithParamInterface<TappedPuzzle> {
protected:
    // Makes three areas for each puzzle, even where it has fewer gadgets, and gives each flag 2
    // besides the gadget's key. Flag 2 thus tells whether a tap was let through to the rest of its
    // area.
    static std::string areas()
    {
        const auto area = [](int number) {
            return formatText(R"({"customActionKey": "%s_%d", "enFlagID": 2})", GetParam().word, number);
        };
        return formatText("[%s, %s, %s]", area(0), area(1), area(2));
    }

    // Checks before each tap that both flags are still down, so a puzzle that opens too early
    // fails at the tap that follows.
    void solve()
    {
        for (const int index : GetParam().taps) {
            EXPECT_FALSE(flag(1) || flag(2));
            press(index);
        }
        EXPECT_TRUE(flag(1) && flag(2));
        EXPECT_EQ(timesPlayed("pinpon.mp3"), 1);
    }
};

TEST_P(TappedPuzzleTest, IsWrongUntilItIsRight)
{
    title.addBack(1, GetParam().group, areas());
    play();
    solve();
}

TEST_P(TappedPuzzleTest, IgnoresTapsOnceItsGroupIsDisabled)
{
    title.addBack(1, GetParam().group, areas());
    // Reaches into the stored description and adds disableFlagID to the only group, whatever it is
    // called.
    ValueMap& entry = title.backs.edit("1").editMap();
    entry.edit(entry.begin()->first).editMap().set("disableFlagID", 5);
    play();
    // Raised after play(), so the gadgets are already on the view and have to notice the flag when
    // they are tapped.
    data().setEnableFlag(5);

    for (const int index : GetParam().taps)
        press(index);
    EXPECT_FALSE(flag(1));
}

// A suite of its own, so that it can be given fewer puzzles; the tests written for the base suite
// are not repeated under it.
class TappedItemPuzzleTest : public TappedPuzzleTest {};

TEST_P(TappedItemPuzzleTest, IsWrongUntilItIsRightThoughTheIconsAreRebuilt)
{
    const std::string group = GetParam().group;
    // Dropping the first brace of the group gives one object, such as {"touches": [...],
    // "switchSprites": {...}}, whose closing brace is the group's own.
    title.addItem(1, formatText(R"({"touches": %s, %s)", areas(), group.substr(1)));
    title.addItem(2);
    play();
    openItem(1);
    // Changes the top bar while the close-up is open; the puzzle must neither lose its state nor
    // stop taking taps.
    data().addNewItem(2);
    solve();
}

std::vector<TappedPuzzle> itemPuzzles()
{
    std::vector<TappedPuzzle> puzzles;
    std::ranges::copy_if(tappedPuzzles, std::back_inserter(puzzles), &TappedPuzzle::alsoOnItems);
    return puzzles;
}

/// A keypad of four keys that stay lit once pressed, and an area that sets flag 9 and draws the view anew.
class KeypadTest : public PuzzleTest {
protected:
    // Already plays the title, so a test body starts with the pad on the view. WrongCodeTest
    // overrides this to build its pad with more keys.
    void SetUp() override { build(""); }

    /// With more keys of the group, each followed by a comma.
    void build(std::string_view moreKeys)
    {
        title.addBack(
            1,
            formatText(R"({"useInput": {%s "addType": 3, "duration_animate": 0.1,
                                "sprites": [{"name": "sup_key_0.png"}, {"name": "sup_key_1.png"},
                                            {"name": "sup_key_2.png"}, {"name": "sup_key_3.png"}],
                                "answer": {"answer": "301", "enFlagID": 1}}})",
                       moreKeys),
            R"([{"customActionKey": "input_0"}, {"customActionKey": "input_1"}, {"customActionKey": "input_2"},
                          {"customActionKey": "input_3"}, {"enFlagID": 9, "needReload": true}])");
        play();
    }

    /// The keys shown lit, as their numbers.
    static std::string litKeys()
    {
        // Counts a key as lit when a child with its picture's name is shown at full opacity, so
        // one that is fading is not lit. The result is in order of key and not of typing: 3 and
        // then 0 give "03". Two lit pictures for one key fail the test, as they would if a redraw
        // laid a second one over the first.
        std::string lit;
        for (int key = 0; key < 4; ++key) {
            int pictures = 0;
            for (const Node* child : view().children())
                pictures += child->name() == formatText("sup_key_%d.png", key) && child->displayedOpacity() == 255;
            if (pictures > 1)
                ADD_FAILURE() << "key " << key << " is lit " << pictures << " times over";
            if (pictures > 0)
                lit += std::to_string(key);
        }
        return lit;
    }
};

TEST_F(KeypadTest, KeysTypedBeforeTheViewIsDrawnAnewStayLitAndLaterOnesLightToo)
{
    press(0);
    // Cell 4 holds the area that reloads the view, so the key typed before has to be lit again
    // from the entry and not from its old picture.
    press(4);
    ASSERT_TRUE(flag(9));
    EXPECT_EQ(litKeys(), "0");
    press(0);
    EXPECT_EQ(AnswerManager::getInstance()->getPasscode(false), "0") << "a lit key takes its number once";

    press(3);
    EXPECT_EQ(litKeys(), "03");
    press(4);
    EXPECT_EQ(litKeys(), "03");
}

TEST_F(KeypadTest, AWrongEntryGoesOnAndEachKeyItMovesPastGoesOutToBeTypedAgain)
{
    // The entry keeps the last three keys: 0, 01, 012, 123, 230. Key 0 goes out when 3 is typed,
    // which is why it can be typed again next, and then 1 goes out in the same way. The final
    // press makes 301, the answer.
    const std::pair<int, const char*> presses[]{{0, "0"}, {1, "01"}, {2, "012"}, {3, "123"}, {0, "023"}};
    for (const auto& [key, lit] : presses) {
        press(key);
        EXPECT_EQ(litKeys(), lit) << "after key " << key;
    }
    EXPECT_FALSE(flag(1));
    press(1);
    EXPECT_TRUE(flag(1)) << "3, 0 and 1 were the last three typed";
    press(4);
    EXPECT_EQ(litKeys(), "") << "once the code is taken, the view drawn anew shows no key pressed";
}

/// The same keypad, which answers a whole wrong entry with a sound and a shaking sign.
class WrongCodeTest : public KeypadTest {
protected:
    // The added keys end with a comma because they are put in front of "addType" within the same
    // object.
    void SetUp() override { build(R"("incorrectPlaySE": "boo.mp3", "shakeSupName": "sup_wrong.png",)"); }

    /// Taps the keys half a second apart, a player's pace, and lets the last settle.
    void typeAtPace(std::initializer_list<int> keys)
    {
        for (const int key : keys) {
            tap(cell(key));
            advance(0.5);
        }
        advance(settleSeconds);
    }
};

TEST_F(WrongCodeTest, AWholeWrongEntryShakesItsSignAndItsKeysGoOut)
{
    // Two of the three keys; with 3 the entry becomes 013, which is whole and differs from 301.
    press({0, 1});
    EXPECT_EQ(timesPlayed("boo.mp3"), 0) << "an entry that is not whole is not yet wrong";
    tap(cell(3));
    // Looks 0.2 s after the tap, while the sign is still moving. A press would let it settle and
    // the sign would be gone.
    advance(0.2);
    EXPECT_EQ(timesPlayed("boo.mp3"), 1);
    const Node* sign = named("sup_wrong.png");
    ASSERT_NE(sign, nullptr) << "the sign is laid over the view while it shakes";
    EXPECT_EQ(sign->displayedOpacity(), 255);
    EXPECT_GT(std::abs(sign->position().x - view().width() / 2), 1) << "it is shaking";
    EXPECT_EQ(litKeys(), "") << "the keys of the wrong entry are no longer lit as pressed";
    // The red pictures carry no name, so they are found by being nameless, fully opaque and low in
    // green. Three are expected, for keys 0, 1 and 3.
    const auto reddened = std::ranges::count_if(view().children(), [](const Node* child) {
        return child->name().empty() && child->displayedOpacity() == 255 && child->color().g < 100;
    });
    EXPECT_EQ(reddened, 3) << "each key of the wrong entry shows red a moment";

    advance(settleSeconds);
    EXPECT_EQ(named("sup_wrong.png"), nullptr);
    for (const Node* child : view().children())
        EXPECT_FALSE(child->name().empty() && child->displayedOpacity() > 0) << "a red key still shows";
    EXPECT_EQ(AnswerManager::getInstance()->getPasscode(false), "") << "the entry starts over";
    EXPECT_FALSE(flag(1));
}

TEST_F(WrongCodeTest, AfterAWrongEntryTheRightCodeOpensAtAPlayersPace)
{
    // Without the fresh start 3 would be refused, as a key still in the entry.
    typeAtPace({0, 1, 3, 3, 0});
    // The first three taps were the wrong entry 013, and the last two begin a new one with 3 and
    // 0, which the next tap completes.
    EXPECT_EQ(litKeys(), "03");
    EXPECT_FALSE(flag(1));
    typeAtPace({1});
    EXPECT_TRUE(flag(1));
    EXPECT_EQ(timesPlayed("boo.mp3"), 1);
    EXPECT_EQ(timesPlayed("pinpon.mp3"), 1);
}

// A key of such a pad counts once, so a code typed with a key twice (1 1 1) never grows as long as the code: the key
// tapped again is where that entry is wrong, and the pad says so there.
TEST_F(WrongCodeTest, AKeyTappedAgainEndsTheEntryAsWrong)
{
    typeAtPace({1});
    EXPECT_EQ(timesPlayed("boo.mp3"), 0);
    // On the plain pad a second tap on a lit key is passed over; here it ends the entry after one
    // digit, with sound and sign.
    tap(cell(1));
    advance(0.2);
    EXPECT_EQ(timesPlayed("boo.mp3"), 1);
    EXPECT_NE(named("sup_wrong.png"), nullptr) << "the sign shakes";
    advance(settleSeconds);
    EXPECT_EQ(litKeys(), "");
    EXPECT_EQ(AnswerManager::getInstance()->getPasscode(false), "") << "the entry starts over";
    typeAtPace({3, 0, 1});
    EXPECT_TRUE(flag(1));
    EXPECT_EQ(timesPlayed("boo.mp3"), 1);
}

TEST_F(WrongCodeTest, TheRightCodeFirstTimeGivesNoSign)
{
    typeAtPace({3, 0, 1});
    EXPECT_TRUE(flag(1));
    // The entries 3 and 30 on the way to 301 must not count as wrong either.
    EXPECT_EQ(timesPlayed("boo.mp3"), 0);
}

// Takes the test's parameter info and names each run after its puzzle rather than by a number.
const auto puzzleName = [](const auto& puzzle) { return puzzle.param.name; };
INSTANTIATE_TEST_SUITE_P(OnABack, TappedPuzzleTest, testing::ValuesIn(tappedPuzzles), puzzleName);
INSTANTIATE_TEST_SUITE_P(OnAnItem, TappedItemPuzzleTest, testing::ValuesIn(itemPuzzles()), puzzleName);

TEST_F(PuzzleTest, WhetherATapGoesOnWhenThereIsNoAnswerOrNoGadget)
{
    // The second value tells whether the area still raises its own flag. Without an answer
    // switch_0 and rotate_0 go on, but slider_0 does not. rotate_1 is in the list but is left out
    // of the view while flag 9 is down, and label_4 goes on though there is no group of labels.
    const std::pair<const char*, bool> cases[]{
        {"switch_0", true},  {"switch_1", false}, {"switch_-1", false},  {"rotate_0", true},
        {"rotate_1", false}, {"slider_0", false}, {"label_4", true},     {"input_1", false},
        {"order_0", false},  {"drag_3", false},   {"changing_0", false}, {"pattern", false},
    };
    std::string areas;
    // The areas raise flags 11, 12 and so on in the order of the cases. Each ends with a comma,
    // which the closing area with flag 1 makes valid.
    for (int id = 1; const auto& [key, goesOn] : cases)
        areas += formatText(R"({"customActionKey": "%s", "enFlagID": %d},)", key, id++ + 10);
    title.addBack(1, R"({"switchSprites": {"sprites": [{"count": 2}]}, "useInput": {"addType": 1},
                         "rotateSprites": {"sprites": [{"angle": 90}, {"needFlagID": 9}]},
                         "sliderSprites": {"sprites": [{"positions": [{"x": 0.1}, {"x": 0.2}]}]}})",
                  "[" + areas + R"({"enFlagID": 1}])");
    play();

    int index = 0;
    for (const auto& [key, goesOn] : cases) {
        press(index++);
        // index has already moved on by one, so the first case, in cell 0, is checked against flag
        // 11.
        EXPECT_EQ(flag(index + 10), goesOn) << key;
    }
    press(index);
    EXPECT_TRUE(flag(1)) << "nothing was left blocking the stage";
}

TEST_F(PuzzleTest, ATurningDialSwallowsFurtherTaps)
{
    title.addBack(1, R"({"rotateSprites": {"temporaryFlagKey": "dial", "sprites": [{"angle": 90}]}})",
                  R"([{"customActionKey": "rotate_0"}])");
    play();
    tap(cell(0));
    // The dial is still turning half a second after the tap. If the second one were taken, the
    // count would be 2.
    advance(0.5);
    press(0);
    EXPECT_EQ(data().getTemporaryFlag("dial_0").asInt(), 1);
}

TEST_F(PuzzleTest, AChangingPictureMustBeStoppedAtTheRightMoment)
{
    title.addBack(1, R"({"shakeMap": {"enFlagID": 9},
                         "changingSprites": {"name": "sup_reel", "sprites": [{"indexs": [0, 1, 2]}],
                                             "answer": {"answer": "2", "enFlagID": 1}}})",
                  R"([{"customActionKey": "changing_0", "enFlagID": 2}, {"needReload": true}])");
    play();
    advance(1.5);
    press(0);
    EXPECT_FALSE(flag(1));

    // Reloads the view after the wrong stop. The 3.5 s run from this tap and bring the picture to
    // index 2, where the press is right and the area goes on to raise flag 2.
    tap(cell(1));
    advance(3.5);
    press(0);
    EXPECT_TRUE(flag(1) && flag(2));
}

TEST_F(PuzzleTest, ALiftedPieceIsSwappedThoughAnEarlierOneIsLeftOut)
{
    // The first entry waits for flag 9, which is never set, so order_0 and order_1 stand for the
    // two pieces that are present and not for the first two entries. The answer "0" matches
    // neither 12 nor 21, so the puzzle stays open for both swaps.
    title.addBack(1, R"({"orderSprites": {"sprites": [{"needFlagID": 9}, {"index": {"default": 1}},
                                                      {"index": {"default": 2}}], "answer": {"answer": "0"}}})",
                  R"([{"customActionKey": "order_0"}, {"customActionKey": "order_1"}])");
    play();
    press({1, 0});
    EXPECT_EQ(orderOfPieces(), "21");
    press({0, 1});
    EXPECT_EQ(orderOfPieces(), "12");
}

TEST_F(PuzzleTest, AnEmptyPlaceTakesTheItemThatBelongsThere)
{
    title.addBack(1, R"({"orderSprites": {"sprites": [{"index": {"default": 1}}, {"index": {"default": 0}}],
                                          "setItem": [{"needItemID": 4, "setIndex": 2, "enFlagID": 3}],
                                          "answer": {"answer": "12", "enFlagID": 1}}})",
                  R"([{"customActionKey": "order_1"}])");
    title.addItem(4);
    play();
    data().addNewItem(4);
    // Item 4 is in the bar but not in hand, so the place stays empty.
    press(0);
    EXPECT_EQ(orderOfPieces(), "10");

    pressItem(4);
    press(0);
    // The empty place took setIndex 2, which turns 10 into the answer 12. Flag 3 comes from
    // placing the item and flag 1 from the answer.
    EXPECT_EQ(orderOfPieces(), "12");
    EXPECT_TRUE(flag(1) && flag(3));
    EXPECT_THAT(items(), IsEmpty());
}

TEST_F(PuzzleTest, ADraggedPieceReturnsUntilItLandsInItsPlaceAndThenStays)
{
    title.addBack(1, R"({"dragSprites": {"playSE": "snap.mp3", "answer": {"enFlagID": 1, "needFlagIDs": [5]},
        "sprites": [{"name": "piece.png", "x": 0.2, "y": 0.3, "end_filename": "sup_1_placed.png",
                     "end_x": 0.6, "end_y": 0.6, "end_width": 0.2, "end_height": 0.2}]}})",
                  R"([{"x": 0, "y": 0, "width": 1, "height": 1, "customActionKey": "drag_0"}])");
    play();
    // Held by reference, so that after the reload further down it gives the pieces of the view
    // drawn anew.
    const auto& pieces = SupplementsManager::getInstance()->getDragSprites();
    const Vec2 rest = pieces[0]->position();

    stroke({{0.2, 0.3}, {0.7, 0.7}});
    EXPECT_EQ(pieces[0]->position(), rest) << "its flag is not set yet";
    data().setEnableFlag(5);
    // The target starts at x 0.6 and is 0.2 wide, so 0.5 misses it and 0.7 lands inside.
    stroke({{0.2, 0.3}, {0.5, 0.7}});
    EXPECT_EQ(pieces[0]->position(), rest);
    EXPECT_FALSE(flag(1));

    stroke({{0.2, 0.3}, {0.7, 0.7}});
    EXPECT_TRUE(flag(1));
    EXPECT_EQ(pieces[0]->opacity(), 0);
    EXPECT_EQ(dynamic_cast<Sprite&>(*view().children().back()).frame()->name(), "sup_1_placed.png");

    // The piece is already placed, so this stroke must not play the sound or solve the puzzle
    // again.
    stroke({{0.2, 0.3}, {0.7, 0.7}});
    view().reloadSprite(ReplaceType::InPlace);
    stroke({{0.5, 0.5}, {0, 0}});
    // Drawn anew, the placed piece lies at the centre of the view and no longer at its starting
    // point. The stroke that began there must not carry it to the corner.
    EXPECT_EQ(pieces[0]->position(), view().size().center());
    EXPECT_EQ(timesPlayed("snap.mp3"), 1);
}

class PatternTest : public PuzzleTest {
protected:
    // Left without outer braces, so that it can be the whole of a back or stand beside the touches
    // of an item.
    static constexpr std::string_view pad = R"("pattern": {
        "startPoses": [{"x": 0.2, "y": 0.3}, {"x": 0.8, "y": 0.3}, {"x": 0.5, "y": 0.7}], "centeringAnchor": true,
        "startAreaWidth": 0.1, "incorrectPlaySE": "buzz.mp3", "answer": {"answer": "021", "enFlagID": 1}})";
    // One area over the whole view that also follows moves, as a pattern is drawn and not tapped.
    static constexpr std::string_view areas =
        R"([{"x": 0, "y": 0, "width": 1, "height": 1, "customActionKey": "pattern", "useMoveAction": true}])";

    void solve()
    {
        // Passes the points 0, 1 and 2, which reads 012 and is wrong. The next stroke takes 0, 2
        // and 1 and so gives the answer 021.
        stroke({{0.2, 0.3}, {0.8, 0.3}, {0.5, 0.7}});
        EXPECT_FALSE(flag(1));
        EXPECT_EQ(timesPlayed("buzz.mp3"), 1);
        stroke({{0.2, 0.3}, {0.5, 0.7}, {0.8, 0.3}});
        EXPECT_TRUE(flag(1));
    }
};

TEST_F(PatternTest, OnABack)
{
    title.addBack(1, formatText("{%s}", pad), areas);
    play();
    solve();
}

TEST_F(PatternTest, OnAnItem)
{
    title.addItem(1, formatText(R"({%s, "touches": %s})", pad, areas));
    play();
    openItem(1);
    // A press without a drag is logged but is no wrong entry: solve() expects a single buzz, the
    // one from its own first stroke.
    press(0);
    EXPECT_TRUE(logged("ドラッグがされていません"));
    solve();
}

} // namespace
} // namespace obrin
