/*
 * Plays short scripts against a running game and checks the text that comes back, which is empty
 * when a script succeeds and otherwise names the step and its reason. The fixture launches the
 * game and taps a dialog away, so its scripts start from the collection with 3 coins. Some tests
 * disturb the game from outside, with a blocking layer or a request for something absent, before
 * they play the step that has to notice. The reading of a single step is tested apart, without a
 * game.
 */
#include "Tests/Replay/Script/Replay.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Tests/Replay/Script/Step.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace obrin::replay {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The replays pass when the game is sound. These show that they fail when it is not.
class ReplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(play("resources {fixtures}Catalogue\ndata {fixtures}Beginner\nlaunch\ntap name closeButton"), "");
    }

    // Every script is written under the same name, so a failure reads "test.replay:" and the line;
    // a play without a failure gives an empty string.
    std::string play(std::string_view script) { return replay.play(folder.write("test.replay", script)).value_or(""); }

    TemporaryFolder folder;
    Player player;
    // Built from the player and the folder, so it has to stay declared after both; it is also
    // destroyed before them.
    Replay replay{player, folder.path()};
};

TEST(StepTest, ReadsWordsQuotesAndNumbersUpToAComment)
{
    Step step(R"(  tap "to # \"b\"\n" "to" to -0.5 # "not this")");
    EXPECT_EQ(step.word(), "tap");
    EXPECT_EQ(step.word(), "to # \"b\"\n");
    // The quoted "to" is text and not a keyword: accept refuses it and leaves it to be read as the
    // next word, while the bare one after it is accepted.
    EXPECT_FALSE(step.accept("to"));
    EXPECT_EQ(step.word(), "to");
    EXPECT_TRUE(step.accept("to"));
    EXPECT_EQ(step.number(), -0.5);
    EXPECT_TRUE(step.isComplete());
}

TEST_F(ReplayTest, AFailedStepIsNamedWithItsReason)
{
    const std::pair<std::string, std::string> cases[]{
        {"jump", "\"jump\" is no command"},
        {"tap 10", "ends too soon"},
        {"tap view left 0", "\"left\" is no number"},
        {"tap \"OK", "quotation mark"},
        {"shake hard", "one word too many"},
        {"tap \"OK\"", "not there to be touched"},
        {"drag 1 1 to arrow left", "not there to be touched"},
        {"type abc", "no edit box"},
        {"expect coins 4", "there is \"3\""},
        {"expect no coins 3", "not so"},
        {"expect colour red", "no fact or condition"},
        {"expect cleared oldhouse_0", "not so"},
        {"expect dialog", "not so"},
        {"await scene stage", "there is \"collection\""},
        {"language ja", "the game is running"},
        {"date tomorrow", "a date reads"},
        {"include test.replay", "cannot include itself"},
        {"include absent.replay", "cannot be read"},
        {"keep kept", "the game is running"},
    };
    for (const auto& [step, reason] : cases)
        EXPECT_THAT(play("# a comment\n\n" + step), AllOf(HasSubstr("test.replay:3: " + step), HasSubstr(reason)));
    EXPECT_THAT(folder.read("test-failed.png"), HasSubstr("PNG"));
}

TEST_F(ReplayTest, WhatIsMissingFailsAStepUnlessItIsAllowed)
{
    const auto askInVain = [] {
        Sprite::createWithFrameName("absent.png");
        Common::playSE("absent.mp3");
        ObrinCommon::getSystemMessage("absent_text");
    };
    Director::getInstance()->runOnMainThread(askInVain);
    // The step asks for nothing absent itself; it fails for what the game asked for, and one
    // failure lists all three.
    EXPECT_THAT(play("wait 1"), AllOf(HasSubstr("absent.png"), HasSubstr("absent.mp3"), HasSubstr("absent_text")));

    Director::getInstance()->runOnMainThread(askInVain);
    EXPECT_EQ(play("allow absent\nwait 1"), "");

    // Some rooms name no sound by a slip of the pen; they stay silent, and nothing is missing.
    Director::getInstance()->runOnMainThread([] {
        for (const char* slip : {".mp3", ".goto.mp3", "goro.mp3.mp3", "mp3", ""})
            Common::playSE(slip);
    });
    EXPECT_EQ(play("wait 1"), "");
}

TEST_F(ReplayTest, AGameThatStaysBlockedDoesNotSettle)
{
    Director::getInstance()->runningScene()->addChild(SupplementsManager::createDisableLayer());
    EXPECT_THAT(play("settle 2"), HasSubstr("still waits for a layer that swallows touches"));
}

TEST_F(ReplayTest, TheMonkeyNamesItsSeedAndInputWhenTheGameBlocksOrComplains)
{
    Director::getInstance()->runningScene()->addChild(SupplementsManager::createDisableLayer());
    EXPECT_THAT(play("monkey 1000 seed 4"),
                AllOf(HasSubstr("test.replay:1: monkey 1000 seed 4"), HasSubstr("the monkey of seed 4, at input "),
                      HasSubstr("the player has waited, now for a layer that swallows touches"),
                      HasSubstr("Its last steps:\n    ")));

    Director::getInstance()->runOnMainThread([] { Sprite::createWithFrameName("absent.png"); });
    replay.overrideMonkeys(std::nullopt, 7);
    // The script gives no seed, so the 7 in the message comes from the override. The absent
    // picture is asked for before the monkey starts, hence input 1.
    EXPECT_THAT(play("monkey 1000"),
                AllOf(HasSubstr("the monkey of seed 7, at input 1: the game complains"), HasSubstr("absent.png")));
}

TEST_F(ReplayTest, AKeptDataFolderStartsTheGameWhereItWasLeft)
{
    // The game has to quit first, since keep fails while it is running.
    ASSERT_EQ(play("tap picture oldhouse_0_icon.png\nquit\nkeep kept"), "");
    EXPECT_THAT(folder.read("kept/DataLists/userRecordData.plist"), HasSubstr("coins_free"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("kept/Titles/Oldhouse_0")));

    // A new installation given the kept folder is the same player, not a newcomer to the tutorial.
    EXPECT_EQ(play(R"(
        installation second
        data kept
        launch
        expect coins 3
        expect scene collection
        expect cleared hut_2
    )"),
              "");
}

TEST_F(ReplayTest, ListsFollowTheWheelAndADrag)
{
    // Each text is first shown to be out of sight; otherwise a list that never moved could pass.
    EXPECT_EQ(play(R"(
        tap name trophy.png
        expect no text "Stamps collected"
        wheel 540 1080 -20
        expect text "Stamps collected"
        expect no text "Days played"
        drag 540 1400 to 540 600
        expect text "Days played"
    )"),
              "");
}

} // namespace
} // namespace obrin::replay
