/*
 * Plays small titles written as JSON through the whole game scene and checks what they leave
 * behind: bar layout, records, flags, items, reminders and opened scenes. A test describes its
 * backs and items on title before play(), then taps, posts events or advances the clock by chosen
 * amounts, since several checks fall in the middle of a fade or a transition. A second play()
 * builds a new scene over the same data, while restart() and play() together show what outlives a
 * restart. The tests at the end put an AnimateLayer on such a stage and sample its fades part way.
 */
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/AnimateLayer.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Widgets/ProgressBar.h"
#include "Classes/Widgets/VLDownloadingBar.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Text/Label.h"
#include "Tests/Runtime/StageTest.h"

namespace obrin {
namespace {

class GameSceneTest : public StageTest {
protected:
    // Reads the stored record and not the running scene; the background test posts
    // didEnterForeground just before it looks.
    static int playSeconds() { return data().getRecordData(RecordType::StopTiming).asInt(); }
};

TEST_F(GameSceneTest, TheBarsLieOverThePictureAndWithinTheMargins)
{
    play();
    // The picture is half as tall again as it is wide, 1080 * 1.5 = 1620, and reaches from 270 to
    // 1890. The top bar ends at that height too, 1700 + 190, and the under bar starts at 270, so
    // both cover part of the picture.
    EXPECT_EQ(data().getMainSpriteRect(), (Rect{{0, 270}, {1080, 1620}}));
    EXPECT_EQ(data().getTopBarRect(), (Rect{{0, 1700}, {1080, 190}}));
    EXPECT_EQ(data().getUnderBarRect(), (Rect{{0, 270}, {1080, 190}}));

    title.stage.set("codingVersion", 4);
    play();
    // At this version the height is 1080 * 2.4 = 2592, more than the 2160 from which the top
    // margin is taken. The bars can no longer keep to the picture's edges and stay bannerHeight
    // inside the window instead.
    EXPECT_NEAR(data().getMainSpriteRect().size.height, 2592, 1e-6);
    EXPECT_EQ(data().getTopBarRect().top(), 2160 - bannerHeight);
    EXPECT_EQ(data().getUnderBarRect().bottom(), bannerHeight);
}

TEST_F(GameSceneTest, EnteringStartsTheMusicNamesTheTitleAndNotesItsVersion)
{
    play();
    const auto* name = dynamic_cast<Label*>(stage().children().back().get());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "fixture 1/3");
    EXPECT_EQ(timesPlayed("music.mp3"), 1);
    EXPECT_EQ(data().getPlayingRecordValueFromDataLists(dataFiles::titleRecords, "recordlastplayversion"), "1");

