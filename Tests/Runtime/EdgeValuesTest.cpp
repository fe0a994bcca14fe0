// The largest values that a well-formed title may hold, played through the stage: each must be read as it stands and
// take the time that it says, however far above the starter titles it lies.

#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/TitleFields.h"
#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Widgets/CoinLabelMenu.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Tests/Runtime/StageTest.h"

namespace obrin {
namespace {

using testing::HasSubstr;

/// No value was changed on its way in.
MATCHER(NoneBroughtIn, "")
{
    return std::ranges::none_of(arg, [](const std::string& line) { return broughtIn(line); });
}

/// A gadget whose right answer, or a chain of keys whose end, raises flag 1: the tap on cell 0 ends with it, so the
/// flag shows when.
struct TimedAnswer {
    const char* name;
    const char* back;
    /// The keys of the area on cell 0, and what else it holds.
    const char* area;
    /// Seconds from the tap to the answer's completion, worked out from the gadget's steps and the answer's 0.7 s.
    double completesAt;
};

const TimedAnswer timedAnswers[]{
    // The chime at 0.7 s, then the answer's own pause.
    {"AnswerDelayOfSixSeconds",
     R"({"switchSprites": {"sprites": [{"count": 2}], "answer": {"answer": "1", "delay": 6, "enFlagID": 1}}})",
     R"("customActionKey": "switch_0")", 6.7},
    {"AnswerDelayOfAMinute",
     R"({"switchSprites": {"sprites": [{"count": 2}], "answer": {"answer": "1", "delay": 60, "enFlagID": 1}}})",
     R"("customActionKey": "switch_0")", 60.7},
    // Longer than any room's animation, as long as a step may be: the tap holds the player until the answer comes.
    {"AnswerDelayOfTwoHundredSeconds",
     R"({"switchSprites": {"sprites": [{"count": 2}], "answer": {"answer": "1", "delay": 200, "enFlagID": 1}}})",
     R"("customActionKey": "switch_0")", 200.7},
    {"AnswerDelayOfAnHour",
     R"({"switchSprites": {"sprites": [{"count": 2}], "answer": {"answer": "1", "delay": 3600, "enFlagID": 1}}})",
     R"("customActionKey": "switch_0")", 3600.7},
    // Three keys, each a dial turning 100 s; the area's flag follows the last.
    {"ChainOfThreeHundredSecondSteps",
     R"({"rotateSprites": {"sprites": [{"angle": 90, "duration": 100}, {"angle": 90, "duration": 100},
                                        {"angle": 90, "duration": 100}]}})",
     R"("customActionKey": "rotate_0", "customActionKey_1": "rotate_1", "customActionKey_2": "rotate_2",
        "enFlagID": 1)",
     300},
    // One turn of 6 s.
    {"DialTurningSixSeconds",
     R"({"rotateSprites": {"sprites": [{"angle": 90, "duration": 6}], "answer": {"answer": "01", "enFlagID": 1}}})",
     R"("customActionKey": "rotate_0")", 6.7},
    // A turn of 0.5 s, a wait of 8 s and the turn back.
    {"DialReversingAfterEightSeconds",
     R"({"rotateSprites": {"sprites": [{"angle": 90, "duration": 0.5, "autoReverse": {"delay": 8}}],
                           "answer": {"answer": "01", "enFlagID": 1}}})",
     R"("customActionKey": "rotate_0")", 9.7},
    {"SliderMovingSixSeconds",
     R"({"sliderSprites": {"duration": 6, "sprites": [{"positions": [{"x": 0.1}, {"x": 0.2}]}],
                           "answer": {"answer": "1", "enFlagID": 1}}})",
     R"("customActionKey": "slider_0")", 6.7},
    // The button shows for 6 s, then the answer is judged.
    {"PasscodeButtonShownSixSeconds", R"({"useInput": {"duration": 6, "answer": {"answer": "0", "enFlagID": 1}}})",
     R"("customActionKey": "input_0")", 6.7},
    // There in 6 s and back in 6 s.
    {"PasscodeHandleTurningSixSeconds",
     R"({"useInputRotate": {"duration": 6, "supplement": {"name": "sup_handle.png", "angles": [30]},
                            "answer": {"answer": "0", "enFlagID": 1}}})",
     R"("customActionKey": "input_rotate_0")", 12.7},
};

