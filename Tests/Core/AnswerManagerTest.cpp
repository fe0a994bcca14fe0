/*
 * Checks how answers are judged and how their effects reach the player's data. An input is either
 * typed into a passcode or read from the gadgets on screen, and is then compared with the stage's
 * answer, which flags can block. Effects come in two parts: some happen soon after the answer is
 * handled, while others are queued until the calls that handle the touch merge them with the
 * touch's own data. The queue lasts until it is cleared.
 */
#include "Classes/Core/AnswerManager.h"

#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Gadgets/RotateSprite.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnswerManagerTest : public GameTest {
protected:
    AnswerManagerTest()
    {
        playTitle();
        Layer* stage = Layer::create();
        // Claims the touches that reach the stage, so the count shows when input is being refused.
        Events::getInstance()->listenToTouches(stage, {.began = [this](const Touch&) { return ++touchesOnStage > 0; }});
        showScene(stage);
    }

    static AnswerManager& answers() { return *AnswerManager::getInstance(); }

    /// The verdict, once any wait is over.
    bool check(std::string_view type, const Value& answer, bool onPopUp = false)
    {
        std::vector<bool> verdicts;
        answers().checkAnswer(type, answer, onPopUp, [&](bool right) { verdicts.push_back(right); });
        advance(1);
        EXPECT_EQ(verdicts.size(), 1u);
        return verdicts == std::vector{true};
    }

    std::string inputOf(std::string_view type, bool onPopUp = false)
    {
        // The check is made for its side effect: it reads the gadgets of this type into the
        // passcode, and the verdict against an empty answer is ignored.
        check(type, ValueMap{}, onPopUp);
        return answers().getPasscode(onPopUp);
    }

    template <class Gadget>
    static Gadget* gadgetAt(int index, bool disabled = false)
    {
        auto* gadget = make<Gadget>();
        gadget->setIndex(index);
        gadget->setDisabled(disabled);
        return gadget;
    }

    int touchesOnStage = 0;
};

TEST_F(AnswerManagerTest, WithoutAnAnswerThereIsNothingToWaitFor)
{
    bool passed = false;
    answers().checkAnswer("input", Value(), false, [&](bool right) { passed = right; });
    // The callback has already run here, before any time has passed.
    EXPECT_TRUE(passed);
    advance(1);
    EXPECT_THAT(audio().names(), IsEmpty());
}

TEST_F(AnswerManagerTest, OnlyTheLastKeysTypedCount)
{
    const ValueMap answer{{"answer", "123"}, {"answer_1", "321"}};
    std::string verdicts;
    // A check does not clear the passcode, right or wrong. After "9123" the end matches "123",
    // after "91232" nothing matches, and "912321" ends in "321", which reuses the 3 of the first
    // match.
    for (const char* key : {"9", "1", "2", "3", "2", "1"}) {
        answers().appendPasscode(key);
        verdicts += check("input", answer) ? 'y' : 'n';
    }
    EXPECT_EQ(verdicts, "nnnyny");

    answers().resetPasscode();
    // An empty answer must not count as the ending of an empty passcode.
    EXPECT_FALSE(check("input", ValueMap{{"answer", ""}}));
    answers().appendPasscode("7");
    EXPECT_FALSE(check("input", ValueMap{{"answer", 7}})) << "a number is no answer";
}

TEST_F(AnswerManagerTest, TheCloseUpHasItsOwnPasscode)
{
    answers().appendPasscode("12");
    // While an item is shown, typed keys go to the close-up's passcode instead of the stage's.
    data().setShowingItemID(4);
    answers().appendPasscode("34");
    // Erasing with 5, beyond the two keys typed, leaves them in place.
    answers().erasePasscode(5, true);

    EXPECT_TRUE(answers().findStringInPascodes("4"));
    // The search looks at the close-up alone here, since "1" is in the stage's passcode.
    EXPECT_FALSE(answers().findStringInPascodes("1"));
    EXPECT_TRUE(check("input", ValueMap{{"answer", "34"}}, true));
    EXPECT_EQ(answers().getPasscode(false), "12");
}

