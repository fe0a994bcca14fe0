/*
 * Checks how the game's data picks the hints for a player from the flags still to reach, and how
 * it classifies, releases and offers them. The fixture plays a title with four flags, of which
 * only flag 1 has a title and hints. Tests then set flags, move the clock or enter the title
 * again, since part of this state is worked out or forgotten on entering.
 */
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/StoredSettings.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

class HintsTest : public GameTest {
protected:
    HintsTest()
    {
        // The hint members are declared after this constructor but initialised before its body
        // runs, so they can be used here.
        const ValueMap first{
            {"place", ValueMap{{"en", "Desk"}, {"ja", "机"}}},
            {"hintArray", ValueVector{lookHere, answer, commentary}},
        };
        // The keys are texts yet must be compared as numbers: as text, "10" would come before "2".
        playTitle({.flags = {{"1", first}, {"2", ValueMap{}}, {"2.5", ValueMap{}}, {"10", ValueMap{}}}});
    }

    const ValueMap lookHere{{"type", "location"}};
    const ValueMap answer{{"isAnswer", true}};
    const ValueMap commentary{{"isCommentary", true}};
};

TEST_F(HintsTest, TheHintFlagIsTheLowestOneStillToReach)
{
    EXPECT_EQ(data().getFlagIDForHint(), 1);
    data().setEnableFlag(2);
    EXPECT_EQ(data().getFlagIDForHint(), 1);
    data().setEnableFlag(1);
    EXPECT_EQ(data().getFlagIDForHint(), 2.5);
    // Both ends are included, so no flag is left. The hint still stays at 10 until the title is
    // entered again, which gives 0.
    data().setEnableFlags(2.5, 10);
    EXPECT_EQ(data().getFlagIDForHint(), 10);

    enterTitle();
    EXPECT_EQ(data().getFlagIDForHint(), 0);
    EXPECT_TRUE(data().getHintArray(true).empty());
    EXPECT_EQ(data().getHintTitle(), "HINT");

    // Taking flags back makes them count as still to reach, and the lowest of them wins again.
    data().setDisableFlag(10);
    data().setDisableFlag(2);
    EXPECT_EQ(data().getFlagIDForHint(), 2);
}

TEST_F(HintsTest, TheAnswerCanBeLeftOut)
{
    EXPECT_EQ(data().getHintArray(true).size(), 3u);
    EXPECT_EQ(data().getHintArray(false), (ValueVector{lookHere, commentary}));
    EXPECT_EQ(data().getUseImageInAnswerValueMap(), answer);
}

TEST_F(HintsTest, TheTitleFallsBackToEnglish)
{
    for (const auto& [language, title] : {std::pair{"ja", "机"}, {"ko", "Desk"}}) {
        restartInLanguage(language);
        enterTitle();
        EXPECT_EQ(data().getHintTitle(), title);
    }
}

TEST_F(HintsTest, Kinds)
{
    // The rows follow the order of precedence: isAnswer, isCommentary, useCamera, a known type,
    // and last useItemID. A key set to false does not count, so the fifth row falls through to its
    // type.
    const std::pair<ValueMap, HintType> cases[]{
        {{}, HintType::Plain},
        {{{"isAnswer", true}, {"isCommentary", true}}, HintType::Answer},
        {{{"isCommentary", true}, {"useCamera", true}}, HintType::Commentary},
        {{{"useCamera", true}, {"type", "answer"}}, HintType::UseCamera},
        {{{"isAnswer", false}, {"type", "getItem"}}, HintType::GetItem},
        {{{"useItemID", 3}, {"type", "location"}}, HintType::Location},
        {{{"useItemID", 3}, {"type", "unheard of"}}, HintType::UseItem},
    };
    for (const auto& [hint, type] : cases)
        EXPECT_EQ(DataManager::getHintType(hint), type) << Value(hint).describe();
}

TEST_F(HintsTest, TheNewerKeyTellsWhetherAHintIsShownOnAnItem)
{
    // If isItem is present, it decides even when false; onItem is read only without it.
    const std::pair<ValueMap, bool> cases[]{
        {{}, false},
        {{{"onItem", true}}, true},
        {{{"isItem", true}, {"onItem", false}}, true},
        {{{"isItem", false}, {"onItem", true}}, false},
    };
    for (const auto& [hint, onItem] : cases)
        EXPECT_EQ(DataManager::getIsOnItem(hint), onItem) << Value(hint).describe();
}

TEST_F(HintsTest, ReleasedHintsCountUpToTheFirstGapAndAreForgottenOnlyInDebugMode)
{
    EXPECT_EQ(data().getReleasedHintNum(1, 3), -1);
    data().setReleasedHintIndex(0);
    data().setReleasedHintIndex(2);
    // Hint 1 is missing, so the count stops at index 0 although hint 2 is released. The result is
    // an index, with -1 for none.
    EXPECT_EQ(data().getReleasedHintNum(1, 3), 0);
    data().setReleasedHintIndex(1);

    restart();
    enterTitle();
    EXPECT_EQ(data().getReleasedHintNum(1, 3), 2);
    // The second argument is the number of hints: with two of them the highest index is 1.
    EXPECT_EQ(data().getReleasedHintNum(1, 2), 1);
    // Releases belong to a flag. Those above were made while flag 1 was the one to reach, so flag
    // 2 has none.
    EXPECT_FALSE(data().isReleasedHint(0, 2));

    DebugManager::getInstance()->setBuildMode(BuildMode::Debug);
    enterTitle();
    EXPECT_FALSE(data().isReleasedHint(0));
}

TEST_F(HintsTest, SolvedGadgetsStaySolvedWhereTheAnswerIsSecure)
{
    const ValueMap plain{{"enFlagID", 1}};
    const ValueMap secure{{"enFlagID", 1}, {"secure", true}};
    const ValueMap insecure{{"enFlagID", 1}, {"secure", false}};

    // With coding version 1, an answer is secure only if the gadget says so and its flag is
    // reached.
    playTitle({.stage = {{"codingVersion", 1}}});
    EXPECT_FALSE(data().getIsSecureAnswer(secure));
    data().setEnableFlag(1);
    EXPECT_TRUE(data().getIsSecureAnswer(secure));
    EXPECT_FALSE(data().getIsSecureAnswer(plain));

    // Version 2 turns the default round: a gadget is secure unless it says false. Flag 1 is not
    // set again, because the title picks up the saved progress.
    playTitle({.stage = {{"codingVersion", 2}}});
    EXPECT_TRUE(data().getIsSecureAnswer(plain));
    EXPECT_FALSE(data().getIsSecureAnswer(insecure));
    EXPECT_FALSE(data().getIsSecureAnswer(Value()));
}

TEST_F(HintsTest, HelpIsOfferedOnceInAPlayAfterFiveMinutesUnlessDeclined)
{
    // Exactly 300 seconds is not yet enough; the offer comes from the next second on.
    wallClock::set(startTime + 300);
    EXPECT_FALSE(data().checkAutoPromoteHint());
    wallClock::set(startTime + 301);
    EXPECT_TRUE(data().checkAutoPromoteHint());
    EXPECT_FALSE(data().checkAutoPromoteHint());

    enterTitle();
    wallClock::set(startTime + 1000);
    StoredSettings::getInstance()->set("dontshowautopromote", true);
    EXPECT_FALSE(data().checkAutoPromoteHint());
    // The declined check must not have used up this play's single offer.
    StoredSettings::getInstance()->erase("dontshowautopromote");
    EXPECT_TRUE(data().checkAutoPromoteHint());
}

} // namespace
} // namespace obrin
