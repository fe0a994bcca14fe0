/*
 * Plays small titles made of hint lists and drives the hint dialog through its cells and buttons,
 * from paying for a release to reading a hint and jumping to its place. A test calls play first,
 * which puts the hints into the title and enters it, and then openList; buy and watchVideo walk
 * through the dialogs in between. The number of cells shows how far the releases have come. A
 * script registered for the title records the drawing hooks, which lets tests see what a picture
 * was drawn with.
 */
#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Actions/StageRegistry.h"
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Menus/PromoteHintLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Classes/Widgets/ProgressBar.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Host/Overlay/RewardPanel.h"
#include "Tests/Menus/MenuTest.h"

namespace obrin {
namespace {

/// Notes the hooks that draw a hint, and the flags as the last of them saw them.
class NotingScript : public CustomActionManager {
public:
    // The node is ignored, so these hooks add no picture of their own and leave just an entry in
    // heard.
    void showHintAction(const std::string& key, Node*, ShowType view, int id) override { note("hint", key, view, id); }
    void showAnswerAction(const std::string& key, Node*, ShowType view, int id) override
    {
        note("answer", key, view, id);
    }

    std::vector<std::string> heard;
    ValueMap temporaryFlags;
    ValueMap otherFlags;

private:
    void note(std::string_view hook, const std::string& key, ShowType view, int id)
    {
        // An entry reads like "hint glow of 1 in view 4". The flag maps are copied during the
        // call, because the flags a picture is drawn with are gone from the player's data
        // afterwards.
        heard.push_back(formatText("%s %s of %d in view %d", hook, key, id, view));
        temporaryFlags = DataManager::getInstance()->getTemporaryFlagMap();
        otherFlags = DataManager::getInstance()->getOtherFlagMap();
    }
};

// Gives titles such as hinted_0 this script, which script() relies on.
const StageRegistration<NotingScript> registration{"hinted"};

class HintsTest : public MenuTest {
protected:
    static constexpr std::string_view fiveHints = R"([{"id": 1}, {"id": 1}, {"id": 1}, {"id": 1}, {"id": 1}])";

    /// Enters a title whose first flag has these hints, with so many of them released.
    void play(std::string_view hints, int released = 0, std::string_view key = "hinted_0")
    {
        // The hints go in before the title is entered, and the releases follow, since they are
        // noted in the data of the entered title. With released at 2, indices 0 and 1 are set.
        title.flags.set("1", ValueMap{{"hintArray", fromJson(hints)}});
        playTitle(title, key);
        for (int index = 0; index < released; ++index)
            data().setReleasedHintIndex(index);
    }

    void openList(bool automatic = false)
    {
        list = open(PromoteHintLayer::create(automatic, [this](CustomAlert*) { ++timesClosed; }));
    }

    // For an ordinary title this is the released hints plus one cell that offers the next, while
    // there is one: 2 released of 5 give 3 cells, and 5 of 5 give 5.
    CellIndex cellCount() const { return list->numberOfCellsInCollectionView(nullptr); }
    Node* cell(int index) const { return list->getCollectionView()->cellAtIndex(index); }

    void pressCell(int index)
    {
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_NE(cell(index), nullptr);
        tap(cell(index));
        settle();
    }

    void buy(int index)
    {
        // Two coins pay for one release, so a test need not give the user any beforehand.
        user().addCoin(2, 0, true, "", LogType::StampMax);
        pressCell(index);
        press(appText("usingCoin"));
        press("OK");
    }

    // Closes the video after the given time. Zero closes it before its countdown has run out,
    // which earns no release. The close button is looked up in the director's overlay, where the
    // panel lives, and not in the dialog.
    void watchVideo(double seconds)
    {
        pressCell(0);
        press(appText("view_video_button"));
        advance(seconds);
        tap(Director::getInstance()->overlay()->descendantNamed(host::RewardPanel::closeButtonName));
        settle();
    }

    static NotingScript& script()
    {
        // The cast to a reference throws std::bad_cast if the title being played has another
        // script, so this is for titles that start with "hinted".
        return dynamic_cast<NotingScript&>(*SupplementsManager::getInstance()->getCustomActionManager());
    }

