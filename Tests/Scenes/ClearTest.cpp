/*
 * Plays titles to their end and checks what the clear screen records, offers and leads to. The
 * fixture writes a small catalogue; a test then starts in the tutorial or in the collection,
 * clears a title through the helpers and presses the buttons. Progress, coins and counters carry
 * over from one clear to the next within a test, so the order of the clears is part of what is
 * tested. The catalogue has to be written before the app is launched or the collection opened.
 */
#include "Classes/Core/DataFiles.h"
#include "Classes/Menus/QALayer.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Files/StoredSettings.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Director.h"
#include "Tests/Scenes/ScreensTest.h"

namespace obrin {
namespace {

// Unlike descendantNamed(), this gives the full list, so that duplicates can be counted. A node
// comes before those below it, and the starting node itself is left out. The pointers hold only as
// long as the tree does.
std::vector<Node*> descendantsNamed(const Node& node, std::string_view name)
{
    std::vector<Node*> found;
    for (const Handle<Node>& child : node.children()) {
        if (child->name() == name)
            found.push_back(child.get());
        const auto below = descendantsNamed(*child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ClearTest : public ScreensTest {
protected:
    ClearTest()
    {
        writeCatalogue({stageEntry("hut", "tutorial"), stageEntry("attic"), stageEntry("snowdome"),
                        stageEntry("summer", "special", {{"limited_month", 6}})});
    }

    /// Stops where the buttons have not faded in yet.
    void arriveAtClearOf(std::string_view title)
    {
        enterTitle(title);
        // Gives the title some progress, so that the first test can see that a clear wipes it.
        data().setOtherFlag("door", 1);
        Screens::current().goToClearScreen({2.0, colors::white});
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(reaches<ClearScene>());
    }

    void clear(std::string_view title)
    {
        arriveAtClearOf(title);
        // The buttons ignore presses until they have faded in.
        wait(1);
    }

    void startTutorialAtItsLastTitle()
    {
        // With two of the three tutorial titles cleared, launching goes straight into the game
        // instead of the collection.
        markCleared({"hut_0", "hut_1"});
        launch();
        ASSERT_TRUE(reaches<GameScene>());
    }

    static std::string rewardText() { return "3" + appText("coin"); }
    static int bonusCounter() { return StoredSettings::getInstance()->get("BonusOnClear").asInt(); }
};

TEST_F(ClearTest, TheTutorialsClearIsRecordedAndLeadsToTheNextStage)
{
    startTutorialAtItsLastTitle();
    arriveAtClearOf("hut_2");
    // The two titles marked beforehand and this one make 3.
    EXPECT_EQ(user()->getClearCount_Normal(), 3);
    EXPECT_TRUE(data().isClearTutorial());
    EXPECT_THAT(texts(), Contains("Release HARD\nafter 2 stages"));
    EXPECT_THAT(texts(), Not(Contains(rewardText())));

    press("NEXT>");
    EXPECT_TRUE(screen<ClearScene>()) << "the button had not faded in";
    wait(1);
    press("NEXT>");
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");

    enterTitle("hut_2");
    // Entering the title again starts it afresh: the door flag set before the clear is gone.
    EXPECT_TRUE(data().getOtherFlagMap().empty());
}

TEST_F(ClearTest, OnlyClearsBeyondTheThirdCountTowardsAnInterstitialAtEach999th)
{
    // Two short of 999, so that two counted clears reach it.
    StoredSettings::getInstance()->set("IS_onClear", 997);
    startTutorialAtItsLastTitle();
    // NEXT offers a due interstitial whether or not one is ready, and goes on when none is.
    const auto offersOnNext = [this] {
        // A repeated clear would not count, so the title is made uncleared again. The counts held
        // by the user are then reloaded, as they would still include it.
        data().recordValueForDataLists(dataFiles::titleRecords, "hut_2", recordKeys::cleared, false);
        user()->loadStageClearCounts();
        clear("hut_2");
        clearLog();
        press("NEXT>");
        EXPECT_TRUE(reaches<GameScene>());
        return logged("ClearInterstitial success:0");
    };

    EXPECT_FALSE(offersOnNext()) << "the third normal clear";
    EXPECT_EQ(StoredSettings::getInstance()->get("IS_onClear").asInt(), 997);
    // One more cleared title makes the next clear of hut_2 the fourth, the first that counts: 997
    // becomes 998, and the one after it 999.
    markCleared({"attic_0"});
    EXPECT_FALSE(offersOnNext());
    EXPECT_TRUE(offersOnNext());
    EXPECT_EQ(StoredSettings::getInstance()->get("IS_onClear").asInt(), 999);
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_0");
}

TEST_F(ClearTest, NextAfterTheOnlyStageLeadsToTheCollection)
{
    // Replaces the fixture's catalogue, leaving no stage for NEXT to go on to.
    writeCatalogue({stageEntry("hut", "tutorial")});
    startTutorialAtItsLastTitle();
    clear("hut_2");
    press("NEXT>");
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    EXPECT_THAT(texts(), Contains("3/3"));
}

TEST_F(ClearTest, ARepeatedClearCountsForNothing)
{
    openCollection();
    // The opened collection already has hut's three titles cleared, so the count stays at 3 and
    // the bonus counter does not move.
    clear("hut_2");
    EXPECT_EQ(user()->getClearCount_Normal(), 3);
    EXPECT_EQ(bonusCounter(), 0);
    press("HOME");
    EXPECT_TRUE(reaches<EscapeCollectionScene>());
}

TEST_F(ClearTest, TheVideoPaysOnceAndThenWaitsForMoreClears)
{
    setCoins(0);
    openCollection();
    clear("attic_2");
    press(rewardText());
    // A video broken off pays nothing and leaves the button in place, so it can be pressed again.
    watchVideo(false);
    EXPECT_EQ(user()->getTotalCoins(), 0);
    EXPECT_EQ(bonusCounter(), 0);

    press(rewardText());
    watchVideo(true);
    ASSERT_TRUE(asks(formatText(appText("getCoinWithNum"), 3)));
    press("CLOSE");
    EXPECT_EQ(user()->getTotalCoins(), 3);
    EXPECT_THAT(texts(), Not(Contains(rewardText())));

    clear("summer_0");
    EXPECT_THAT(texts(), Not(Contains(rewardText())));
    // The counter stood at 0 while the offer was open. After the payment and one more clear it is
    // at 2, and there the button stays away.
    EXPECT_EQ(bonusCounter(), 2);
}

TEST_F(ClearTest, TheSnowDomeAsksOnceToDownloadAndTheLastClearCongratulates)
{
    markStagesCleared({"attic"});
    openCollection();
    clear("snowdome_2");
    press("HOME");
    ASSERT_TRUE(asks(formatText(appText("download_text"), 20.0)));
    press("OK");
    ASSERT_TRUE(reaches<EscapeCollectionScene>());

    // The same title is cleared again to show that HOME now leads on without the question.
    clear("snowdome_2");
    press("HOME");
    ASSERT_TRUE(reaches<EscapeCollectionScene>());

    // By now the last titles of hut, attic and snowdome have been cleared, which leaves summer's
    // as the one that completes the catalogue.
    clear("summer_0");
    press("HOME");
    ASSERT_TRUE(asks(appText("clearAllMessage")));
    press("OK");
    EXPECT_TRUE(reaches<EscapeCollectionScene>());
}

// The sign is known by its entry, not by its file: a title may use the same file for a decoration of its own.
TEST_F(ClearTest, ThePictureShowsTheRoomAsLeftWithoutTheArrowsOfItsWayOut)
{
    writeResource("way_out.plist", ValueMap{{"textureFileName", "particle_arrow.png"}, {"count", 3}});
    writeResource("smoke.plist", ValueMap{{"textureFileName", "puff.png"}, {"count", 3}});
    // Two entries share way_out.plist, but only the first is marked as the way out, and it needs
    // flag 2.
    const ValueVector particles{ValueMap{{"name", "way_out.plist"}, {"needFlagID", 2}, {"wayOut", true}},
                                ValueMap{{"name", "smoke.plist"}}, ValueMap{{"name", "way_out.plist"}, {"x", 0.2}}};
    titleSetup::writeTitle(resources.path(), "attic_2", {.backs = {{"1", ValueMap{{"particles", particles}}}}});
    openCollection();
    enterTitle("attic_2");
    data().setEnableFlag(2);
    Node* room = Node::create();
    SupplementsManager::getInstance()->addSupplementToMain(room, 1, true);
    // Proves that flag 2 brings the sign into the room. Without this, its absence from the picture
    // could simply mean that it never showed.
    ASSERT_EQ(descendantsNamed(*room, "way_out.plist").size(), 2u) << "the room shows its way out";

    // Goes there directly, since arriveAtClearOf() would enter the title a second time after the
    // flag was set.
    Screens::current().goToClearScreen({2.0, colors::white});
    ASSERT_TRUE(reaches<ClearScene>());
    EXPECT_TRUE(screen<ClearScene>()->descendantNamed("smoke.plist"));
    const auto left = descendantsNamed(*screen<ClearScene>(), "way_out.plist");
    ASSERT_EQ(left.size(), 1u) << "a decoration of the same file stays";
    // The number alone would not tell which of the two was left out; the tag does.
    EXPECT_NE(left.front()->tag(), SupplementsManager::wayOutSignTag);
}

TEST_F(ClearTest, SharesAndAsksForAReview)
{
    openCollection();
    // Looks the icon up anew at each call, because every clear brings another screen.
    const auto icon = [](std::string_view name) { return screen<ClearScene>()->descendantNamed(name); };
    clear("attic_2");
    EXPECT_FALSE(icon("review.png"));

    clear("summer_0");
    std::string shared;
    // Keeps the text for the check below and reports success as long as it is not empty.
    Device::getInstance()->clipboardWriter = [&](const std::string& text) { return !(shared = text).empty(); };
    tap(icon("share.png"));
    wait(0.1);
    EXPECT_THAT(shared, testing::AllOf(testing::StartsWith("Stage Clear!"), testing::EndsWith(" #summer")));
    // The notice that says so stands clear of the icons.
    const auto place = [](const Node* node) { return node->toWorldTransform().apply(Rect{{}, node->size()}); };
    const Rect notice = place(Director::getInstance()->overlay()->children().back().get());
    EXPECT_FALSE(notice.intersects(place(icon("share.png"))));
    EXPECT_FALSE(notice.intersects(place(icon("review.png"))));

    tap(icon("review.png"));
    ASSERT_TRUE(asks(appText("please_review")));
    press(appText("review"));
    wait(0.5);
    EXPECT_THAT(openedUrls, Contains(HasSubstr("obrin.example")));
    EXPECT_TRUE(user()->getValueAsBool("reviewisdone_new"));

    // A review already given does not close the question, and its other answer leads to the form
    // for bugs.
    tap(icon("review.png"));
    ASSERT_TRUE(asks(appText("please_review")));
    press(appText("reportBugs"));
    wait(0.5);
    EXPECT_TRUE(dynamic_cast<QALayer*>(dialog()));
}

} // namespace
} // namespace obrin
