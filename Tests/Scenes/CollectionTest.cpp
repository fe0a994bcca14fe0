/*
 * Opens the stage collection with made-up catalogues and checks what its cells show and what a tap
 * on them does. A test writes the catalogue and the records first, then opens the collection,
 * since the screen is built from them. Cells are found by their index in the current mode, with
 * three to a normal row, and lookOf() turns one into a list of texts and picture names to compare.
 * The later tests cover scrolling, progress, the cost of long names, the dialogs and the mode
 * buttons.
 */
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Scenes/EscapeCollectionCell.h"
#include "Classes/Scenes/ModeSprite.h"
#include "Classes/Widgets/GaugeSprite.h"
#include "Classes/Widgets/MenuItemScale.h"
#include "Engine/Base/Clock.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Scenes/ScreensTest.h"

namespace obrin {
namespace {

using enum CollectionMode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Lies between its two dates only while the tests' clock stands from June 1 to July 2, 2024.
const ValueMap inPreRelease{{"pre_release_date", dateEntry(2024, 6, 1)}, {"release_date", dateEntry(2024, 7, 3)}};

class CollectionTest : public ScreensTest {
protected:
    /// What shows on the cell: its pictures and texts, and "cover".
    static Texts lookOf(int title)
    {
        // Cells exist only for rows in or near sight, so a missing cell counts as hidden just like
        // an invisible one.
        const EscapeCollectionCell* cell = cellOf(title);
        if (!cell || !cell->isVisible())
            return {"hidden"};
        // The order of the result is fixed, and the tests rely on it: texts, pictures on the base
        // sprite, pictures on the cell itself, then "cover".
        Texts look = texts(cell);
        for (const Node* layer : {static_cast<const Node*>(cell->getBaseSprite()), static_cast<const Node*>(cell)}) {
            for (Node* child : layer->children()) {
                // The cast is unchecked, so the direct children of both layers have to be sprites.
                const SpriteFrame* frame = static_cast<Sprite*>(child)->frame();
                // Transparent pictures and frames without a name are passed over, as they say
                // nothing about what the player sees.
                if (child->isVisible() && child->opacity() > 0 && frame && !frame->name().empty())
                    look.push_back(frame->name());
            }
        }
        if (cell->getCoverSprite()->isVisible())
            look.push_back("cover");
        return look;
    }

    /// Twelve monthly rows, of which June's comes last.
    static ValueVector hutAndMonths()
    {
        ValueVector stages{stageEntry("hut")};
        // Special stages have one title each, so a month takes one cell and the twelve make
        // "0/12". June moves to the end: January is cell 0, December 10 and June 11.
        for (int month = 1; month <= 12; ++month)
            stages.push_back(stageEntry(formatText("month%d", month), "special", {{"limited_month", month}}));
        return stages;
    }

    static VLCollectionView& grid(CollectionMode mode) { return *collection().collectionView(mode); }

    void comeBack()
    {
        // Takes the way back from a game through the loading scene, so the collection is set up
        // again with what has changed since. Cells fetched earlier must not be used after this.
        Screens::current().goToLoadingScene(LoadingType::GameToCollection, {});
        ASSERT_TRUE(reaches<EscapeCollectionScene>());
    }

