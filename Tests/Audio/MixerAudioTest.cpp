#include "Engine/Audio/MixerAudio.h"

#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/SoundWriter.h"

#include <cstdlib>
#include <thread>

namespace obrin {
namespace {

using soundWriter::silentMp3;

class MixerAudioTest : public EngineTest {
protected:
    MixerAudioTest()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        player.setBackend(openMixerAudio());
        resources.write("click.mp3", silentMp3(4));
        resources.write("music.mp3", silentMp3(2000));
    }

    bool playsToItsEnd(const std::string& name)
    {
        const auto hasEnded = std::make_shared<bool>(false);
        player.onFinished(player.play(name), [=] { *hasEnded = true; });
        for (int patience = 2000; patience > 0 && !*hasEnded; --patience) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            player.update(0);
        }
        return *hasEnded;
    }

    Audio& player = *Audio::getInstance();
};

TEST_F(MixerAudioTest, EffectsEndWhileLoopsPausedSoundsAndMusicGoOn)
{
    const SoundId music = player.play("music.mp3");
    const SoundId secondMusic = player.play("music.mp3");
    const SoundId loop = player.play("click.mp3", true);
    const SoundId paused = player.play("click.mp3");
    player.pause(paused);
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    for (const SoundId id : {music, secondMusic, loop, paused}) {
        EXPECT_TRUE(player.isPlaying(id)) << id;
    }
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_F(MixerAudioTest, MusicTooLongToDecodeIsStreamed)
{
    resources.write("long.mp3", silentMp3(25'000));
    player.stop(player.play("music.mp3"));
    EXPECT_NE(player.play("long.mp3"), noSound);
}

TEST_F(MixerAudioTest, AMissingSoundIsNoErrorAndABadOneIsReportedByName)
{
    player.preload("absent.mp3");
    EXPECT_EQ(player.play("absent.mp3"), noSound);
    EXPECT_THAT(warnings(), testing::IsEmpty());

    resources.write("empty.mp3", "");
    resources.write("cut.mp3", silentMp3(1).substr(0, 10));
    resources.write("text.mp3", std::string(1 << 20, 'x'));
    for (const char* name : {"empty.mp3", "cut.mp3", "text.mp3"}) {
        clearLog();
        EXPECT_EQ(player.play(name), noSound);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr(name)));
    }
    EXPECT_NE(player.play("music.mp3"), noSound);
}

// Clips that decode far beyond their files, resampled to the mixer's rate: 150 kB of samples at 10 Hz and at 1 Hz,
// and a module of 4 kB that never ends. While the music takes the stream, the first two are cut at half a minute and
// the module, whose length its header does not tell, is refused; with the stream free, the module is streamed. Memory
// stays near what it was, and the rest plays on.
TEST_F(MixerAudioTest, WhatASoundDecodesToIsBoundedBeforeItIsDecoded)
{
    resources.write("slow.wav", soundWriter::wave(10, 150'000));
    resources.write("slowest.wav", soundWriter::wave(1, 150'000));
    resources.write("endless.mod", soundWriter::endlessModule());
    resetPeakMemory();
    const long before = peakMegabytes();

    const SoundId music = player.play("music.mp3", true);
    for (const char* clip : {"slow.wav", "slowest.wav"}) {
        clearLog();
        EXPECT_NE(player.play(clip), noSound) << clip;
        EXPECT_THAT(warnings(), testing::IsEmpty()) << clip;
    }
    EXPECT_EQ(player.play("endless.mod"), noSound);
    EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("endless.mod")));
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    EXPECT_LT(peakMegabytes() - before, 64);

    player.stop(music);
    const SoundId streamed = player.play("endless.mod");
    EXPECT_NE(streamed, noSound);
    ASSERT_TRUE(playsToItsEnd("click.mp3"));
    EXPECT_TRUE(player.isPlaying(streamed));
    EXPECT_LT(peakMegabytes() - before, 64);
}

TEST_F(MixerAudioTest, NoDeviceIsNoError)
{
    player.setBackend(nullptr);
    ::setenv("SDL_AUDIODRIVER", "none-at-all", 1);
    EXPECT_EQ(openMixerAudio(), nullptr);
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

} // namespace
} // namespace obrin