    // The name was the last child; finding the gauge there after 4.1 seconds shows that the label
    // has gone.
    advance(4.1);
    EXPECT_EQ(stage().children().back().get(), stage().progressGauge());
}

TEST_F(GameSceneTest, TheGaugeFollowsTheFlagsAndFillsAtTheClear)
{
    title.addBack(1, "{}", R"([{"enFlagID": 1}])");
    play();
    const Label* percent = stage().progressGauge()->getDisplayLabel();
    press(0);
    EXPECT_EQ(percent->text(), "10");
    // No further flag is raised, so the step from 10 to 100 comes from this event alone.
    Events::getInstance()->post(events::intoClear);
    advance(1);
    EXPECT_EQ(percent->text(), "100");
}

TEST_F(GameSceneTest, TheDownloadBarStaysOnScreenUntilAllTitlesHaveCome)
{
    title.stage.set("codingVersion", 4);
    playTitle(title, FixtureTitle::key);
    EscapeDataManager::getInstance()->setAllTitleDataDownloadStatus(AllTitleDataDownloadStatus::Requested);
    // There is nothing to fetch, so the downloads end while the scene is still on its way in.
    Director::getInstance()->replaceScene(GameScene::createScene(), {.seconds = 1});
    Director::getInstance()->finishPendingWork();
    // 0.6 s lies within the transition of 1 s, and 0.6 + 0.5 = 1.1 s just after it. The bar must
    // outlast downloads that were over before the clock moved.
    advance(0.6);

    // The handle keeps hold of the bar, so that its parent can still be asked for once the stage
    // has dropped it.
    const Handle<Node> bar = stage().children().back();
    ASSERT_TRUE(dynamic_cast<VLDownloadingBar*>(bar.get()));
    EXPECT_LT(bar->boundingBox().top(), windowSize.height);
    advance(0.5);
    EXPECT_FALSE(bar->parent());
}

TEST_F(GameSceneTest, InTheBackgroundTimeStopsAndFiveRemindersAreSet)
{
    play();
    advance(10);
    // Whatever its name suggests, this event goes with leaving the game: it sets the reminders and
    // stops the play time, which willEnterForeground starts again.
    Events::getInstance()->post(events::didEnterForeground);
    // The waits are one hour and one, three, seven and thirty days, in seconds. Each number is
    // cancelled before it is set, so a reminder from an earlier departure is replaced.
    EXPECT_THAT(hostCalls,
                ElementsAre("cancel 4", "remind 4 in 3600", "cancel 5", "remind 5 in 86400", "cancel 6",
                            "remind 6 in 259200", "cancel 7", "remind 7 in 604800", "cancel 8", "remind 8 in 2592000"));
    advance(20);
    Events::getInstance()->post(events::willEnterForeground);
    advance(5);
    Events::getInstance()->post(events::didEnterForeground);
    // 10 seconds before leaving and 5 after returning; the 20 in between do not count.
    EXPECT_EQ(playSeconds(), 15);
}

TEST_F(GameSceneTest, ReturnsToTheForegroundCountAcrossTitlesButNotBehindTheHints)
{
    play();
    Events::getInstance()->post(events::willEnterForeground);
    play();
    data().setIsShowingPromoteHint(true);
    // Had this return counted, it would have been the second and logged already. The next one is
    // the second, which also shows that the count survived the new scene.
    Events::getInstance()->post(events::willEnterForeground);
    EXPECT_FALSE(logged("抽選:2"));
    data().setIsShowingPromoteHint(false);
    Events::getInstance()->post(events::willEnterForeground);
    EXPECT_TRUE(logged("抽選:2"));
}

TEST_F(GameSceneTest, TheHintButtonRestsForHalfASecond)
{
    play();
    // The taps come at 0, 0.3 and 0.6 s. The second is refused and does not begin a new rest, or
    // the third, 0.3 s after it, would be refused as well.
    for (const double wait : {0.3, 0.3, 0.1}) {
        tap(named("hint_icon.png"));
        advance(wait);
    }
    EXPECT_THAT(opened, ElementsAre("hints", "hints"));
}

TEST_F(GameSceneTest, ASceneIsReleasedWithEverythingOnItAndTheNextBarStillFollowsTheItems)
{
    title.addBack(1, "{}", R"([{"getItemID": 1}])");
    title.addItem(1, R"({"touches": [{"customActionKey": "slow"}]})");
    title.addItem(2);
    play();
    press(0);
    // The clock is not advanced after this tap, so the item's slow key is still running when the
    // next play() replaces the scene.
    tap(cell(0));

    play();
    for (const char* line : {"Game解放", "Top解放", "Under解放", "PopUp解放"})
        EXPECT_TRUE(logged(line)) << line;
    data().addNewItem(2);
    EXPECT_TRUE(stage().topMenu()->itemBox(2));
}

TEST_F(GameSceneTest, WithoutASinglePictureTheTitleCanStillBePlayed)
{
    Pictures::getInstance()->setStandIn({});
    title.addBack(1, R"({"arrow_left": {"warpID": 2, "replaceType": 5}})");
    title.addBack(2, "{}", R"([{"getItemID": 1, "warpID": 3}])");
    title.addItem(1);
    play();

    pressButton("arrow_left");
    press({0, 0});
    EXPECT_EQ(back(), 3);
    pressButton("menu.png");
    pressButton("side_camera.png");
    EXPECT_EQ(data().getShowingPhotoID(), 3);
}

TEST_F(GameSceneTest, AWholeTitleIsPlayedAcrossARestart)
{
    title.addBack(1, R"({"arrow_right": {"warpID": 2}, "supplements": {"3": ["sup_1_open.png"]}})",
                  R"([{"getItemID": 1, "enFlagID": 1, "disableFlagID": 1},
                      {"useItemID": 3, "enFlagID": 3, "needReload": true},
                      {"needFlagID": 3, "customActionKey": "clear"}])");
    title.addBack(2, R"({"arrow_left": {"warpID": 1},
                         "useInput": {"answer": {"answer": "10", "enFlagID": 2, "getItemID": 2}}})",
                  R"([{"customActionKey": "input_0"}, {"customActionKey": "input_1"}])");
    title.addItem(1, R"({"touches": [{"useItemID": 2, "getItemID": 3}]})");
    title.addItem(2);
    title.addItem(3);
    // A cell that no area covers; pressing it puts away the close-up that a gained item opens.
    constexpr int nothing = 7;

    play();
    // Takes item 1, closes its close-up and tries the clear, which is refused while flag 3 is
    // down.
    press({0, nothing, 2});
    pressButton("arrow_right");
    press({1, 0, nothing});

    restart();
    play();
    EXPECT_EQ(back(), 1);
    EXPECT_THAT(items(), ElementsAre(1, 2));
    press(0);
    EXPECT_FALSE(popUp()) << "what was taken stays taken";
    // Item 2 in hand turns the shown item 1 into item 3, and item 3 then raises flag 3 on the
    // back. That uses up all three, hence the empty bar after the restart.
    openItem(1);
    pressItem(2);
    press({0, nothing});
    pressItem(3);
    press(1);

    restart();
    play();
    EXPECT_TRUE(named("sup_1_open.png"));
    EXPECT_THAT(items(), IsEmpty());
    press(2);
    EXPECT_THAT(opened, ElementsAre("loading 5 in 1.0 s"));
    EXPECT_TRUE(data().isClearTitle(0));
}