    void tryToPrePlay()
    {
        // Cell 3 is the first title after hut's three, so the catalogue must have the pre-release
        // stage in second place. The next dialog depends on the coins and is left to the caller.
        tap(cellOf(3));
        ASSERT_TRUE(asks(formatText(appText("releaseDate"), appText("month_7") + " 3" + appText("day"))));
        press(formatText(appText("unlockedWithCoin"), 15));
    }
};

TEST_F(CollectionTest, NormalTitlesOpenOneAfterAnother)
{
    writeCatalogue({stageEntry("hut"), stageEntry("attic"), stageEntry("cellar")});
    markCleared({"attic_0"});
    openCollection();
    // Cells 0 to 2 belong to hut, 3 to 5 to attic and 6 to 8 to cellar. The cleared attic_0 wears
    // a crown and attic_1, next in line, a frame.
    EXPECT_THAT(lookOf(3), ElementsAre("attic_0_icon.png", "crown_icon.png"));
    EXPECT_THAT(lookOf(4), ElementsAre("attic_1_icon.png", "frame_stage.png"));
    // A covered title says what opens it; a stage not yet open stays out of sight.
    EXPECT_THAT(lookOf(5), ElementsAre(formatText(appText("clearToOpen"), "attic 2/3"), "attic_2_icon.png", "cover"));
    EXPECT_THAT(lookOf(6), ElementsAre("hidden"));
    EXPECT_THAT(texts(&grid(Normal)), IsSupersetOf({"attic", "hut"}));
    EXPECT_THAT(texts(&grid(Normal)), Not(Contains("cellar")));
    // Hut's three titles are cleared once the collection is open; with attic_0 that makes 4 of 9.
    EXPECT_THAT(texts(), Contains("4/9"));

    // Drops the sounds made so far, so that the empty list below proves the covered cell stayed
    // silent.
    audio().clear();
    tap(cellOf(5));
    wait(1);
    EXPECT_THAT(audio().names(), IsEmpty());
    tap(cellOf(4));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "attic_1");
}

TEST_F(CollectionTest, ARowWithMoreTitlesThanItHoldsShowsItsFirstThree)
{
    const auto withTitles = [](std::string_view name, int count) {
        ValueMap stage = stageEntry(name);
        // The parentheses matter: they ask for count copies of the first entry, where braces would
        // make a list of two values.
        stage.set("titleInfo", ValueVector(count, stage["titleInfo"].asVector().front()));
        return stage;
    };
    writeCatalogue({stageEntry("hut"), withTitles("nine", 9), withTitles("fifteen", 15)});
    markStagesCleared({"nine"});
    openCollection();
    EXPECT_THAT(texts(&grid(Normal)), IsSupersetOf({"hut", "nine", "fifteen"}));
    // Three rows count three titles each, not 3 + 9 + 15 = 27. Hut and nine are cleared, which
    // gives 6 of 9.
    EXPECT_THAT(texts(), Contains("6/9"));
    EXPECT_THAT(lookOf(5), ElementsAre("nine_2_icon.png", "crown_icon.png"));
    EXPECT_THAT(lookOf(6), ElementsAre("fifteen_0_icon.png", "frame_stage.png"));
    // The surplus titles get no cells either: three rows end at index 8.
    EXPECT_EQ(cellOf(9), nullptr);

    tap(cellOf(6));
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(catalogue()->getPlayTitleName(), "fifteen_0");
}

TEST_F(CollectionTest, LimitedTitlesShowTheirPeriodAlsoOnReusedCells)
{
    writeCatalogue(hutAndMonths());
    // Recorded before the collection opens: month12 is outside its period, but this unlocking
    // opens it until the date its cell shows.
    data().recordValueForDataLists(dataFiles::stageRecords, "month12", recordKeys::unlockTime, wallClock::now());
    openCollection(Monthly);
    // January's picture is made to be missing while the others load, so that its cell has nothing
    // of its own to put in place of an older picture.
    Pictures::getInstance()->setStandIn([](std::string_view name) {
        return name == "month1_0_icon.png" ? std::nullopt : std::optional(Size{100, 100});
    });
    EXPECT_THAT(lookOf(11), ElementsAre("June only", appText("forFree"), "month6_0_icon.png"));
    EXPECT_THAT(lookOf(10),
                ElementsAre("December only", formatText(appText("unlockedDate"), "07/15"), "month12_0_icon.png"));

    // The grid opened at its end, where June is. Position 0 brings the first rows into sight, on
    // cells that showed other months before.
    grid(Monthly).setInnerPosition({0, 0});
    EXPECT_THAT(lookOf(0), ElementsAre("January only", "locked_icon.png"));
    // A reused cell must drop the former month's picture even though no new one arrives.
    EXPECT_FALSE(cellOf(0)->getIconSpriteFrame());
    EXPECT_THAT(lookOf(1), ElementsAre("February only", "month2_0_icon.png", "locked_icon.png"));
    EXPECT_THAT(lookOf(2), ElementsAre("March only", "month3_0_icon.png", "locked_icon.png"));

    comeBack();
    EXPECT_EQ(grid(Monthly).innerPosition().y, 0) << "the place is kept for the next visit";
}

TEST_F(CollectionTest, ATitleClearedInItsPeriodIsNoLongerOfferedForFree)
{
    writeCatalogue(hutAndMonths());
    markCleared({"month6_0"});
    openCollection(Monthly);
    // The crown takes the place of the offer, although June is still running.
    EXPECT_THAT(lookOf(11), ElementsAre("June only", "month6_0_icon.png", "crown_icon.png"));
}

TEST_F(CollectionTest, BothPlatesOfAWideCellLeaveItsPictureClear)
{
    writeCatalogue(hutAndMonths());
    data().recordValueForDataLists(dataFiles::stageRecords, "month12", recordKeys::unlockTime, wallClock::now());
    openCollection(Monthly);
    // December shows a deadline and June the free offer, which makes them the two cells with a
    // second plate.
    for (const int title : {10, 11}) {
        SCOPED_TRACE(title);
        std::vector<Rect> plates;
        std::optional<Rect> picture;
        for (Node* child : cellOf(title)->getBaseSprite()->children()) {
            const SpriteFrame* frame = static_cast<Sprite*>(child)->frame();
            // The crown's and the lock's file names end the same way, so this finds the title's
            // picture only on cells that show neither, as is the case for these two.
            if (frame && frame->name().ends_with("_icon.png") && child->opacity() > 0)
                picture = child->boundingBox();
            else if (child->isVisible() && !child->children().empty())
                plates.push_back(child->boundingBox());
        }
        ASSERT_TRUE(picture);
        // Without this count, missing plates would let the loop pass unchecked and the last
        // comparison read beyond the vector.
        ASSERT_EQ(plates.size(), 2U) << "the period and the deadline, or the period and the free offer";
        for (const Rect& plate : plates)
            EXPECT_FALSE(plate.intersects(*picture));
        EXPECT_FALSE(plates[0].intersects(plates[1]));
    }
}

TEST_F(CollectionTest, AGridInMotionIsStoppedBeforeItsCollectionIsLeft)
{
    writeCatalogue(hutAndMonths());
    openCollection(Monthly);
    grid(Monthly).setInnerPosition({0, 0});
    // Pulled far beyond its end, it brings rows back into sight when it is stopped.
    drag({540, 500}, {540, 2100});
    ASSERT_TRUE(grid(Monthly).isAutoScrolling());
    // Row 2 has lost its cell at this moment, so stopping the grid has to fetch it again while the
    // mode is being changed.
    ASSERT_FALSE(cellOf(2));
    selectMode(Normal);
    EXPECT_FALSE(grid(Monthly).isVisible());
    // The grid settles at the bound it was pulled past, not where it was caught.
    EXPECT_EQ(grid(Monthly).innerPosition().y, 0);

    selectMode(Monthly);
    // The cell that came back during the change is complete, with text, picture and lock.
    EXPECT_THAT(lookOf(2), ElementsAre("March only", "month3_0_icon.png", "locked_icon.png"));
    EXPECT_THAT(texts(), Contains("0/12"));
}

TEST_F(CollectionTest, AnEmptyCollectionShowsNoProgressAndHardWaitsToBeOpened)
{
    writeCatalogue({stageEntry("hut")});
    openCollection();
    // Hut's three titles out of three fill the bar.
    EXPECT_EQ(collection().progressGauge()->getBar()->scaleX(), 1);
    selectMode(Daily);
    EXPECT_THAT(texts(), Contains("0/0"));
    // With 0 of 0 there is nothing to divide by, and the bar must come out empty instead of
    // undefined.
    EXPECT_EQ(collection().progressGauge()->getBar()->scaleX(), 0);

    selectMode(Hard);
    EXPECT_TRUE(asks(formatText(appText("hardLockAlert"), "VeviDuvi")));
    // The locked mode is refused before anything is switched, so the one chosen earlier stays.
    EXPECT_EQ(catalogue()->getSelectedCollectionMode(), Daily);
}

TEST_F(CollectionTest, ARowNamedWithAMillionLettersCostsAFewLabelsOfTheLongestText)
{
    const std::string name(1'000'000, 'n');
    writeCatalogue({stageEntry("hut"), stageEntry("attic", "normal", {{"localized_name", ValueMap{{"en", name}}}}),
                    stageEntry("cellar")});
    // The counter is a running total, so the cost of opening is the difference between two
    // readings.
    const LayoutCount before = layoutCountSoFar();
    openCollection();
    // The name shows on the row's plate and in what opens the next row, each laid out a few times, beside the other
    // texts of the screen.
    EXPECT_LT(layoutCountSoFar().letters - before.letters, 50 * Label::mostLetters)
        << (layoutCountSoFar().letters - before.letters);
    // What shows is the beginning of the name, cut to the most a label holds.
    EXPECT_THAT(texts(), Contains(std::string(Label::mostLetters, 'n')));
    EXPECT_THAT(lookOf(0), Contains("hut_0_icon.png"));
}

TEST_F(CollectionTest, PlaceholdersAndStagesForANewerAppOnlyExplainThemselves)
{
    const ValueMap comingSoon{{"release_date", dateEntry(2024, 8, 9)}};
    // The placeholder is not a stage but an extra entry of the catalogue, and it gets the cell
    // after hut's three.
    writeCatalogue({stageEntry("hut", "normal", {{"playable_version", ValueMap{{"android", "9.0"}}}})},
                   {{"EmptyInfo", ValueMap{{"Modes", ValueVector{comingSoon}}}}});
    openCollection();
    EXPECT_THAT(lookOf(3), ElementsAre("cover"));
    // The placeholder does not count towards the progress, or this would read 3/4.
    EXPECT_THAT(texts(), Contains("3/3"));

    tap(cellOf(3));
    ASSERT_TRUE(asks(formatText(appText("schedule_release"), "08/09")));
    press("OK");
    tap(cellOf(0));
    ASSERT_TRUE(asks(appText("not_correspond_error")));
    press(appText("update"));
    EXPECT_THAT(openedUrls, ElementsAre("https://obrin.example/about"));
    // Neither tap has left the collection, not even the one on a cleared title.
    EXPECT_TRUE(screen<EscapeCollectionScene>());
}

TEST_F(CollectionTest, OneVideoHelpsToPayForATitleBeforeItsRelease)
{
    writeCatalogue({stageEntry("hut"), stageEntry("attic", "normal", inPreRelease)});
    const std::string videoButton = formatText(appText("getRandomCoins"), "1~5");
    setCoins(0);
    openCollection();
    EXPECT_THAT(lookOf(3),
                ElementsAre(appText("newRelease"), "attic_0_icon.png", "locked_icon.png", "frame_stage.png"));

    // The failure has to come first: it leaves the offer standing for the second round, while a
    // video watched to its end uses it up.
    for (const bool watches : {false, true}) {
        tryToPrePlay();
        ASSERT_TRUE(asks(appText("shortageCoin")));
        press(videoButton);
        watchVideo(watches);
        // The reward is a random number of coins, so its dialog is known by its button and not by
        // its text. The two dialogs spell that button differently.
        ASSERT_TRUE(asks(watches ? "CLOSE" : appText("reward_error")));
        press(watches ? "CLOSE" : "Close");
        EXPECT_EQ(user()->getTotalCoins() > 0, watches);
    }

    // One coin short of the price of 15, where even the smallest reward would be enough, and still
    // no second video is offered.
    setCoins(14);
    openCollection();
    tryToPrePlay();
    ASSERT_TRUE(asks(appText("shortageCoin")));
    EXPECT_THAT(texts(), Not(Contains(videoButton)));
    press("×");

    // Exactly the price is enough, and paying it leaves 0.
    setCoins(15);
    tryToPrePlay();
    ASSERT_TRUE(asks(appText("unlocked")));
    press("OK");
    ASSERT_TRUE(asks(appText("useCoinWithLockedStage")));
    EXPECT_TRUE(stageRecord("attic", recordKeys::prePlay).asBool());
    EXPECT_EQ(user()->getTotalCoins(), 0);
}

TEST_F(CollectionTest, ACloudLeadsToItsCollectionAndGoesWhenThatIsLeft)
{
    writeCatalogue({stageEntry("hut"), stageEntry("winter", "special", inPreRelease)});
    openCollection();
    const auto button = [](CollectionMode mode) { return collection().modeSprite()->button(mode); };
    // Looked up at each use, because the cloud comes and goes and the whole screen is replaced in
    // between.
    const auto cloud = [&] { return button(Monthly)->childNamed("mode_cloud.png"); };
    EXPECT_TRUE(button(Monthly)->childNamed("badge_icon.png"));
    EXPECT_FALSE(button(Normal)->childNamed("badge_icon.png"));
    // The badge shows for the pre-release stage by itself; the cloud also needs the promotion set
    // below.
    EXPECT_FALSE(cloud());

    AnalyticsManager::getInstance()->setPromoteStageType(PromoteStageType::LabelAndCloud);
    // The collection already on screen was built without the promotion, so it is left and entered
    // again.
    comeBack();
    wait(2);
    // The first tap changes to the monthly collection. The second finds the cloud still there and
    // must not lead away again.
    for (int taps = 0; taps < 2; ++taps) {
        ASSERT_TRUE(cloud());
        tap(cloud()->childAt(0));
        EXPECT_EQ(catalogue()->getSelectedCollectionMode(), Monthly);
        // The button of the chosen mode stands higher than the others, which shows that the
        // buttons followed the change.
        EXPECT_GT(button(Monthly)->position().y, button(Normal)->position().y);
    }
    selectMode(Daily);
    EXPECT_FALSE(cloud());
}

} // namespace
} // namespace obrin