TEST_F(AnswerManagerTest, FlagsGateAnAnswer)
{
    // The empty list is satisfied by itself, so the verdict depends on the flags. It turns right
    // when 1, 2 and 3 are all set, and wrong again once 4 is set.
    const ValueMap answer{
        {"answer", ValueVector{}}, {"needFlagID", 1}, {"needFlagIDs", ValueVector{2, 3}}, {"disableFlagID", 4}};
    std::string verdicts;
    for (int flag : {2, 1, 3, 4}) {
        data().setEnableFlag(flag);
        verdicts += check("switch", answer) ? 'y' : 'n';
    }
    EXPECT_EQ(verdicts, "nnyn");
    EXPECT_FALSE(check("switch", ValueMap{{"answer", ValueVector{}}, {"needFlagID", 9}}));
}

TEST_F(AnswerManagerTest, AListIsCheckedAgainstTheTemporaryFlags)
{
    // The text "3" matches the number 3 that is stored below, and both entries must match before
    // the answer is right.
    const ValueMap answer{
        {"answer", ValueVector{ValueMap{{"key", "left"}, {"value", "3"}}, ValueMap{{"key", "right"}, {"value", 1}}}}};
    data().setTemporaryFlag("left", 3);
    EXPECT_FALSE(check("switch", answer));
    data().setTemporaryFlag("right", 1);
    EXPECT_TRUE(check("switch", answer));
}

TEST_F(AnswerManagerTest, GadgetsAreReadInOrderWithoutThoseOutOfPlay)
{
    SupplementsManager& gadgets = *SupplementsManager::getInstance();
    gadgets.getRotateSprites(false) = {gadgetAt<RotateSprite>(1), gadgetAt<RotateSprite>(5, true),
                                       gadgetAt<RotateSprite>(12)};
    gadgets.getSwitchSprites(false) = {gadgetAt<SwitchSprite>(2), gadgetAt<SwitchSprite>(1, true)};
    gadgets.getSwitchSprites(true) = {gadgetAt<SwitchSprite>(7)};
    // Order sprites are read even when disabled, unlike the rotating, switch and slider gadgets.
    gadgets.getOrderSprites() = {gadgetAt<OrderSprite>(1, true), gadgetAt<OrderSprite>(0)};
    for (const char* text : {"A", "B", "C"}) {
        auto* label = CountUpLabel::create({{"strings", ValueVector{text}}}, {}, 0, {.viewSize = {100, 100}});
        // A label that cannot be seen is left out, which gives "AC".
        label->setOpacity(*text == 'B' ? 0 : 255);
        gadgets.getlabelSupplements(false).push_back(label);
    }
    for (int position : {3, 4}) {
        auto* slider = make<SliderSprite>();
        slider->setPosIndex(position);
        slider->setDisabled(position == 3);
        gadgets.getSliderSprites().push_back(slider);
    }
    standInPictures();
    for (int frame : {8, 9})
        gadgets.getChangingSprites().push_back(
            ChangingSprite::create("reel", {{"indexs", ValueVector{frame, 0}}}, {}, 0));
    // A reel in motion has no settled frame to read, so the first one drops out and "9" remains.
    gadgets.getChangingSprites()[0]->startAnimate();

    EXPECT_EQ(inputOf("changing"), "9");
    // Rotation indexes take two digits, which keeps 1 and 12 apart as "01" and "12".
    EXPECT_EQ(inputOf("rotate"), "0112");
    EXPECT_EQ(inputOf("switch"), "2");
    EXPECT_EQ(inputOf("order"), "10");
    EXPECT_EQ(inputOf("label"), "AC");
    EXPECT_EQ(inputOf("slider"), "4");
    EXPECT_EQ(inputOf("unheard of"), "");
    data().setShowingItemID(1);
    EXPECT_EQ(inputOf("switch", true), "7");
}

TEST_F(AnswerManagerTest, ARightAnswerChimesAndWaitsWithTouchesRefused)
{
    bool done = false;
    answers().manageAnswer({{"delay", 1.5}}, [&] { done = true; });

    // The chime sounds between 0.65 and 0.75 seconds and the callback runs between 2.15 and 2.25,
    // so the delay of 1.5 is counted from the chime and not from the start.
    advance(0.65);
    tap(Vec2{500, 500});
    EXPECT_THAT(audio().names(), IsEmpty());
    advance(0.1);
    EXPECT_THAT(audio().names(), ElementsAre("pinpon.mp3"));
    advance(1.4);
    tap(Vec2{500, 500});
    EXPECT_FALSE(done);
    // The two earlier taps fell before the chime and before the callback, and both were refused.
    EXPECT_EQ(touchesOnStage, 0);

    advance(0.1);
    tap(Vec2{500, 500});
    EXPECT_TRUE(done);
    EXPECT_EQ(touchesOnStage, 1);
}

