#include "Classes/Core/SettingDataManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using SettingsStoreTest = GameTest;

// The file may bring keys of its own, which are kept; one whose text takes five times its letters when written out
// again would make it too large to read, and the player's switches would be lost with it.
TEST_F(SettingsStoreTest, SwitchesAreKeptWhenWhatElseTheFileHoldsCouldNotBeReadAgain)
{
    const std::string marks((propertyList::largestText / 5) + 1, '&');
    writable.write("DataLists/settingData.plist",
                   "<plist><dict><key>StopBGM</key><true/><key>note</key><string><![CDATA[" + marks +
                       "]]></string></dict></plist>");
    restart();
    SettingDataManager* settings = SettingDataManager::sharedManager();
    ASSERT_TRUE(settings->getStopBgm());
    settings->setStopSe(true);
    settings->saveSettingData();

    restart();
    settings = SettingDataManager::sharedManager();
    EXPECT_TRUE(settings->getStopBgm());
    EXPECT_TRUE(settings->getStopSe());
    EXPECT_FALSE(settings->getStopVibe());
}

TEST_F(SettingsStoreTest, KeysOfItsOwnThatFitAreWrittenBack)
{
    writable.write("DataLists/settingData.plist", "<plist><dict><key>note</key><string>&amp;</string></dict></plist>");
    restart();
    SettingDataManager::sharedManager()->setStopVibe(true);
    SettingDataManager::sharedManager()->saveSettingData();

    EXPECT_EQ(FileSystem::getInstance()->readMap(writable.path("DataLists/settingData.plist")),
              (ValueMap{{"StopVibe", true}, {"note", "&"}}));
}

} // namespace
} // namespace obrin