class TimedAnswerTest : public StageTest, public testing::WithParamInterface<TimedAnswer> {};

TEST_P(TimedAnswerTest, CompletesWhenItsStepsSay)
{
    title.addBack(1, GetParam().back, formatText("[{%s}]", GetParam().area));
    play();
    tap(cell(0));

    advance(GetParam().completesAt - 0.1);
    EXPECT_FALSE(flag(1)) << "too early";
    advance(0.2);
    EXPECT_TRUE(flag(1));
    EXPECT_THAT(warnings(), NoneBroughtIn());
}

INSTANTIATE_TEST_SUITE_P(EdgeValues, TimedAnswerTest, testing::ValuesIn(timedAnswers),
                         [](const auto& answer) { return answer.param.name; });

class EdgeValuesTest : public StageTest {};

TEST_F(EdgeValuesTest, AChangingPictureWaitsItsWholeDelay)
{
    title.addBack(1, R"({"changingSprites": {"name": "sup_reel", "delay": 5, "duration": 0.5,
                                             "sprites": [{"indexs": [0, 1, 2]}]}})");
    play();
    const ChangingSprite* reel = SupplementsManager::getInstance()->getChangingSprites().at(0);

    advance(4.9);
    EXPECT_EQ(reel->getIndex(), 0);
    advance(0.2);
    EXPECT_EQ(reel->getIndex(), 1);
    EXPECT_THAT(warnings(), NoneBroughtIn());
}

TEST_F(EdgeValuesTest, AParticleEntryHasAsManyAsItAsksForUpToWhatTheEngineServes)
{
    writeResource("fire.plist", fromJson(R"({"textureFileName": "spark.png", "count": 20, "life": [1, 0.5]})"));
    title.addBack(1, R"({"particles": [{"name": "fire.plist", "max": 1500}, {"name": "fire.plist", "max": 10000}]})");
    play();

    const auto& systems = SupplementsManager::getInstance()->getParticles();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0]->settings().count, 1500);
    EXPECT_EQ(systems[1]->settings().count, titleFields::particles.high);
    EXPECT_EQ(titleFields::particles.high, ParticleSystem::mostParticles);
    EXPECT_THAT(warnings(), NoneBroughtIn());
}

TEST_F(EdgeValuesTest, AParticleLivesAsLongAsItsEntrySays)
{
    writeResource("snow.plist", fromJson(R"({"textureFileName": "flake.png", "count": 20, "life": [1, 0.5]})"));
    title.addBack(1, R"({"particles": [{"name": "snow.plist", "lifeSpan": 3600, "var_life": 3600}]})");
    play();

    const auto& systems = SupplementsManager::getInstance()->getParticles();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->settings().life, (Spread{3600, 3600}));
    EXPECT_THAT(warnings(), NoneBroughtIn());
}

TEST_F(EdgeValuesTest, EveryBalanceThatABackupMayBringShowsToTheCoin)
{
    // With the desktop's own answers to the host's methods, as the player has them.
    installHost();
    play();
    CoinLabelMenu* coins = CoinLabelMenu::create(100);
    Director::getInstance()->runningScene()->addChild(coins);
    const auto* balance = dynamic_cast<Label*>(coins->normalImage()->childAt(1));
    ASSERT_NE(balance, nullptr);

    // Free coins, paid coins, and the total as shown.
    const std::tuple<int, int, std::string_view> balances[]{
        {55, 0, "55"},
        {99'999'995, 0, "99,999,995"},
        {100'000'000, 5, "100,000,005"},
        {100'000'000, 100'000'000, "200,000,000"},
    };
    UserDataManager* user = UserDataManager::getInstance();
    for (const auto& [free, paid, shown] : balances) {
        user->useCoin(user->getTotalCoins());
        user->addCoin(free, paid, false, "", {});
        advance();
        EXPECT_EQ(balance->text(), shown);
    }
}

} // namespace
} // namespace obrin
