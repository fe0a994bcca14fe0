/*
 * Walks through the question list and the dialogs that its answers lead to, with a small catalogue
 * written before each test. What an answer offers depends on its customKey, and links are read
 * from openedUrls instead of being opened. Work that goes through the host has to be finished
 * before its link or notice can be expected.
 */
#include "Classes/Menus/QALayer.h"
#include "Engine/Files/AppSettings.h"
#include "Tests/Menus/MenuTest.h"

namespace obrin {
namespace {

class QuestionsTest : public MenuTest {
protected:
    QuestionsTest()
    {
        // Each entry differs in one respect: a key that means nothing, a title without English,
        // and tags that a filtered list picks by.
        writeCatalogue({titleSetup::stageEntry("room")}, {{"QA", fromJson(R"([
            {"title": {"en": "Plain"}, "answer": {"en": "Because."}, "customKey": "unknown"},
            {"title": {"ja": "日本語だけ"}, "answer": {"ja": "はい"}},
            {"title": {"en": "Mail"}, "customKey": "mail", "tags": [1]},
            {"title": {"en": "Update"}, "customKey": "update", "tags": [2]},
            {"title": {"en": "Cache"}, "customKey": "deleteCache", "tags": [2]}])")}});
    }
};

TEST_F(QuestionsTest, ListsTheQuestionsOfTheLanguageAndTheTag)
{
    open(QALayer::create());
    EXPECT_THAT(shown(), ElementsAre("Q&A", "CLOSE", "Q: Plain", "Q: Mail", "Q: Update", "Q: Cache"));
    press("Q: Plain");
    // The unknown key adds no button of its own to the answer.
    EXPECT_THAT(shown(), ElementsAre("Answer", "Because.", "CLOSE", "×"));

    open(QALayer::create(QATag::BugReport));
    // Untagged questions are left out too once a tag is asked for.
    EXPECT_THAT(shown(), ElementsAre("Q&A", "CLOSE", "Q: Mail"));
}

TEST_F(QuestionsTest, AnAnswerOffersWhatItsKeyNames)
{
    open(QALayer::create());
    press("Q: Update");
    // Closing an answer leads back to the list, so the same question can be pressed again.
    press("CLOSE");
    EXPECT_THAT(openedUrls, IsEmpty());
    press("Q: Update");
    press(appText("openappstore_title"));
    EXPECT_THAT(openedUrls, ElementsAre(appSetting("productPage")));

    press("Q: Cache");
    press(appText("delete_cache"));
    EXPECT_THAT(shown(), Contains(appText("delete_cache_text")));
}

TEST_F(QuestionsTest, TheBugDialogDeletesTheDownloadsWithoutAskingAgain)
{
    open(QALayer::create());
    press("Q: Mail");
    press(appText("aboutBugs"));
    press("OK");
    finishHostWork();
    settle();
    EXPECT_THAT(shown(), Contains(appText("delete_complete")));
}

TEST_F(QuestionsTest, TheMailOpensOnceTheSupportCopyIsSent)
{
    QALayer* questions = open(QALayer::create());
    press("Q: Mail");
    press(appText("aboutMysteries"));
    press(appText("didnotSolve"));
    finishHostWork();
    EXPECT_THAT(openedUrls, ElementsAre(testing::StartsWith("mailto:")));
    EXPECT_TRUE(cloud.contains("Documents"));

    questions->launchMail("body");
    // Still one link, the earlier one: the second mail waits for the host's work as the first did.
    EXPECT_EQ(openedUrls.size(), 1U);
    finishHostWork();
    EXPECT_EQ(openedUrls.size(), 2U);
    press("CLOSE");
    EXPECT_EQ(front(), nullptr);
}

} // namespace
} // namespace obrin