TEST_F(GameSceneTest, ATapThatGoesOnAfterTheClearLeavesTheWipedPlayStateAlone)
{
    // The key clears the title and then lets the area go on, so its flag and item would be written
    // into play data that has just been wiped.
    title.addBack(1, "{}", R"([{"customActionKey": "clearAndGoOn", "enFlagID": 5, "getItemID": 1}])");
    title.addItem(1);
    play();
    press(0);
    EXPECT_THAT(opened, ElementsAre("loading 5 in 1.0 s"));
    EXPECT_FALSE(flag(5));
    EXPECT_THAT(items(), IsEmpty());

    restart();
    play();
    EXPECT_FALSE(flag(5)) << "the next play of the title starts afresh";
    EXPECT_THAT(items(), IsEmpty());
}

class AnimateLayerTest : public StageTest {
protected:
    void tell(std::string_view story)
    {
        title.addBack(1, R"({"supplements": {"0": ["sup_1_cat.png"]}})", R"([{"enFlagID": 1}])");
        play();
        // Drops the sounds of entering the scene, so that the names checked later are those of the
        // story.
        audio().clear();
        const Rect rect{view().position(), view().boundingBox().size};
        layer = AnimateLayer::create(fromJson(story).asMap(), rect, &view(), [this](AnimateLayer*) { ++endings; });
        stage().addChild(layer, 5);
    }

    void TearDown() override
    {
        // The member would otherwise live until the destructor, which runs after TearDown, and
        // hold the layer beyond the stage.
        layer = nullptr;
        StageTest::TearDown();
    }

    Handle<AnimateLayer> layer;
    int endings = 0;
};

TEST_F(AnimateLayerTest, StepsOverlapAndTouchesWaitUntilTheEnd)
{
    tell(R"({"images": [["sup_a.png", "missing.png"], ["sup_b.png"]], "images_remove": [["sup_1_cat.png"]],
             "ses": ["one.mp3", "two.mp3", "end.mp3"]})");
    // The first step waits for the cat's fade of 0.36 s, and then holds for 1.2 s.
    advance(1.71);
    // The time is 0.15 s past 0.36 + 1.2 = 1.56 s, so the first picture is fading out while the
    // second fades in. The tap is over the area that raises flag 1, which must stay down.
    tap(cell(0));
    EXPECT_EQ(named("sup_1_cat.png")->opacity(), 0);
    ASSERT_EQ(layer->children().size(), 2u);
    EXPECT_NEAR(layer->childAt(0)->opacity(), 145, 20);
    EXPECT_NEAR(layer->childAt(1)->opacity(), 128, 20);
    EXPECT_EQ(layer->childAt(1)->boundingBox(), view().boundingBox());

    advance(1.4);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(layer->parent());
    EXPECT_THAT(audio().names(), ElementsAre("one.mp3", "two.mp3", "end.mp3"));
    EXPECT_FALSE(flag(1));
}

TEST_F(AnimateLayerTest, InFullScreenEveryPictureStays)
{
    tell(R"({"images": [["sup_a.png"], ["sup_b.png"]], "images_remove": [["sup_1_cat.png"]], "duration": 1,
             "fullScreen": true, "whiteBack": true})");
    advance(4.3);
    EXPECT_EQ(endings, 0);
    // The white back and one picture for each of the two steps: nothing is taken away in full
    // screen, and the cat stays too.
    ASSERT_EQ(layer->children().size(), 3u);
    EXPECT_EQ(layer->childAt(0)->color(), (Color3B{240, 240, 240}));
    for (const Node* picture : layer->children())
        EXPECT_EQ(picture->opacity(), 255);
    EXPECT_EQ(named("sup_1_cat.png")->opacity(), 255);
    advance(0.2);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace obrin
