/*
 * Drives the side bar by touches on a running stage. A title is played, the bar opens by the menu
 * button or a swipe from an edge, and its entries are pressed. Entries that leave the stage first
 * raise a question under the bar, and a second tap answers it. Results are read from the saved
 * data, the settings, the sounds and the lists that StageTest fills, after enough game time for
 * the bar to open or close.
 */
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Runtime/SideBarLayer.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Widgets/ProgressBar.h"
#include "Classes/Widgets/TextMenuItem.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Runtime/StageTest.h"

namespace obrin {
namespace {

template <class T>
T* childOfKind(const Node* parent)
{
    // Looks at direct children only, and the first match wins. The parent must not be null.
    for (Node* child : parent->children()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

class SideBarTest : public StageTest {
protected:
    enum Button { ok, cancel };

    static SideBarLayer* bar() { return childOfKind<SideBarLayer>(&stage()); }

    void openAsVeteran()
    {
        play();
        // The entries depend on this count, so it is set before the bar opens: at two clears Skip
        // is offered, at three Home and Restart can be pressed.
        UserDataManager::getInstance()->setClearCount_Normal(3);
        pressButton("menu.png");
    }

    void choose(std::string_view entry, Button button)
    {
        pressButton(entry);
        const CustomAlert* question = childOfKind<CustomAlert>(bar());
        ASSERT_TRUE(question);
        tap(question->getButton(button));
        advance(settleSeconds);
    }

    void closeBar()
    {
        // The camera button stands at x 85.5 or 994.5, equally far from 540, so this point suits a
        // bar on either side.
        tap(Vec2{540, 300});
        advance(0.2);
    }
};

TEST_F(SideBarTest, ASwipeFromAnEdgeOpensItOnThatSideAndIsNoTap)
{
    title.addBack(1, "{}", R"([{"x": 0, "y": 0, "width": 1, "height": 1, "customActionKey": "wall"}])");
    play();
    // Start, end and the camera button's expected x, empty where no bar may open. From 0.03, a
    // travel of 0.12 opens it and 0.08 is too short; a start at 0.06 is too far from the edge,
    // however long the swipe.
    const std::tuple<double, double, std::optional<double>> swipes[]{
        {0.03, 0.15, 85.5}, {0.97, 0.85, 994.5}, {0.03, 0.11, {}}, {0.06, 0.5, {}}};

    for (const auto& [from, to, barCenter] : swipes) {
        SCOPED_TRACE(formatText("from %g to %g", from, to));
        script().heard.clear();
        drag(at({from, 0.5}), at({to, 0.5}));
        advance(0.2);
        ASSERT_EQ(bar() != nullptr, barCenter.has_value());
        // The area "wall" fills the view, so a swipe that opens no bar must be heard there, and
        // one that opens it must not.
        EXPECT_EQ(script().heard.empty(), barCenter.has_value());
        if (const Node* camera = named("side_camera.png")) {
            EXPECT_NEAR(camera->toWorld(camera->size().center()).x, *barCenter, 1e-6);
            closeBar();
        }
    }
}

TEST_F(SideBarTest, ATapBesideItClosesItOnceItStandsOpen)
{
    title.addBack(1, "{}", R"([{"enFlagID": 1}])");
    play();
    tap(named("menu.png"));
    advance(0.05);
    tap(cell(0));
    advance(0.5);
    ASSERT_TRUE(bar());

    // The first tap starts the closing and the second falls into it. The bar counts as showing
    // until the closing ends, and neither tap may reach the area that raises flag 1.
    tap(cell(0));
    tap(cell(0));
    EXPECT_TRUE(data().getIsShowingSideBar());
    advance(0.15);
    EXPECT_FALSE(bar());
    EXPECT_FALSE(data().getIsShowingSideBar());
    EXPECT_FALSE(flag(1));
}

TEST_F(SideBarTest, ItsEntriesDependOnThePlayerAndTheVariant)
{
    using enum SideMenu;
    play();
    UserDataManager::getInstance()->setClearCount_Normal(2);
    EXPECT_THAT(SideBarLayer::menuEntries(), ElementsAre(Skip, Camera, Music, SoundEffects, Vibration, Progress));

    AnalyticsManager::getInstance()->setSideMenuType(SideMenuType::Settings);
    pressButton("menu.png");
    pressButton("side_setting.png");
    EXPECT_THAT(opened, ElementsAre("settings"));

    DebugManager::getInstance()->localTestMode = LocalTestMode::Atlases;
    EXPECT_THAT(SideBarLayer::menuEntries(), ElementsAre(Home, Restart, Camera, Settings));
}

TEST_F(SideBarTest, ItsSwitchesActAtOnceAndAreSavedWhenItCloses)
{
    play();
    pressButton("menu.png");
    for (const char* entry : {"side_bgm_on.png", "side_vibe_on.png", "progress_on.png", "side_se_on.png"})
        pressButton(entry);
    EXPECT_TRUE(audio().sounds().front().isOver);
    EXPECT_EQ(stage().progressGauge()->opacity(), 0);
    closeBar();

    restart();
    play();
    const SettingDataManager* settings = SettingDataManager::sharedManager();
    EXPECT_TRUE(settings->getStopSe() && settings->getStopVibe());
    EXPECT_EQ(stage().progressGauge()->opacity(), 0);
    pressButton("menu.png");
    EXPECT_EQ(timesPlayed("music.mp3"), 0);
    pressButton("side_bgm_on.png");
    EXPECT_EQ(timesPlayed("music.mp3"), 1);
}

TEST_F(SideBarTest, GoingHomeAsksFirstThenStopsTheClockAndKeepsTheSwitches)
{
    openAsVeteran();
    choose("home.png", cancel);
    EXPECT_THAT(opened, IsEmpty());

    pressButton("side_vibe_on.png");
    choose("home.png", ok);
    EXPECT_THAT(opened, ElementsAre("loading 2 in 0.5 s"));
    EXPECT_TRUE(audio().sounds().front().isOver);

    advance(60);
    restart();
    play();
    // Five waits of three seconds pass before ok is tapped: menu, home, cancel, vibration, home.
    // That makes 15; the last settling and the 60 seconds after it must not count.
    EXPECT_NEAR(data().getRecordData(RecordType::StopTiming).asInt(), 15, 1);
    EXPECT_TRUE(SettingDataManager::sharedManager()->getStopVibe());
}

TEST_F(SideBarTest, RestartingGoesThroughTheLoadingScene)
{
    openAsVeteran();
    choose("side_restart.png", ok);
    EXPECT_THAT(opened, ElementsAre("loading 4 in 0.5 s"));
}

TEST_F(SideBarTest, SkippingTheTutorialClearsWhatWasNotCleared)
{
    play();
    // Title 0 is already cleared, so skipping reports only titles 1 and 2 and takes the count from
    // 1 to 3.
    data().recordValueForDataLists(dataFiles::titleRecords, 0, "cleargame", true);
    UserDataManager::getInstance()->setClearCount_Normal(1);
    pressButton("menu.png");
    choose("side_skip.png", cancel);
    EXPECT_FALSE(data().isClearTitle(1));

    choose("side_skip.png", ok);

    EXPECT_TRUE(data().isClearTitle(1) && data().isClearTitle(2));
    EXPECT_TRUE(data().getPlayingRecordValueFromDataLists(dataFiles::stageRecords, "alltitleclear").asBool());
    EXPECT_EQ(UserDataManager::getInstance()->getClearCount_Normal(), 3);
    EXPECT_THAT(hostCalls, ElementsAre("ClearTitle_fixture_1", "ClearTitle_fixture_2", "cancel 4", "cancel 5",
                                       "cancel 6", "cancel 7", "cancel 8", "cancel 9"));
    EXPECT_THAT(opened, ElementsAre("loading 2 in 0.5 s"));
}

TEST_F(SideBarTest, APhotoKeepsTheBackAsItWasAndLeavesTheLiveGadgetsAlone)
{
    title.addBack(1, R"({"customActionKey": "shelf", "arrow_center": {"warpID": 2},
        "switchSprites": {"temporaryFlagKey": "lamp", "sprites": [{"count": 3}]},
        "supplements_temporary": [{"key": "lamp_0", "value": 1, "name": "sup_1_lit.png"}]})",
                  R"([{"customActionKey": "switch_0"}])");
    play();
    press(0);
    pressButton("menu.png");
    script().heard.clear();

    tap(named("side_camera.png"));
    advance(0.3);
    pressButton("side_camera.png");
    EXPECT_THAT(script().heard, ElementsAre("camera:1", "photo:shelf"));
    EXPECT_EQ(timesPlayed("camera.mp3"), 1);

    closeBar();
    // The first press set lamp_0 to 1, the value of the lit picture. This one moves it on to 2,
    // yet the photo must still show the lamp lit.
    press(0);
    EXPECT_EQ(data().getTemporaryFlag("lamp_0").asInt(), 2);
    pressButton("arrow_center");
    pressButton("menu.png");
    const Node* lit = bar()->descendantNamed("sup_1_lit.png");
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->displayedOpacity(), 255);
}

} // namespace
} // namespace obrin