TEST_F(AnswerManagerTest, EffectsWaitForTheTouchsDataAndEndWithIt)
{
    for (int item : {1, 2, 3})
        data().addNewItem(item);
    data().setShowingPhotoID(6);
    answers().manageAnswer(
        {
            {"enFlagID", 2.5},
            {"getItemID", 9},
            {"removeItemIDs", ValueVector{1}},
            {"removeItemWithFlag", ValueMap{{"flag", 2.5}, {"id", 2}}},
            {"setTemporaryFlag", ValueMap{{"key", "lid"}, {"value", 2}}},
            {"setCamera", ValueMap{{"from", 5}, {"froms", ValueVector{6}}, {"to", 7}}},
            {"warpID", 4},
            {"customActionKey_2", "open"},
            {"close", true},
            {"playSE", "click.mp3"},
        },
        {});
    advance(1);

    // The flag is still waiting in the queue, while the camera, the sound, the warp and the wish
    // to close have taken effect.
    EXPECT_FALSE(data().getEnableFlagWithFlagID(2.5));
    EXPECT_EQ(data().getShowingPhotoID(), 7);
    // The answer's own sound plays in place of the usual chime.
    EXPECT_THAT(audio().names(), ElementsAre("click.mp3"));
    EXPECT_THAT(WarpManager::getInstance()->pending(), ElementsAre(Warp{4, ReplaceType::Default}));
    EXPECT_TRUE(answers().getWillClosePopup());

    const ValueMap touch{{"enFlagID", 1},
                         {"getItemID", 8},
                         {"getItemIDs", ValueVector{7}},
                         {"setTemporaryFlag", ValueMap{{"key", "lid"}, {"value", 1}}}};
    // The flags go first, then the removals, then the new items. Each call handles the touch's own
    // entries together with the queued ones.
    answers().manageEnFlagIDs(touch);
    answers().manageRemoveItem(touch);
    EXPECT_THAT(answers().manageGetItem(touch), ElementsAre(7, 8, 9));
    // Item 1 is gone, but item 2 stays although flag 2.5 is set by the time items are removed: the
    // answer's own flag does not fulfil the condition of its removeItemWithFlag.
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(2, 3, 7, 8, 9));
    EXPECT_TRUE(data().getEnableFlagWithFlagIDs({1, 2.5}));
    EXPECT_EQ(data().getTemporaryFlag("lid").asInt(), 2) << "the answer has the last word";

    // Clearing empties the queue of items and withdraws the wish to close, but the custom action
    // key survives.
    answers().clear();
    EXPECT_THAT(answers().manageGetItem({}), IsEmpty());
    EXPECT_FALSE(answers().getWillClosePopup());
    EXPECT_EQ(answers().getCustomActionKey_2(), "open");
}