    FixtureTitle title;
    PromoteHintLayer* list = nullptr;
    // Counts across restarts too, as it belongs to the fixture and not to the game.
    int timesClosed = 0;
};

TEST_F(HintsTest, CoinsReleaseTheFirstTwoHintsAndThenOneAtATime)
{
    play(fiveHints);
    user().addCoin(5, 1, true, "", LogType::StampMax);
    // Coins given by the test may already differ from the log, so the difference is compared
    // before and after the purchase instead of with zero.
    const Coins unaccounted = user().getDifferenceWithLog();
    openList();
    EXPECT_TRUE(data().getIsShowingPromoteHint());
    EXPECT_EQ(cellCount(), 1);

    press("Hint 1");
    // Closing the offer must cost nothing: the 5 and 1 coins from above still make 6.
    press(CustomAlert::closeButtonName);
    EXPECT_EQ(user().getTotalCoins(), 6);

    press("Hint 1");
    press(appText("usingCoin"));
    press("OK");
    // The first purchase releases two hints, and the third cell offers the next one.
    EXPECT_EQ(cellCount(), 3);
    EXPECT_THAT(shown(), Contains(formatText(appText("promoteHint"), "4", 2)));
    EXPECT_EQ(user().getDifferenceWithLog(), unaccounted);

    buy(2);
    EXPECT_EQ(cellCount(), 4);
    // Counts purchases rather than hints: two were made, though three hints are released by now.
    EXPECT_EQ(data().getRecordData(RecordType::HintUsed).asInt(), 2);
    press("CLOSE");
    EXPECT_EQ(timesClosed, 1);
    EXPECT_FALSE(data().getIsShowingPromoteHint());

    // The releases have to come back from storage, as the restart drops what the running game
    // held.
    restart();
    enterTitle("hinted_0");
    openList();
    EXPECT_EQ(cellCount(), 4);
}

TEST_F(HintsTest, WithoutCoinsOnlyAVideoWatchedToItsEndReleases)
{
    play(fiveHints);
    openList();
    pressCell(0);
    EXPECT_THAT(shown(), Not(Contains(appText("usingCoin"))));
    press(appText("view_video_button"));
    EXPECT_THAT(shown(), Contains(appText("no_video") + appText("no_video_android")));
    press("OK");

    // Until this call there is no video to play, which is why the press above ended in the
    // no_video message.
    RewardMovieManager::sharedManager()->loading();
    watchVideo(0);
    EXPECT_THAT(shown(), Contains(appText("video_error_not_end")));
    press("OK");
    EXPECT_EQ(cellCount(), 1);

    watchVideo(host::RewardPanel::countdownSeconds);
    EXPECT_EQ(cellCount(), 3);
}

TEST_F(HintsTest, AReleaseReachesItsReleaseIndexButNeverStopsShortOfTheTappedHint)
{
    // The first hint's releaseIndex of 2 releases indices 0 to 2, which makes 4 cells with the
    // next offer. The fourth hint, at index 3, names 1, which lies behind it, so the purchase
    // releases index 3 itself and gives 5 cells.
    play(R"([{"id": 1, "releaseIndex": 2}, {"id": 1}, {"id": 1}, {"id": 1, "releaseIndex": 1}, {"id": 1}, {}])");
    openList();
    buy(0);
    EXPECT_EQ(cellCount(), 4);
    buy(3);
    EXPECT_EQ(cellCount(), 5);
}

TEST_F(HintsTest, TheTutorialGivesFourHintsAwayAndSellsTheFifth)
{
    play(fiveHints, 0, "hut_0");
    openList();
    // A node named "clip" is taken as the sign of a released hint. Nothing was released by play,
    // so the first four owe theirs to the title being hut_0.
    EXPECT_NE(cell(3)->descendantNamed("clip"), nullptr);
    EXPECT_EQ(cell(4)->descendantNamed("clip"), nullptr);
    buy(4);
    EXPECT_NE(cell(4)->descendantNamed("clip"), nullptr);
}

TEST_F(HintsTest, TheAutomaticOfferCanBeTurnedOffOnceItWasClosedUnused)
{
    play(fiveHints);
    const std::string never = appText("neverDisplayAgain");
    // The first turn closes the offer unused, which raises the count to 1 and brings the button on
    // the second turn. Buying there sets the count back to 0.
    for (const bool offersNever : {false, true}) {
        openList(true);
        EXPECT_THAT(shown(), Contains(appText("promoteHint_auto")));
        EXPECT_THAT(shown(), Contains(never).Times(offersNever ? 1 : 0));
        if (offersNever)
            buy(0);
        press("CLOSE");
        EXPECT_EQ(stored().get("closeautopromotecount").asInt(), offersNever ? 0 : 1);
    }

    // The purchase above reset the count, so it is set by hand to get the button once more.
    stored().set("closeautopromotecount", 1);
    openList(true);
    press(never);
    EXPECT_TRUE(stored().get("dontshowautopromote").asBool());
}

TEST_F(HintsTest, EachKindOfEntryOpensWithItsTitleAndText)
{
    title.addBack(2, R"({"pattern": {"answer": {}}})");
    // The third entry has a text of its own, but the flag it needs, door at 1, is not set, so the
    // general text for using an item is expected in its place.
    play(R"([{"id": 1, "type": "location"},
             {"id": 1, "text": {"en": "Count the apples."}},
             {"id": 1, "useItemID": 3, "text": {"en": "Not yet", "needOtherFlag": {"key": "door", "value": 1}}},
             {"id": 1, "useCamera": true},
             {"fileName": "missing.png"},
             {"id": 2, "isAnswer": true},
             {"isCommentary": true, "text": {"en": "Three apples."}}])",
         7);
    const std::vector<Texts> expected{
        {"Hint 1", "CLOSE", appText("hintTextForLocation")}, {"Hint 2", "CLOSE", "Count the apples."},
        {"Hint 3", "CLOSE", appText("hintTextForUseItem")},  {"Hint 4", "CLOSE", appText("hintTextForUseCamera")},
        {"Hint 5", "CLOSE", appText("hintTextForMystery")},  {"Answer", "CLOSE", appText("letsDrag")},
        {appText("commentary"), "Three apples.", "OK"},
    };
    openList();
    EXPECT_THAT(shown(), testing::IsSupersetOf({"Three apples.", "See hint 5"}));
    // The index has already moved on when the closing button is chosen. After the seventh entry it
    // is 7, no longer below the size, so the commentary is closed with OK and the others with
    // CLOSE.
    for (int index = 0; const Texts& texts : expected) {
        pressCell(index++);
        EXPECT_EQ(shown(), texts);
        press(index < std::ssize(expected) ? "CLOSE" : "OK");
    }
}

