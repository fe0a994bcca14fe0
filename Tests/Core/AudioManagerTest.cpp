#include "Classes/Core/AudioManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/SettingDataManager.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public GameTest {
protected:
    static AudioManager& manager() { return *AudioManager::getInstance(); }
    static SettingDataManager& settings() { return *SettingDataManager::sharedManager(); }
    const RecordingAudio::Sound& sound(int index) const { return audio().sounds().at(index); }
    // The extra tenth of a second takes the clock safely past the end of a one-shot sound.
    void waitForOneShotsToEnd() { advance(RecordingAudio::soundSeconds + 0.1); }
};

TEST_F(AudioManagerTest, OnePieceOfMusicPlaysAtATimeAndIsNotRestarted)
{
    manager().playBGM("day.mp3");
    // Asking for the piece that is already playing returns 0 and starts nothing.
    EXPECT_EQ(manager().playBGM("day.mp3"), 0);
    manager().playBGM("night.mp3", true, 0.5);

    EXPECT_THAT(audio().names(), ElementsAre("day.mp3", "night.mp3"));
    EXPECT_TRUE(sound(0).isOver);
    EXPECT_TRUE(sound(1).loop);
    // Music is played more quietly than asked: a requested 0.5 arrives as 0.15.
    EXPECT_DOUBLE_EQ(sound(1).volume, 0.15);

    manager().stopBgm();
    // Once stopped, the same piece may start again, so the name must be forgotten on stopping.
    manager().playBGM("night.mp3");
    EXPECT_EQ(audio().sounds().size(), 3u);
}

TEST_F(AudioManagerTest, AnEffectCanBeKeptFromOverlappingItself)
{
    EXPECT_NE(manager().playSE("drip.mp3", true), -1);
    EXPECT_EQ(manager().playSE("drip.mp3", true), -1);
    // Without the flag the same effect may overlap itself, even while an earlier one still sounds.
    EXPECT_NE(manager().playSE("drip.mp3"), -1);
    waitForOneShotsToEnd();
    EXPECT_NE(manager().playSE("drip.mp3", true), -1);
}

TEST_F(AudioManagerTest, ALoopCanStillBeStoppedAfterAOneShotOfItsNameHasEnded)
{
    manager().playSE("water.mp3");
    manager().playSE("water.mp3", false, true);
    waitForOneShotsToEnd();

    // Both sounds share a name, so the end of the one-shot must not drop the record of the loop,
    // or the loop could no longer be stopped.
    manager().stopSe("water.mp3");
    EXPECT_TRUE(sound(1).isOver);
}

TEST_F(AudioManagerTest, AFadeLowersTheSoundInStepsAndStopsIt)
{
    // The fade starts the sound itself, as a loop, so that it lasts for the whole fade.
    showScene()->run(manager().fadeOut("wind.mp3", 2, 4));
    // Two seconds in four steps makes half a second a step. The quarter second puts the checks at
    // 0.25, 0.75, 1.25 and 1.75, in the middle of the steps and clear of their edges.
    advance(0.25);
    EXPECT_TRUE(sound(0).loop);

    for (double volume : {1.0, 0.75, 0.5, 0.25}) {
        EXPECT_DOUBLE_EQ(sound(0).volume, volume);
        EXPECT_FALSE(sound(0).isOver);
        advance(0.5);
    }
    EXPECT_TRUE(sound(0).isOver);
    // Zero steps gives an empty action instead of a division by zero.
    EXPECT_EQ(manager().fadeOut("wind.mp3", 2, 0).duration(), 0);
}

TEST_F(AudioManagerTest, AnAdFreezesTheGameAndItsSound)
{
    Common::playBGM("day.mp3");
    Common::playSE("water.mp3", false, true);

    Common::allFreeze();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_TRUE(Director::getInstance()->isStopped());
    // The looping effect is stopped for good, whereas the music is paused and can be resumed.
    EXPECT_TRUE(sound(1).isOver);

    settings().setStopBgm(true);
    // Resuming respects the setting, so the music stays paused until it is switched on again.
    Common::resumeBGM();
    EXPECT_TRUE(sound(0).isPaused);
    settings().setStopBgm(false);
    Common::resumeBGM();
    EXPECT_FALSE(sound(0).isPaused);
}

TEST_F(AudioManagerTest, TheSwitchesSilenceItAndLastOnceSaved)
{
    // Saving must replace a settings file that cannot be read.
    writable.write("DataLists/settingData.plist", "damaged");
    settings().setStopBgm(true);
    settings().setStopSe(true);
    settings().saveSettingData();
    // Changed after saving, so this setting is lost in the restart.
    settings().setStopVibe(true);

    restart();
    EXPECT_EQ(manager().playBGM("day.mp3"), 0);
    EXPECT_EQ(manager().playSE("drip.mp3"), -1);
    EXPECT_TRUE(audio().sounds().empty());
    EXPECT_FALSE(settings().getStopVibe());
}

} // namespace
} // namespace obrin
