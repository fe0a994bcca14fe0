// How a script comes to be, repairs a saved game, and ends its title.

#include "Classes/Actions/StageRegistry.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Runtime/Screens.h"
#include "Engine/Base/Format.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CountingScript : CustomActionManager {
    void initWithManager() override
    {
        // Asks the registry for itself while still being set up, which succeeds only if the script
        // is registered before its init runs.
        foundDuringInit = StageRegistry::getInstance("counting") == this;
        ++inits;
    }
    void onPicked() override { ++picks; }

    bool foundDuringInit = false;
    int inits = 0;
    int picks = 0;
};

// Constructed before main() runs the tests, so the key is known by the time a test first asks for
// it.
const StageRegistration<CountingScript> registration{"counting"};

// Stands in for the real screens and notes each request as text, so no scene is changed.
struct RecordedScreens : Screens {
    explicit RecordedScreens(std::vector<std::string>& opened) : opened(opened) {}

    void goToLoadingScene(LoadingType type, Fade fade) override
    {
        opened.push_back(formatText("loading %d in %g s", type, fade.seconds));
    }
    void goToClearScreen(Fade fade) override { opened.push_back(formatText("clear in %g s", fade.seconds)); }

    // Refers to the fixture's list, so no screen may be opened through this object after the
    // fixture is gone.
    std::vector<std::string>& opened;
};

class ScriptLife : public GameTest {
protected:
    ScriptLife() { Screens::install(std::make_unique<RecordedScreens>(opened)); }

    std::vector<std::string> opened;
};

TEST_F(ScriptLife, AScriptIsMadeOnceAndAnUnknownKeyGetsTheDefault)
{
    auto* script = dynamic_cast<CountingScript*>(StageRegistry::scriptFor("counting"));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(StageRegistry::scriptFor("counting"), script);
    EXPECT_TRUE(script->foundDuringInit);
    EXPECT_EQ(script->inits, 1);
    // Both calls above count as a pick, the one that made the script included.
    EXPECT_EQ(script->picks, 2);

    // Keys are matched exactly: another case, a trailing blank or an empty key leads to the
    // default script.
    for (const char* key : {"Counting", "counting ", ""})
        EXPECT_EQ(StageRegistry::scriptFor(key), StageRegistry::scriptFor(StageRegistry::defaultKey));
}

TEST_F(ScriptLife, TheRepairPassGivesWhatASavedGameLacks)
{
    // With flag 1 alone set, the first row gives 11, and the second and third fail on their flags.
    // The fourth is refused because 11 has just been given, so rows see what earlier rows did. The
    // fifth gives 15, and the empty row gives nothing.
    const ValueVector repairs{
        ValueMap{{"needFlagID", 1}, {"getItemID", 11}},
        ValueMap{{"needFlagID", 2}, {"getItemID", 12}},
        ValueMap{{"noFlagID", 1}, {"getItemID", 13}},
        ValueMap{{"noItemIDs", ValueVector{5, 11}}, {"getItemID", 14}},
        ValueMap{{"noFlagID", 2}, {"noItemIDs", ValueVector{15}}, {"getItemID", 15}},
        ValueMap{},
    };
    playTitle({.files = {{"bugfix.plist", repairs}}});
    data().setEnableFlag(1);

    CustomActionManager::bugFix();
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(11, 15));
}

TEST_F(ScriptLife, ClearingInMidRowRecordsTheClearAndLoadsTheNextTitle)
{
    playTitle({}, "room_0");
    Scene* scene = showScene(Layer::create());
    data().setEnableFlag(1);
    data().recordPlayData(RecordType::StartTiming);
    const auto posted = recordEvents({events::intoClear});
    int redraws = 0;
    Events::getInstance()->listen(scene->layer(), events::reloadItems, [&](const Value&) { ++redraws; });

    advance(5);
    scene->run(StockActions::clearAction());
    EXPECT_EQ(posted->size(), 1U);
    // The event goes out at once, but the change of screen waits for the next advance().
    EXPECT_THAT(opened, IsEmpty());
    advance();
    Events::getInstance()->post(events::reloadItems);

    EXPECT_THAT(opened, ElementsAre("loading 5 in 1 s"));
    EXPECT_TRUE(data().isClearTitle(0));
    EXPECT_FALSE(data().isExistFlagData());
    // After the clear the layer's listener no longer hears the event, so the finished title is not
    // redrawn.
    EXPECT_EQ(redraws, 0);

    advance(10);
    enterTitle("room_0");
    data().recordPlayData(RecordType::StartTiming);
    // Five seconds were played before the clear and ten passed after it, and only the five are
    // recorded.
    EXPECT_EQ(data().getRecordData(RecordType::StopTiming).asInt(), 5) << "the time after the clear does not count";
}

TEST_F(ScriptLife, TheLastTitleOfARowLeavesTheRecordingToTheClearScreen)
{
    playTitle({}, "room_2");
    showScene()->run(StockActions::clearAction());
    advance();

    EXPECT_THAT(opened, ElementsAre("clear in 2 s"));
    // Not yet marked as cleared: for the last title of a row that is left to the clear screen,
    // which is merely noted here.
    EXPECT_FALSE(data().isClearTitle(2));
}

} // namespace
} // namespace obrin