TEST_F(HintsTest, TheProgressHeadingIsWrittenInsideItsBarInEveryLanguage)
{
    for (const char* language : {"en", "ja", "zh-Hans", "zh-Hant", "ko", "id", "vi"}) {
        SCOPED_TRACE(language);
        restartInLanguage(language);
        play(fiveHints, 2);
        openList();
        ProgressBar* bar = nullptr;
        // Keeps the first progress bar among the children; the cast gives null for other nodes.
        for (const Handle<Node>& child : list->getBoxSprite()->children())
            bar = bar ? bar : dynamic_cast<ProgressBar*>(child.get());
        ASSERT_NE(bar, nullptr);
        const Label* heading = bar->getTitleLabel();
        EXPECT_EQ(heading->text(), ObrinCommon::getSystemMessage("clearCount"));
        // The letters, without the room that the font leaves above and below them, lie within the bar.
        const double spare = 0.2 * heading->fontSize();
        // The label's position is taken as its centre, in the bar's own coordinates. At font size
        // 20 the spare is 4, so a label 30 high is measured as 22.
        const Rect letters{heading->position() - Vec2{heading->width() / 2, heading->height() / 2 - spare},
                           {heading->width(), heading->height() - 2 * spare}};
        EXPECT_GE(letters.left(), 0);
        EXPECT_GE(letters.bottom(), 0);
        EXPECT_LE(letters.top(), bar->height());
        // The heading must also end before the bar's number begins.
        EXPECT_LT(letters.right(), bar->getDisplayLabel()->boundingBox().left());
        list->removeFromParent();
    }
}

TEST_F(HintsTest, AReleasedHintWithoutAPictureIsNamedOnlyWhenItIsAPlainOne)
{
    play(R"([{"fileName": "missing.png"}, {"fileName": "missing.png", "type": "location"},
             {"fileName": "missing.png", "type": "getItem"}, {"fileName": "missing.png", "useItemID": 3},
             {"fileName": "missing.png", "useCamera": true}])",
         5);
    openList();
    const auto namesIn = [this](int index) {
        Texts names;
        for (const Label* label : labelsIn(cell(index)))
            names.push_back(label->text());
        return names;
    };
    // The first hint has no type, useItemID or useCamera, so its cell falls back to a name. The
    // others lack the same picture but must stay without any label.
    EXPECT_THAT(namesIn(0), ElementsAre(formatText(appText("lookHint"), 1)));
    for (int index = 1; index < 5; ++index)
        EXPECT_THAT(namesIn(index), IsEmpty()) << "hint " << index + 1;
}