TEST_F(AnswerManagerTest, AnEffectsListIsReadToItsFirstThousandEntries)
{
    const auto many = [](Value entry) { return Value(ValueVector(50'000, entry)); };
    answers().manageAnswer(
        {{"setTemporaryFlags", many(ValueMap{{"key", "lid"}, {"value", 1}})}, {"removeItemIDs", many(1)}}, {});
    // The answer's queue is filled as soon as the answer is handed over, without waiting for the
    // chime.
    EXPECT_EQ(answers().queued().temporaryFlags.size(), 1000u);
    EXPECT_EQ(answers().queued().itemsToRemove.size(), 1000u);
    EXPECT_EQ(answers().manageGetItem({{"getItemIDs", many(3)}}).size(), 1000u);
    EXPECT_EQ(
        AnswerManager::manageTemporaryFlags(many(ValueMap{{"key", "lid"}, {"value", 2}}).asVector(), ShowType::Live)
            .size(),
        1000u);
    // One warning for each of the four lists that were cut short.
    EXPECT_EQ(warnings().size(), 4u);
}

TEST_F(AnswerManagerTest, WhichItemsATouchUsesUp)
{
    static constexpr int selected = 1, shown = 2, other = 3, setFlag = 5, unsetFlag = 6;
    const auto retain = [](ValueMap rule) { return ValueMap{{"useItemID", selected}, {"retainItemWithFlag", rule}}; };
    struct Case {
        ValueMap touch;
        int showing;
        std::vector<int> left;
    };
    // An item on show is used up by default, and so is one named by needItemID, but useItemID
    // alone leaves its item. The flag in retainItemWithFlag works as a release: the items it lists
    // stay while one of its flags is unset and go once they are all set. So the last row loses
    // items 1 and 3, while in the seventh, where flag 6 is unset, the listed item 1 stays and the
    // shown item 2 is used up.
    const Case cases[]{
        {{}, 0, {selected, shown, other}},
        {{}, shown, {selected, other}},
        {{{"needItemID", selected}}, 0, {shown, other}},
        {{{"useItemID", selected}, {"retainItemAfterUse", true}}, shown, {selected, shown, other}},
        {{{"retainItemAfterUse", true}, {"removeItemID", other}, {"removeItemIDs", ValueVector{shown}}}, 0, {selected}},
        {{{"useItemID", selected}, {"removeItemWithFlag", ValueMap{{"flag", setFlag}, {"id", other}}}},
         0,
         {selected, shown}},
        {retain({{"flagID", setFlag}, {"flagIDs", ValueVector{unsetFlag}}, {"itemID", selected}}),
         shown,
         {selected, other}},
        {retain({{"flagID", unsetFlag}, {"itemIDs", ValueVector{selected, shown}}}), shown, {selected, shown, other}},
        {retain({{"flagID", setFlag}, {"itemIDs", ValueVector{other}}, {"itemID", selected}}), 0, {shown}},
    };

    for (const auto& [touch, showing, left] : cases) {
        // The cases share one set of player data, so each must start from a reset, or items and
        // flags of the previous case would leak in.
        data().resetAllData(true);
        data().setEnableFlag(setFlag);
        for (int item : {selected, shown, other})
            data().addNewItem(item);
        data().setSelectedItemID(selected);
        data().setShowingItemID(showing);

        answers().manageRemoveItem(touch);
        EXPECT_EQ(data().getOwnedItems(), left) << Value(touch).describe();
    }
}

TEST_F(AnswerManagerTest, ATouchThatNeededAnItemUsesUpTheShownOneToo)
{
    for (int item : {1, 2, 3})
        data().addNewItem(item);
    data().setSelectedItemID(1);
    data().setShowingItemID(2);

    // With the second argument true, the item named by useItemID is used up as well, which the
    // table above shows not to happen without it.
    answers().manageRemoveItem({{"useItemID", 1}}, true);
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(3));
}

TEST_F(AnswerManagerTest, FlagsSetForAViewCanBePutBack)
{
    const ValueVector entries{ValueMap{{"key", "a"}, {"value", 5}}, ValueMap{{"key", "b"}, {"value", 6}}};

    AnswerManager::manageTemporaryFlags(entries, ShowType::HintDialog);
    // Flags for a hint dialog are stored under keys ending in "hint", apart from the stage's own,
    // and their values are kept as text.
    EXPECT_EQ(data().getTemporaryFlagMap(), (ValueMap{{"ahint", "5"}, {"bhint", "6"}}));

    playTitle({.stage = {{"codingVersion", 1}}});
    data().setTemporaryFlag("a", 1);
    const ValueVector earlier = AnswerManager::manageTemporaryFlags(entries, ShowType::AnswerDialog);
    // In this stage the answer dialog writes to the plain keys and so overwrites the stage's own
    // "a". That is why the earlier values are returned.
    EXPECT_EQ(data().getTemporaryFlagMap(), (ValueMap{{"a", "5"}, {"b", "6"}}));
    AnswerManager::manageTemporaryFlags(earlier, ShowType::AnswerDialog);
    // "b" was not set before, so putting the earlier values back removes it instead of leaving an
    // empty entry.
    EXPECT_EQ(data().getTemporaryFlagMap(), (ValueMap{{"a", "1"}}));
}

TEST(PasscodeLetters, StandForTheNumbersFromTen)
{
    // The letters run from "a" for 10 to "h" for 17, so one character holds one number. Numbers
    // above that give an empty text, and anything but a single known character gives 0.
    for (const auto& [number, text] : {std::pair{9, "9"}, {10, "a"}, {17, "h"}}) {
        EXPECT_EQ(AnswerManager::transformNumberToString(number), text);
        EXPECT_EQ(AnswerManager::transformStringToNumber(text), number);
    }
    EXPECT_EQ(AnswerManager::transformNumberToString(18), "");
    EXPECT_EQ(AnswerManager::transformStringToNumber("ab"), 0);
    EXPECT_EQ(AnswerManager::transformStringToNumber(""), 0);
}

} // namespace
} // namespace obrin
