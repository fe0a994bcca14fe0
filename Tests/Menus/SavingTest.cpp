#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Tests/Menus/MenuTest.h"

namespace obrin {
namespace {

class SavingTest : public MenuTest {
protected:
    /// Until what the record's write tells has reached the screen.
    void writeRecord()
    {
        advance();
        FileSystem::getInstance()->finishQueuedWrites();
        settle();
    }
};

// What the record holds besides its coin log is not folded: a record too large to be read again stays unwritten, and
// the player hears of it once, until a write succeeds.
TEST_F(SavingTest, ARecordTooLargeToReadAgainIsToldOfOnce)
{
    user().setStringValue("note", std::string(propertyList::largestText, 'n'), true);
    writeRecord();
    EXPECT_THAT(shown(), Contains(appText("save_error_size")));
    press("CLOSE");

    user().addCoin(1, 0, true, "", LogType::StampMax);
    writeRecord();
    EXPECT_EQ(front(), nullptr);

    user().setStringValue("note", "", true);
    writeRecord();
    restart();
    EXPECT_EQ(user().getTotalCoins(), 1);
}

// A notice over a scene that goes before the player closes it, as the splash does, is shown again at the next failure,
// over the scene that follows; one that the player closed is not.
TEST_F(SavingTest, ANoticeThatWentWithItsSceneUnreadIsShownAgain)
{
    user().setStringValue("note", std::string(propertyList::largestText, 'n'), true);
    writeRecord();
    ASSERT_THAT(shown(), Contains(appText("save_error_size")));
    scene = showScene();
    settle();
    ASSERT_EQ(front(), nullptr);

    user().addCoin(1, 0, true, "", LogType::StampMax);
    writeRecord();
    EXPECT_THAT(shown(), Contains(appText("save_error_size")));
    press("CLOSE");
    scene = showScene();
    user().addCoin(1, 0, true, "", LogType::StampMax);
    writeRecord();
    EXPECT_EQ(front(), nullptr);
}

} // namespace
} // namespace obrin