TEST_F(HintsTest, PicturesComeFromTheGadgetsOrElseFromTheScript)
{
    title.addBack(2, R"({"labelSupplements": {"sprites": []},
                         "switchSprites": {"answer": {"answer": "1"}, "sprites": [{"name": "sup_lever", "count": 2}]}})");
    // The second entry has no key, so its picture comes from the back's gadgets and the script is
    // not called. The third has one, so the script is called and the lever is left out.
    play(R"([{"id": 1, "key": "glow", "x": 0.5, "y": 0.5, "x_1": 0.2, "y_1": 0.2, "x_3": 0.1, "y_3": 0.1},
             {"id": 2, "isAnswer": true},
             {"id": 2, "isAnswer": true, "key": "dance", "vec": []}])",
         3);
    openList();
    EXPECT_THAT(script().heard, ElementsAre("hint glow of 1 in view 4", "answer dance of 2 in view 1"));
    EXPECT_EQ(cell(0)->descendantNamed(SupplementsManager::fingerName)->parent()->children().size(), 2U);
    EXPECT_NE(cell(1)->descendantNamed("sup_lever"), nullptr);
    EXPECT_EQ(cell(2)->descendantNamed("sup_lever"), nullptr);

    // Opening the hint draws it again, now in view 5 instead of the cell's view 4.
    pressCell(0);
    EXPECT_EQ(script().heard.back(), "hint glow of 1 in view 5");
}

TEST_F(HintsTest, TheCameraFingerRestsOnTheIconFromAboveInThePartOfATallBackThatIsShown)
{
    play(R"([{"id": 1, "useCamera": true}])", 1);
    openList();
    const auto* finger = dynamic_cast<const Sprite*>(cell(0)->descendantNamed(SupplementsManager::fingerName));
    ASSERT_NE(finger, nullptr);
    const Node& picture = *finger->parent();
    ASSERT_GT(picture.height(), picture.width() * 1.1) << "a back taller than the part shown";
    // The icon is recognised by its z-order of 999 among the picture's children.
    const auto icon =
        std::ranges::find_if(picture.children(), [](const auto& child) { return child->zOrder() == 999; });
    ASSERT_NE(icon, picture.children().end());

    const Rect iconBox = (*icon)->boundingBox();
    // The tip is the middle of the finger's right edge in its own coordinates. Going through the
    // finger's transform puts it in the picture's coordinates, where the icon's box is, even if
    // the finger is turned.
    const Vec2 tip = finger->toParentTransform().apply(Vec2{finger->width(), finger->height() / 2});
    EXPECT_GT(tip.x, iconBox.left());
    EXPECT_LT(tip.x, iconBox.right());
    EXPECT_LT(tip.y, iconBox.top());
    // The tip may lie at most 5% of the picture's width below the icon's top: 10 for a width of
    // 200.
    EXPECT_GT(tip.y, iconBox.top() - 0.05 * picture.width());
    // The part shown is 1.1 widths high and centred. A picture 100 wide and 150 high shows 110,
    // from 20 up to 130.
    const double shownBottom = picture.height() / 2 - picture.width() * 1.1 / 2;
    EXPECT_GT(finger->boundingBox().bottom(), shownBottom);
}

TEST_F(HintsTest, APictureSeesItsOwnFlagsAndLeavesThePlayersAsTheyWere)
{
    title.addBack(2, R"({"switchSprites": {"sprites": [
        {"name": "sup_a", "count": 2, "temporaryFlagKey": "left"},
        {"name": "sup_b", "count": 2, "temporaryFlagKey": "middle"},
        {"name": "sup_c", "count": 2, "temporaryFlagKey": "right"}]}})");
    play(R"([{"id": 1, "setOtherFlag": {"key": "tide", "value": 2}},
             {"fileName": "missing.png", "setTemporaryFlag": {"key": "left", "value": 3}},
             {"id": 2, "key": "look", "shelfID": 0, "needShelfID": 1,
              "setTemporaryFlag": {"key": "unused", "value": 1},
              "setTemporaryFlags": [{"key": "right", "value": 7}, {"key": "code", "value": 8}],
              "setOtherFlag": {"key": "door", "value": 1}}])",
         3);
    data().setTemporaryFlag("left", 1);
    data().setTemporaryFlag("right", 1);
    data().setTemporaryFlag("code", "0042");
    data().setOtherFlag("tide", 5);
    const ValueMap temporaryBefore = data().getTemporaryFlagMap();
    const ValueMap otherBefore = data().getOtherFlagMap();

    openList();
    pressCell(2);
    // The player's left flag of 1 is hidden and shows 0, and the second hint's value of 3 does not
    // leak in. Values from setTemporaryFlags replace the player's, while setTemporaryFlag beside
    // that list is passed over, so "unused" is absent.
    EXPECT_EQ(script().temporaryFlags, (ValueMap{{"left", "0"}, {"middle", "1"}, {"right", "7"}, {"code", "8"}}));
    // Here the player's own tide of 5 stays visible, and the hint's door is added to it.
    EXPECT_EQ(script().otherFlags, (ValueMap{{"tide", "5"}, {"door", "1"}}));
    EXPECT_EQ(data().getTemporaryFlagMap(), temporaryBefore);

    // Comparing after a restart shows that the picture's door flag did not reach the saved data
    // either.
    restart();
    enterTitle("hinted_0");
    EXPECT_EQ(data().getOtherFlagMap(), otherBefore);
}

TEST_F(HintsTest, TheJumpIsOfferedForBacksInItsVariantAndClosesTheList)
{
    title.addBack(2);
    title.addItem(3);
    play(R"([{"id": 2}, {"id": 3, "isItem": true}])", 2);
    openList();
    const std::string jump = appText("jumpToBack");
    pressCell(0);
    EXPECT_THAT(shown(), Not(Contains(jump)));
    press("CLOSE");

    // Even in this variant the entry for an item gets no jump; the one for a back does.
    AnalyticsManager::getInstance()->setHintJumpType(HintJumpType::Jump);
    pressCell(1);
    EXPECT_THAT(shown(), Not(Contains(jump)));
    press("CLOSE");
    pressCell(0);
    press(jump);
    EXPECT_EQ(data().getNowBack(), 2);
    // The jump closes the hint and the list behind it, and the list still reports its closing
    // once.
    EXPECT_EQ(front(), nullptr);
    EXPECT_EQ(timesClosed, 1);
}

TEST_F(HintsTest, AnEmptyListAndAVeryLongOneCanBothBeClosed)
{
    play("[]");
    openList();
    EXPECT_EQ(cellCount(), 0);
    press("CLOSE");

    restart();
    // With 18 of 20 released there are 19 cells, and the offer is at index 18. Buying it leaves 19
    // released and one on offer, hence 20.
    play("[{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]", 18);
    stored().set("closeautopromotecount", 1);
    openList(true);
    EXPECT_LE(list->getBoxSprite()->height(), windowSize.height);
    buy(18);
    EXPECT_EQ(cellCount(), 20);
    press("CLOSE");
    EXPECT_EQ(timesClosed, 2);
}

TEST_F(HintsTest, AHintOfAMillionLettersKeepsEveryDialogAndItsCloseInTheWindow)
{
    const auto isOnScreen = [](const Node* node) {
        // Checks the vertical extent alone, from the window's bottom to its top.
        const Rect drawn = node->toWorldTransform().apply(Rect{{}, node->size()});
        return drawn.bottom() >= 0 && drawn.top() <= windowSize.height;
    };
    const std::string text(1'000'000, 'x');
    play(formatText(R"([{"id": 1, "text": {"en": "%s"}}, {"id": 1, "text": {"en": "%s"}}])", text, text), 2);
    openList();
    // The first turn looks at the list and opens a hint from it; the second finds that hint in
    // front and opens nothing more.
    for (const char* dialog : {"the list", "the hint"}) {
        EXPECT_TRUE(isOnScreen(front()->getBoxSprite())) << dialog;
        EXPECT_TRUE(isOnScreen(front()->getButton(0))) << dialog;
        EXPECT_EQ(labelsIn(front()->getButton(0)).front()->text(), "CLOSE");
        if (front() == list)
            pressCell(1);
    }
    // The first press closes the hint and the second the list, which alone counts in timesClosed.
    press("CLOSE");
    press("CLOSE");
    EXPECT_EQ(timesClosed, 1);
}

} // namespace
} // namespace obrin
